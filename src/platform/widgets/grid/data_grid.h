#pragma once

#include "platform/data/data_set.h"
#include "platform/widgets/grid/arrangement.h"
#include "platform/widgets/grid/column.h"
#include "platform/widgets/grid/grid_view.h"

#include <QColor>
#include <QPointer>

class QMenu;

namespace datagrid {
class CellEditor;
class GridInput;
class RowFollower;
class RowSelection;
} // namespace datagrid

/// A list over a data set, whose current row it shows and moves. A reload keeps the scroll position, the sort and the
/// column widths. Nothing that a display, a style or a missing field raises gets out of painting.
class TDBGridEh : public datagrid::GridView
{
    Q_OBJECT

public:
    /// Without columns it shows one for each field. The data set may die before the grid.
    explicit TDBGridEh(TVxDataSet* dataSet = nullptr, const Columns& columns = {});
    ~TDBGridEh() override;

    TVxDataSet* DataSet() const;
    void SetDataSet(TVxDataSet* dataSet);

    // Columns are named by their field, in any case.

    /// As they are now: in the order shown, with their present widths and options. A width that still waits for the
    /// first rows is 0.
    Columns GetColumns() const;
    void SetColumns(const Columns& columns);

    void SetColumnVisible(const QString& field, bool visible);
    bool IsColumnVisible(const QString& field) const;
    void SetColumnSelectable(const QString& field, bool selectable);

    /// Shows the column and lets the user hide it, or hides it for good.
    void OfferColumn(const QString& field, bool offered);

    /// Rewrites every caption, for the installation's own terms.
    void ReplaceCaptions(const std::function<QString(const QString&)>& replace);

    /// Lets the user choose and order the columns in a dialog; false when he cancels.
    bool SelectFields();

    /// What the user can change about the columns and the sort.
    datagrid::Arrangement GetArrangement() const;
    void Arrange(const datagrid::Arrangement& arrangement);

    /// The cell of the row at that position of the data set; invalid when there is no such row or column.
    QModelIndex IndexOf(int position, const QString& field) const;

    /// What the cell shows; of the current row when none is given.
    QString DisplayText(const QString& field) const;
    QString DisplayText(const QString& field, const Record& row) const;

    /// Footers are shown whenever a column has one, unless they are switched off.
    QString FooterText(const QString& field) const;
    void SetFooterVisible(bool visible);
    bool FooterVisible() const;

    void SetFrozenColumns(int count);
    int FrozenColumns() const;

    /// Whether every other row is tinted, and how.
    void SetHighlight(bool on);
    bool Highlight() const;
    void SetEvenRowColor(const QColor& color);
    QColor EvenRowColor() const;

    /// Asked for each painted cell, with the field as the column table spells it.
    std::function<CellStyle(const Record& row, const QString& field)> OnCellStyle;

    /// Opened by a right-click; null for none.
    void SetPopupMenu(QMenu* menu);
    QMenu* PopupMenu() const;

    // Selection. Without multi-selection it is the current row.
    void SetMultiSelect(bool on);

    /// In the order in which they were clicked.
    QList<Record> SelectedRows() const;
    bool IsSelected(const Record& row) const;

    /// Makes the current row the only selected one. A reload does so too.
    void SelectCurrentOnly();

    // Editing. The user can change a cell of an Editable column unless the grid or its data set is read-only. The value
    // is written to the data set as soon as a check box is clicked or an editor is left, and CellEdited follows.
    void SetReadOnly(bool on);

    /// May refuse a value before it is written, showing its own message.
    std::function<bool(const Record& row, const QString& field, const Value& value)> OnValidateCell;

    /// Writes what is being typed in a cell, if anything; false when it was refused.
    bool PostEdit();

    // Export of the visible columns as they read. A file that is named ".xlsx" or ".xls" becomes a workbook, any other
    // tab-separated text. A failure is shown, and leaves an earlier file of that name as it was.

    /// Asks for the file, proposing this name; false when nothing was written.
    bool SaveGrid(const QString& proposal);

    /// Writes without asking.
    bool SaveGridAs(const QString& path);

    /// The file last written.
    QString GetSaveFileName() const;

    using QAbstractItemView::edit;

signals:
    /// Sent once the current row has moved to it; not for a check box that can be edited.
    void RowDoubleClicked();

    /// The grid got the focus.
    void Entered();

    /// The user changed the selection, with mouse or keyboard.
    void SelectionChanged();

    /// The user, not code, changed this cell. A handler that refuses it sets the field back.
    void CellEdited(const Record& row, const QString& field);

    /// A grid without a table of columns has made new ones from its data set's fields.
    void ColumnsMade();

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool ShowsSelected(const Record& row) const override { return IsSelected(row); }

private:
    void RowsChanged();
    void MakeColumnsFromFields();
    void SetOption(const QString& field, column::Option option, bool on);
    void SortByColumn(int column);

    std::unique_ptr<datagrid::RowSelection> selection;
    datagrid::RowFollower* follower;
    datagrid::CellEditor* editor;
    std::unique_ptr<datagrid::GridInput> input;
    std::optional<QStringList> automaticFields; ///< what the columns were made from; nothing when they are declared
    QPointer<QMenu> popupMenu;
    QString savedFile;
};
