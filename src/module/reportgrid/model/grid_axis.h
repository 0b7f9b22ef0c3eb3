#pragma once

#include "module/reportgrid/model/coordinates.h"

#include <vector>

namespace reportgrid {

/// The columns, or the rows, of a grid: their sizes in pixels and their flags. Index 0 is the title.
class GridAxis
{
public:
    struct Entry
    {
        int size = 0; ///< Negative hides it.
        bool sizable = true;
        bool tabStop = true; ///< Columns only.

        bool operator==(const Entry&) const = default;
    };

    GridAxis(int count, int defaultSize);

    int Count() const { return int(entries.size()); }

    /// How many are frozen after the title.
    int Fixed() const { return fixed; }

    /// Raises when negative; a value that would leave nothing free is ignored.
    void SetFixed(int value);

    /// Those that scroll and can be selected.
    Span Free() const { return {fixed + 1, Count() - 1}; }

    int DefaultSize() const { return defaultSize; }

    /// For new entries; the present ones follow only while no size has been set at all.
    void SetDefaultSize(int size);
    bool HasOwnSizes() const { return sized; }

    /// The default size outside the grid.
    int Size(int index) const;

    /// The room that they take when each is followed by a grid line; a hidden one takes none.
    int Extent(Span span, int lineWidth) const;

    // These raise on an index outside the grid.
    const Entry& At(int index) const;
    void SetSize(int index, int size);
    void SetSizable(int index, bool sizable) { Writable(index).sizable = sizable; }
    void SetTabStop(int index, bool tabStop) { Writable(index).tabStop = tabStop; }

    bool operator==(const GridAxis&) const = default;

private:
    friend class Sheet; // Only together with the cells may the count change.
    void Resize(int count);
    Entry& Writable(int index) { return const_cast<Entry&>(At(index)); }

    std::vector<Entry> entries;
    int defaultSize;
    int fixed = 0;
    bool sized = false;
};

} // namespace reportgrid
