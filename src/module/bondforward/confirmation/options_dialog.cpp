/*
 * Lets an operator see and change stored trading options in one form that serves three kinds of
 * screen. The constructor arranges the controls into groups, FormCreate loads the stored values
 * and then shows or hides controls by kind, and btnYesClick writes the values back. Switches() and
 * Threshold() serve loading and saving alike, so both directions work on the same options. The
 * group pointers are set only in the constructor, so nothing may use them earlier.
 */
#include "module/bondforward/confirmation/options_dialog.h"

#include "module/instruction/trading/params.h"
#include "platform/base/text.h"
#include "platform/host/prompts.h"
#include "platform/host/reference.h"

#include <QRadioButton>

namespace bondforward {
namespace {

constexpr OperatorOption bondAmountInputStyle{"OutMarket", "BondAmountInputStyle", "0"};
constexpr OperatorOption buyOutRepurchasePrice{"OutMarket", "BuyOutRepurchasePrice", "1"};
constexpr OperatorOption instrExportMode{"OutMarket", "InstrExportMode", "1"};
constexpr OperatorOption interbankCompletePercent{"BankRealDeal", "edtCompletePercent", "99.99"};

QGroupBox* NamedGroup(const QString& name, const QString& title, QLayout* layout)
{
    QGroupBox* group = Group(title, layout);
    group->setObjectName(name);
    return group;
}

void Choose(const QButtonGroup& group, int index)
{
    // button() returns null for an id that the group does not have, so a stored number outside the
    // list selects nothing.
    if (QAbstractButton* button = group.button(index))
        button->setChecked(true);
}

} // namespace

TfrmBankTradeParam::TfrmBankTradeParam(QWidget* owner, Kind kind)
    : TVXForm(owner, "frmBankTradeParam", "参数定制"), kind(kind)
{
    gbParam = NamedGroup("gbParam", "参数设置",
                         Column({chkNetPriceLinkage, cbLinkage, cbSecondLinkage, chkPrintMode, chkUnlockHint,
                                 Form({{"买断式回购首期结算日交易对手存在购回金额提示模式", cbbBondRepurchasePrice},
                                       {"导出交易单模式:", fmInstrExportMode}}),
                                 chkPrintOrderByInsNo, chkDirectCashTransfer}));
    rdgBankInstrAmountStyle = RadioGroup("rdgBankInstrAmountStyle", "指令数量输入方式", amountStyle,
                                         {"以“张”为单位输入指令债券的数量", "以“万元”为单位输入指令债券的券面总额"});
    rgRisk = RadioGroup("rgRisk", "风控设置", riskFocus,
                        {"当触发风控界面时,焦点定位在“继续”按钮上", "当触发风控界面时,焦点定位在“取消”按钮上"});
    grpCompletePercent = NamedGroup("grpCompletePercent", "置为完成阀值设置",
                                    Row({"当指令完成比例高于", edtCompletePercent, "% 时，才能手动置为完成"}));
    grpShowHisDeal = NamedGroup("grpShowHisDeal", "多日指令显示历史成交设置", Column({chkShowHisDeal}));
    setLayout(Column({gbParam, rdgBankInstrAmountStyle, rgRisk, grpCompletePercent, grpShowHisDeal,
                      Row({Stretch, btnYes, btnCancel})}));
    // Holds the form to the size its layout asks for, so that it shrinks when ArrangeGroups hides
    // whole groups.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    edtCompletePercent->OnValidate = [this] { return edtCompletePercentValidate(); };
    btnYes->setDefault(true);
    OnClick(btnYes, this, &TfrmBankTradeParam::btnYesClick);
    OnClick(btnCancel, this, &TfrmBankTradeParam::reject);
}

QGroupBox* TfrmBankTradeParam::RadioGroup(const QString& name, const QString& title, QButtonGroup& group,
                                          const QStringList& items)
{
    QList<LayoutItem> buttons;
    for (const QString& item : items) {
        auto* button = new QRadioButton(item);
        // The id is the number of buttons made so far: 0 for the first, 1 for the second. Choose()
        // and checkedId() work with these ids, so reordering the items would change what a stored
        // number means.
        group.addButton(button, int(buttons.size()));
        buttons << button;
    }
    return NamedGroup(name, title, Column(buttons));
}

// A switch left out for a kind is neither read nor written for it. Compact gets three entries,
// BondForward four and OutrightRepo eight.
QList<TfrmBankTradeParam::Switch> TfrmBankTradeParam::Switches() const
{
    QList<Switch> switches = {
        {option::DirectCashTransfer, chkDirectCashTransfer},
        {{"OutMarket", "UnlockHint", "1"}, chkUnlockHint},
        {option::ShowHisRealDeal, chkShowHisDeal},
    };
    if (kind != Kind::Compact)
        switches << Switch{{"OutMarket", "PrintOrderByInsNo", "0"}, chkPrintOrderByInsNo};
    // The three linkage options are stored inverted: "0" checks the box, and clearing it writes
    // "1". The print mode uses "2" and "1".
    if (kind == Kind::OutrightRepo)
        switches += {
            {{"OutMarket", "NetPriceLinkage", "0"}, chkNetPriceLinkage, "0", "1"},
            {{"OutMarket", "FirstLinkage", "0"}, cbLinkage, "0", "1"},
            {{"OutMarket", "SecondLinkage", "0"}, cbSecondLinkage, "0", "1"},
            {{"OutMarket", "FixPrintMode", "1"}, chkPrintMode, "2", "1"},
        };
    return switches;
}

const OperatorOption& TfrmBankTradeParam::Threshold() const
{
    return kind == Kind::BondForward ? option::CompletePercent : interbankCompletePercent;
}

void TfrmBankTradeParam::FormCreate()
{
    for (const Switch& item : Switches())
        item.box->setChecked(item.option.Read() == item.on);
    Choose(amountStyle, StrToInt(bondAmountInputStyle.Read()));
    // Stored counting from 1, while button ids start at 0: "2" selects button 1, the cancel
    // choice. btnYesClick adds the 1 back.
    Choose(riskFocus, StrToInt(option::RiskBtnFocus.Read()) - 1);
    cbbBondRepurchasePrice->setCurrentIndex(StrToIntNE(buyOutRepurchasePrice.Read()));
    // One label contains a name fetched at run time, and the items have to be there before a value
    // can be selected among them.
    fmInstrExportMode->SetItems({"1|每个组合一个文件", Text("2|每个{}一个文件", GetRepFundStr()), "3|汇总一个文件"});
    fmInstrExportMode->SetAsString(instrExportMode.Read());
    edtCompletePercent->setText(Threshold().Read());
    ArrangeGroups();
}

void TfrmBankTradeParam::ArrangeGroups()
{
    const QString cashTransfer = GetSysParameter60254("0");
    const bool repo = kind == Kind::OutrightRepo;
    // For Compact the group is shown only to offer chkDirectCashTransfer, as the loop below hides
    // its other controls. For BondForward it stays hidden, and of all the groups only the
    // completion threshold remains.
    gbParam->setVisible(repo || (kind == Kind::Compact && cashTransfer == "1"));
    for (QWidget* control : QWidgetList{chkNetPriceLinkage, cbLinkage, cbSecondLinkage, chkPrintMode, chkUnlockHint,
                                        cbbBondRepurchasePrice, fmInstrExportMode, chkPrintOrderByInsNo, rgRisk})
        control->setVisible(repo);
    if (repo)
        cbLinkage->setText("首期净价、首期全价、首期收益率联动");
    chkDirectCashTransfer->setVisible(cashTransfer != "0");
    rdgBankInstrAmountStyle->hide();
    grpShowHisDeal->setVisible(kind == Kind::Compact);
}

void TfrmBankTradeParam::btnYesClick()
{
    const WaitCursor busy;
    // Goes by the table and not by visibility, so switches that ArrangeGroups has hidden are saved
    // too.
    for (const Switch& item : Switches())
        item.option.Write(item.box->isChecked() ? item.on : item.off);
    bondAmountInputStyle.Write(ToText(amountStyle.checkedId()));
    option::RiskBtnFocus.Write(ToText(riskFocus.checkedId() + 1));
    buyOutRepurchasePrice.Write(ToText(cbbBondRepurchasePrice->currentIndex()));
    instrExportMode.Write(fmInstrExportMode->AsString());
    if (!edtCompletePercent->Validate())
        return;
    Threshold().Write(edtCompletePercent->AsString());
    accept();
}

bool TfrmBankTradeParam::edtCompletePercentValidate()
{
    const double percent = edtCompletePercent->AsFloat();
    if (FMoreThan(percent, 99.99) || percent < 0)
        return Refuse("请输入0.00 - 99.99 之间的数");
    // Counts the digits typed after the point, which the number itself no longer tells: "95.12"
    // has two and is accepted, "95.125" has three and is refused, and so is "95.100".
    return vxGetCol(edtCompletePercent->AsString(), 1, u'.').size() <= 2 || Refuse("精确度不能超过两位小数");
}

} // namespace bondforward
