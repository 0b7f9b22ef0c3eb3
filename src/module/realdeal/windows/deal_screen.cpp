/*
 * Runs the management screen for one product's executed deals: a filtered list, panes for the
 * current deal, status counts and the buttons that match, book and roll back. Changes of data or
 * selection lead to FollowSelection(), which sets the buttons and fills the panes. The operations
 * go through Operate(), which locks the deals, runs one DealOperation, shows a summary where
 * wanted, reloads the list and finds the former row again. Dialogs may let the screen be closed
 * underneath a handler, so handlers check a QPointer before they touch members again.
 */
#include "module/realdeal/windows/deal_screen.h"

#include "module/instruction/trading/error_dialog.h"
#include "module/instruction/trading/screen_helpers.h"
#include "module/realdeal/operations/auto_match.h"
#include "module/realdeal/params.h"
#include "module/realdeal/windows/deal_panes.h"
#include "module/realdeal/windows/deal_view.h"
#include "module/realdeal/windows/status_counters.h"
#include "platform/base/sql.h"
#include "platform/host/calendar.h"
#include "platform/host/prompts.h"
#include "platform/host/settings.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/edits.h"
#include "platform/widgets/grid/data_grid.h"
#include "platform/widgets/grid/layout_button.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/timer.h"

#include <QLabel>
#include <QTabBar>

namespace realdeal {

// How Operate() reports and refreshes. The columns must match the fields in the lines of the
// operation; evenForOne shows the summary for a single deal too, and refreshOnlyOnSuccess spares
// the reload when no deal succeeded.
struct DealScreen::Batch
{
    QString title;
    QString columns;
    ErrorDlgOptions dialog;
    bool evenForOne = false;
    bool refreshOnlyOnSuccess = false;
};

DealScreen::DealScreen(QWidget* owner, const ScreenDesign& design)
    : TfrmBaseQueryMgnt(owner, design.formName, design.product.name + "成交管理"), design(design),
      view(new DealView(design)), panes(new DealPanes(design)), pnlInfoTip(new StatusCounters),
      ChkRev(CheckBox("ChkRev", "显示已回溯")), chkSource(CheckBox("chkSource", "显示手工录入部分")),
      btnMatch(Button("btnMatch", "匹配操作")), btnMatchMenu(DropDownButton("btnMatchMenu")),
      btnDeal(Button("btnDeal", "成交处理")), btnBakDeal(Button("btnBakDeal", "成交回溯"))
{
    BuildUi();
    BuildMenus();
    ConnectHandlers();
}

DealScreen::~DealScreen()
{
    // The controls of a screen that could not be created do not show the operator's choices.
    if (!created)
        return;
    Quietly([this] {
        SavePanelOptions(pnlchk, design.section, "0");
        SavePanelOptions(pnlOptAutoRefresh, design.section, ToText(edtAutoRefresh->value()));
    });
}

void DealScreen::BuildUi()
{
    QBoxLayout* match = Row({btnMatch, btnMatchMenu});
    match->setSpacing(0);
    ownButtons->addLayout(Row({match, btnDeal, btnBakDeal}));
    btnPopMenu->hide();
    pnlTitle->hide();

    pnlchk = Panel("pnlchk", Row({ChkRev, chkSource}));
    QSplitter* splRealDeal = Splitter({Grow(view, 3), Grow(panes)});
    splRealDeal->setObjectName("splRealDeal");
    splRealDeal->setChildrenCollapsible(false);
    view->layout()->setContentsMargins({});
    pgQueryMgnt->AddPage("tsMain", windowTitle(), Column({Grow(splRealDeal), Row({pnlInfoTip, Stretch, pnlchk})}));
    pgQueryMgnt->tabBar()->hide();
}

void DealScreen::BuildMenus()
{
    auto* pmMatch = Make<QMenu>("pmMatch", this);
    OnClick(AddMenuItem(pmMatch, "miAutoMatch", "自动匹配"), this, &DealScreen::miAutoMatchClick);
    pmMatch->addSeparator();
    miMatchBack = AddMenuItem(pmMatch, "miMatchBack", "匹配回溯");
    OnClick(miMatchBack, this, &DealScreen::miMatchBackClick);
    OnClick(btnMatchMenu, this, [this, pmMatch] { PopUpBelow(pmMatch, btnMatch); });

    auto* pmLaunch = Make<QMenu>("pmLaunch", this);
    // Each item carries its status code as data, from which mnuLaunchClick() builds the condition.
    // All start checked, which means no condition.
    const auto addStatus = [&](const QString& name, const QString& caption, const QString& status) {
        QAction* item = AddMenuItem(pmLaunch, name, caption);
        item->setCheckable(true);
        item->setChecked(true);
        item->setData(status);
        OnClick(item, this, &DealScreen::mnuLaunchClick);
        statusItems << item;
    };
    addStatus("mnuShowDealed", "显示已处理记录", design.product.booked);
    addStatus("mnuShowPreDeal", "显示待处理记录", design.product.matched);
    addStatus("mnuShowUnMatched", "显示未匹配记录", design.product.unmatched);
    view->DBGridEh->SetPopupMenu(pmLaunch);
}

void DealScreen::ConnectHandlers()
{
    OnClick(btnMatch, this, &DealScreen::btnMatchClick);
    OnClick(btnDeal, this, &DealScreen::btnDealClick);
    OnClick(btnBakDeal, this, &DealScreen::btnBakDealClick);
    OnClick(ChkRev, this, &DealScreen::ApplyListFilter);
    OnClick(chkSource, this, &DealScreen::ApplyListFilter);
    Label1->installEventFilter(this);

    TDBGridEh* grid = view->DBGridEh;
    grid->SetDataSet(&Deals());
    grid->OnCellStyle = [this](const Record& deal, const QString&) { return RowStyle(deal); };
    // The counts depend on the rows alone, whereas buttons and panes must also follow the
    // selection, hence the separate connections.
    Connect(&Deals(), &TVxDataSet::RowsChanged, this, &DealScreen::UpdateStatusCount);
    Connect(&Deals(), &TVxDataSet::DataChanged, this, &DealScreen::FollowSelection);
    Connect(grid, &TDBGridEh::SelectionChanged, this, &DealScreen::FollowSelection);
    // A double click obeys the same conditions as the button, because it asks whether the button
    // is enabled.
    Connect(grid, &TDBGridEh::RowDoubleClicked, this, [this] {
        if (btnDeal->isEnabled())
            btnDealClick();
    });
}

// The rights are read before anything enables a button, and the saved check boxes are loaded
// before ApplyListFilter() reads them. The created flag is set last, so a failure on the way
// leaves the stored options as they were.
void DealScreen::FormCreate()
{
    matchRight = design.product.MayMatch();
    dealRight = design.product.MayBook();
    bookAfterMatch = GetSysParameter(dealparam::BookAfterMatch, "0") == "1";
    LoadPanelOptions(pnlchk, design.section);
    LoadPanelOptions(pnlOptAutoRefresh, design.section);
    SetupRefreshSpin(chkAutoRefresh, edtAutoRefresh);
    TfrmBaseQueryMgnt::FormCreate();
    InitLayoutGrids();
    ApplyListFilter();
    UpdateStatusCount();
    created = true;
}

void DealScreen::InitLayoutGrids()
{
    btnLayOut->ClearGrids();
    for (TDBGridEh* grid : QList{view->DBGridEh} + panes->Grids())
        btnLayOut->AddGrid(grid, design.section);
    btnLayOut->LoadDefaultLayouts();
}

void DealScreen::FormShow()
{
    TfrmBaseQueryMgnt::FormShow();
    // The exchange clears the flag as it reads it, so the query and focus below run on the first
    // show and not on later ones.
    if (!std::exchange(firstShow, false))
        return;
    view->Query();
    view->setFocus();
}

void DealScreen::btnQueryClick()
{
    // The base handler may destroy the screen before it returns, so the pointer must be taken
    // before the call and tested after it.
    const QPointer alive(this);
    TfrmBaseQueryMgnt::btnQueryClick();
    if (!alive)
        return;
    SelectCurrentDeal();
    TrySetFocus(view);
}

void DealScreen::BitBtn1Click()
{
    // Set before the base handler, which would otherwise refresh under the rate limit.
    view->RefreshImmediate = true;
    const QPointer alive(this);
    TfrmBaseQueryMgnt::BitBtn1Click();
    if (!alive)
        return;
    SelectCurrentDeal();
    TrySetFocus(view);
}

// Each group of the output filters the list, and the filter is put back after it, unless the screen went meanwhile.
void DealScreen::btnPreviewClick()
{
    // Holds automatic refresh back, so that the rows are not reloaded while the output is going
    // through them.
    const TTimer::Hold busy(*view->TimerAutoRefresh);
    const QPointer alive(this);
    TfrmBaseQueryMgnt::btnPreviewClick();
    if (alive)
        ApplyListFilter();
}

void DealScreen::btnPrintClick()
{
    const TTimer::Hold busy(*view->TimerAutoRefresh);
    const QPointer alive(this);
    TfrmBaseQueryMgnt::btnPrintClick();
    if (alive)
        ApplyListFilter();
}

void DealScreen::btnExportClick()
{
    const TTimer::Hold busy(*view->TimerAutoRefresh);
    if (!Deals().IsEmpty())
        view->DBGridEh->SaveGrid(view->ExportFileName);
}

bool DealScreen::eventFilter(QObject* watched, QEvent* event)
{
    // A double click on the label switches between operating deals of the initial date alone and
    // deals of any date. The buttons are worked out again at once, and the event still goes on to
    // the base class.
    if (watched == Label1 && event->type() == QEvent::MouseButtonDblClick) {
        allDates = !allDates;
        Guarded([this] { FollowSelection(); });
    }
    return TfrmBaseQueryMgnt::eventFilter(watched, event);
}

TVxDataSet& DealScreen::Deals() const
{
    return view->Deals();
}

CellStyle DealScreen::RowStyle(const Record& deal) const
{
    // Comes first, so a rolled-back deal gets the withdrawn style whatever its status code says.
    if (design.isRolledBack(deal))
        return StyleOf(DealState::Withdrawn);
    // A split or void deal is counted with the withdrawn ones, but stands out like an invalid one.
    const DealState state = design.product.StateOf(deal.String(design.product.statusField));
    return StyleOf(state == DealState::Withdrawn ? DealState::Invalid : state);
}

void DealScreen::ApplyListFilter()
{
    // The check boxes are copied into the filter, so a later click has no effect until this method
    // runs again. A deal that was entered by hand and is not live shows only with both boxes
    // checked.
    Deals().SetFilter([isLive = design.isLive, rolledBack = ChkRev->isChecked(), byHand = chkSource->isChecked()](
                          const Record& deal) { return (rolledBack || isLive(deal)) && (byHand || IsImported(deal)); });
    SelectCurrentDeal();
}

void DealScreen::mnuLaunchClick()
{
    QStringList statuses;
    for (const QAction* item : statusItems) {
        if (item->isChecked())
            statuses << item->data().toString();
    }
    // With all items checked the condition is empty, so deals in states that have no menu item are
    // listed as well. With the unmatched item off, a bond list asks for c_status 3 and 2, and
    // split deals disappear too.
    view->Conditions = statuses.size() == statusItems.size()
                           ? QString()
                           : Sql(" {} in ({}) ", RawSql{design.product.statusField}, statuses);
    view->Query();
}

void DealScreen::UpdateStatusCount()
{
    pnlInfoTip->Count(design.product, Deals());
}

void DealScreen::SelectCurrentDeal()
{
    view->DBGridEh->SelectCurrentOnly();
    FollowSelection();
}

// The buttons go by the selected rows, the panes by the current row; with several rows selected
// these are different things.
void DealScreen::FollowSelection()
{
    EnableOperations(view->DBGridEh->SelectedRows());
    panes->ShowDeal(Deals().Current());
}

// With several rows selected, the batch buttons open on the right alone, since the operation
// judges each deal and a refused one does not stop the others. A single deal must be operable,
// imported, of the initial date unless all dates are allowed, and in a fitting status. With
// nothing selected, value(0) gives an empty record and all four controls are disabled.
void DealScreen::EnableOperations(const QList<Record>& selected)
{
    const Product& product = design.product;
    const bool several = selected.size() > 1;
    const Record deal = selected.value(0);
    const bool open = selected.size() == 1 && IsOperable(deal) && IsImported(deal)
                      && (allDates || deal.Integer(product.dateField) == vxGetInitDate());
    const QString status = deal.String(product.statusField);

    btnMatch->setEnabled(matchRight && open && design.matchable.contains(status));
    btnDeal->setEnabled(dealRight && (several || (open && design.bookable.contains(status))));
    btnBakDeal->setEnabled(dealRight && (several || (open && status == product.booked)));
    miMatchBack->setEnabled(matchRight && (several || (open && status == product.matched)));
}

void DealScreen::btnMatchClick()
{
    const QList<Record> selected = view->DBGridEh->SelectedRows();
    if (selected.isEmpty())
        return AppMsgStop("请先选择待处理的成交记录！");
    if (selected.size() > 1)
        return AppMsgBox("只能选择单条进行匹配操作！");
    const auto match = [this](DealOperation& operation) {
        // Booking straight after the match needs both the system parameter and the operator's
        // right to book.
        return operation.DoManualMatch(design.matchDialog, bookAfterMatch && dealRight);
    };
    // An empty batch is enough: one deal without evenForOne brings up no summary, and the list is
    // reloaded whatever the result.
    Operate(selected, match, {});
}

void DealScreen::btnDealClick()
{
    // Each column is a caption, a bar and a width, with ^ between columns.
    Operate(view->DBGridEh->SelectedRows(), &DealOperation::DoDealProcess,
            {.title = "批量成交处理完成",
             .columns = "成交编号|130^成交日期|60^指令序号|60^修改序号|60^成交处理信息|200",
             .dialog = {.minWidth = 500}});
}

void DealScreen::btnBakDealClick()
{
    Operate(view->DBGridEh->SelectedRows(), &DealOperation::DealBack,
            {.title = "批量成交回溯完成",
             .columns = "成交编号|130^成交日期|80^指令序号|60^修改序号|60^成交回溯信息|200",
             .dialog = {.minWidth = 400}});
}

void DealScreen::miAutoMatchClick()
{
    // Works on the rows of the list and not on the selection. Because AutoMatch() reports in
    // Lines() even for one deal, the summary has to be shown for one as well.
    Operate(Deals().Snapshot(), &DealOperation::AutoMatch,
            {.title = "自动匹配完成",
             .columns = "成交编号|130^成交日期|80^委托方向|100^提示信息|500",
             .dialog = {.minWidth = 600, .mode = ErrorDlgMode::OkWithDetails},
             .evenForOne = true,
             .refreshOnlyOnSuccess = true});
}

void DealScreen::miMatchBackClick()
{
    Operate(view->DBGridEh->SelectedRows(), &DealOperation::DoMatchBack,
            {.title = "批量匹配回溯完成",
             .columns = "成交编号|130^成交日期|80^指令序号|60^修改序号|60^匹配回溯信息|200",
             .dialog = {.minWidth = 400},
             .refreshOnlyOnSuccess = true});
}

void DealScreen::Operate(const QList<Record>& deals, const Operation& run, const Batch& batch)
{
    const QPointer alive(this);
    const TTimer::Hold busy(*view->TimerAutoRefresh);
    // Taken before the operation, because the reload replaces the rows. For a bond the key fields
    // are l_date;l_serial_no.
    const TKeyFields current = GetLocateKey(Deals(), Join(";", design.product.dateField, design.product.serialField));
    int succeeded = 0;
    // Stays false when the operation raises. Some deals may have been changed by then, so the list
    // is reloaded in that case even if refreshOnlyOnSuccess is set.
    bool finished = false;
    {
        const WaitCursor waiting;
        // The lock outlives the summary: until the dealer has read what became of his deals, no one else acts on them.
        // It is a local of this call, so it is given back also when the screen goes while the summary is open.
        DealOperation operation(design.product, deals);
        // Without the lock nothing has been done, so there is neither a summary nor a reload.
        if (!operation.Locked())
            return;
        finished = Guarded([&] { succeeded = run(operation); });
        if (finished && (deals.size() > 1 || batch.evenForOne)) {
            // Whatever did not succeed counts as failed, refused deals included: 5 deals with 3
            // successes are told as 3 and 2.
            ShowErrorDlg(
                Text("{}\r\n\r\n其中成功 {} 条记录，失败 {} 条记录", batch.title, succeeded, deals.size() - succeeded),
                batch.columns, operation.Lines(), batch.dialog);
        }
    }
    // The screen may have been closed under the operation's dialogs.
    if (!alive)
        return;
    if (!finished || succeeded > 0 || !batch.refreshOnlyOnSuccess) {
        // Not through the refresh button, whose rate limit would leave the list offering what has just been done.
        view->RefreshImmediate = true;
        // Runs after the block above has ended, so the lock and the wait cursor are already gone
        // when the list is read.
        view->AutoRefreshData();
        TrySetFocus(view);
    }
    // Goes back to the row that was current before, then reduces the selection to the current row
    // so that the buttons match its new status.
    TBankRealPub::LocateByKeyFields(Deals(), current);
    SelectCurrentDeal();
}

} // namespace realdeal
