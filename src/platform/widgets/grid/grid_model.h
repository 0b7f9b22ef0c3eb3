#pragma once

#include "platform/data/data_set.h"
#include "platform/widgets/grid/cell.h"

#include <QAbstractTableModel>
#include <QPointer>

namespace datagrid {

/// A data set through a table of columns. It holds no cells: each is read when it is asked for.
class GridModel : public QAbstractTableModel
{
public:
    using QAbstractTableModel::QAbstractTableModel;

    TVxDataSet* DataSet() const { return dataSet; }
    void SetDataSet(TVxDataSet* value) { dataSet = value; }
    Record RowAt(int position) const { return dataSet ? dataSet->At(position) : Record(); }
    Record CurrentRow() const { return dataSet ? dataSet->Current() : Record(); }

    /// Catches up with the data set. Only the difference in length is announced; a reset would lose the view's state.
    void CountRows();
    void ForgetFooters() { footers.clear(); }

    const Columns& GetColumns() const { return columns; }
    void SetColumns(const Columns& value);
    void SetWidth(int column, int width) { columns[column].width = width; }

    /// -1 when no column shows that field.
    int ColumnOf(const QString& field) const;

    Cell FooterAt(int column) const;
    CellStyle StyleOf(const Record& row, int column) const;
    bool CanEdit(const QModelIndex& index) const;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows; }
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    std::function<CellStyle(const Record&, const QString&)> style;
    bool readOnly = false;

private:
    QPointer<TVxDataSet> dataSet;
    Columns columns;
    int rows = 0;
    mutable QHash<int, Cell> footers;
};

} // namespace datagrid
