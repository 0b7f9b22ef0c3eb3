#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

/// The base of every exception here. Its message is the text that the user is shown.
class Error : public std::exception
{
public:
    explicit Error(const QString& message);
    ~Error() override;

    const char* what() const noexcept override { return utf8.constData(); }
    QString Message() const { return QString::fromUtf8(utf8); }

private:
    QByteArray utf8;
};

/// The message of any exception, ours or the standard library's.
QString ErrorText(const std::exception& error);
