/*
 * Holds an ini file as a list of lines, which reads search and writes edit in place. FindSection
 * and FindKey locate lines by index, and the first match wins. Since lines are kept whole,
 * comments and unknown entries survive a write.
 */
#include "platform/base/ini_file.h"

#include "platform/base/codepage.h"
#include "platform/base/error.h"
#include "platform/base/text.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>

namespace {

bool Same(const QString& a, const QString& b)
{
    // Only the first argument is trimmed, so section and key names must come without outer spaces.
    return a.trimmed().compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

IniFile::IniFile(const QString& path) : path(path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = file.readAll();
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    // Valid only after the decoding above, which the conversion to QString forces. A plain ASCII
    // file counts as UTF-8.
    inCp936 = utf8.hasError();
    lines = (inCp936 ? FromCp936(bytes) : text).trimmed().split(QRegularExpression("\r?\n"));
}

bool IniFile::SectionExists(const QString& section) const
{
    return FindSection(section).has_value();
}

QString IniFile::ReadString(const QString& section, const QString& key, const QString& fallback) const
{
    const auto line = FindKey(section, key);
    // Cuts at the first "=" only: "a=b=c" reads as "b=c".
    return line ? lines[*line].section(u'=', 1).trimmed() : fallback;
}

int IniFile::ReadInteger(const QString& section, const QString& key, int fallback) const
{
    return StrToIntNE(ReadString(section, key), fallback);
}

void IniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    const QString entry = key + "=" + value;
    if (entry.contains(u'\n') || entry.contains(u'\r'))
        throw Error(Text("配置项{}不能包含换行", key));

    // A new key goes directly below its heading, and a new section to the end.
    if (const auto line = FindKey(section, key))
        lines[*line] = entry;
    else if (const auto heading = FindSection(section))
        lines.insert(*heading + 1, entry);
    else
        lines << "[" + section + "]" << entry;

    const QString text = lines.join(u'\n') + u'\n';
    // QSaveFile replaces the old file only on commit, so a failed write leaves it intact.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(inCp936 ? ToCp936(text) : text.toUtf8()) < 0 || !file.commit())
        throw Error(Text("无法写入文件{}: {}", path, file.errorString()));
}

std::optional<qsizetype> IniFile::FindSection(const QString& section) const
{
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (Same(lines[i], "[" + section + "]"))
            return i;
    return std::nullopt;
}

std::optional<qsizetype> IniFile::FindKey(const QString& section, const QString& key) const
{
    const auto heading = FindSection(section);
    if (!heading)
        return std::nullopt;
    // The next heading ends the search, so a key of the same name in a later section is not found.
    for (qsizetype i = *heading + 1; i < lines.size() && !lines[i].trimmed().startsWith(u'['); ++i)
        if (lines[i].contains(u'=') && Same(lines[i].section(u'=', 0, 0), key))
            return i;
    return std::nullopt;
}
