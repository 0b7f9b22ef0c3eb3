/*
 * Lets an operator edit the options of a screen and stores them in the operator configuration. A
 * control carries its own storage data: its object name gives the key, its help keyword the
 * default and the section. Loading and saving walk over the controls of each allowed page, so a
 * new option needs just a suitably named control in a page's group. One test of screen kind and
 * rights, PageAllowed, governs showing, loading and saving alike.
 */
#include "module/bondforward/quotes/options_dialog.h"

#include "module/bondforward/quotes/screen_settings.h"
#include "module/bondforward/quotes/shared_option.h"
#include "module/bondforward/rights.h"
#include "module/frame/conditions/control_values.h"
#include "module/frame/forms/vx_form.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/combos.h"
#include "platform/widgets/edits.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/page_control.h"

namespace bondforward::quotes {
namespace {

// Control names need a prefix of exactly this length: cbbXQPrice_Cdb is stored under XQPrice_Cdb.
// Renaming a control past the prefix therefore moves its option to another key.
constexpr int prefixLength = 3;

/// A control is named for its key behind a prefix such as "cbb". Its keyword is "default|section", where an empty
/// section is the dialog's.
template <class Control>
Control* OptionControl(const QString& name, const QString& keyword, const QStringList& items)
{
    auto* control = Make<Control>(name, items);
    SetHelpKeyword(control, keyword);
    return control;
}

QString KeyOf(const QWidget* control)
{
    return control->objectName().mid(prefixLength);
}

// An edit defaults to "0" whatever its keyword says. An empty default is kept for a check combo,
// where it means that nothing is ticked; without a default, a check box gets "1" and other
// controls "2".
QString DefaultOf(const QWidget* control)
{
    if (qobject_cast<const TVxEdit*>(control))
        return "0";
    const QString given = vxGetCol(HelpKeyword(control), 0);
    if (!given.isEmpty() || qobject_cast<const Tvxcheckcombo*>(control))
        return given;
    return qobject_cast<const TVxCheckBox*>(control) ? "1" : "2";
}

class TfrmBankTradeParamSetYsp : public TVXForm
{
public:
    explicit TfrmBankTradeParamSetYsp(ScreenKind kind)
        : TVXForm(nullptr, "frmBankTradeParamSetYsp", "参数定制"), kind(kind)
    {
        AddBondForwardPages();
        setLayout(Column({pgcMain, Row({chkAll, Stretch, btnBtnYes, btnBtnNo})}));
        resize(510, 0);

        btnBtnYes->setDefault(true);
        Connect(pgcMain, &TPageControl::PageChanged, this, &TfrmBankTradeParamSetYsp::pgcMainChange);
        OnClick(btnBtnYes, this, &TfrmBankTradeParamSetYsp::btnBtnYesClick);
        OnClick(btnBtnNo, this, &TfrmBankTradeParamSetYsp::reject);
    }

protected:
    void FormCreate() override
    {
        // A page that is not allowed is hidden and not loaded. btnBtnYesClick has to skip the same
        // pages, or it would store the values of controls that were never filled.
        for (const Page& page : pages) {
            pgcMain->SetPageVisible(page.sheet, PageAllowed(page));
            if (PageAllowed(page))
                LoadPage(page);
        }
        // Sets the visibility of chkAll for the page that is shown first, without waiting for a
        // page change.
        pgcMainChange();
    }

private:
    struct Page
    {
        QWidget* sheet;
        QGroupBox* group;
        ScreenKind kind;
        bool administrators; ///< what is set here holds for all operators
    };

    void AddBondForwardPages()
    {
        auto* changePage = OptionControl<TVxComboBox>("cbbChangePageSet_Cdb", "2", {"1|不跳转", "2|跳转"});
        auto* shownTabs = OptionControl<Tvxcheckcombo>("chkShowSet_Cdb", setting::ShownTabs.fallback,
                                                       {"1|草稿报价", "2|无指令报价", "3|成交信息"});
        auto* price = OptionControl<TVxComboBox>("cbbXQPrice_Cdb", "2", {"1|不控制", "2|一致", "3|优于指令"});
        auto* balance = OptionControl<TVxComboBox>("cbbXQBalance_Cdb", "2", {"2|一致", "3|不超指令"});
        QGroupBox* own = Group("参数设置", Form({{"界面跳转设置:", changePage}, {"显示设置:", shownTabs}}));
        QGroupBox* shared = Group("报价与指令要素的一致性", Form({{"价格:", price}, {"数量:", balance}}));
        changePage->setToolTip("接收消息通知后是否跳转到请求报价界面");
        shared->setToolTip("报价和指令的交易要素满足下列设置才能发送报价或成交确认");

        // The group is kept beside the sheet because OptionsOn looks for the controls in it.
        pages = {
            {pgcMain->AddPage("tsTrader", "交易员参数设置", Column({own})), own, ScreenKind::BondForward, false},
            {pgcMain->AddPage("tsAdmin", "管理员参数设置", Column({shared})), shared, ScreenKind::BondForward, true},
        };
    }

    bool PageAllowed(const Page& page) const
    {
        return page.kind == kind && (!page.administrators || MayAdministerQuotes());
    }

    static QList<QWidget*> OptionsOn(const Page& page)
    {
        QList<QWidget*> controls = ChildControls(page.group);
        // Controls without a value of their own have nothing to load or store.
        controls.removeIf([](const QWidget* control) { return KindOfControl(control) == ControlKind::None; });
        return controls;
    }

    // A section in the keyword wins. Otherwise the bond forward screen uses optionsSection, and
    // another kind gets an empty section.
    QString SectionOf(const QWidget* control) const
    {
        const QString own = vxGetCol(HelpKeyword(control), 1);
        return own.isEmpty() && kind == ScreenKind::BondForward ? optionsSection : own;
    }

    void LoadPage(const Page& page)
    {
        for (QWidget* control : OptionsOn(page)) {
            // The placeholder in the items is replaced before the value is set, so that the value
            // meets the final list.
            if (auto* combo = qobject_cast<TVxComboBox*>(control))
                combo->SetItems(combo->Items().replaceInStrings("@JJ@", GetRepFundStr()));
            SetControlValue(control, vxGetOpConfig(SectionOf(control), KeyOf(control), DefaultOf(control)));
        }
    }

    void SavePage(const Page& page, bool forAll) const
    {
        for (const QWidget* control : OptionsOn(page)) {
            QString value = GetControlValue(control);
            // An empty entry would read as the default.
            if (value.isEmpty() && KindOfControl(control) == ControlKind::List)
                value = " ";
            StoreOption(SectionOf(control), KeyOf(control), value, forAll);
        }
    }

    // The box to apply settings to all traders is offered on the operator's own page, and there
    // just to those who may administer quotes. An administrators' page needs no such choice, as it
    // is stored for all anyway.
    void pgcMainChange()
    {
        const bool ownPage = std::ranges::any_of(pages, [this](const Page& page) {
            return page.sheet == pgcMain->currentWidget() && page.kind == kind && !page.administrators;
        });
        chkAll->setVisible(ownPage && MayAdministerQuotes());
    }

    // Saves every allowed page, not just the current one. A ticked chkAll still counts when
    // another page has since hidden it.
    void btnBtnYesClick()
    {
        for (const Page& page : pages) {
            if (PageAllowed(page))
                SavePage(page, page.administrators || chkAll->isChecked());
        }
        accept();
    }

    ScreenKind kind;
    QList<Page> pages;
    TPageControl* pgcMain = Make<TPageControl>("pgcMain");
    TVxCheckBox* chkAll = CheckBox("chkAll", "应用到所有交易员");
    TVxButton* btnBtnYes = Button("btnBtnYes", "确定");
    TVxButton* btnBtnNo = CancelButton("btnBtnNo", "取消");
};

} // namespace

bool ShowBankTradeParamSetYsp(ScreenKind kind)
{
    return CreateForm<TfrmBankTradeParamSetYsp>(kind)->ShowModal();
}

} // namespace bondforward::quotes
