/*
 * Finds the format that a range of cells shares, and applies a set of format changes to the
 * selection. In both directions an absent property or an empty optional means "mixed" or "leave
 * alone", so a result of CommonFormat can be applied without levelling cells that differ.
 */
#include "module/reportgrid/model/format_change.h"

#include "module/reportgrid/model/cell_ranges.h"
#include "module/reportgrid/model/cell_values.h"

namespace reportgrid {
namespace {

constexpr TFontStyles boldAndItalicBits = fsBold | fsItalic;

void SetStyleBits(TFontStyles& style, TFontStyles which, TFontStyles values)
{
    // Bold and underline, changed to italic within the bold and italic bits, becomes italic and
    // underline. The values must lie within `which`.
    style = (style & ~which) | values;
}

} // namespace

FormatChange CommonFormat(const Sheet& sheet, const TGridRect& cells, TGridCoord current)
{
    const TCellInfo& model = sheet[current];
    FormatChange common{.boldAndItalic = model.FontStyle & boldAndItalicBits,
                        .underline = bool(model.FontStyle & fsUnderline),
                        .merged = model.IsMerged()};
    // Counts through the enum from 0, so a property placed after SplitNumbers would be missed.
    for (int code = 0; code <= int(CellProp::SplitNumbers); ++code)
        common.props[CellProp(code)] = CellField(model, CellProp(code));

    for (TGridCoord cell : CellsOf(cells)) {
        const TCellInfo& info = sheet[cell];
        // Starts from all properties of the current cell and only removes, so what is left is
        // equal in every cell.
        std::erase_if(common.props, [&](const auto& prop) { return CellField(info, prop.first) != prop.second; });
        if ((info.FontStyle ^ model.FontStyle) & boldAndItalicBits)
            common.boldAndItalic.reset();
        if ((info.FontStyle ^ model.FontStyle) & fsUnderline)
            common.underline.reset();
        // Merged stays known only if all the cells lie in the same block as the current one.
        if (info.MergeRect != model.MergeRect)
            common.merged.reset();
    }
    return common;
}

void ApplyFormat(GridModel& grid, const FormatChange& change)
{
    const TGridRect cells = grid.Selection();
    bool allowed = true;
    grid.events.BeforeSetCellProp(cells, allowed);
    if (!allowed)
        return;

    const SuspendedUpdates suspended(grid);
    // The properties go in first, because ReformatCell below needs the new data style in place.
    for (const auto& [code, value] : change.props)
        SetCellProp(grid, cells, code, value);
    for (TGridCoord cell : CellsOf(cells)) {
        if (change.boldAndItalic)
            SetStyleBits(grid.sheet[cell].FontStyle, boldAndItalicBits, *change.boldAndItalic);
        if (change.underline)
            SetStyleBits(grid.sheet[cell].FontStyle, fsUnderline, *change.underline ? fsUnderline : 0);
        if (change.props.contains(CellProp::DataStyle))
            ReformatCell(grid, cell);
    }
    // An empty optional equals neither true nor false, so the blocks then stay as they are.
    if (change.merged == true)
        MergeCells(grid, cells, true);
    else if (change.merged == false)
        SplitCells(grid, cells);
}

} // namespace reportgrid
