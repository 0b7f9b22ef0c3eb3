#pragma once

// The two directions of the binary report formats. A layout is described once, as a function template that names
// its fields to a stream; given an ImageReader it reads them, given an ImageWriter it writes them.
// Integers are little-endian, a flag is a byte, and a text is its length and its bytes in code page 936.

#include "module/reportgrid/model/coordinates.h"

#include <QByteArray>
#include <QtEndian>

#include <concepts>

namespace reportgrid {

inline constexpr auto damagedImage = "无法打开文件，该文件可能已经损坏。";

/// The largest size, width or distance that an image may give, in pixels.
inline constexpr int maxLength = 32767;

/// Raises damagedImage when the bytes run out or a value is out of bounds.
class ImageReader
{
public:
    explicit ImageReader(QByteArrayView bytes) : rest(bytes) {}

    static void Require(bool sound);

    qsizetype Remaining() const { return rest.size(); }
    QByteArrayView Take(qsizetype count);

    template <std::integral Integer>
    void Field(Integer& value)
    {
        value = qFromLittleEndian<Integer>(Take(sizeof(Integer)).data());
    }
    void Field(bool& flag) { flag = Take(1)[0] != 0; }
    void Field(QString& text);

    void Bounded(int& value, int lowest, int highest);

    /// An enumeration or a set of bits, as wide as its type.
    template <class Code>
    void UpTo(Code& code, std::type_identity_t<Code> highest)
    {
        std::make_unsigned_t<Code> number = 0;
        Field(number);
        Require(number <= decltype(number)(highest));
        code = Code(number);
    }

    /// A length byte and always `capacity` bytes.
    void ShortText(QString& text, int capacity);

    void Filler(qsizetype count) { Take(count); }
    void Separator(const char* whenMissing = damagedImage);

private:
    QByteArrayView rest;
};

class ImageWriter
{
public:
    const QByteArray& Bytes() const { return bytes; }
    void Put(QByteArrayView raw) { bytes.append(raw); }

    template <std::integral Integer>
    void Field(Integer value)
    {
        value = qToLittleEndian(value);
        Put({reinterpret_cast<const char*>(&value), sizeof value});
    }
    void Field(bool flag) { bytes.append(char(flag)); }
    void Field(const QString& text);

    void Bounded(int value, int, int) { Field(value); }

    template <class Code>
    void UpTo(Code code, std::type_identity_t<Code>)
    {
        Field(std::make_unsigned_t<Code>(code));
    }

    void ShortText(const QString& text, int capacity);
    void Filler(qsizetype count) { bytes.append(count, '\0'); }
    void Separator(const char* = nullptr);

private:
    QByteArray bytes;
};

template <class Stream, class... Values>
void Fields(Stream& stream, Values&... values)
{
    (stream.Field(values), ...);
}

} // namespace reportgrid
