/*
 * Runs a screen with a list of instructions and, beside it, the deals of the current one, from
 * which the user enters or rolls back deals. The Product supplies what differs between kinds of
 * business: SQL, wording, dialogs and the rollback. Data flows one way: RefreshInstrInfo loads the
 * list, a change of row loads the deals, and a change of deal sets the rollback button. Dialogs
 * and message boxes run their own event loops, in which the screen may be deleted, so several
 * handlers test a QPointer before they touch members again.
 */
#include "module/swaps/confirmation_screen.h"

#include "module/frame/forms/show_sql_dialog.h"
#include "module/instruction/trading/screen_helpers.h"
#include "module/instruction/trading/stopwatch.h"
#include "module/swaps/deal_entry.h"
#include "module/swaps/instruction_list.h"
#include "module/swaps/lock_column.h"
#include "platform/base/text.h"
#include "platform/host/log.h"
#include "platform/host/messages.h"
#include "platform/host/reference.h"
#include "platform/host/session.h"
#include "platform/widgets/control.h"
#include "platform/widgets/grid/grid_printer.h"

namespace swaps {
namespace {

constexpr QColor dealtColour{128, 0, 0};
constexpr QColor undoneColour{255, 0, 0};

/// The status of a deal that was rolled back or, of an option, made void.
const char* const undoneStatus = "4";

} // namespace

// The base is initialized first and reads the section and title before the product is moved from.
ConfirmationScreen::ConfirmationScreen(QWidget* owner, Product described)
    : TVXForm(owner, "frm" + described.section, described.Title(), Style::Normal), product(std::move(described))
{
    // The panel and the lock column must exist before BuildUi lays them out and ConnectLists
    // starts the flow of data.
    pnlTimer =
        new ListRefreshPanel("pnlTimer", "spedtInterval", product.section, WhenInFront([this] { AutoRefresh(); }));
    lockColumn = new LockColumn(product, dbgdInstr, [this] { RefreshInstrInfo(); });
    BuildUi();
    ConnectToolbar();
    ConnectLists();
}

ConfirmationScreen::~ConfirmationScreen()
{
    // A screen that did not get through FormCreate has not loaded its options; saving them would
    // overwrite the stored ones with initial values.
    if (!created)
        return;
    Quietly([this] {
        pnlTimer->Save();
        for (const QWidget* panel : {pnlcolor, pnlDeal})
            SavePanelOptions(panel, product.section, "0");
    });
}

void ConfirmationScreen::BuildUi()
{
    pnlcolor = Panel("pnlcolor", Row({ckbExecuted, Stretch, pnlTimer}));
    pnlDeal = Panel("pnlDeal", Row({chkShowRollBack, Stretch, BtnRollBack}));
    pgDealInfo->AddPage("tsDealInfo", "成交信息", Column({Grow(dbgdDealInfo), pnlDeal}));
    setLayout(Column({Panel("pnltoptop", Row({btnConfirm, btnRefresh, btnQuery, spbDropDown, btnPrint, btnExport,
                                              btnLayOut, Stretch})),
                      Grow(Splitter({Grow(Column({Grow(dbgdInstr), pnlcolor}), 2), Grow(pgDealInfo)}))}));
    BtnRollBack->setEnabled(false);

    SetTextColor(ckbExecuted, dealtColour);
    SetTextColor(chkShowRollBack, undoneColour);
    dbgdInstr->OnCellStyle = [](const Record& instruction, const QString&) {
        return CellStyle{.text = IsDealt(instruction) ? dealtColour : QColor()};
    };
    // The field name is copied into the handler as a QString, so it is converted once and not for
    // each cell.
    dbgdDealInfo->OnCellStyle = [status = QString(product.deals.statusField)](const Record& deal, const QString&) {
        return CellStyle{.text = deal.String(status) == undoneStatus ? undoneColour : QColor()};
    };

    auto* pmShowTraced = Make<QMenu>("pmShowTraced", this);
    pmShowTraced->addAction("显示被回溯记录");
    dbgdDealInfo->SetPopupMenu(pmShowTraced);
}

void ConfirmationScreen::ConnectToolbar()
{
    auto* pmQueryCurrent = Make<QMenu>("pmQueryCurrent", this);
    OnClick(btnConfirm, this, &ConfirmationScreen::btnConfirmClick);
    OnClick(btnRefresh, this, WhenInFront([this] { AutoRefresh(); }));
    OnClick(btnQuery, this, WhenInFront([this] { btnQueryClick(); }));
    // The menu opens below the query button, though the small button beside it calls it up.
    OnClick(spbDropDown, this, [this, pmQueryCurrent] { PopUpBelow(pmQueryCurrent, btnQuery); });
    OnClick(AddMenuItem(pmQueryCurrent, "pmbQueryCurrent", "查询全部"), this,
            &ConfirmationScreen::pmbQueryCurrentClick);
    OnClick(btnPrint, this, WhenInFront([this] { btnPrintClick(); }));
    OnClick(btnExport, this, WhenInFront([this] { btnExportClick(); }));
    OnClick(AddShortcut(this, "actRefresh", Qt::Key_F5), this, WhenInFront([this] { RefreshInstrInfo(); }));
    OnClick(AddShortcut(this, "actShowSQL", Qt::CTRL | Qt::ALT | Qt::Key_P), this,
            WhenInFront([this] { ShowSQLText(ShownSql()); }));
}

void ConfirmationScreen::ConnectLists()
{
    // Moving to another row is what loads the deals; the list needs no separate call for it.
    Connect(&vxqryInstrInfo, &TVxDataSet::AfterScroll, this, &ConfirmationScreen::dsInstrInfoDataChange);
    Connect(dbgdInstr, &TDBGridEh::RowDoubleClicked, this, &ConfirmationScreen::dbgdInstrDblClick);
    OnClick(ckbExecuted, this, WhenInFront([this] { RefreshInstrInfo(); }));

    Connect(pgDealInfo, &TPageControl::PageChanged, this, &ConfirmationScreen::ShowDetails);
    Connect(&qryDealInfo, &TVxDataSet::DataChanged, this, &ConfirmationScreen::dsDealInfoDataChange);
    OnClick(chkShowRollBack, this, &ConfirmationScreen::RefreshDealInfo);
    OnClick(BtnRollBack, this, &ConfirmationScreen::vxbtbtnRollBackClick);
}

std::function<void()> ConfirmationScreen::WhenInFront(std::function<void()> handler) const
{
    // The test is made when the handler fires, not when it is connected, so a timer or shortcut
    // has no effect while another screen is in front.
    return [this, handler = std::move(handler)] {
        if (IsInFront())
            handler();
    };
}

void ConfirmationScreen::FormCreate()
{
    pnlTimer->Load();
    LoadTradeLibrary();
    btnLayOut->SetHiddenFields({"vc_currency_no", "en_local_asset"});
    for (TDBGridEh* grid : {dbgdInstr, dbgdDealInfo})
        btnLayOut->AddGrid(grid, objectName());
    btnLayOut->LoadDefaultLayouts();
    for (const QWidget* panel : {pnlcolor, pnlDeal})
        LoadPanelOptions(panel, product.section);
    // Set last: from here on the destructor saves the options.
    created = true;
}

void ConfirmationScreen::LoadTradeLibrary()
{
    library = Library::Load(product.entry.library);
}

void ConfirmationScreen::RefreshInstrInfo()
{
    pnlTimer->FollowParameters();
    // A refresh made directly, as by F5 or after a deal, also resets the throttle that AutoRefresh
    // goes through.
    throttle.Reset();
    const WaitCursor busy;
    const qint64 start = GetPerfCounter();
    qint64 listed = 0;
    const QPointer alive(this);
    {
        // The details are loaded at its end: once, for the row that is then current. They show their own errors, as
        // the lock column does, and the host may delete the screen under such a box.
        const DisableControls quiet(vxqryInstrInfo);
        LoadInstructions();
        // Taken before the block ends. The first log entry thus times the list alone, and the
        // second the loading of the deals, which starts when the controls are enabled again.
        listed = GetPerfCounter();
    }
    if (!alive)
        return;
    // Without a row there is nothing to confirm, and no query time is logged.
    if (vxqryInstrInfo.IsEmpty()) {
        btnConfirm->setEnabled(false);
        return;
    }
    vxWriteLog(1, Text("[{}] {}指令查询耗时 :={}", product.logWord, product.word, GetElapsedMs(start, listed)));
    vxWriteLog(1, Text("[{}] 成交明细查询耗时 :={}", product.logWord, GetElapsedMs(listed)));
}

void ConfirmationScreen::LoadInstructions()
{
    // Noted before the query is opened again, since reopening loses the current row. The date, the
    // number and the modification index together identify it.
    const TKeyFields current = GetLocateKey(vxqryInstrInfo, "L_DATE;L_DAILY_INSTRUCTION_NO;L_INDEX_DAILY_MODIFY");
    // Outside history both dates are 0; otherwise they are the limits chosen in the query dialog.
    vxqryInstrInfo.SetBeginDate(query.history ? query.from : 0);
    vxqryInstrInfo.SetEndDate(query.history ? query.to : 0);
    vxqryInstrInfo.SetSQL(InstructionListSql(product, query, ckbExecuted->isChecked()));
    if (!product.instructions.sqlLog.isEmpty())
        vxWriteLog(5, product.instructions.sqlLog + vxqryInstrInfo.SQL());
    vxqryInstrInfo.Open();
    if (vxqryInstrInfo.IsEmpty())
        return;
    // The row is looked up again only when the lock column reports true; an empty list has
    // returned before.
    if (lockColumn->SyncLockColumn(query.history))
        Locate(vxqryInstrInfo, current);
}

void ConfirmationScreen::AutoRefresh()
{
    // The timer and the refresh button come this way, so the throttle decides whether the list is
    // loaded; F5 calls RefreshInstrInfo directly.
    throttle.Run([this] { RefreshInstrInfo(); });
}

void ConfirmationScreen::dsInstrInfoDataChange()
{
    const Record instruction = CurrentInstruction();
    // An instruction that is already dealt can still be opened by a double click, but not through
    // the button.
    btnConfirm->setEnabled(instruction && !IsDealt(instruction));
    ShowDetails();
}

void ConfirmationScreen::ShowDetails()
{
    RefreshDealInfo();
}

void ConfirmationScreen::RefreshDealInfo()
{
    // Closed first, so that after a failure no deal of another instruction can be rolled back.
    qryDealInfo.Close();
    // With no current instruction the deals stay closed and the list beside it is empty.
    if (!CurrentInstruction())
        return;
    qryDealInfo.SetSQL(product.deals.sql(CurrentInstruction(), chkShowRollBack->isChecked()));
    vxWriteLog(5, product.deals.sqlLog + qryDealInfo.SQL());
    qryDealInfo.Open();
}

void ConfirmationScreen::dsDealInfoDataChange()
{
    const Record deal = qryDealInfo.Current();
    // Whether a deal can be rolled back depends on the product's rule, which also learns whether
    // history is shown.
    BtnRollBack->setEnabled(deal && product.rollback.isOffered(deal, query.history));
}

void ConfirmationScreen::btnQueryClick()
{
    QString result = query.conditions;
    const QPointer alive(this);
    // The dialog starts from the present conditions and writes the new ones into the same string;
    // 1 means they were chosen. The pointer is tested after the dialog has returned, so members
    // are used only if the screen is still there.
    if (product.showQueryDialog(result, {.title = product.Title(), .callerFormName = objectName()}, {}) != 1 || !alive)
        return;
    query = QueryDialogResult::Parse(result);
    ConditionsChosen(query.conditions);
    RefreshInstrInfo();
}

void ConfirmationScreen::pmbQueryCurrentClick()
{
    // An empty query drops the conditions and leaves history as well.
    query = {};
    RefreshInstrInfo();
}

void ConfirmationScreen::btnPrintClick()
{
    const TPrintDBGridEh prtInstrInfo{.grid = dbgdInstr, .title = product.word + "指令信息"};
    if (!vxqryInstrInfo.IsEmpty())
        prtInstrInfo.Preview();
}

void ConfirmationScreen::btnExportClick()
{
    dbgdInstr->SaveGrid(Text("{}指令信息_{}", product.word, vxGetOperatorName(vxGetOperatorNo())));
}

void ConfirmationScreen::btnConfirmClick()
{
    // Goes the same way as a double click, apart from this extra test.
    if (!IsDealt(CurrentInstruction()))
        dbgdInstrDblClick();
}

void ConfirmationScreen::dbgdInstrDblClick()
{
    // Held until the method ends, so that a timed refresh does not change the current row while
    // the entry dialog is open.
    const TTimer::Hold hold(pnlTimer->Timer());
    const QPointer alive(this);
    // Instructions from history cannot be dealt. The list is loaded again only when the entry
    // reports success.
    if (CurrentInstruction() && !query.history && OpenDealEntry(product.entry, library, CurrentInstruction()) && alive)
        RefreshInstrInfo();
}

void ConfirmationScreen::vxbtbtnRollBackClick()
{
    const Record deal = qryDealInfo.Current();
    const QPointer alive(this);
    // The rule is asked again at the click instead of relying on the button's state. The refresh
    // then shows both the deal and its instruction anew.
    if (deal && product.rollback.isOffered(deal, query.history) && product.rollback.run(deal) && alive)
        RefreshInstrInfo();
}

void ConfirmationScreen::HandleMessage(WindowMessage& message)
{
    // Both kinds of notice end here and do not reach the base class; one that has merely arrived
    // changes nothing on the screen.
    if (message.number != wm::NoticeArrived && message.number != wm::NoticeActivated)
        return TVXForm::HandleMessage(message);
    const auto notice = GetMessage(message.WParam);
    if (notice && message.number == wm::NoticeActivated)
        NoticeActivated(*notice);
}

void ConfirmationScreen::NoticeActivated(const TvxMsg& notice)
{
    // Notices of other products or subtypes are ignored.
    if (!IsOneOf(notice.MsgType, product.noticeTypes) || notice.MsgSubType != product.noticeSubType)
        return;
    PostMessage(parentWidget(), wm::LeftButtonUp);

    const bool wasInHistory = query.history;
    // The instruction is sought in the current list, so history is left first. Conditions are kept
    // if history was not shown.
    if (wasInHistory)
        query = {};
    const QPointer alive(this);
    RefreshInstrInfo();
    if (!alive)
        return;
    // The first two columns of the parameter hold the instruction number and its modification
    // index.
    const TKeyFields row = {{"L_DAILY_INSTRUCTION_NO", vxGetCol(notice.MsgParameter, 0)},
                            {"L_INDEX_DAILY_MODIFY", vxGetCol(notice.MsgParameter, 1)}};
    // The deal entry opens by itself only when the screen had to leave history; otherwise the row
    // is just made current.
    if (Locate(vxqryInstrInfo, row) && wasInHistory)
        dbgdInstrDblClick();
}

} // namespace swaps
