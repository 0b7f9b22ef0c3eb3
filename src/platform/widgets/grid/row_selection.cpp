/*
 * Keeps the picked rows twice, as a list for their order and a set for quick lookup, both written
 * through Assign. They count only while Holds accepts the data set's current row; otherwise the
 * queries answer with that row alone.
 */
#include "platform/widgets/grid/row_selection.h"

namespace datagrid {

void RowSelection::SetMultiple(bool on)
{
    multiple = on;
    Reset();
}

void RowSelection::Pick(const TVxDataSet& dataSet, int position, Qt::KeyboardModifiers modifiers)
{
    const bool adds = modifiers.testFlag(Qt::ControlModifier);
    const bool extends = modifiers.testFlag(Qt::ShiftModifier);
    if (!multiple || (!adds && !extends))
        return Reset();

    const Record row = dataSet.At(position);
    QList<Record> rows = adds ? SelectedRows(dataSet) : QList<Record>();
    if (extends) {
        // The anchor may be unset or no longer listed, and the range then starts at the current
        // row.
        if (dataSet.PositionOf(anchor) < 0)
            anchor = dataSet.Current();
        const int from = dataSet.PositionOf(anchor);
        const int step = position < from ? -1 : 1;
        // Runs from the anchor in either direction, both ends included: anchor 5 and a click on 3
        // add rows 5, 4 and 3.
        for (int i = from; i != position + step; i += step)
            if (!adds || !Contains(dataSet, dataSet.At(i)))
                rows << dataSet.At(i);
    } else {
        anchor = row;
        if (!rows.removeOne(row))
            rows << row;
    }
    // The clicked row is passed even if Ctrl just removed it. The data set moves there next, and
    // FollowCurrent would otherwise drop the whole selection.
    Assign(rows, row);
}

void RowSelection::PickAll(const TVxDataSet& dataSet)
{
    if (multiple)
        Assign(dataSet.Snapshot(), dataSet.Current());
}

void RowSelection::Reset()
{
    Assign({}, {});
    anchor = {};
}

void RowSelection::FollowCurrent(const TVxDataSet& dataSet)
{
    if (!Holds(dataSet))
        Reset();
}

void RowSelection::DropUnlisted(const TVxDataSet& dataSet)
{
    if (!Holds(dataSet))
        return Reset();
    // Starts with all members and strikes off those still listed; what remains has gone.
    QSet<Record> unlisted = members;
    for (const Record& row : dataSet)
        unlisted.remove(row);
    members -= unlisted;
    order.removeIf([&](const Record& row) { return unlisted.contains(row); });
}

QList<Record> RowSelection::SelectedRows(const TVxDataSet& dataSet) const
{
    if (Holds(dataSet))
        return order;
    return dataSet.IsEmpty() ? QList<Record>() : QList<Record>{dataSet.Current()};
}

bool RowSelection::Contains(const TVxDataSet& dataSet, const Record& row) const
{
    return Holds(dataSet) ? members.contains(row) : row && row == dataSet.Current();
}

bool RowSelection::Holds(const TVxDataSet& dataSet) const
{
    return lastPicked && (dataSet.Current() == lastPicked || members.contains(dataSet.Current()));
}

void RowSelection::Assign(const QList<Record>& rows, const Record& last)
{
    order = rows;
    members = {rows.begin(), rows.end()};
    lastPicked = last;
}

} // namespace datagrid
