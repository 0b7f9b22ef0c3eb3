/*
 * Holds the controls of the options form as members, each with its object name and most with their
 * captions. Check boxes, combo boxes, the edit and the buttons come from member initializers, so
 * they exist before the constructor body lays them out. The group boxes start as null and are made
 * in that body.
 */
#pragma once

#include "module/bondforward/confirmation/operator_options.h"
#include "module/frame/forms/vx_form.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/combos.h"
#include "platform/widgets/edits.h"
#include "platform/widgets/layout.h"

#include <QButtonGroup>

namespace bondforward {

/// "参数定制": the operator's personal trading options. Its kind decides which of them are shown; those that are not
/// are written back as they were read.
class TfrmBankTradeParam : public TVXForm
{
public:
    enum class Kind { OutrightRepo = 4, Compact = 6, BondForward = 7 };

    TfrmBankTradeParam(QWidget* owner, Kind kind);

protected:
    void FormCreate() override;

private:
    /// A check box with the values that stand for its two states.
    struct Switch
    {
        // Held by value, because Switches() builds several entries from temporaries.
        OperatorOption option;
        TVxCheckBox* box;
        // Loading checks the box only when the stored value equals `on`; any other value clears
        // it. Saving writes one of the two.
        const char* on = "1";
        const char* off = "0";
    };

    QGroupBox* RadioGroup(const QString& name, const QString& title, QButtonGroup& group, const QStringList& items);
    QList<Switch> Switches() const;
    const OperatorOption& Threshold() const;
    void ArrangeGroups();
    void btnYesClick();
    bool edtCompletePercentValidate();

    // Fixed for the life of the form, so loading and saving choose the same set of options.
    const Kind kind;
    TVxCheckBox* chkNetPriceLinkage = CheckBox("chkNetPriceLinkage", "回购利率、首期净价、到期净价联动");
    TVxCheckBox* cbLinkage = CheckBox("cbLinkage", "净价、全价、收益率联动");
    TVxCheckBox* cbSecondLinkage = CheckBox("cbSecondLinkage", "到期净价、到期全价、到期收益率联动");
    TVxCheckBox* chkPrintMode = CheckBox("chkPrintMode", "交易单分页打印");
    TVxCheckBox* chkUnlockHint = CheckBox("chkUnlockHint", "解锁指令时需要二次确认");
    TVxCheckBox* chkPrintOrderByInsNo = CheckBox("chkPrintOrderByInsNo", "按指令序号从小到大顺序打印交易单");
    TVxCheckBox* chkDirectCashTransfer = CheckBox("chkDirectCashTransfer", "成交确认成功后自动发送划款指令", true);
    TVxCheckBox* chkShowHisDeal = CheckBox("chkShowHisDeal", "对于多日指令，显示历史成交数据");
    TVxComboBox* cbbBondRepurchasePrice =
        Make<TVxComboBox>("cbbBondRepurchasePrice", QStringList{"0|允许且不提示", "1|提示", "2|禁止"});
    TVxComboBox* fmInstrExportMode = Make<TVxComboBox>("fmInstrExportMode");
    TVxEdit* edtCompletePercent =
        Edit("edtCompletePercent", {.kind = EditKind::Float, .allowEmpty = false, .caption = "阀值"});
    // A button group only keeps track of its buttons and their ids; it does not own them.
    QButtonGroup amountStyle;
    QButtonGroup riskFocus;

    // ArrangeGroups dereferences these without a test, so it may run only after construction.
    QGroupBox* gbParam = nullptr;
    QGroupBox* rdgBankInstrAmountStyle = nullptr;
    QGroupBox* rgRisk = nullptr;
    QGroupBox* grpCompletePercent = nullptr;
    QGroupBox* grpShowHisDeal = nullptr;
    TVxButton* btnYes = Button("btnYes", "确定");
    TVxButton* btnCancel = CancelButton("btnCancel", "取消");
};

} // namespace bondforward
