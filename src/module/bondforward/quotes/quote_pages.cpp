/*
 * Builds the tabs around the four lists, wires their buttons and menus to the quote operations,
 * and decides which list a refresh loads. The constructor builds the widgets, and Load then
 * applies parameters, rights and the operator's settings. An operation that changed something goes
 * through RefreshAfter, which has the whole screen refreshed; the screen in turn calls
 * RefreshActiveList, which loads the tab in front. Cancelling and querying quotes skip the screen
 * and reload that one list directly.
 */
#include "module/bondforward/quotes/quote_pages.h"

#include "module/bondforward/quotes/quote_query_dialog.h"
#include "module/bondforward/quotes/screen_settings.h"
#include "module/bondforward/rights.h"
#include "module/instruction/trading/entrust_status.h"
#include "module/instruction/trading/params.h"
#include "module/instruction/trading/queries.h"
#include "platform/host/calendar.h"
#include "platform/host/prompts.h"

namespace bondforward::quotes {

QuotePages::QuotePages(Screen screen) : screen(std::move(screen))
{
    setObjectName("pgc3");
    BuildQuoteTab();
    BuildDraftTab();
    BuildOtherTabs();
    // Connected after the tabs were added, so that building them cannot start a refresh.
    Connect(this, &TPageControl::PageChanged, this, [this] { RefreshActiveList(Marks::Keep); });
}

void QuotePages::BuildQuoteTab()
{
    AddPage("tsConfirm", "报价信息",
            Column({Grow(dbgdBankConfirm),
                    Row({"发送状态:", Grow(chkSendStatus), Stretch, btnModify, btnQueryConfirm, btnClearQry})}));
    dbgdBankConfirm->SetPopupMenu(pmConfirm);

    Connect(&lists.vxqryBankConfirm, &TVxDataSet::DataChanged, this, &QuotePages::dsBankConfirmDataChange);
    Connect(dbgdBankConfirm, &TDBGridEh::RowDoubleClicked, this, &QuotePages::btnModifyClick);
    Connect(chkSendStatus, &Tvxcheckcombo::Changed, this, &QuotePages::chkSendStatusChange);
    OnClick(btnModify, this, &QuotePages::btnModifyClick);
    OnClick(btnQueryConfirm, this, &QuotePages::btnQueryConfirmClick);
    OnClick(mniCopyConfirm, this,
            [this] { RefreshAfter([this] { return CopyQuote(lists.vxqryBankConfirm.Current()); }); });
    OnClick(mniDel, this, [this] { Cancel(CancelKind::Abnormal); });
    OnClick(mniForceDeal, this, [this] { Cancel(CancelKind::Forced); });

    auto* pmClearQry = Make<QMenu>("pmClearQry", this);
    OnClick(btnClearQry, this, [=, this] { PopUpBelow(pmClearQry, btnQueryConfirm); });
    OnClick(AddMenuItem(pmClearQry, "mniClearQry", "清空查询条件"), this, [this] {
        // Only the query conditions are dropped. The status filter stays, because
        // RefreshActiveList reads it from the combo box each time.
        lists.conditions.clear();
        screen.refresh(Marks::Keep);
    });
}

void QuotePages::BuildDraftTab()
{
    tsSavedDialogue = AddPage("tsSavedDialogue", "报价草稿", Column({dbgddraft}));
    auto* pmDraft = Make<QMenu>("pmDraft", this);
    dbgddraft->SetPopupMenu(pmDraft);

    // The handlers copy this pointer. It stays valid as long as the tabs do, because the lists are
    // a member of this object.
    TVXQuery* drafts = &lists.vxqryDraft;
    const auto open = [=, this] { RefreshAfter([=] { return OpenDraft(drafts->Current()); }); };
    const auto item = [&](const char* name, const char* caption, auto handler) {
        OnClick(AddMenuItem(pmDraft, name, caption), this, handler);
    };
    Connect(dbgddraft, &TDBGridEh::RowDoubleClicked, this, open);
    item("btnSend", "发送草稿(&S)",
         [=, this] { RefreshAfter([=, this] { return SendDrafts(drafts->Snapshot(), screen.listsHistory()); }); });
    item("mniM1", "修改草稿(&M)", open);
    item("mniCopyDraft", "复制草稿(&P)", [=, this] { RefreshAfter([=] { return CopyQuote(drafts->Current()); }); });
    // Deleting one draft leaves the marks on the others. Sending, editing and copying use the
    // default, which clears them.
    item("mniDelDraft", "删除草稿(&D)",
         [=, this] { RefreshAfter([=] { return DeleteDraft(drafts->Current()); }, Marks::Keep); });
    pmDraft->addSeparator();
    item("NSelectAll", "全选(&A)", [=] { SetAllCheckFlags(*drafts, CheckMode::Set); });
    item("NSelectNone", "全不选(&C)", [=] { SetAllCheckFlags(*drafts, CheckMode::Clear); });
    item("NSelectInverse", "反选(&Z)", [=] { SetAllCheckFlags(*drafts, CheckMode::Toggle); });
}

void QuotePages::BuildOtherTabs()
{
    tsNoInstrction = AddPage("tsNoInstrction", "无指令报价", Column({dbgdNoInstr}));
    tsdeal = AddPage("tsdeal", "成交信息", Column({dbgdDeal}));

    auto* pmDeal = Make<QMenu>("pmDeal", this);
    dbgdDeal->SetPopupMenu(pmDeal);
    Connect(dbgdDeal, &TDBGridEh::RowDoubleClicked, this, [this] { ViewQuoteOfFill(lists.vxqryBankDeal.Current()); });
    OnClick(AddMenuItem(pmDeal, "N3", "导出"), this, [this] {
        if (dbgdDeal->SaveGrid("成交信息"))
            AppMsgBox("导出成功");
    });
}

void QuotePages::Load(bool on)
{
    quotingOn = on;
    if (!QuotesAreApproved())
        dbgdBankConfirm->OfferColumn("vc_applystatus", false);
    if (GetSysParameter(tradingparam::ListWithdrawalStatus, "0") != "0")
        dbgdBankConfirm->SetColumnVisible("l_entrust_serial_no", true);

    const QString shown = setting::ShownTabs.Read();
    // The operator's setting alone is not enough for the first two tabs. With "2" in the setting
    // but quotes under approval, the tab of quotes without instruction stays hidden. The quote tab
    // has no switch and remains as the one that is there in any case.
    SetPageVisible(tsSavedDialogue, vxposex("1", shown) && MayKeepDrafts());
    SetPageVisible(tsNoInstrction, vxposex("2", shown) && !QuotesAreApproved());
    SetPageVisible(tsdeal, vxposex("3", shown));

    LoadSendStatuses();
    // Called by hand to set the buttons before any data has arrived; it needs quotingOn, which was
    // set above.
    dsBankConfirmDataChange();
}

void QuotePages::LoadSendStatuses()
{
    const QStringList items = GetEntrustStatusList(TradeKind::PartlyWithdrawnEntrust).split(u';');
    // An item's code is one status or two ("1g"), as the installation is set up today, so its first decides.
    const QString saved = setting::SendStatuses.Read();
    // The saved text is matched against the first character of each item, and the item's present
    // code is what gets selected. With "1,4" saved and items coded "1g" and "4", the value becomes
    // "1g,4".
    QStringList codes;
    for (const QString& item : items) {
        if (saved.contains(item.front()))
            codes << vxGetCol(item, 0);
    }

    // Without the blocker, setting the value could run chkSendStatusChange, which would refresh
    // the screen and write the setting back while it is being loaded.
    const QSignalBlocker silent(chkSendStatus);
    chkSendStatus->SetItems(items);
    chkSendStatus->SetValue(codes.join(u','));
}

void QuotePages::RefreshActiveList(Marks marks)
{
    // Taken over on each refresh, so the quotes and the quotes without instruction both follow the
    // combo box.
    lists.statuses = chkSendStatus->GetValue();
    // Only drafts have marks to keep or clear; the other lists ignore the argument. The quote list
    // is the fallback for any tab not named here.
    if (currentWidget() == tsSavedDialogue)
        lists.RefreshDrafts(marks == Marks::Keep);
    else if (currentWidget() == tsNoInstrction)
        lists.RefreshNoInstrQuotes();
    else if (currentWidget() == tsdeal)
        lists.RefreshDeals();
    else
        lists.RefreshQuotes();
}

void QuotePages::dsBankConfirmDataChange()
{
    // Runs on each data change of the quote list, so the menu entries match the current row before
    // the menu opens. The button needs only some row, since OpenQuote does its own checks.
    const QuoteMenuState offered = MenuFor(lists.vxqryBankConfirm.Current(), vxGetInitDate());
    mniCopyConfirm->setEnabled(offered.copy);
    mniDel->setEnabled(offered.abnormalCancel);
    mniForceDeal->setEnabled(offered.forcedCancel);
    btnModify->setEnabled(quotingOn && !lists.vxqryBankConfirm.IsEmpty());
}

void QuotePages::chkSendStatusChange()
{
    // The choice is stored only when the refresh went through; one made too soon after the last
    // refresh is not written.
    if (screen.tryRefresh())
        setting::SendStatuses.Write(chkSendStatus->GetValue());
}

void QuotePages::btnQueryConfirmClick()
{
    // The dialog works on a copy, so leaving it without OK keeps the conditions in force. The tabs
    // can be destroyed while it is open, so the pointer is tested before any member is used again.
    const QPointer alive(this);
    QString conditions = lists.conditions;
    if (ExecCdbTradeQueryDlg(conditions, {0, "点击报价", "CDBClickConfirmConfirm"}) != 1 || !alive)
        return;
    lists.conditions = conditions;
    RefreshActiveList(Marks::Keep);
}

void QuotePages::btnModifyClick()
{
    // The screen puts its message panel away before the quote opens.
    screen.beforeOpeningQuote();
    RefreshAfter([this] { return OpenQuote(lists.vxqryBankConfirm.Current()); });
}

void QuotePages::Cancel(CancelKind kind)
{
    const QPointer alive(this);
    // Reloads only the list in front, unlike RefreshAfter, which also renews the instructions and
    // the market depth.
    if (CancelQuote(lists.vxqryBankConfirm.Current(), kind) && alive)
        RefreshActiveList(Marks::Keep);
}

void QuotePages::RefreshAfter(const std::function<bool()>& change, Marks marks)
{
    // What changes a quote asks the dealer first, and the screen may be closed meanwhile.
    const QPointer alive(this);
    // The change has to run first: the pointer tells only afterwards whether this object outlived
    // the dialogs. If it did not, the screen's callback must not be touched.
    if (change() && alive)
        screen.refresh(marks);
}

} // namespace bondforward::quotes
