#pragma once

#include <QString>
#include <QStringList>

#include <optional>

/// An ini file, read once when the object is made; a missing file is an empty one. Sections and keys ignore case,
/// and a value is the rest of its line, with no escapes. The file may be in UTF-8 or code page 936.
class IniFile
{
public:
    explicit IniFile(const QString& path);

    bool SectionExists(const QString& section) const;
    QString ReadString(const QString& section, const QString& key, const QString& fallback = {}) const;
    int ReadInteger(const QString& section, const QString& key, int fallback = 0) const;

    /// Saves at once, keeping the file's other lines and its encoding. Raises when it cannot.
    void WriteString(const QString& section, const QString& key, const QString& value);

private:
    std::optional<qsizetype> FindSection(const QString& section) const;
    std::optional<qsizetype> FindKey(const QString& section, const QString& key) const;

    QString path;
    QStringList lines;
    bool inCp936 = false;
};
