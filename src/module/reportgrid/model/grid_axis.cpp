/*
 * Holds the sizes and flags of a grid's columns or rows and measures spans of them. Reading a size
 * accepts any index, while reaching an entry to read or change it raises outside the grid.
 */
#include "module/reportgrid/model/grid_axis.h"

namespace reportgrid {

GridAxis::GridAxis(int count, int defaultSize) : defaultSize(defaultSize)
{
    Resize(count);
}

void GridAxis::SetFixed(int value)
{
    if (value < 0)
        throw EInvalidGridOperation(SIndexOutOfRange);
    if (value < Count() - 1)
        fixed = value;
}

void GridAxis::SetDefaultSize(int size)
{
    defaultSize = size;
    if (sized)
        return;
    for (Entry& entry : entries)
        entry.size = size;
}

int GridAxis::Size(int index) const
{
    return index >= 0 && index < Count() ? entries[index].size : defaultSize;
}

int GridAxis::Extent(Span span, int lineWidth) const
{
    // Far beyond any window or page, and low enough for callers to add a few and scale them.
    constexpr qint64 farthest = 1 << 22;
    qint64 extent = 0;
    // Stopping at the limit keeps the 64-bit sum small enough for the cast to int.
    for (int index = span.first; index <= span.last && extent < farthest; ++index) {
        if (const int size = Size(index); size >= 0)
            extent += qint64(size) + lineWidth;
    }
    return int(std::min(extent, farthest));
}

const GridAxis::Entry& GridAxis::At(int index) const
{
    if (index < 0 || index >= Count())
        throw EInvalidGridOperation(SIndexOutOfRange);
    return entries[index];
}

void GridAxis::SetSize(int index, int size)
{
    Entry& entry = Writable(index);
    // Setting the size a line already has does not end its following of the default.
    sized |= entry.size != size;
    entry.size = size;
}

void GridAxis::Resize(int count)
{
    entries.resize(count, {.size = defaultSize});
    fixed = std::min(fixed, count - 2);
}

} // namespace reportgrid
