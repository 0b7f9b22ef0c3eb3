/*
 * Converts between QString and code page 936 and measures text in its bytes. Pure ASCII skips the
 * codec, since its bytes are the same in both.
 */
#include "platform/base/codepage.h"

#include <QStringConverter>

#include <algorithm>

namespace {

bool IsAscii(const QString& text)
{
    return std::ranges::all_of(text, [](QChar c) { return c.unicode() < 0x80; });
}

bool IsLeadByte(char byte)
{
    return uchar(byte) > 0x80 && uchar(byte) < 0xFF;
}

} // namespace

QByteArray ToCp936(const QString& text)
{
    if (IsAscii(text))
        return text.toLatin1();
    QByteArray bytes = QStringEncoder("GBK", QStringConverter::Flag::Stateless).encode(text);
    // No two-byte character contains 0x1A, so the replacement cannot damage one.
    return bytes.replace('\x1a', '?');
}

QString FromCp936(QByteArrayView bytes)
{
    if (std::ranges::all_of(bytes, [](char byte) { return uchar(byte) < 0x80; }))
        return QString::fromLatin1(bytes);
    return QStringDecoder("GBK", QStringConverter::Flag::Stateless).decode(bytes);
}

int Cp936Length(const QString& text)
{
    return int(ToCp936(text).size());
}

QString LeftCp936(const QString& text, int bytes)
{
    const QByteArray encoded = ToCp936(text);
    qsizetype used = 0;
    qsizetype characters = 0;
    // Walks bytes and characters in step. For "A中B" and 2 bytes, "A" uses 1 and "中" would make 3,
    // so "A" is returned.
    while (used < encoded.size() && characters < text.size()) {
        used += IsLeadByte(encoded[used]) ? 2 : 1;
        if (used > bytes)
            break;
        characters += text[characters].isHighSurrogate() ? 2 : 1;
    }
    return text.left(characters);
}
