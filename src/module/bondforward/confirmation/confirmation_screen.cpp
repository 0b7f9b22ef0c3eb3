/*
 * Runs the page on which dealers confirm deals and reviewers pass or reject them. The constructor
 * builds and connects the controls, and FormCreate then loads the settings and fits the page to
 * its mode. RefreshInstrInfo reloads the instruction list; a change of the current row leads to
 * dsInstrInfoDataChange, which reloads the deals and review records and then sets the buttons. The
 * operations are carried out by the confirmation, rollback and review rules, whose result decides
 * how much is read again. The screen may be deleted while a dialog is open, so code that touches
 * it afterwards checks a QPointer first.
 */
#include "module/bondforward/confirmation/confirmation_screen.h"

#include "module/bondforward/confirmation/booking.h"
#include "module/bondforward/confirmation/button_states.h"
#include "module/bondforward/confirmation/completion.h"
#include "module/bondforward/confirmation/confirmation.h"
#include "module/bondforward/confirmation/list_sql.h"
#include "module/bondforward/confirmation/operator_options.h"
#include "module/bondforward/confirmation/options_dialog.h"
#include "module/bondforward/deal_query_dialog.h"
#include "module/bondforward/instruction_locks.h"
#include "module/bondforward/lock_column.h"
#include "module/bondforward/params.h"
#include "module/bondforward/refresh_flags.h"
#include "module/frame/forms/show_sql_dialog.h"
#include "module/instruction/trading/instruction_status.h"
#include "module/instruction/trading/screen_helpers.h"
#include "module/instruction/trading/stopwatch.h"
#include "platform/base/text.h"
#include "platform/host/calendar.h"
#include "platform/host/log.h"
#include "platform/host/messages.h"
#include "platform/host/prompts.h"
#include "platform/host/reference.h"
#include "platform/host/session.h"
#include "platform/widgets/grid/grid_printer.h"

namespace bondforward {
namespace {

const char* const title = "标准债券远期确认";
const char* const listTitle = "标准债券远期指令信息";

} // namespace

TfrmCDBTrade::TfrmCDBTrade(QWidget* owner, const ScreenOptions& options)
    : TVXForm(owner, "frmCDBTrade", title, Style::Normal), options(options)
{
    // This callback refreshes quietly, so it does not raise the refresh flags, and it does nothing
    // while the screen is not in front. The panel must exist before BuildUi, which puts it into
    // the layout.
    pnlRefresh = new ListRefreshPanel("pnlRefresh", "spedtInterval", confirmationSection, [this] {
        if (IsInFront())
            RefreshInstrInfo(Refresh::Quietly);
    });
    lockColumn = new LockColumn(dbgdInstr, [this] { RefreshInstrInfo(Refresh::ByDealer); });
    // The column is offered to reviewers only, for whom LoadInstructions calls FillDealCheckStatus
    // after each load.
    vxqryInstrInfo.AddCalculatedField("sCheckStatus");
    BuildUi();
    ConnectListControls();
    ConnectOperations();
}

TfrmCDBTrade::~TfrmCDBTrade()
{
    // This comes before the test below, so the flags are raised even when FormCreate did not
    // finish.
    for (const char* type : NoticeType::InstructionChanges)
        refresh_flags::Set(type, true);
    // Until FormCreate has finished, the controls may still hold their defaults, and saving those
    // would overwrite the stored settings.
    if (FbInitialising)
        return;
    // An exception that left the destructor would end the program, hence Quietly. The panels can
    // still be read here, because Qt deletes child widgets later, in the base class destructor.
    Quietly([this] {
        pnlRefresh->Save();
        SavePanelOptions(pnlCheckChoice, confirmationSection, "0");
        SavePanelOptions(pnlChoice, confirmationSection, "0");
        // The panel is hidden from dealers, so their screen leaves the stored choice of the
        // reviewers alone.
        if (options.ForReviewers())
            SavePanelOptions(pnlCheckCon, confirmationSection, "0");
    });
}

void TfrmCDBTrade::BuildUi()
{
    tbsInstrInfo = pgInfo->AddPage("tbsInstrInfo", "确认信息", Column({pnlInstrInfo}));
    tbsDealInfo = pgInfo->AddPage(
        "tbsDealInfo", "成交信息",
        Column({Grow(dbgdDealInfo), Row({Stretch, vxbtbtnSend, btnInstrRollBack, vxbtbtnBackByConfirm})}));
    tsCheck = pgInfo->AddPage("tsCheck", "复核信息",
                              Column({Grow(dbgrdhCheckInfo), Row({pnlCheckChoice, Stretch, vxbtbtnRollBackByCheck,
                                                                  vxbtbtnRollBack, vxbtbtnCheck, vxbtbtnCancel})}));
    setLayout(
        Column({Row({btnQuery, spbDropDown, btnRefresh, btnPrint, btnExport, btnLayOut, btnSetParam, btnSetDone,
                     Stretch, pnlRefresh}),
                Grow(Splitter({Grow(Column({Grow(dbgdInstr), Row({pnlChoice, pnlCheckCon, Stretch})})), pgInfo}))}));

    const std::pair<QWidget*, QColor> legend[] = {
        {ckbExecuted, colour::Executed},  {ckbModify, colour::Modified},   {ckbCancel, colour::Cancelled},
        {chkCheck, colour::ReviewPassed}, {chkFail, colour::ReviewFailed}, {chkCheckCancel, colour::ReviewRefused},
    };
    for (const auto& [box, colour] : legend)
        SetTextColor(box, colour);
    // The lambda reads completePercent whenever a cell is styled, so the value from the latest
    // refresh applies without setting the handler again.
    dbgdInstr->OnCellStyle = [this](const Record& row, const QString& field) {
        return InstructionStyle(row, field, completePercent);
    };
    dbgdDealInfo->OnCellStyle = DealStyle;
    dbgrdhCheckInfo->OnCellStyle = ReviewStyle;
    // Rollback by deal and rollback by review work on SelectedRows, so several rows can go in one
    // operation.
    dbgdDealInfo->SetMultiSelect(true);
    dbgrdhCheckInfo->SetMultiSelect(true);
}

void TfrmCDBTrade::ConnectListControls()
{
    auto* pmQueryCurrent = Make<QMenu>("pmQueryCurrent", this);
    OnClick(spbDropDown, this, [=, this] { PopUpBelow(pmQueryCurrent, btnQuery); });
    OnClick(AddMenuItem(pmQueryCurrent, "pmbQueryCurrent", "查询全部"), this, [this] {
        // This also leaves history, because the history flag is part of the conditions.
        FsQueryCond = {};
        RefreshInstrInfo(Refresh::ByDealer);
    });
    OnClick(btnQuery, this, &TfrmCDBTrade::btnQueryClick);
    OnClick(btnRefresh, this, [this] {
        if (IsInFront())
            throttle.Run([this] { RefreshInstrInfo(Refresh::ByDealer); });
    });
    OnClick(btnPrint, this, &TfrmCDBTrade::btnPrintClick);
    OnClick(btnExport, this, &TfrmCDBTrade::btnExportClick);
    OnClick(btnSetParam, this, &TfrmCDBTrade::btnSetParamClick);
    OnClick(AddShortcut(this, "actRefresh", Qt::Key_F5), this, &TfrmCDBTrade::RefreshIfInFront);
    OnClick(AddShortcut(this, "actShowSQL", Qt::CTRL | Qt::ALT | Qt::Key_P), this, [this] {
        if (IsInFront())
            ShowSQLText(vxqryInstrInfo.SQL());
    });
    // These boxes decide which instructions are listed, so the whole list has to be loaded again.
    for (TVxCheckBox* filter : {ckbExecuted, ckbModify, ckbCancel, chkDealUnChk, cbChecked})
        OnClick(filter, this, &TfrmCDBTrade::RefreshIfInFront);
    // These only choose the statuses in LoadReviewList, so reloading the details of the current
    // row is enough.
    for (TVxCheckBox* filter : {chkCheck, chkFail, chkCheckCancel})
        OnClick(filter, this, &TfrmCDBTrade::dsInstrInfoDataChange);

    Connect(&vxqryInstrInfo, &TVxDataSet::AfterScroll, this, &TfrmCDBTrade::dsInstrInfoDataChange);
    Connect(pgInfo, &TPageControl::PageChanged, this, &TfrmCDBTrade::dsInstrInfoDataChange);
    // The buttons depend on the current deal too, which can change while the instruction stays the
    // same. The review query needs no such connection: dsInstrInfoDataChange sets the buttons
    // after loading it.
    Connect(&qryDealInfo, &TVxDataSet::DataChanged, this, &TfrmCDBTrade::UpdateButtons);
}

void TfrmCDBTrade::ConnectOperations()
{
    Connect(dbgdInstr, &TDBGridEh::RowDoubleClicked, this, &TfrmCDBTrade::dbgdInstrDblClick);
    OnClick(pnlInstrInfo->btnDeal, this, &TfrmCDBTrade::btnDealClick);
    OnClick(btnSetDone, this, &TfrmCDBTrade::btnSetDoneClick);
    OnClick(vxbtbtnSend, this, &TfrmCDBTrade::vxbtbtnSendClick);
    OnClick(btnInstrRollBack, this, &TfrmCDBTrade::btnInstrRollBackClick);
    OnClick(vxbtbtnRollBack, this, &TfrmCDBTrade::btnInstrRollBackClick);
    OnClick(vxbtbtnBackByConfirm, this, [this] {
        LoadAfter([this, rollback = rollback] {
            return rollback.ByDeal(CurrentInstruction(), dbgdDealInfo->SelectedRows());
        });
    });
    OnClick(vxbtbtnRollBackByCheck, this, [this] {
        // RollBack is static, so unlike Pass and Reject it needs no copy of the review rules in
        // the capture.
        LoadAfter([this] { return Review::RollBack(CurrentInstruction(), dbgrdhCheckInfo->SelectedRows()); });
    });
    OnClick(vxbtbtnCheck, this, [this] {
        LoadAfter([this, review = review] {
            return review.Pass(CurrentInstruction(), vxqryCheckDealInfo.Current(), FbHisQuery());
        });
    });
    OnClick(vxbtbtnCancel, this, [this] {
        LoadAfter(
            [this, review = review] { return review.Reject(CurrentInstruction(), vxqryCheckDealInfo.Current()); });
    });
}

// The order matters. The stored choices are loaded before ArrangeForMode, which may have to clear
// one of them, and FbInitialising falls last, so that a filter changed on the way cannot start a
// refresh through RefreshIfInFront.
void TfrmCDBTrade::FormCreate()
{
    refresh_flags::SetAll(false);
    pnlRefresh->Load();
    for (const QWidget* panel : {pnlCheckCon, pnlCheckChoice, pnlChoice})
        LoadPanelOptions(panel, confirmationSection);
    if (GetSysParameter(param::EmphasiseAmounts, "0") == "1")
        pnlInstrInfo->EmphasiseAmounts();
    ArrangeForMode();
    OfferColumns();
    UpdateButtons();
    FbInitialising = false;
}

void TfrmCDBTrade::ArrangeForMode()
{
    // Dealers have the confirmation and deal pages, and the review page as well if the options
    // list reviews. Reviewers start on the review page and do not see the controls for confirming
    // and rolling back.
    const bool forDealers = !options.ForReviewers();
    pgInfo->SetPageVisible(tbsInstrInfo, forDealers);
    pgInfo->SetPageVisible(tbsDealInfo, forDealers);
    pgInfo->SetPageVisible(tsCheck, options.ListsReviews());
    pgInfo->setCurrentWidget(forDealers ? tbsInstrInfo : tsCheck);

    for (QWidget* control : QWidgetList{btnSetParam, btnSetDone, pnlChoice, vxbtbtnRollBackByCheck, vxbtbtnRollBack})
        control->setVisible(forDealers);
    for (QWidget* control : QWidgetList{pnlCheckCon, vxbtbtnCheck, vxbtbtnCancel})
        control->setVisible(!forDealers);
    vxbtbtnSend->setVisible(options.FbCashTransfer);
    chkDealUnChk->setVisible(options.FbReviewMode);
    // The box is hidden without review mode, but LoadInstructions would still read a tick restored
    // from the settings. Clearing it keeps an invisible filter from changing the list.
    if (forDealers && !options.FbReviewMode)
        chkDealUnChk->setChecked(false);
}

void TfrmCDBTrade::OfferColumns()
{
    // Only the dealers' branch of LoadInstructions fills this column, so reviewers are not offered
    // it even when locking is on.
    dbgdInstr->OfferColumn(LockColumn::field, !options.ForReviewers() && IsLockingOn());
    dbgdInstr->OfferColumn("sCheckStatus", options.ForReviewers());
    dbgdDealInfo->OfferColumn("c_cash_status", options.FbCashTransfer);
    dbgdDealInfo->OfferColumn("l_cash_datetime", options.FbCashTransfer);
    for (TDBGridEh* grid : {dbgdInstr, dbgdDealInfo, dbgrdhCheckInfo}) {
        grid->OfferColumn("C_INVEST_TYPE", GetSysParameter(param::ShowInvestType, "0") == "1");
        btnLayOut->AddGrid(grid, options.SettingsKey());
    }
    // Layouts are loaded last, when every grid has been added and its optional columns have been
    // settled.
    btnLayOut->LoadDefaultLayouts();
}

void TfrmCDBTrade::RefreshInstrInfo(Refresh cause)
{
    pnlRefresh->FollowParameters();
    throttle.Reset();
    const qint64 start = GetPerfCounter();
    const WaitCursor busy;
    // Read before the rows are loaded, so that they are coloured by the current setting.
    completePercent = StrToFloatNE(option::CompletePercent.Read());
    LoadInstructions();
    // Reached only if loading did not throw, so a failed refresh leaves the flags as they were.
    // Nothing from here on may use a member, because the details may have shown an error under
    // which the screen was deleted.
    if (cause == Refresh::ByDealer)
        refresh_flags::SetAll(true);
    vxWriteLog(2, Text("标准远期交易确定前台刷新指令总耗时{}毫秒", GetElapsedMs(start)));
}

void TfrmCDBTrade::LoadInstructions()
{
    // Holds the bound controls still until the method returns, so that they need not follow each
    // step of opening, filling and locating.
    const DisableControls quiet(vxqryInstrInfo);
    // Taken before the query is opened again, which replaces the rows. The order of the fields
    // matters: the second search below keeps the first two, date and number, and drops the
    // modification. If modification 2 of instruction 15 has become modification 3, the first
    // search fails and the second finds the new row.
    const TKeyFields version = GetLocateKey(vxqryInstrInfo, "l_date;l_daily_instruction_no;l_index_daily_modify");
    const InstructionFilter filter{.executed = ckbExecuted->isChecked(),
                                   .modified = ckbModify->isChecked(),
                                   .cancelled = ckbCancel->isChecked(),
                                   .awaitingReview = chkDealUnChk->isChecked()};
    // Outside history both dates are set to 0, which also clears the range left by an earlier
    // history query.
    vxqryInstrInfo.SetBeginDate(FbHisQuery() ? FsQueryCond.from : 0);
    vxqryInstrInfo.SetEndDate(FbHisQuery() ? FsQueryCond.to : 0);
    vxqryInstrInfo.SetSQL(InstructionListSql(options, filter, FsQueryCond));
    vxWriteLog(5, "[RefreshInstrInfo] SQL: " + vxqryInstrInfo.SQL());
    vxqryInstrInfo.SetFilter({});
    vxqryInstrInfo.Open();

    if (options.ForReviewers())
        FillDealCheckStatus(vxqryInstrInfo, cbChecked->isChecked());
    else if (!lockColumn->SyncLockColumn(FbHisQuery()))
        return;

    // An instruction that was modified meanwhile is found in its new version.
    if (!Locate(vxqryInstrInfo, version))
        Locate(vxqryInstrInfo, version.mid(0, 2));
}

void TfrmCDBTrade::dsInstrInfoDataChange()
{
    vxWriteLog(5, "标准债券远期买卖dsInstrInfoDataChange");
    // Closed first, so that after a failure no list shows the details of another instruction.
    qryDealInfo.Close();
    vxqryCheckDealInfo.Close();
    // Runs on every way out, including the return for an empty list and an exception from a query,
    // so the buttons match whatever was loaded. The guard acts in a destructor, from which no
    // exception may escape, hence Quietly.
    const auto buttons = qScopeGuard([this] { Quietly([this] { UpdateButtons(); }); });
    if (!CurrentInstruction())
        return;
    // Reviewers have no deal page, so their deal query stays closed. For a dealer both lists may
    // be loaded.
    if (!options.ForReviewers())
        RefreshDealInfo();
    if (options.ListsReviews())
        LoadReviewList();
}

void TfrmCDBTrade::RefreshDealInfo()
{
    // The option for earlier days is read at each load, so a change to it takes effect the next
    // time the details are loaded.
    qryDealInfo.Open(DealListSql(CurrentInstruction(), {.history = FbHisQuery(),
                                                        .cashStatus = options.FbCashTransfer,
                                                        .earlierDays = option::ShowHisRealDeal.IsOn()}));
}

void TfrmCDBTrade::LoadReviewList()
{
    // Pending records are listed whatever the boxes say, and each box adds one status. With only
    // chkFail ticked the list holds Pending and BookingFailed.
    QStringList statuses = {CheckStatus::Pending};
    if (chkCheck->isChecked())
        statuses << CheckStatus::Passed;
    if (chkCheckCancel->isChecked())
        statuses << CheckStatus::Refused;
    if (chkFail->isChecked())
        statuses << CheckStatus::BookingFailed;
    vxqryCheckDealInfo.Open(ReviewListSql(InstructionKey::Of(CurrentInstruction()), statuses));
}

void TfrmCDBTrade::UpdateButtons()
{
    // ButtonsFor makes the decision from this snapshot alone; the lines below just apply it. The
    // threshold here comes from OfferCompletePercent, a different option from the one behind
    // completePercent, which colours the list.
    const ButtonStates offered = ButtonsFor({.instruction = CurrentInstruction(),
                                             .deal = qryDealInfo.Current(),
                                             .hasReviewRecords = !vxqryCheckDealInfo.IsEmpty(),
                                             .history = FbHisQuery(),
                                             .businessDate = vxGetInitDate(),
                                             .threshold = StrToFloatNE(option::OfferCompletePercent.Read())});
    btnSetDone->setEnabled(offered.setDone);
    btnInstrRollBack->setEnabled(offered.rollBackInstruction);
    vxbtbtnRollBack->setEnabled(offered.rollBackInstruction);
    vxbtbtnBackByConfirm->setEnabled(offered.rollBackDeals);
    vxbtbtnRollBackByCheck->setEnabled(offered.rollBackReviews);
    vxbtbtnSend->setEnabled(offered.sendCashTransfer);
    vxbtbtnCheck->setEnabled(offered.pass);
    vxbtbtnCancel->setEnabled(offered.reject);
}

void TfrmCDBTrade::Load(Reload what)
{
    // Details leaves the instruction list untouched. Of the values that reload the list,
    // Instructions counts as caused by the dealer and raises the refresh flags, while any other
    // refreshes quietly.
    if (what == Reload::Details)
        dsInstrInfoDataChange();
    else if (what != Reload::Nothing)
        RefreshInstrInfo(what == Reload::Instructions ? Refresh::ByDealer : Refresh::Quietly);
}

// The operations ask and show things, under which the screen may be deleted outright. Each reads what it needs of the
// screen before its first question, and works on its own copy of the screen's rules, which go with the screen.
void TfrmCDBTrade::LoadAfter(const std::function<Reload()>& operation)
{
    // QPointer becomes null when the screen is destroyed, so the test after the operation is valid
    // even though `this` may no longer be.
    const QPointer alive(this);
    const Reload what = operation();
    if (alive)
        Load(what);
}

void TfrmCDBTrade::RefreshIfInFront()
{
    // Filters can change while FormCreate is still loading the settings; the first test keeps that
    // from querying the database.
    if (!FbInitialising && IsInFront())
        RefreshInstrInfo(Refresh::ByDealer);
}

void TfrmCDBTrade::btnQueryClick()
{
    if (!IsInFront())
        return;
    const QPointer alive(this);
    // The dialog starts from the present conditions. If it gives no result, the conditions and the
    // list stay as they are.
    if (const auto result = ExecCDBDealQryDlg(FsQueryCond.conditions, title, options.SettingsKey()); result && alive) {
        FsQueryCond = *result;
        RefreshInstrInfo(Refresh::ByDealer);
    }
}

void TfrmCDBTrade::btnPrintClick()
{
    const TPrintDBGridEh prtInstrInfo{.grid = dbgdInstr, .title = listTitle};
    if (IsInFront() && !vxqryInstrInfo.IsEmpty())
        prtInstrInfo.Preview();
}

void TfrmCDBTrade::btnExportClick()
{
    if (vxqryInstrInfo.IsEmpty())
        AppMsgBox("没有指令存在，不能导出标准债券远期指令！");
    else if (IsInFront() && dbgdInstr->SaveGrid(Join("_", listTitle, OperatorA(vxGetOperatorNo()).name)))
        AppMsgBox("导出成功！");
}

void TfrmCDBTrade::btnSetParamClick()
{
    const QPointer alive(this);
    // The list is reloaded after an accepted dialog because a refresh reads its parameters anew,
    // among them the completion percentage.
    if (CreateForm<TfrmBankTradeParam>(this, TfrmBankTradeParam::Kind::BondForward)->ShowModal() && alive)
        RefreshInstrInfo(Refresh::ByDealer);
}

void TfrmCDBTrade::dbgdInstrDblClick()
{
    // NoticeActivated calls this method too, so the conditions are tested here and not left to the
    // grid. An instruction of the past, or one already complete, does not get into the
    // confirmation panel.
    if (options.ForReviewers() || FbHisQuery() || !CanConfirm(CurrentInstruction()))
        return;
    pgInfo->setCurrentWidget(tbsInstrInfo);
    pnlInstrInfo->FillConfirmPanel(*dbgdInstr);
    // Changing the page reloads the details through PageChanged, but the page may have been in
    // front already. This call brings the deals up to date in either case.
    RefreshDealInfo();
}

void TfrmCDBTrade::btnDealClick()
{
    if (FbHisQuery())
        return;
    // The context comes from the panel, not from the current row. ConfirmDeal compares the two and
    // refuses if the dealer has moved to another instruction since the double click.
    const ConfirmContext context = pnlInstrInfo->Context();
    // A copy, because ConfirmDeal may show messages under which the screen, and its options with
    // it, is deleted.
    const ScreenOptions rules = options;
    const QPointer alive(this);
    const Confirmed outcome = ConfirmDeal(CurrentInstruction(), context, pnlInstrInfo->Terms(), rules);
    if (!alive)
        return;
    // After either refusal the panel keeps its contents, so the dealer can correct the entry and
    // press the button again.
    if (outcome == Confirmed::PriceRefused) {
        pnlInstrInfo->FocusPrice();
    } else if (outcome != Confirmed::Refused) {
        // Before the reload, which may fail: a booked deal must not stay in the panel to be confirmed again.
        pnlInstrInfo->ClearConfirmContext();
        // A confirmed deal changes the instruction's own row, so the list is loaded again. After a
        // failure the details of the current row are enough.
        Load(outcome == Confirmed::Done ? Reload::Instructions : Reload::Details);
    }
}

void TfrmCDBTrade::btnSetDoneClick()
{
    const QPointer alive(this);
    if (SetInstrDone(ConfirmContext::Of(CurrentInstruction())) && alive)
        RefreshInstrInfo(Refresh::ByDealer);
}

void TfrmCDBTrade::btnInstrRollBackClick()
{
    LoadAfter([this, rollback = rollback] {
        // Deals and review records are read before the rollback asks its first question, so it
        // works on what the dealer saw when pressing the button.
        return rollback.ByInstruction(CurrentInstruction(), qryDealInfo.Snapshot(), !vxqryCheckDealInfo.IsEmpty());
    });
}

void TfrmCDBTrade::vxbtbtnSendClick()
{
    const QPointer alive(this);
    // Only the deal list is read again; the instruction list and the review records stay as
    // loaded.
    if (SendCashTransfer(CurrentInstruction(), qryDealInfo.Current()) && alive)
        RefreshDealInfo();
}

void TfrmCDBTrade::HandleMessage(WindowMessage& message)
{
    // A message number that yields no notice becomes an empty TvxMsg, which then goes through the
    // same tests as any other.
    if (message.number == wm::NoticeArrived)
        NoticeArrived(GetMessage(message.WParam).value_or(TvxMsg()));
    else if (message.number == wm::NoticeActivated)
        NoticeActivated(GetMessage(message.WParam).value_or(TvxMsg()));
    else
        TVXForm::HandleMessage(message);
}

void TfrmCDBTrade::NoticeArrived(const TvxMsg& notice)
{
    // Lowers the flag of this one type. The quiet refresh below does not raise it again; that
    // takes a refresh caused by the dealer.
    if (notice.MsgSubType == NoticeSubType::BondForward)
        refresh_flags::Set(notice.MsgType, false);
    const bool changesList = IsOneOf(notice.MsgType, NoticeType::InstructionChanges)
                             || IsOneOf(notice.MsgType, {NoticeType::DealAwaitsReview, NoticeType::DealReviewed});
    if (changesList && isVisible()) {
        // History must be left before the refresh, which builds its query from FsQueryCond.
        // Conditions that do not concern history are kept.
        LeaveHistory();
        RefreshInstrInfo(Refresh::Quietly);
    }
}

void TfrmCDBTrade::NoticeActivated(const TvxMsg& notice)
{
    // Reviewers react to deals that await review. Dealers react to instruction changes and, in
    // review mode only, to deals that have been reviewed.
    const bool ofInstruction = !options.ForReviewers() && IsOneOf(notice.MsgType, NoticeType::InstructionChanges);
    const bool ofReview = options.ForReviewers() ? notice.MsgType == NoticeType::DealAwaitsReview
                                                 : options.FbReviewMode && notice.MsgType == NoticeType::DealReviewed;
    if (notice.MsgSubType != NoticeSubType::BondForward || !(ofInstruction || ofReview))
        return;

    // The answer is kept because the flag is gone after this call, and the last step needs it.
    const bool wasInHistory = LeaveHistory();
    const QPointer alive(this);
    RefreshInstrInfo(Refresh::ByDealer);
    if (!alive)
        return;
    // With 15 in column 0 and 2 in column 1, the row sought is modification 2 of instruction 15. A
    // review notice narrows this by the direction in column 7.
    TKeyFields row = {{"l_daily_instruction_no", vxGetCol(notice.MsgParameter, 0)},
                      {"l_index_daily_modify", vxGetCol(notice.MsgParameter, 1)}};
    if (ofReview)
        row.append({"c_entrust_direction", vxGetCol(notice.MsgParameter, 7)});
    // The panel is filled only when the notice brought the dealer back from history. Otherwise the
    // row is just located, and an entry already begun in the panel is not overwritten.
    if (Locate(vxqryInstrInfo, row) && ofInstruction && wasInHistory)
        dbgdInstrDblClick();
}

bool TfrmCDBTrade::LeaveHistory()
{
    const bool wasInHistory = FbHisQuery();
    // Without history the conditions are left alone, so an ordinary query of the dealer survives a
    // notice.
    if (wasInHistory)
        FsQueryCond = {};
    return wasInHistory;
}

} // namespace bondforward
