/*
 * Converts between column numbers and letters, and does the arithmetic on rectangles with
 * inclusive bounds.
 */
#include "module/reportgrid/model/coordinates.h"

namespace reportgrid {

QString ColumnLetters(int n)
{
    if (n < 0 || n >= maxColCount)
        return {};
    // For 27 the last letter is 'A' + 1 and the first 'A' - 1 + 1, which gives "AB".
    const QString last = QChar(u'A' + n % 26);
    return n < 26 ? last : QChar(u'A' - 1 + n / 26) + last;
}

std::optional<int> ColumnIndex(QStringView letters)
{
    const auto place = [&](qsizetype i) {
        return u'A' <= letters[i] && letters[i] <= u'Z' ? int(letters[i].unicode() - u'A') : -1;
    };
    int n = -1;
    if (letters.size() == 1)
        n = place(0);
    else if (letters.size() == 2 && place(0) >= 0 && place(1) >= 0)
        n = (place(0) + 1) * 26 + place(1);
    // Two letters would reach "ZZ", far past the last column.
    if (n < 0 || n >= maxColCount)
        return std::nullopt;
    return n;
}

TGridRect TGridRect::Of(Axis axis, Span along, Span across)
{
    // The bounds below are in column, row order, so spans given along the rows are swapped first.
    if (axis == Axis::Row)
        std::swap(along, across);
    return {along.first, across.first, along.last, across.last};
}

bool TGridRect::Contains(TGridCoord cell) const
{
    return Left <= cell.X && cell.X <= Right && Top <= cell.Y && cell.Y <= Bottom;
}

TGridCoord TGridRect::Clamp(TGridCoord cell) const
{
    return {Along(Axis::Col).Clamp(cell.X), Along(Axis::Row).Clamp(cell.Y)};
}

TGridRect TGridRect::Intersected(const TGridRect& other) const
{
    // Rectangles that don't meet give crossed bounds, which IsEmpty reports and Meets relies on.
    return {std::max(Left, other.Left), std::max(Top, other.Top), std::min(Right, other.Right),
            std::min(Bottom, other.Bottom)};
}

TGridRect TGridRect::United(const TGridRect& other) const
{
    // An empty rectangle is not skipped; its bounds count like any others.
    return {std::min(Left, other.Left), std::min(Top, other.Top), std::max(Right, other.Right),
            std::max(Bottom, other.Bottom)};
}

} // namespace reportgrid
