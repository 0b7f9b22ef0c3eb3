/*
 * Builds the modal dialog in which an operator picks the colours for the instructions and quotes
 * of one trading screen. The rows come from the lists in colours.cpp; a TFrameColorSet shows one
 * list, and the form holds three: instructions, quotes by side and quotes by status. While the
 * dialog is open a chosen colour lives in its label and nowhere else, so cancelling discards it.
 * OK writes the basis and then the colours of all three frames, including the one out of view.
 */
#include "module/bondforward/quotes/colour_dialog.h"

#include "module/bondforward/quotes/shared_option.h"
#include "module/frame/forms/vx_form.h"
#include "platform/base/error.h"
#include "platform/base/numbers.h"
#include "platform/base/text.h"
#include "platform/host/prompts.h"
#include "platform/host/rights.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/control.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/page_control.h"

#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>

namespace bondforward::quotes {
namespace {

bool MayShareColours()
{
    return HaveRights("1605", "c");
}

/// A number, or a name such as "clNavy".
QColor ParseColour(const QString& text)
{
    // A number is tried first and read in blue-green-red order, so "255" is red. A name loses its
    // "cl" before Qt looks it up, so "clNavy" is found as "Navy"; one that Qt does not know
    // raises.
    if (const auto number = ParseInteger(text))
        return FromBgr(int(*number));
    const QColor named(text.startsWith("cl", Qt::CaseInsensitive) ? text.mid(2) : text);
    if (!named.isValid())
        throw Error(Text("'{}'不是有效的颜色", text));
    return named;
}

/// A line for each colour: its caption in that colour, a swatch, and a button to change it.
class TFrameColorSet : public QWidget
{
public:
    explicit TFrameColorSet(const QList<RColorConfigure>& items)
    {
        auto* grid = new QGridLayout;
        for (const RColorConfigure& item : items) {
            const int index = int(lines.size());
            const Line line{item, Make<QLabel>("lbl" + item.key, Text("{}.{}", index + 1, item.caption)),
                            Make<QFrame>("txt" + item.key)};
            auto* button = Make<QToolButton>("btn" + item.key);
            button->setText("...");
            line.swatch->setFrameShape(QFrame::Box);
            line.swatch->setMinimumWidth(swatchWidth);
            line.Show(ParseColour(item.Stored()));
            // The lambda holds a copy of the line, but the copy points to the same label and
            // swatch. A colour picked through it is therefore what SaveColours later reads through
            // the list.
            OnClick(button, this, [line] { ColourButtonClick(line); });

            grid->addWidget(line.label, index, 0);
            grid->addWidget(line.swatch, index, 1);
            grid->addWidget(button, index, 2);
            lines << line;
        }
        grid->setColumnStretch(1, 1);
        setLayout(Column({grid, Stretch}));
    }

    void SaveColours(bool forAll) const
    {
        // Lines the operator never touched are written too, and as numbers: a stored "clNavy"
        // comes back as 8388608.
        for (const Line& line : lines)
            StoreOption(line.item.section, line.item.key, ToText(ToBgr(line.Colour())), forAll);
    }

    void RestoreDefaults()
    {
        for (const Line& line : lines)
            line.Show(FromBgr(line.item.fallback));
    }

private:
    static constexpr int swatchWidth = 160;

    struct Line
    {
        RColorConfigure item;
        QLabel* label;
        QFrame* swatch;

        // The label's text colour is the record of the current choice, so Show has to set it along
        // with the swatch.
        QColor Colour() const { return TextColor(label); }

        void Show(const QColor& colour) const
        {
            SetTextColor(label, colour);
            swatch->setStyleSheet(Text("background: {}", colour.name()));
        }
    };

    static void ColourButtonClick(const Line& line)
    {
        // Without an answer from the colour prompt the line keeps its colour.
        if (const auto colour = AskColor(line.Colour()))
            line.Show(*colour);
    }

    QList<Line> lines;
};

class TfrmBankTradeColorSet : public TVXForm
{
public:
    explicit TfrmBankTradeColorSet(ScreenKind kind)
        : TVXForm(nullptr, "frmBankTradeColorSet", "颜色设置"), section(ColourSection(kind))
    {
        // Gives the new frame an owner at once and lists it in frames, through which OK and the
        // default button reach it.
        const auto frame = [this](const char* name, const QList<RColorConfigure>& items) {
            auto* made = Make<TFrameColorSet>(name, items);
            made->setParent(this);
            return frames.emplace_back(made);
        };
        auto* pgcColorSet = Make<TPageControl>("pgcColorSet");
        auto* pgcEntrust = Make<QStackedWidget>("pgcEntrust");
        QGroupBox* rgEntrust = Group("选择基准字段", Row({rbDirection, rbStatus}));
        rgEntrust->setObjectName("rgEntrust");
        rgEntrust->setToolTip("选择根据哪个字段进行颜色设置");
        pgcColorSet->AddPage("tsEntrust", "报价颜色", Column({rgEntrust, Grow(pgcEntrust)}));
        setLayout(Column({pgcColorSet, Row({chkAll, Stretch, btnDefault, btnOk, btnCancel})}));
        layout()->setSizeConstraint(QLayout::SetFixedSize);

        // Last, when every control has its owner: a stored colour that cannot be read raises.
        pgcColorSet->insertTab(0, frame("frmInstr", InstructionColours(kind)), "指令颜色");
        // The order of these two pages must match Basis(): 0 is the page of directions, 1 that of
        // statuses.
        pgcEntrust->addWidget(frame("frmEnDir", DirectionColours(kind)));
        pgcEntrust->addWidget(frame("frmStatus", StatusColours(kind)));
        // The instruction page was inserted in front of the quote page, so it is chosen explicitly
        // to be the one shown first.
        pgcColorSet->setCurrentIndex(0);

        btnOk->setDefault(true);
        OnClick(rbStatus, this, [=, this] { pgcEntrust->setCurrentIndex(Basis()); });
        OnClick(btnOk, this, &TfrmBankTradeColorSet::btnOkClick);
        OnClick(btnDefault, this, &TfrmBankTradeColorSet::btnDefaultClick);
        OnClick(btnCancel, this, &TfrmBankTradeColorSet::reject);
    }

protected:
    void FormShow() override
    {
        (vxGetOpConfig(section, colourBasisKey, "0") == "0" ? rbDirection : rbStatus)->setChecked(true);
        // Operators without the right never see the box that would write their colours for all
        // traders.
        chkAll->setVisible(MayShareColours());
    }

private:
    int Basis() const { return rbStatus->isChecked() ? 1 : 0; }

    void btnOkClick()
    {
        // The basis is stored without the flag for all traders; only the colours below carry it.
        vxSetOpConfig(section, colourBasisKey, ToText(Basis()));
        for (const TFrameColorSet* frame : frames)
            frame->SaveColours(chkAll->isChecked());
        accept();
    }

    void btnDefaultClick()
    {
        // Changes just what is on the screen: nothing is stored until OK, and the choice between
        // direction and status stays as it is.
        for (TFrameColorSet* frame : frames)
            frame->RestoreDefaults();
    }

    QString section;
    QList<TFrameColorSet*> frames;
    QRadioButton* rbDirection = Make<QRadioButton>("rbDirection", "委托方向");
    QRadioButton* rbStatus = Make<QRadioButton>("rbStatus", "报价状态");
    TVxCheckBox* chkAll = CheckBox("chkAll", "应用到所有交易员");
    TVxButton* btnDefault = Button("btnDefault", "恢复默认");
    TVxButton* btnOk = Button("btnOk", "确定");
    TVxButton* btnCancel = CancelButton("btnCancel", "取消");
};

} // namespace

bool ShowBankTradeColorSet(ScreenKind kind)
{
    return CreateForm<TfrmBankTradeColorSet>(kind)->ShowModal();
}

} // namespace bondforward::quotes
