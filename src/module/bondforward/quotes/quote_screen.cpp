/*
 * Runs the screen that shows instructions, market depth and quote tabs, and starts new quotes from
 * them. The constructor creates and connects the parts, and FormCreate loads parameters, layouts
 * and options before it clears the creating flag. Each refresh passes through RefreshInstructions,
 * which loads the instructions, then the depth, then the tab in front. While it runs, the
 * refreshing flag keeps row changes from moving the other lists. Dialogs and refreshes can outlive
 * the screen, so code that goes on after them tests a guarded pointer first.
 */
#include "module/bondforward/quotes/quote_screen.h"

#include "module/bondforward/deal_query_dialog.h"
#include "module/bondforward/instruction_locks.h"
#include "module/bondforward/lock_column.h"
#include "module/bondforward/quotes/click_quote.h"
#include "module/bondforward/quotes/colour_dialog.h"
#include "module/bondforward/quotes/list_sql.h"
#include "module/bondforward/quotes/market_depth.h"
#include "module/bondforward/quotes/message_panel.h"
#include "module/bondforward/quotes/options_dialog.h"
#include "module/bondforward/quotes/screen_settings.h"
#include "module/frame/forms/show_sql_dialog.h"
#include "module/instruction/trading/bank_parameters.h"
#include "module/instruction/trading/codes.h"
#include "module/instruction/trading/queries.h"
#include "module/instruction/trading/screen_helpers.h"
#include "platform/base/error.h"
#include "platform/host/calendar.h"
#include "platform/host/log.h"
#include "platform/host/messages.h"
#include "platform/host/prompts.h"

#include <QScopeGuard>

namespace bondforward::quotes {
namespace {

// Both conditions have to hold: a paused instruction that is partly dealt can still be quoted, a
// fully dealt one cannot, whatever its instruction status.
bool IsOpenForQuotes(const Record& instruction)
{
    return IsOneOf(instruction.String("c_instruction_status"), {InstrStatus::Pending, InstrStatus::Paused})
           && IsOneOf(instruction.String("c_deal_execute_status"), {ExecuteStatus::None, ExecuteStatus::Partial});
}

} // namespace

TFrmCDBSend::TFrmCDBSend(QWidget* owner) : TVXForm(owner, "FrmCDBSend", "点击报价发送", Style::Normal)
{
    vxqryInstrInfo.AddCalculatedField(checkField);
    lockColumn = new LockColumn(dbgrdhInstr, [this] { RefreshInstructions(Marks::Clear); });
    // The panel's refresh is skipped unless the screen is in front, and it keeps the dealer's
    // marks on the drafts.
    pnlRefreshOption = new ListRefreshPanel("pnlRefreshOption", "seInterval", screenSection, [this] {
        if (IsInFront())
            RefreshInstructions(Marks::Keep);
    });
    // The tabs reach the screen only through these callbacks. They capture this, so the tabs must
    // not call them once the screen is gone.
    pgc3 = new QuotePages({.refresh = [this](Marks marks) { RefreshInstructions(marks); },
                           .tryRefresh = [this] { return RefreshOrComplain(); },
                           .listsHistory = [this] { return query.history; },
                           .beforeOpeningQuote = [this] { pnlMessage->Dismiss(); }});
    pnlHQ = new MarketDepthPanel;
    pnlMessage = new MessagePanel(this);
    // The layout takes in the panels created above, and the connections use them as well, so these
    // calls have to come last.
    BuildUi();
    ConnectListControls();
    ConnectOperations();
}

TFrmCDBSend::~TFrmCDBSend()
{
    // If the screen goes before FormCreate has finished, the check boxes do not hold the
    // operator's options yet, and saving them would overwrite the stored ones.
    if (creating)
        return;
    // Saving can throw, and an exception that left a destructor would end the program.
    Quietly([this] {
        SavePanelOptions(pnlCheck, screenSection, "0");
        pnlHQ->Save();
    });
}

void TFrmCDBSend::BuildUi()
{
    setLayout(Column({Row({btnQuery, btnDropDown, vxbtbtnRefresh, vxbtbtnDialogue, btnNoInstr, lytbtnLayOut,
                           btnColorSet, btnParamSet, Stretch, pnlRefreshOption}),
                      Grow(Splitter({Grow(Column({Grow(dbgrdhInstr), pnlCheck})),
                                     Grow(Splitter({Grow(pgc3), Grow(pnlHQ)}, Qt::Horizontal))}))}));

    dbgrdhInstr->SetMultiSelect(true);
    // Wheel events go to the viewport of a scrolling widget, so the filter has to sit there and
    // not on the grid.
    dbgrdhInstr->viewport()->installEventFilter(this);
    // The style is worked out from the colours member at drawing time, so after a change of
    // colours a repaint is enough.
    dbgrdhInstr->OnCellStyle = [this](const Record& row, const QString&) {
        return CellStyle{.text = colours.OfInstruction(row)};
    };
    pgc3->dbgdBankConfirm->OnCellStyle = [this](const Record& row, const QString&) {
        return CellStyle{.text = colours.OfQuote(row)};
    };
}

void TFrmCDBSend::ConnectListControls()
{
    auto* pmQueryCurrent = Make<QMenu>("pmQueryCurrent", this);
    OnClick(btnDropDown, this, [=, this] { PopUpBelow(pmQueryCurrent, btnQuery); });
    OnClick(AddMenuItem(pmQueryCurrent, "mniQueryCurrent", "查询当日全部指令"), this,
            &TFrmCDBSend::mniQueryCurrentClick);
    OnClick(btnQuery, this, &TFrmCDBSend::btnQueryClick);
    // There is no check box behind the button or the F5 key, so no sender is passed and nothing is
    // switched back when the refresh is refused.
    OnClick(vxbtbtnRefresh, this, [this] { chkXQClick(nullptr); });
    OnClick(AddShortcut(this, "actRefresh", Qt::Key_F5), this, [this] { chkXQClick(nullptr); });
    OnClick(AddShortcut(this, "actShowSQL", Qt::CTRL | Qt::ALT | Qt::Key_P), this, &TFrmCDBSend::actShowSQLExecute);
    // The boxes are found as children of the panel, so a new one is connected and coloured without
    // further code. Its effect on the query has to be added in LoadInstructions.
    for (TVxCheckBox* box : pnlCheck->findChildren<TVxCheckBox*>())
        OnClick(box, this, [=, this] { chkXQClick(box); });

    Connect(&vxqryInstrInfo, &TVxDataSet::AfterScroll, this, &TFrmCDBSend::dsbankInstructionDataChange);
    Connect(&pgc3->lists.vxqryNoInstr, &TVxDataSet::AfterScroll, this, [this] {
        // A reload moves the current row as well. Without this test it would move the quotes and
        // fills although the dealer chose nothing.
        if (!refreshing)
            pgc3->lists.FollowNoInstrQuote();
    });
}

void TFrmCDBSend::ConnectOperations()
{
    OnClick(vxbtbtnDialogue, this, [this] { QuoteInstructions(false); });
    // The button quotes the marked instructions, a double click only the row under it.
    Connect(dbgrdhInstr, &TDBGridEh::RowDoubleClicked, this, [this] { QuoteInstructions(true); });
    OnClick(btnNoInstr, this, &TFrmCDBSend::btnNoInstrClick);
    Connect(pnlHQ->Grid(), &TDBGridEh::RowDoubleClicked, this, &TFrmCDBSend::btnNoInstrClick);
    OnClick(btnParamSet, this, [] { ShowBankTradeParamSetYsp(ScreenKind::BondForward); });
    OnClick(btnColorSet, this, [this] {
        // The colour dialog can outlast the screen, so the colours are loaded only if it still
        // exists.
        const QPointer alive(this);
        if (ShowBankTradeColorSet(ScreenKind::BondForward) && alive)
            LoadColours();
    });
}

void TFrmCDBSend::FormCreate()
{
    // The parameters are shared, so they are loaded only when no one has done so yet.
    if (!BankSysParameters() || BankSysParameters()->Count() == 0)
        LoadBankSysParameters();
    quotingOn = GetSysParameter(param::ClickQuotes, "0") == "1";
    // Stays off until LoadInstructions has found rows.
    vxbtbtnDialogue->setEnabled(false);
    btnNoInstr->setEnabled(!QuotesAreApproved());

    SetGridEndEllipsis(this, true);
    for (TDBGridEh* grid : QList{dbgrdhInstr, pnlHQ->Grid()} + pgc3->Grids())
        lytbtnLayOut->AddGrid(grid, "CDBClickConfirmClick");
    // The layouts come before the code that hides the lock column and before pgc3->Load, because a
    // layout loaded later could undo the visibility set there.
    lytbtnLayOut->LoadDefaultLayouts();
    // Only hidden: by showing it again the dealer has the next refresh release the locks that were left behind.
    if (!IsLockingOn())
        dbgrdhInstr->SetColumnVisible(LockColumn::field, false);

    pnlRefreshOption->Load();
    pgc3->Load(quotingOn);
    pnlHQ->Load();
    LoadPanelOptions(pnlCheck, screenSection);
    LoadColours();
    // Cleared last, so that check boxes set by the saved options cannot start a refresh through
    // chkXQClick.
    creating = false;
}

void TFrmCDBSend::LoadColours()
{
    colours.Load();
    for (TVxCheckBox* box : pnlCheck->findChildren<TVxCheckBox*>()) {
        // The colour's name is derived from the box's name: chkPartSale looks up "InstrPartSale".
        // A box without a valid colour gets black text.
        const QColor colour = colours.Named(box->objectName().replace("chk", "Instr"));
        SetTextColor(box, colour.isValid() ? colour : Qt::black);
    }
    dbgrdhInstr->viewport()->update();
    pgc3->dbgdBankConfirm->viewport()->update();
}

bool TFrmCDBSend::eventFilter(QObject* watched, QEvent* event)
{
    // Turning the wheel reduces the selection to the current row. The event is then passed on, so
    // the grid still scrolls.
    if (event->type() == QEvent::Wheel && watched == dbgrdhInstr->viewport())
        dbgrdhInstr->SelectCurrentOnly();
    return TVXForm::eventFilter(watched, event);
}

void TFrmCDBSend::RefreshInstructions(Marks marks)
{
    pnlRefreshOption->FollowParameters();
    // Direct refreshes reset the throttle too, not only those that come in through TryRefresh.
    throttle.Reset();
    const WaitCursor busy;
    const QPointer alive(this);
    // The earlier value is put back instead of a plain false, so that a nested refresh leaves the
    // flag set for the outer one: the inner restores true, the outer false. The guard runs on
    // every way out, and skips the member if the screen was destroyed meanwhile.
    const auto reloading = qScopeGuard([this, alive, was = std::exchange(refreshing, true)] {
        if (alive)
            refreshing = was;
    });

    // A false answer ends the refresh here, before the market depth and the tabs are touched.
    if (!LoadInstructions())
        return;
    pnlHQ->RefreshMarketDepth();
    pgc3->RefreshActiveList(marks);
}

bool TFrmCDBSend::LoadInstructions()
{
    const DisableControls quiet(vxqryInstrInfo);
    // Taken before the query is opened again, so that the same instruction can be made current
    // afterwards.
    const TKeyFields current = GetLocateKey(vxqryInstrInfo, "l_daily_instruction_no;l_date");
    const QString sql = InstructionsSql({.buy = chkBuy->isChecked(),
                                         .partBuy = chkPartBuy->isChecked(),
                                         .sale = chkSale->isChecked(),
                                         .partSale = chkPartSale->isChecked(),
                                         .complete = chkComplete->isChecked(),
                                         .dealComplete = chkDealComplete->isChecked(),
                                         .cancelled = chkCancel->isChecked(),
                                         .modified = chkModify->isChecked()},
                                        query);
    vxWriteLog(5, "标债远期指令查询：" + sql);
    // An exception from the query is logged and goes no further, so the button and the lock column
    // are still brought up to date.
    try {
        vxqryInstrInfo.Open(sql);
    } catch (const std::exception& error) {
        vxWriteLog(5, "查询失败:" + ErrorText(error));
    }
    Locate(vxqryInstrInfo, current);
    // While loading, any row is enough to enable the button. The status of the single instruction
    // is tested in dsbankInstructionDataChange, which does nothing during a refresh.
    vxbtbtnDialogue->setEnabled(quotingOn && !vxqryInstrInfo.IsEmpty());
    return lockColumn->SyncLockColumn(query.history);
}

bool TFrmCDBSend::TryRefresh()
{
    // The throttle decides whether the refresh runs, and its answer tells the caller whether it
    // did.
    return throttle.Run([this] { RefreshInstructions(Marks::Keep); });
}

bool TFrmCDBSend::RefreshOrComplain()
{
    return TryRefresh() || Refuse("查询频率过快，请稍等！");
}

void TFrmCDBSend::chkXQClick(TVxCheckBox* sender)
{
    // The refresh itself happens inside this condition. Only when it was refused, and a check box
    // caused it, does the code go on to switch the box back.
    if (creating || !IsInFront() || RefreshOrComplain() || !sender)
        return;
    // The box returns to the state that the shown list was loaded with: ticking chkBuy too soon
    // shows the message and unticks it. Signals are blocked so that this cannot ask for another
    // refresh.
    const QSignalBlocker silent(sender);
    sender->toggle();
}

void TFrmCDBSend::dsbankInstructionDataChange()
{
    if (refreshing)
        return;
    const Record instruction = vxqryInstrInfo.Current();
    vxWriteLog(5, "[dsInstrInfoDataChange]  l_daily_instruction_no: " + instruction.String("l_daily_instruction_no"));
    // For a history query the button keeps the state that LoadInstructions gave it.
    if (!query.history)
        vxbtbtnDialogue->setEnabled(quotingOn && IsOpenForQuotes(instruction));
    if (!instruction)
        return;

    vxWriteLog(5, "[dsInstrInfoDataChange]指令信息变化。");
    // Moves the quotes, drafts and fills to this instruction, and the market depth to its
    // security.
    pgc3->lists.FollowInstruction(instruction);
    pnlHQ->LocateBestLevel(instruction.String("vc_inter_code"));
}

void TFrmCDBSend::btnQueryClick()
{
    if (!IsInFront())
        return;
    // The dialog starts with the present conditions. Without a result the query stays as it was;
    // with one it is replaced as a whole, including the history flag.
    const QPointer alive(this);
    if (const auto result = ExecCDBDealQryDlg(query.conditions, "标准债券远期确认", "CDBClickConfirm1");
        result && alive) {
        query = *result;
        RefreshInstructions(Marks::Clear);
    }
}

void TFrmCDBSend::mniQueryCurrentClick()
{
    // The instructions and the quote tabs are filtered separately, so both filters have to be
    // reset before the refresh.
    query = {};
    pgc3->lists.conditions.clear();
    RefreshInstructions(Marks::Clear);
}

void TFrmCDBSend::actShowSQLExecute()
{
    // The cast gives null for a grid whose data does not come from a query, and then there is no
    // SQL to show.
    const auto* list = dynamic_cast<const TVXQuery*>(lytbtnLayOut->ActiveGrid()->DataSet());
    if (list && IsInFront())
        ShowSQLText(Text("--{}sql.text:\r\n{}", list->objectName(), list->SQL()));
}

void TFrmCDBSend::QuoteInstructions(bool onlyCurrent)
{
    // A double click gets here without the button, so the button's state is tested as the one rule
    // for both ways.
    if (!vxbtbtnDialogue->isEnabled() || vxqryInstrInfo.IsEmpty())
        return;
    QList<Record> chosen;
    // Marks count only while their column can be seen. With the column hidden, rows marked earlier
    // are passed over and the current row is quoted.
    if (!onlyCurrent && dbgrdhInstr->IsColumnVisible(checkField))
        chosen = MarkedRows(vxqryInstrInfo);
    if (chosen.isEmpty())
        chosen = {vxqryInstrInfo.Current()};

    const QPointer alive(this);
    // The chosen rows are copies, so the call does not depend on the cursor staying where it is.
    const bool quoted = ClickQuote(vxqryInstrInfo, chosen, query.history);
    if (!alive)
        return;
    if (quoted) {
        RefreshInstructions(Marks::Clear);
        // Row changes were ignored during the refresh, so the other lists and the button are
        // brought to the current instruction by hand.
        dsbankInstructionDataChange();
    } else if (chosen.size() == 1) {
        // After a single instruction was not quoted its mark is removed; with several chosen, the
        // marks stay.
        SetAllCheckFlags(vxqryInstrInfo, CheckMode::Clear);
    }
}

void TFrmCDBSend::btnNoInstrClick()
{
    const QPointer alive(this);
    // The order matters: the seed is prepared only if the button is enabled, which also covers the
    // double click on the market depth, and the pointer is read after the dialog has closed.
    if (btnNoInstr->isEnabled() && TFrmCDBSwap::CreateClickSwapNoInstr(pnlHQ->PrepareQuoteSeed()) && alive)
        RefreshInstructions(Marks::Clear);
}

void TFrmCDBSend::HandleMessage(WindowMessage& message)
{
    // A notice that can no longer be fetched is handled as an empty one, so the lists may still be
    // refreshed. Other messages go to the base class.
    if (message.number == wm::NoticeArrived || message.number == wm::NoticeActivated)
        HandleQuoteMessage(GetMessage(message.WParam).value_or(TvxMsg()), message.number == wm::NoticeActivated);
    else
        TVXForm::HandleMessage(message);
}

void TFrmCDBSend::HandleQuoteMessage(const TvxMsg& notice, bool activated)
{
    vxWriteLog(5, Text("收到报价消息信息 MsgType:{}  MsgSubType:{}  MsgContent:{} MsgParameter:{}", notice.MsgType,
                       notice.MsgSubType, notice.MsgContent, notice.MsgParameter));
    const QPointer alive(this);
    // The plain form is used so that notices arriving in quick succession do not each bring up the
    // message about refreshing too often.
    TryRefresh();
    if (!alive)
        return;
    const Record entrust = EntrustOfNotice(notice);
    // Without an entrust behind the notice there is nothing to locate or show, and only the
    // refresh remains.
    if (!entrust)
        return;

    const int serial = entrust.Integer("l_entrust_serial_no");
    // Only a notice that was activated moves the quote list; one that merely arrives leaves the
    // dealer's row alone. The serial number is looked up together with today's date, as the two
    // form the key.
    if (activated)
        pgc3->lists.vxqryBankConfirm.Locate({{"l_date", vxGetInitDate()}, {"l_entrust_serial_no", serial}});
    vxWriteLog(5, Text("处理报价消息最大委托序号No:{}", serial));
    pnlMessage->ShowMessagePanel(notice, entrust);
}

} // namespace bondforward::quotes
