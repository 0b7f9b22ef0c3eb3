/*
 * Keeps cells row after row in two parallel arrays, a kind and a 64-bit payload, with the bytes of
 * all texts in one shared buffer. The Add methods append a cell, and At decodes it by its kind.
 */
#include "platform/data/rows.h"

#include "platform/base/error.h"
#include "platform/base/text.h"

namespace {

constexpr int lengthBits = 28;
// One text can have at most 268435455 bytes, which leaves 36 bits for its offset.
constexpr std::uint64_t lengthMask = (std::uint64_t(1) << lengthBits) - 1;

} // namespace

int Rows::IndexOf(const QString& column) const
{
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].compare(column, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

Value Rows::At(int row, int column) const
{
    const std::size_t cell = std::size_t(row) * columns.size() + column;
    // The checked access also covers the kinds below, as both arrays grow together.
    const std::uint64_t payload = payloads.at(cell);
    switch (kinds[cell]) {
    case Kind::Integer:
        return std::bit_cast<qint64>(payload);
    case Kind::Float:
        return std::bit_cast<double>(payload);
    case Kind::Text:
        return QString::fromUtf8(texts.data() + (payload >> lengthBits), qsizetype(payload & lengthMask));
    case Kind::Null:
        break;
    }
    return {};
}

Value Rows::At(int row, const QString& column) const
{
    const int index = IndexOf(column);
    if (index < 0)
        throw Error(Text("字段'{}'不存在", column));
    return At(row, index);
}

void Rows::AddText(std::string_view utf8)
{
    // An empty text therefore reads back as null.
    if (utf8.empty())
        return AddNull();
    if (utf8.size() > lengthMask)
        throw Error("字段内容过长");
    // Must come before the append, while the buffer's size is still the new text's offset. Three
    // bytes at offset 10 give 10 * 2^28 + 3.
    Add(Kind::Text, texts.size() << lengthBits | utf8.size());
    texts += utf8;
}

void Rows::AddValue(const Value& value)
{
    if (value.IsInteger())
        AddInteger(value.AsInt64());
    else if (value.IsNumber())
        AddFloat(value.AsFloat());
    else
        AddText(value.AsString().toStdString());
}

void Rows::Set(int row, int column, const Value& value)
{
    const std::size_t cell = std::size_t(row) * columns.size() + column;
    if (cell >= kinds.size())
        throw Error("没有当前记录");
    // Encodes the value as an extra cell at the end, then moves it into place. The bytes of a
    // replaced text stay in the buffer.
    AddValue(value);
    kinds[cell] = kinds.back();
    payloads[cell] = payloads.back();
    kinds.pop_back();
    payloads.pop_back();
}

std::size_t Rows::Bytes() const
{
    return kinds.capacity() * sizeof(Kind) + payloads.capacity() * sizeof(std::uint64_t) + texts.capacity();
}
