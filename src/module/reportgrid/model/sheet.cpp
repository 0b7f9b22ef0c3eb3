/*
 * Keeps the cells, one list for each column, and the row infos in step with the counts of the two
 * axes. SetCount changes a count and has FitCells bring the lists to the same length, with new
 * cells coming from InitCell. RotateLines reorders lines without changing a count; it dissolves
 * the blocks among them and returns those in their old coordinates, for the caller to mark again.
 */
#include "module/reportgrid/model/sheet.h"

#include "module/reportgrid/model/merges.h"

namespace reportgrid {
namespace {

constexpr int maxRowCount = 134'217'725;

/// std::rotate, with each cell moved once where std::rotate swaps it along: the shorter side waits in `waiting` while
/// the longer one moves over. `placed` sees each cell in its new place, with where it came from, while it is at hand:
/// a row inserted at the top of a long report moves every cell below it, and another pass over them would cost nearly
/// what the move does.
template <class Placed>
void Rotate(TColCellInfoList& line, int first, int middle, int end, std::vector<TCellInfo>& waiting, Placed placed)
{
    const int ahead = middle - first;
    const int behind = end - middle;
    if (ahead == 0 || behind == 0) {
        // Nothing moves, yet `placed` must still see the cells, since RotateLines collects and
        // dissolves blocks there. Rows appended at the end come this way.
        for (int index = first; index < end; ++index)
            placed(line[index], index, index);
        return;
    }
    const auto wait = [&](int from, int to) {
        waiting.clear();
        std::move(line.begin() + from, line.begin() + to, std::back_inserter(waiting));
    };
    const auto move = [&](int from, int to) {
        line[to] = std::move(line[from]);
        placed(line[to], from, to);
    };
    const auto arrive = [&](int from, int to) {
        for (int index = 0; index < std::ssize(waiting); ++index) {
            line[to + index] = std::move(waiting[index]);
            placed(line[to + index], from + index, to + index);
        }
    };
    if (behind <= ahead) {
        wait(middle, end);
        // Highest index first, so no cell is overwritten before it has moved. With first 1, middle
        // 9 and end 10, cell 9 waits, 8 to 1 go to 9 to 2, and the waiting one lands at 1.
        for (int index = middle - 1; index >= first; --index)
            move(index, index + behind);
        arrive(middle, first);
    } else {
        wait(first, middle);
        // Lowest index first here, as the cells move towards the front.
        for (int index = middle; index < end; ++index)
            move(index, index - ahead);
        arrive(first, end - ahead);
    }
}

} // namespace

Sheet::Sheet(int colCount, int rowCount)
{
    SetCount(Axis::Col, colCount);
    SetCount(Axis::Row, rowCount);
}

void Sheet::SetCount(Axis axis, int count)
{
    // Too many columns are cut to the limit without an error, so a caller has to read the count
    // again, as InsertLines does.
    count = std::max(2, axis == Axis::Col ? std::min(count, maxColCount) : count);
    if (count > maxRowCount)
        throw EInvalidGridOperation(SGridTooLarge);
    const int oldCount = axes[axis].Count();
    // Going from 10 lines to 7 looks at 7 to 9, and a merged cell there leaves the count as it
    // was; DeleteLines therefore resets those lines first. When growing, the span is empty.
    if (HoldsMerges(*this, DataCells().With(axis, {count, oldCount - 1})))
        return;

    try {
        axes[axis].Resize(count);
        FitCells();
    } catch (const std::bad_alloc&) {
        // Takes back a growth that ran out of memory: with the old count restored, FitCells cuts
        // off what was added and axes and cells agree again.
        axes[axis].Resize(oldCount);
        FitCells();
        throw EInvalidGridOperation(SGridTooLarge);
    }
}

void Sheet::FitCells()
{
    rowInfos.resize(RowCount());
    cells.resize(ColCount());
    for (int col = 0; col < ColCount(); ++col) {
        TColCellInfoList& column = cells[col];
        // Cells are added singly because each needs its own place for MergeRect and colour. The
        // resize below then only shortens.
        while (std::ssize(column) < RowCount())
            column.push_back(InitCell({col, int(column.size())}));
        column.resize(RowCount());
    }
}

const TCellInfo& Sheet::GetCellInfo(int col, int row) const
{
    if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount())
        throw EInvalidGridOperation(SIndexOutOfRange);
    return cells[col][row];
}

std::vector<TGridRect> Sheet::RotateLines(Axis axis, int first, int middle, int end)
{
    if (first < 1 || first > middle || middle > end || end > Lines(axis).Count())
        throw EInvalidGridOperation(SIndexOutOfRange);
    const TGridRect lines = DataCells().With(axis, {first, end - 1});
    std::vector<TGridRect> blocks;
    const auto place = [&](TCellInfo& cell, TGridCoord from, TGridCoord to) {
        // MergeRect still holds the place before the turn, hence the comparison with `from`. A
        // block over rows 2 to 5 with `first` at 4 is noted once, at row 4. Its cells before
        // `first` keep the old rectangle until the caller clears them.
        if (cell.IsMerged() && cell.MergeRect.Intersected(lines).TopLeft() == from)
            blocks.push_back(cell.MergeRect);
        cell.MergeRect = TGridRect::Of(to);
    };
    if (axis == Axis::Row) {
        std::vector<TCellInfo> waiting;
        for (int col = 1; col < ColCount(); ++col)
            Rotate(cells[col], first, middle, end, waiting, [&](TCellInfo& cell, int from, int to) {
                place(cell, {col, from}, {col, to});
            });
        return blocks;
    }
    // Whole columns turn for the price of their handles; the caption cells above them stay where they were.
    TColCellInfoList captions;
    captions.reserve(end - first);
    for (int col = first; col < end; ++col)
        captions.push_back(std::move(cells[col][0]));
    std::rotate(cells.begin() + first, cells.begin() + middle, cells.begin() + end);
    for (int col = first; col < end; ++col) {
        cells[col][0] = std::move(captions[col - first]);
        // Finds where the column came from. With first 2, middle 4 and end 7, columns 2 to 4 came
        // from 4 to 6, and 5 and 6 from 2 and 3.
        const int from = col < first + (end - middle) ? col + (middle - first) : col - (end - middle);
        for (int row = 1; row < RowCount(); ++row)
            place(cells[col][row], {from, row}, {col, row});
    }
    return blocks;
}

TCellInfo Sheet::InitCell(TGridCoord place) const
{
    return {.DataStyle = cellDefaults.DataStyle,
            .AlignMode = cellDefaults.AlignMode,
            .MergeRect = TGridRect::Of(place),
            .ReadOnly = cellDefaults.ReadOnly,
            .AutoWordBreak = cellDefaults.AutoWordBreak,
            .ShowForeText = cellDefaults.ShowForeText,
            .MaxLength = cellDefaults.MaxLength,
            .IntLength = cellDefaults.IntLength,
            .DecLength = cellDefaults.DecLength,
            .LineWidth = cellDefaults.LineWidth,
            .PenStyle = cellDefaults.PenStyle,
            .Color = place.X == 0 || place.Y == 0 ? settings.TitleColor : cellDefaults.Color,
            .FontSize = cellDefaults.FontSize,
            .FontColor = cellDefaults.FontColor,
            .FontName = cellDefaults.FontName};
}

TRowInfo Sheet::GetRowInfo(int row) const
{
    // A row outside the grid reads as a default info, whereas SetRowInfo raises an error for it.
    return row >= 0 && row < RowCount() ? rowInfos[row] : TRowInfo{};
}

void Sheet::SetRowInfo(int row, const TRowInfo& info)
{
    if (row < 0 || row >= RowCount())
        throw EInvalidGridOperation(SIndexOutOfRange);
    rowInfos[row] = info;
}

} // namespace reportgrid
