#pragma once

#include "module/bondforward/quotes/colours.h"
#include "module/bondforward/quotes/quote_pages.h"
#include "module/frame/conditions/query_dialog_result.h"
#include "module/frame/forms/vx_form.h"
#include "module/instruction/trading/list_refresh.h"
#include "platform/widgets/grid/layout_button.h"

struct TvxMsg;

namespace bondforward {
class LockColumn;
}

namespace bondforward::quotes {

class MarketDepthPanel;
class MessagePanel;

/// The page "标准债券远期报价": the instructions to quote for, and below them the desk's quotes beside the market's.
/// The lists are empty until RefreshInstructions is first called.
class TFrmCDBSend : public TVXForm
{
public:
    explicit TFrmCDBSend(QWidget* owner);
    ~TFrmCDBSend() override;

    /// Also reloads the market depth and the list of the tab in front. The host may delete the screen under the box of
    /// a lock that it fails to release: a caller that goes on with it checks a QPointer.
    void RefreshInstructions(Marks marks);

protected:
    void FormCreate() override;
    void HandleMessage(WindowMessage& message) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildUi();
    void ConnectListControls();
    void ConnectOperations();
    void LoadColours();

    /// False when the screen went meanwhile, deleted under a box.
    [[nodiscard]] bool LoadInstructions();
    bool TryRefresh();
    bool RefreshOrComplain();
    void chkXQClick(TVxCheckBox* sender);
    void dsbankInstructionDataChange();
    void btnQueryClick();
    void mniQueryCurrentClick();
    void actShowSQLExecute();

    void QuoteInstructions(bool onlyCurrent);
    void btnNoInstrClick();
    void HandleQuoteMessage(const TvxMsg& notice, bool activated);

    RefreshThrottle throttle{"银行间上行刷新指令"};
    QueryDialogResult query;
    ListColours colours;
    bool quotingOn = false;
    bool creating = true;
    bool refreshing = false;

    TVXQuery vxqryInstrInfo{this, "vxqryInstrInfo"};
    TDBGridEh* dbgrdhInstr =
        Make<TDBGridEh>("dbgrdhInstr", &vxqryInstrInfo, InstructionColumns([this] { return query.history; }));
    LockColumn* lockColumn = nullptr;
    QuotePages* pgc3 = nullptr;
    MarketDepthPanel* pnlHQ = nullptr;
    MessagePanel* pnlMessage = nullptr;

    TVxButton* btnQuery = Button("btnQuery", "查询(&Q)");
    QToolButton* btnDropDown = DropDownButton("btnDropDown");
    TVxButton* vxbtbtnRefresh = Button("vxbtbtnRefresh", "刷新(F5)");
    TVxButton* vxbtbtnDialogue = Button("vxbtbtnDialogue", "点击报价(&D)");
    TVxButton* btnNoInstr = Button("btnNoInstr", "无指令报价(&W)");
    TLayoutBtn* lytbtnLayOut = Make<TLayoutBtn>("lytbtnLayOut");
    TVxButton* btnColorSet = Button("btnColorSet", "颜色设置(&C)");
    TVxButton* btnParamSet = Button("btnParamSet", "参数设置(&P)");
    ListRefreshPanel* pnlRefreshOption = nullptr;

    TVxCheckBox* chkBuy = CheckBox("chkBuy", "买未发送", true);
    TVxCheckBox* chkPartBuy = CheckBox("chkPartBuy", "买部分发送", true);
    TVxCheckBox* chkSale = CheckBox("chkSale", "卖未发送", true);
    TVxCheckBox* chkPartSale = CheckBox("chkPartSale", "卖部分发送", true);
    TVxCheckBox* chkComplete = CheckBox("chkComplete", "已完成", true);
    TVxCheckBox* chkDealComplete = CheckBox("chkDealComplete", "成交已完成");
    TVxCheckBox* chkCancel = CheckBox("chkCancel", "已撤销");
    TVxCheckBox* chkModify = CheckBox("chkModify", "已修改");
    QWidget* pnlCheck = Panel("pnlCheck", Row({chkBuy, chkPartBuy, chkSale, chkPartSale, chkComplete, chkDealComplete,
                                               chkCancel, chkModify, Stretch}));
};

} // namespace bondforward::quotes
