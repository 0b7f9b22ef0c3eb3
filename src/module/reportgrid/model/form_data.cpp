/*
 * Carries sizes, row infos and the report stream between a grid and the lists kept in a window's
 * definition. The lists are positional: item i belongs to column or row i, counted from 0 with the
 * titles. An empty list means that there is nothing to store, and reading one changes nothing.
 */
#include "module/reportgrid/model/form_data.h"

#include "platform/base/text.h"

namespace reportgrid {
namespace {

// "3,1,," gives row number 3 and flag 1, and the defaults for the rest. Missing parts count as
// empty ones.
TRowInfo ParseRowInfo(const QString& text)
{
    const auto part = [&](int index, int fallback) {
        // The fifth part takes everything to the end, so surplus parts reach StrToInt and aren't
        // silently dropped.
        const QString digits = text.section(u',', index, index == 4 ? -1 : index);
        return digits.trimmed().isEmpty() ? fallback : StrToInt(digits);
    };
    const TRowInfo defaults;
    const int flag = part(1, defaults.RowFlag);
    const int mark = part(2, defaults.RowFlagMark);
    // Checked while still plain integers, before the casts below make enum values of them.
    if (!Span{rfText, rfTotal}.Contains(flag) || !Span{rfmNone, rfmTemplate}.Contains(mark))
        throw EInvalidGridOperation(SIndexOutOfRange);
    return {part(0, defaults.RowNo), TRowFlag(flag), TRowFlagMark(mark), part(3, defaults.RelateRowNo),
            part(4, defaults.Reserved)};
}

// Once any size is the grid's own, all are listed, because a gap would shift the later ones to
// other lines.
QList<int> OwnSizes(const GridAxis& lines)
{
    QList<int> sizes;
    for (int index = 0; lines.HasOwnSizes() && index < lines.Count(); ++index)
        sizes << lines.Size(index);
    return sizes;
}

// One row that differs from the defaults is enough to list every row, as the position is the row
// number.
QStringList OwnRowInfos(const Sheet& sheet)
{
    QStringList texts;
    bool anySet = false;
    for (int row = 0; row < sheet.RowCount(); ++row) {
        const TRowInfo info = sheet.GetRowInfo(row);
        anySet |= info != TRowInfo();
        texts << Join(",", info.RowNo, int(info.RowFlag), int(info.RowFlagMark), info.RelateRowNo, info.Reserved);
    }
    return anySet ? texts : QStringList();
}

template <class T>
T UnlessInherited(const T& own, const T& inherited)
{
    // An equal value becomes an empty one, which leaves the inherited value in force.
    return own == inherited ? T() : own;
}

} // namespace

void ReadFormData(GridModel& grid, GridReport& report, const GridFormData& data)
{
    const SuspendedUpdates suspended(grid);
    for (Axis axis : bothAxes) {
        const QList<int>& sizes = axis == Axis::Col ? data.ColWidths : data.RowHeights;
        // Goes through the grid, unlike the row infos below, which are set on the sheet directly.
        for (int index = 0; index < sizes.size(); ++index)
            grid.SetSize(axis, index, sizes[index]);
    }
    for (int row = 0; row < data.ZTRowInfos.size(); ++row)
        grid.sheet.SetRowInfo(row, ParseRowInfo(data.ZTRowInfos[row]));
    if (!data.ZTRPTFileStream.isEmpty())
        report.ZTRPTFileStream = data.ZTRPTFileStream;
}

GridFormData WriteFormData(const GridModel& grid, const GridReport& report, const GridFormData& inherited)
{
    return {UnlessInherited(OwnSizes(grid.sheet.Lines(Axis::Col)), inherited.ColWidths),
            UnlessInherited(OwnSizes(grid.sheet.Lines(Axis::Row)), inherited.RowHeights),
            UnlessInherited(OwnRowInfos(grid.sheet), inherited.ZTRowInfos),
            UnlessInherited(report.ZTRPTFileStream, inherited.ZTRPTFileStream)};
}

} // namespace reportgrid
