#include "module/reportgrid/model/sheet.h"

#include "module/reportgrid/model/merges.h"

namespace reportgrid {
namespace {

constexpr int maxRowCount = 134'217'725;

} // namespace

Sheet::Sheet(int colCount, int rowCount)
{
    SetCount(Axis::Col, colCount);
    SetCount(Axis::Row, rowCount);
}

void Sheet::SetCount(Axis axis, int count)
{
    count = std::max(2, axis == Axis::Col ? std::min(count, maxColCount) : count);
    if (count > maxRowCount)
        throw EInvalidGridOperation(SGridTooLarge);
    const int oldCount = axes[axis].Count();
    if (HoldsMerges(*this, DataCells().With(axis, {count, oldCount - 1})))
        return;

    try {
        axes[axis].Resize(count);
        FitCells();
    } catch (const std::bad_alloc&) {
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

void Sheet::RotateLines(Axis axis, int first, int middle, int end)
{
    if (first < 1 || first > middle || middle > end || end > Lines(axis).Count())
        throw EInvalidGridOperation(SIndexOutOfRange);
    const auto turn = [&](auto& line) { std::rotate(line.begin() + first, line.begin() + middle, line.begin() + end); };
    if (axis == Axis::Row) {
        for (int col = 1; col < ColCount(); ++col)
            turn(cells[col]);
        return;
    }
    // Whole columns turn for the price of their handles; the caption cells above them stay where they were.
    TColCellInfoList captions;
    captions.reserve(end - first);
    for (int col = first; col < end; ++col)
        captions.push_back(std::move(cells[col][0]));
    turn(cells);
    for (int col = first; col < end; ++col)
        cells[col][0] = std::move(captions[col - first]);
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
    return row >= 0 && row < RowCount() ? rowInfos[row] : TRowInfo{};
}

void Sheet::SetRowInfo(int row, const TRowInfo& info)
{
    if (row < 0 || row >= RowCount())
        throw EInvalidGridOperation(SIndexOutOfRange);
    rowInfos[row] = info;
}

} // namespace reportgrid
