#pragma once

#include "module/frame/conditions/query_dialog_result.h"
#include "module/frame/forms/vx_form.h"
#include "module/instruction/trading/list_refresh.h"
#include "module/swaps/product.h"
#include "platform/data/query.h"
#include "platform/host/library.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/grid/data_grid.h"
#include "platform/widgets/grid/layout_button.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/page_control.h"

struct TvxMsg;

namespace swaps {

class LockColumn;

/// A product's dispensed instructions, above the deals of the current one. The dealer locks instructions, hands one to
/// the product's deal-entry library, and rolls deals back. The list is empty until RefreshInstrInfo is first called.
class ConfirmationScreen : public TVXForm
{
public:
    ~ConfirmationScreen() override;

    /// The current row's deals show their own errors, under which the host may delete the screen: a caller that goes
    /// on with it checks a QPointer.
    void RefreshInstrInfo();

protected:
    ConfirmationScreen(QWidget* owner, Product product);

    void FormCreate() override;
    void HandleMessage(WindowMessage& message) override;

    /// Fills the page in front for the current instruction, or for none.
    virtual void ShowDetails();

    /// The dealer confirmed the query dialog, and the list is about to be loaded.
    virtual void ConditionsChosen(const QString&) {}

    /// What the SQL viewer shows.
    virtual QString ShownSql() const { return vxqryInstrInfo.SQL(); }

    Record CurrentInstruction() const { return vxqryInstrInfo.Current(); }
    bool ListsHistory() const { return query.history; }

    const Product product;
    TVXQuery vxqryInstrInfo{this, "vxqryInstrInfo"};
    TVXQuery qryDealInfo{this, "qryDealInfo"};
    TDBGridEh* dbgdInstr = Make<TDBGridEh>("dbgdInstr", &vxqryInstrInfo, product.instructions.columns);
    TDBGridEh* dbgdDealInfo = Make<TDBGridEh>("dbgdDealInfo", &qryDealInfo, product.deals.columns);
    TLayoutBtn* btnLayOut = Make<TLayoutBtn>("btnLayOut");
    TPageControl* pgDealInfo = Make<TPageControl>("pgDealInfo");
    TVxCheckBox* chkShowRollBack = CheckBox("chkShowRollBack", "显示已回溯");
    LockColumn* lockColumn = nullptr;

private:
    void BuildUi();
    void ConnectToolbar();
    void ConnectLists();

    /// The handler, made to do nothing unless the dealer is looking at this screen.
    std::function<void()> WhenInFront(std::function<void()> handler) const;

    void LoadTradeLibrary();
    void LoadInstructions();
    void AutoRefresh();
    void dsInstrInfoDataChange();
    void RefreshDealInfo();
    void dsDealInfoDataChange();

    void btnQueryClick();
    void pmbQueryCurrentClick();
    void btnPrintClick();
    void btnExportClick();
    void btnConfirmClick();
    void dbgdInstrDblClick();
    void vxbtbtnRollBackClick();
    void NoticeActivated(const TvxMsg& notice);

    QueryDialogResult query;
    RefreshThrottle throttle{product.word + "成交确认"};
    std::optional<Library> library;
    bool created = false;

    TVxButton* btnConfirm = Button("btnConfirm", "成交确认");
    TVxButton* btnRefresh = Button("btnRefresh", "刷新(F5)");
    TVxButton* btnQuery = Button("btnQuery", "查询(&S)");
    QToolButton* spbDropDown = DropDownButton("spbDropDown");
    TVxButton* btnPrint = Button("btnPrint", "打印(&P)");
    TVxButton* btnExport = Button("btnExport", "导出(&E)");
    TVxCheckBox* ckbExecuted = CheckBox("ckbExecuted", "显示已成交");
    TVxButton* BtnRollBack = Button("BtnRollBack", "按成交回溯");
    ListRefreshPanel* pnlTimer = nullptr;
    QWidget* pnlcolor = nullptr;
    QWidget* pnlDeal = nullptr;
};

template <Product (*describe)()>
class ScreenOf : public ConfirmationScreen
{
public:
    explicit ScreenOf(QWidget* owner) : ConfirmationScreen(owner, describe()) {}
};

using TfrmSwapDeal = ScreenOf<RateSwapProduct>;
using TfrmSwaptionDeal = ScreenOf<SwaptionProduct>;
using TfrmSwaptionSxDeal = ScreenOf<CapFloorProduct>;
using TfrmSwaptionExecDeal = ScreenOf<ExerciseProduct>;

} // namespace swaps
