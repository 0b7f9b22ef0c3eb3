#pragma once

#include "platform/data/data_set.h"

#include <QSet>

namespace datagrid {

/// The selected rows in the order in which they were picked. Until the user picks several, and again as soon as the
/// current row leaves them, the selection is the current row.
class RowSelection
{
public:
    void SetMultiple(bool on);
    bool IsMultiple() const { return multiple; }

    /// A click on that row, before the data set moves there. Ctrl adds or removes it, Shift extends to it.
    void Pick(const TVxDataSet& dataSet, int position, Qt::KeyboardModifiers modifiers);
    void PickAll(const TVxDataSet& dataSet);
    void Reset();

    /// After the current row moved.
    void FollowCurrent(const TVxDataSet& dataSet);

    /// After a sort, a filter or a reload.
    void DropUnlisted(const TVxDataSet& dataSet);

    QList<Record> SelectedRows(const TVxDataSet& dataSet) const;
    bool Contains(const TVxDataSet& dataSet, const Record& row) const;

private:
    bool Holds(const TVxDataSet& dataSet) const;
    void Assign(const QList<Record>& rows, const Record& last);

    bool multiple = false;
    QList<Record> order;
    QSet<Record> members;
    Record lastPicked; ///< selected or not; no row while the selection is just the current one
    Record anchor;     ///< where a range starts
};

} // namespace datagrid
