#pragma once

// Cells are addressed by column and row, both from 0. Column 0 shows the row numbers and row 0 the column captions;
// the data cells begin at (1, 1). Whatever holds for columns and rows alike is written once, along an Axis.

#include "platform/base/error.h"

#include <QString>

#include <algorithm>
#include <array>
#include <optional>

namespace reportgrid {

/// Raised by the grid and its formula engine.
class EInvalidGridOperation : public Error
{
public:
    using Error::Error;
};

inline constexpr auto SIndexOutOfRange = "网格索引超出范围";
inline constexpr auto SGridTooLarge = "网格太大，无法完成操作";

inline constexpr int maxColCount = 256;

/// "A" to "Z" for 0 to 25, then "AA" to "IV" up to 255; otherwise empty. Column c is lettered ColumnLetters(c - 1).
QString ColumnLetters(int n);

/// The inverse of ColumnLetters: "A" gives 0 and "IV" 255; nothing for any text that it never gives, lower case too.
std::optional<int> ColumnIndex(QStringView letters);

enum class Axis { Col, Row };

inline constexpr std::array bothAxes = {Axis::Col, Axis::Row};

constexpr Axis Across(Axis axis)
{
    return axis == Axis::Col ? Axis::Row : Axis::Col;
}

/// One value for the columns and one for the rows.
template <class T>
struct PerAxis
{
    T X{};
    T Y{};

    T& operator[](Axis axis) { return axis == Axis::Col ? X : Y; }
    const T& operator[](Axis axis) const { return axis == Axis::Col ? X : Y; }
    bool operator==(const PerAxis&) const = default;
};

/// A cell (X its column, Y its row), or a distance in cells.
using TGridCoord = PerAxis<int>;

constexpr TGridCoord CoordOf(Axis axis, int along, int across)
{
    return axis == Axis::Col ? TGridCoord{along, across} : TGridCoord{across, along};
}

/// Columns or rows from `first` to `last`, inclusive.
struct Span
{
    int first = 0;
    int last = -1;

    int Count() const { return last - first + 1; }
    bool IsEmpty() const { return last < first; }
    bool Contains(int index) const { return first <= index && index <= last; }
    int Clamp(int index) const { return std::max(first, std::min(index, last)); }
    bool operator==(const Span&) const = default;
};

/// A rectangle of cells; all four bounds are inclusive.
struct TGridRect
{
    int Left = 0;
    int Top = 0;
    int Right = -1;
    int Bottom = -1;

    static TGridRect Of(TGridCoord cell) { return {cell.X, cell.Y, cell.X, cell.Y}; }
    static TGridRect Of(Axis axis, Span along, Span across);

    Span Along(Axis axis) const { return axis == Axis::Col ? Span{Left, Right} : Span{Top, Bottom}; }
    TGridRect With(Axis axis, Span along) const { return Of(axis, along, Along(Across(axis))); }

    TGridCoord TopLeft() const { return {Left, Top}; }
    TGridCoord BottomRight() const { return {Right, Bottom}; }
    TGridCoord Size() const { return {Right - Left + 1, Bottom - Top + 1}; }
    bool IsEmpty() const { return Right < Left || Bottom < Top; }
    bool IsSingleCell() const { return Left == Right && Top == Bottom; }

    bool Contains(TGridCoord cell) const;
    bool Encloses(const TGridRect& other) const { return Contains(other.TopLeft()) && Contains(other.BottomRight()); }
    bool Meets(const TGridRect& other) const { return !Intersected(other).IsEmpty(); }

    TGridCoord Clamp(TGridCoord cell) const;
    TGridRect Intersected(const TGridRect& other) const;
    TGridRect United(const TGridRect& other) const;
    TGridRect Shifted(TGridCoord by) const { return {Left + by.X, Top + by.Y, Right + by.X, Bottom + by.Y}; }

    bool operator==(const TGridRect&) const = default;
};

/// `for (TGridCoord cell : CellsOf(rect))` goes column by column, each from the top.
class CellsOf
{
public:
    struct Iterator
    {
        TGridCoord cell;
        Span rows;

        TGridCoord operator*() const { return cell; }
        bool operator==(const Iterator&) const = default;
        void operator++()
        {
            cell = cell.Y < rows.last ? TGridCoord{cell.X, cell.Y + 1} : TGridCoord{cell.X + 1, rows.first};
        }
    };

    explicit CellsOf(const TGridRect& rect) : rect(rect) {}

    Iterator begin() const { return rect.IsEmpty() ? end() : Iterator{rect.TopLeft(), rect.Along(Axis::Row)}; }
    Iterator end() const { return {{rect.Right + 1, rect.Top}, rect.Along(Axis::Row)}; }

private:
    TGridRect rect;
};

} // namespace reportgrid
