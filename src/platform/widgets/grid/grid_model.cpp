/*
 * Views get their cells from the data set at the moment they ask; only the columns, the announced
 * row count and the computed footer cells are kept. New or lost rows reach the views through
 * CountRows(), not by themselves. Footer cells stay until the rows are counted again, the columns
 * are replaced or ForgetFooters() is called.
 */
#include "platform/widgets/grid/grid_model.h"

namespace datagrid {

void GridModel::CountRows()
{
    ForgetFooters();
    const int count = dataSet ? dataSet->RecordCount() : 0;
    // The difference is announced at the end of the list, wherever it arose: going from 10 to 12
    // rows inserts 10 to 11. `rows` changes between the begin and end calls, as Qt requires.
    if (count > rows) {
        beginInsertRows({}, rows, count - 1);
        rows = count;
        endInsertRows();
    } else if (count < rows) {
        beginRemoveRows({}, count, rows - 1);
        rows = count;
        endRemoveRows();
    }
}

void GridModel::SetColumns(const Columns& value)
{
    ForgetFooters();
    // With an equal number of columns no signal is sent, so views keep their state and the caller
    // must repaint.
    if (value.size() == columns.size()) {
        columns = value;
        return;
    }
    beginResetModel();
    columns = value;
    endResetModel();
}

int GridModel::ColumnOf(const QString& field) const
{
    const auto found = std::ranges::find_if(columns, [&](const GridColumn& column) { return column.IsNamed(field); });
    return found == columns.end() ? -1 : int(found - columns.begin());
}

Cell GridModel::FooterAt(int column) const
{
    // A data set whose controls are disabled changes without saying so.
    if (!footers.contains(column) || (dataSet && dataSet->ControlsDisabled()))
        footers[column] = FooterCell(columns[column], dataSet);
    return footers[column];
}

CellStyle GridModel::StyleOf(const Record& row, int column) const
{
    try {
        // The style function runs during painting, so a standard exception from it costs only the
        // cell's style.
        return row && style ? style(row, columns[column].field) : CellStyle();
    } catch (const std::exception&) {
        return {};
    }
}

bool GridModel::CanEdit(const QModelIndex& index) const
{
    if (!index.isValid() || readOnly || !dataSet || dataSet->ReadOnly())
        return false;
    const GridColumn& column = columns[index.column()];
    return column.options.testFlag(column::Editable) && RowAt(index.row()).Has(column.field);
}

int GridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(columns.size());
}

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const Record row = RowAt(index.row());
    const GridColumn& column = columns[index.column()];
    // An empty value leaves the choice of colour to the view.
    const auto colour = [](const QColor& color) { return color.isValid() ? QVariant(color) : QVariant(); };
    switch (role) {
    case Qt::DisplayRole:
        return ReadCell(column, row).text;
    case Qt::TextAlignmentRole:
        return ReadCell(column, row).Alignment().toInt();
    case Qt::CheckStateRole:
        if (!column.IsCheckBox())
            return {};
        return ReadCell(column, row).text.isEmpty() ? Qt::Unchecked : Qt::Checked;
    case Qt::ForegroundRole:
        return colour(StyleOf(row, index.column()).text);
    case Qt::BackgroundRole:
        return colour(StyleOf(row, index.column()).background);
    default:
        return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return columns.value(section).caption;
}

} // namespace datagrid
