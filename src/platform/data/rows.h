#pragma once

#include "platform/base/value.h"
#include "platform/data/large_page_allocator.h"

#include <QStringList>

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// A query's result as packed cells: nine bytes each, plus the UTF-8 of a text. It is filled cell by cell, row after
/// row, and nothing is converted until it is read.
class Rows
{
public:
    Rows() = default;
    explicit Rows(QStringList columns) : columns(std::move(columns)) {}

    const QStringList& Columns() const { return columns; }
    int ColumnCount() const { return int(columns.size()); }
    int Count() const { return columns.isEmpty() ? 0 : int(kinds.size() / columns.size()); }

    /// The first column of that name, in any case; -1 when there is none.
    int IndexOf(const QString& column) const;

    Value At(int row, int column) const;

    /// Raises when there is no such column.
    Value At(int row, const QString& column) const;

    void AddNull() { Add(Kind::Null, 0); }
    void AddInteger(qint64 integer) { Add(Kind::Integer, std::bit_cast<std::uint64_t>(integer)); }
    void AddFloat(double number) { Add(Kind::Float, std::bit_cast<std::uint64_t>(number)); }
    void AddText(std::string_view utf8);
    void AddValue(const Value& value);

    void Set(int row, int column, const Value& value);

    /// The memory that the cells occupy.
    std::size_t Bytes() const;

private:
    enum class Kind : std::uint8_t { Null, Integer, Float, Text };

    void Add(Kind kind, std::uint64_t payload)
    {
        kinds.push_back(kind);
        payloads.push_back(payload);
    }

    QStringList columns;
    std::vector<Kind, LargePageAllocator<Kind>> kinds;
    std::vector<std::uint64_t, LargePageAllocator<std::uint64_t>>
        payloads; ///< of a text: its offset in `texts` above its length
    std::basic_string<char, std::char_traits<char>, LargePageAllocator<char>> texts;
};
