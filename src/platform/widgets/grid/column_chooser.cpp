/*
 * Shows a dialog in which the user orders, shows, hides and prints a grid's columns and sets how
 * many are frozen. Fill turns an Arrangement into list items, the buttons and dragging change
 * those items, and Chosen reads them back into an Arrangement. The grid itself stays untouched
 * until ChooseColumns applies an accepted result.
 */
#include "platform/widgets/grid/column_chooser.h"

#include "platform/host/frame.h"
#include "platform/host/prompts.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/grid/bands.h"
#include "platform/widgets/grid/data_grid.h"
#include "platform/widgets/layout.h"

#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>

namespace datagrid {
namespace {

// These are the list's two columns. Field and width are kept as item data in the first, so they
// travel with an item when it moves.
enum ListColumn { Shown, Printed };
enum ItemRole { FieldRole = Qt::UserRole, WidthRole };

Qt::CheckState Ticked(bool on)
{
    return on ? Qt::Checked : Qt::Unchecked;
}

/// What the dealer calls the grid: the page that it stands on, or else its window.
QString NameOf(const QWidget& grid)
{
    // A tab widget keeps its pages in a stacked widget of its own, so a page is recognised by a
    // stack as parent and a tab widget above that. The search climbs from the grid, and the
    // innermost tab wins. The "&" taken from its text is the shortcut marker.
    for (const QWidget* place = &grid; place->parentWidget(); place = place->parentWidget()) {
        const auto* stack = qobject_cast<const QStackedWidget*>(place->parentWidget());
        const auto* pages = stack ? qobject_cast<const QTabWidget*>(stack->parentWidget()) : nullptr;
        if (const int page = pages ? pages->indexOf(place) : -1; page >= 0)
            return QString(pages->tabText(page)).remove(u'&');
    }
    return grid.window()->windowTitle();
}

class ColumnChooser : public QDialog
{
public:
    ColumnChooser(TDBGridEh& grid, const std::optional<Arrangement>& designed) : QDialog(&grid), grid(grid)
    {
        BuildUi();
        OnClick(btnUp, this, [this] { MoveCurrent(-1); });
        OnClick(btnDown, this, [this] { MoveCurrent(1); });
        OnClick(btnShowAll, this, [this] { ShowAll(true); });
        OnClick(btnHideAll, this, [this] { ShowAll(false); });
        // The lambda keeps its own copy of the design. Dereferencing it relies on the button being
        // hidden when there is none.
        OnClick(btnDefault, this, [this, designed] { Fill(*designed); });
        OnClick(btnOk, this, &ColumnChooser::Confirm);
        OnClick(btnCancel, this, &QDialog::reject);
        btnDefault->setVisible(designed.has_value());
        Fill(grid.GetArrangement());
    }

    Arrangement Chosen() const
    {
        // Starting from what was filled in carries the font size and the sorting through, for
        // which the dialog has no controls. The font size must stay with the widths, as they were
        // taken at it.
        Arrangement chosen = start;
        chosen.frozenColumns = edtFrozen->value();
        chosen.places.clear();
        for (int i = 0; i < lstColumns->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = lstColumns->topLevelItem(i);
            chosen.places << Arrangement::Place{
                item->data(Shown, FieldRole).toString(), item->data(Shown, WidthRole).toInt(),
                item->checkState(Shown) == Qt::Checked, item->checkState(Printed) == Qt::Checked};
        }
        return chosen;
    }

private:
    void BuildUi()
    {
        setObjectName("frmColumnChooser");
        const QString name = NameOf(grid);
        setWindowTitle(name.isEmpty() ? "布局设置" : "布局设置 - " + name);
        setFont(grid.font());
        lstColumns->setHeaderLabels({"显示的列", "打印"});
        lstColumns->setRootIsDecorated(false);
        lstColumns->setDragDropMode(QAbstractItemView::InternalMove);
        lstColumns->header()->setStretchLastSection(false);
        lstColumns->header()->setSectionResizeMode(Shown, QHeaderView::Stretch);
        lstColumns->header()->setSectionResizeMode(Printed, QHeaderView::ResizeToContents);
        btnOk->setDefault(true);
        setLayout(Column(
            {Grow(Row({Grow(lstColumns), Column({btnUp, btnDown, btnShowAll, btnHideAll, btnDefault, Stretch})})),
             Row({"冻结列数:", edtFrozen, Stretch, btnOk, btnCancel})}));
        TabInLayoutOrder(this);
        // The size follows the font: at a height of 16 pixels the dialog starts at 352 by 400.
        resize(QSize(22, 25) * fontMetrics().height());
    }

    void Fill(const Arrangement& arrangement)
    {
        // Chosen builds on this, so restoring the default also brings back the design's sorting
        // and font size.
        start = arrangement;
        lstColumns->clear();
        // Passing the arrangement's own font size makes the scale 1, so the widths come through
        // unscaled and still belong to the size kept in `start`.
        for (const GridColumn& column : Arranged(grid.GetColumns(), arrangement, arrangement.fontSize)) {
            const bool selectable = !column.options.testFlag(column::NotSelectable);
            // The user can neither see nor bring back such a column, and PlacesOf leaves it out
            // likewise.
            if (!selectable && !column.IsVisible())
                continue;
            auto* item = new QTreeWidgetItem(lstColumns, {FlatCaption(column.caption)});
            item->setData(Shown, FieldRole, column.field);
            item->setData(Shown, WidthRole, column.width);
            item->setCheckState(Shown, Ticked(column.IsVisible()));
            item->setCheckState(Printed, Ticked(!column.options.testFlag(column::NotPrinted)));
            // Without drop-enabled items a dragged row lands between others and never inside one,
            // where Chosen, which reads the top level, would miss it. The checkable flag covers
            // the whole item, so a column that is not selectable has its print box locked too.
            item->setFlags(
                item->flags().setFlag(Qt::ItemIsDropEnabled, false).setFlag(Qt::ItemIsUserCheckable, selectable));
        }
        lstColumns->setCurrentItem(lstColumns->topLevelItem(0));
        // The maximum is set before the value, which would otherwise be clamped to the previous
        // one.
        edtFrozen->setMaximum(lstColumns->topLevelItemCount());
        edtFrozen->setValue(arrangement.frozenColumns);
        WidenForNames();
    }

    /// Long band and column names are read whole, beside the scroll bar.
    void WidenForNames()
    {
        // The base class is used because QTreeView makes sizeHintForColumn protected.
        const QAbstractItemView* view = lstColumns;
        const int names = view->sizeHintForColumn(Shown) + view->sizeHintForColumn(Printed);
        const int around = lstColumns->verticalScrollBar()->sizeHint().width() + 2 * lstColumns->frameWidth();
        // The width only grows, so filling the list again does not make the dialog jump back.
        lstColumns->setMinimumWidth(std::max(lstColumns->minimumWidth(), names + around));
        resize(size().expandedTo(sizeHint()));
    }

    void MoveCurrent(int step)
    {
        const int from = lstColumns->currentIndex().row();
        // There may be no current item, and at either end topLevelItem returns null, so the first
        // row does not move up nor the last one down.
        if (from < 0 || !lstColumns->topLevelItem(from + step))
            return;
        QTreeWidgetItem* item = lstColumns->takeTopLevelItem(from);
        lstColumns->insertTopLevelItem(from + step, item);
        // Made current again after the removal, so that repeated clicks keep moving the same
        // column.
        lstColumns->setCurrentItem(item);
    }

    void ShowAll(bool shown)
    {
        for (QTreeWidgetItemIterator item(lstColumns); *item; ++item)
            if ((*item)->flags().testFlag(Qt::ItemIsUserCheckable))
                (*item)->setCheckState(Shown, Ticked(shown));
    }

    void Confirm()
    {
        const QList<Arrangement::Place> places = Chosen().places;
        // One visible column is required, but an empty list is accepted, as there would be nothing
        // to tick.
        if (places.isEmpty() || std::ranges::any_of(places, &Arrangement::Place::visible))
            accept();
        else
            AppMsgWarn("请至少选择一列！");
    }

    TDBGridEh& grid;
    Arrangement start;
    QTreeWidget* lstColumns = Make<QTreeWidget>("lstColumns");
    QSpinBox* edtFrozen = Make<QSpinBox>("edtFrozen");
    TVxButton* btnUp = Button("btnUp", "上移(&U)");
    TVxButton* btnDown = Button("btnDown", "下移(&D)");
    TVxButton* btnShowAll = Button("btnShowAll", "全选(&A)");
    TVxButton* btnHideAll = Button("btnHideAll", "全不选(&N)");
    TVxButton* btnDefault = Button("btnDefault", "恢复默认(&R)");
    TVxButton* btnOk = Button("btnOk", "确定");
    TVxButton* btnCancel = CancelButton("btnCancel", "取消");
};

} // namespace

bool ChooseColumns(TDBGridEh& grid, const std::optional<Arrangement>& designed)
{
    const auto chooser = NewDialog<ColumnChooser>(grid, designed);
    if (ExecAbove(*chooser) != QDialog::Accepted)
        return false;
    // The choice is read from the list items, so this has to happen while the dialog still exists.
    grid.Arrange(chooser->Chosen());
    return true;
}

} // namespace datagrid
