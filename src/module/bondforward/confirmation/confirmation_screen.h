/*
 * Declares the confirmation screen, which serves dealers and reviewers with one set of controls,
 * told apart by its options. Three queries feed three grids: the instruction list leads, and the
 * deals and review records follow its current row. Most controls are created by the member
 * initialisers, so the order of declaration is also the order of creation; the constructor adds
 * the rest and connects them. The host must let FormCreate finish before the filters can refresh
 * the list or the destructor saves settings.
 */
#pragma once

#include "module/bondforward/confirmation/confirm_panel.h"
#include "module/bondforward/confirmation/deal_rollback.h"
#include "module/bondforward/confirmation/list_looks.h"
#include "module/bondforward/confirmation/review.h"
#include "module/frame/conditions/query_dialog_result.h"
#include "module/frame/forms/vx_form.h"
#include "module/instruction/trading/list_refresh.h"
#include "platform/data/query.h"
#include "platform/widgets/grid/layout_button.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/page_control.h"

struct TvxMsg;

namespace bondforward {

class LockColumn;

/// Only a refresh that the dealer caused raises the refresh flags.
enum class Refresh { ByDealer, Quietly };

/// The page "标准债券远期确认": the dispensed instructions, and for the current one the confirmation panel, its deals
/// and its review records. The list is empty until RefreshInstrInfo is first called.
class TfrmCDBTrade : public TVXForm
{
public:
    // The options are copied and fixed for the life of the screen, so a screen cannot change
    // between dealing and reviewing.
    explicit TfrmCDBTrade(QWidget* owner, const ScreenOptions& options = {});
    ~TfrmCDBTrade() override;

    /// The current row's details show their own errors, under which the host may delete the screen: a caller that
    /// goes on with it checks a QPointer.
    void RefreshInstrInfo(Refresh cause);

protected:
    void FormCreate() override;
    void HandleMessage(WindowMessage& message) override;

private:
    void BuildUi();
    void ConnectListControls();
    void ConnectOperations();
    void ArrangeForMode();
    void OfferColumns();

    void LoadInstructions();
    // Reloads the details of the current row and sets the buttons. It also serves as the handler
    // for page changes and for the review filters.
    void dsInstrInfoDataChange();
    void RefreshDealInfo();
    void LoadReviewList();
    void UpdateButtons();
    void Load(Reload what);
    // Runs an operation that may show dialogs, then reloads what it asks for, provided the screen
    // still exists.
    void LoadAfter(const std::function<Reload()>& operation);
    void RefreshIfInFront();

    void btnQueryClick();
    void btnPrintClick();
    void btnExportClick();
    void btnSetParamClick();
    void dbgdInstrDblClick();
    void btnDealClick();
    void btnSetDoneClick();
    void btnInstrRollBackClick();
    void vxbtbtnSendClick();

    void NoticeArrived(const TvxMsg& notice);
    void NoticeActivated(const TvxMsg& notice);
    // Drops the query conditions if they are for history, and tells whether they were.
    bool LeaveHistory();

    Record CurrentInstruction() const { return vxqryInstrInfo.Current(); }
    bool FbHisQuery() const { return FsQueryCond.history; }

    // Must stay ahead of rollback and review, whose initialisers read it.
    const ScreenOptions options;
    const DealRollback rollback{options.FbReviewMode};
    const Review review{options};
    RefreshThrottle throttle{"标准远期交易"};
    // Conditions of the last query. An empty value stands for the ordinary list outside history.
    QueryDialogResult FsQueryCond;
    // Read again at each refresh of the list and used by the cell styles of the instruction grid.
    double completePercent = 0;
    // True until the end of FormCreate. Meanwhile RefreshIfInFront does nothing, and the
    // destructor saves no settings.
    bool FbInitialising = true;

    // The queries stand before the grids, which receive their addresses on creation.
    TVXQuery vxqryInstrInfo{this, "vxqryInstrInfo"};
    TVXQuery qryDealInfo{this, "qryDealInfo"};
    TVXQuery vxqryCheckDealInfo{this, "vxqryCheckDealInfo"};
    TDBGridEh* dbgdInstr = Make<TDBGridEh>("dbgdInstr", &vxqryInstrInfo, InstructionColumns());
    TDBGridEh* dbgdDealInfo = Make<TDBGridEh>("dbgdDealInfo", &qryDealInfo, DealColumns());
    TDBGridEh* dbgrdhCheckInfo = Make<TDBGridEh>("dbgrdhCheckInfo", &vxqryCheckDealInfo, ReviewColumns());
    // Created in the constructor, because it needs the finished instruction grid and a callback
    // into this screen.
    LockColumn* lockColumn = nullptr;

    TVxButton* btnQuery = Button("btnQuery", "查询(&S)");
    QToolButton* spbDropDown = DropDownButton("spbDropDown");
    TVxButton* btnRefresh = Button("btnRefresh", "刷新(F5)");
    TVxButton* btnPrint = Button("btnPrint", "打印(&P)");
    TVxButton* btnExport = Button("btnExport", "导出(&E)");
    TLayoutBtn* btnLayOut = Make<TLayoutBtn>("btnLayOut");
    TVxButton* btnSetParam = Button("btnSetParam", "参数设置");
    TVxButton* btnSetDone = Button("btnSetDone", "置为完成");
    ListRefreshPanel* pnlRefresh = nullptr;

    TVxCheckBox* ckbExecuted = CheckBox("ckbExecuted", "显示已成交");
    TVxCheckBox* ckbModify = CheckBox("ckbModify", "显示已修改");
    TVxCheckBox* ckbCancel = CheckBox("ckbCancel", "显示已撤销");
    TVxCheckBox* chkDealUnChk = CheckBox("chkDealUnChk", "显示已确认未复核");
    // A panel takes the pointers of its boxes at once, so the boxes have to be declared above it.
    QWidget* pnlChoice = Panel("pnlChoice", Row({ckbExecuted, ckbModify, ckbCancel, chkDealUnChk}));
    TVxCheckBox* cbChecked = CheckBox("cbChecked", "显示已复核");
    QWidget* pnlCheckCon = Panel("pnlCheckCon", Row({cbChecked}));

    TPageControl* pgInfo = Make<TPageControl>("pgInfo");
    // The three pages are null until BuildUi adds them to pgInfo.
    QWidget* tbsInstrInfo = nullptr;
    QWidget* tbsDealInfo = nullptr;
    QWidget* tsCheck = nullptr;
    // Holds the instruction taken by double click apart from the current row, so the dealer can
    // move through the list without changing the entry.
    ConfirmPanel* pnlInstrInfo = new ConfirmPanel;

    TVxButton* vxbtbtnSend = Button("vxbtbtnSend", "生成划款指令");
    TVxButton* btnInstrRollBack = Button("btnInstrRollBack", "按指令回溯");
    TVxButton* vxbtbtnBackByConfirm = Button("vxbtbtnBackByConfirm", "按成交回溯");

    TVxCheckBox* chkCheck = CheckBox("chkCheck", "显示复核通过");
    TVxCheckBox* chkFail = CheckBox("chkFail", "显示复核失败");
    TVxCheckBox* chkCheckCancel = CheckBox("chkCheckCancel", "显示复核拒绝");
    QWidget* pnlCheckChoice = Panel("pnlCheckChoice", Row({chkCheck, chkFail, chkCheckCancel}));
    TVxButton* vxbtbtnRollBackByCheck = Button("vxbtbtnRollBackByCheck", "按复核回溯");
    TVxButton* vxbtbtnRollBack = Button("vxbtbtnRollBack", "按指令回溯");
    TVxButton* vxbtbtnCheck = Button("vxbtbtnCheck", "复核通过");
    TVxButton* vxbtbtnCancel = Button("vxbtbtnCancel", "复核拒绝");
};

} // namespace bondforward
