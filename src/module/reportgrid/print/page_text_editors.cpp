/*
 * Holds the editors for the texts around a grid: header and footer strips, and titles with tails.
 * The two kinds keep their changes differently: a StripEditor holds texts and fonts itself until
 * Store is called, while a TitleEditor writes each change at once into the titles it was given.
 * StripsPage joins two strip editors with one row of buttons that act on whichever edit has the
 * focus. Fonts and colours are chosen through the same two helpers, which change a TextFont in
 * place and show it in the widget.
 */
#include "module/reportgrid/print/page_text_editors.h"

#include "module/reportgrid/paint/drawing.h"
#include "module/reportgrid/paint/style_controls.h"
#include "module/reportgrid/print/device_metrics.h"
#include "platform/host/prompts.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/layout.h"

namespace reportgrid {
namespace {

struct StripPreset
{
    const char* caption;
    std::array<const char*, 3> texts;
};

// Preset i is entry i + 1 of the type list, because the custom entry comes first.
constexpr StripPreset presets[] = {
    {"第 ? 页", {"", "第 &P 页", ""}},
    {"第 ? 页  共 ? 页", {"", "第 &P 页, 共 &C 页", ""}},
    {"报表1  1999年1月1日  第 ? 页", {"报表1", "&D", "第 &P 页"}},
    {"报表1  21时30分? 第 ? 页", {"报表1", "&T", "第 &P 页"}},
};

void ChooseFont(QWidget& sample, TextFont& font)
{
    // A QFont carries no colour, so the old one is passed along; otherwise choosing a font would
    // lose it.
    if (const std::optional<QFont> chosen = AskFont(ToQFont(font)))
        font = ToTextFont(*chosen, font.color);
    ShowIn(&sample, font);
}

/// The host's font dialog offers no colours.
void ChooseColor(QWidget& sample, TextFont& font)
{
    if (const std::optional<QColor> chosen = AskColor(ToQColor(font.color)))
        font.color = ToTColor(*chosen);
    ShowIn(&sample, font);
}

} // namespace

MillimetreEdit::MillimetreEdit(Axis axis, int mostMillimetres)
    : TVxSpinEdit(0, mostMillimetres, 0), millimetre(DeviceMetrics::Current().ScreenMillimetre(axis))
{
}

// The width's upper limit grows with the stored value: a stored 15 raises it from 10 to 15, so
// that opening and confirming the dialog does not cut it.
StripEditor::StripEditor(const QString& part, const QString& caption, const PageStrip& stored)
    : QGroupBox(caption),
      stored(stored), edits{Make<QLineEdit>("Edit" + part + "Left"), Make<QLineEdit>("Edit" + part + "Center"),
                            Make<QLineEdit>("Edit" + part + "Right")},
      lineStyle(PenStyleChoice("Cbx" + part + "LineStyle")),
      doubleLine(CheckBox("ChkBox" + part + "DoubleLine", "双线")),
      lineWidth(Make<TVxSpinEdit>("SEdit" + part + "LineWidth", 0, std::max(10, stored.lineWidth), 0))
{
    QComboBox* type = Choice("Cbx" + part + "Type", {"(自定义)"});
    for (const StripPreset& preset : presets)
        type->addItem(preset.caption);
    setLayout(Column({Row({"样式", Grow(type)}), Row({"左", edits[0], "中", edits[1], "右", edits[2]}),
                      Row({"分隔线", lineStyle, "线宽", lineWidth, doubleLine, Stretch})}));
    // Connected only after the list is filled, since a combo box selects its first entry by
    // itself. Entry 0 is then already current and would send no signal, so ApplyType is called
    // directly.
    Connect(type, &QComboBox::currentIndexChanged, this, &StripEditor::ApplyType);
    ApplyType(0);
}

void StripEditor::ApplyType(int type)
{
    // Going back to entry 0 brings back the stored strip and drops what was typed since. A preset
    // sets a line width of 1 and leaves the other line fields at their defaults.
    const PageStrip line = type == 0 ? stored : PageStrip{.lineWidth = 1};
    lineStyle->setCurrentIndex(line.lineStyle);
    doubleLine->setChecked(line.doubleLine);
    lineWidth->setValue(line.lineWidth);
    for (size_t place = 0; place < edits.size(); ++place) {
        edits[place]->setText(type == 0 ? stored.texts[place].content : presets[type - 1].texts[place]);
        // Presets bring texts only; the fonts are those stored, even if others were chosen
        // meanwhile.
        fonts[place] = stored.texts[place].font;
        ShowIn(edits[place], fonts[place]);
    }
}

void StripEditor::Store(PageStrip& strip) const
{
    // Fields are set one by one because the strip's size and showInPreview are not edited here and
    // must survive.
    strip.lineStyle = TPenStyle(lineStyle->currentIndex());
    strip.doubleLine = doubleLine->isChecked();
    strip.lineWidth = lineWidth->value();
    for (size_t place = 0; place < edits.size(); ++place)
        strip.texts[place] = {fonts[place], edits[place]->text()};
}

TextFont* StripEditor::FontOf(const QWidget* edit)
{
    // `edits` and `fonts` run in parallel, so the position found gives the font. Any other widget,
    // or none, gives null.
    const auto found = std::ranges::find(edits, edit);
    return found == edits.end() ? nullptr : &fonts[found - edits.begin()];
}

StripsPage::StripsPage(const TCommonPageInfo& page)
    : header(new StripEditor("Header", "页眉", page.header)), footer(new StripEditor("Footer", "页脚", page.footer))
{
    // QLineEdit::insert puts the macro at the cursor and replaces a selection.
    const auto inserts = [](const char* macro) { return [macro](QLineEdit& edit, TextFont&) { edit.insert(macro); }; };
    setLayout(Column({header,
                      Row({FocusButton("BtnInsertPageNo", "插入页码", inserts("&P")),
                           FocusButton("BtnInsertPageCount", "插入总页数", inserts("&C")),
                           FocusButton("BtnInsertDate", "插入日期", inserts("&D")),
                           FocusButton("BtnInsertTime", "插入时间", inserts("&T")), Stretch,
                           FocusButton("BtnHeaderFont", "设置字体", ChooseFont),
                           FocusButton("BtnHeaderColor", "设置颜色", ChooseColor)}),
                      footer, Stretch}));
}

QWidget* StripsPage::FocusButton(const QString& name, const QString& caption,
                                 std::function<void(QLineEdit&, TextFont&)> work)
{
    auto* button = Make<QToolButton>(name);
    button->setText(caption);
    // Without this a click would take the focus from the edit it is meant for.
    button->setFocusPolicy(Qt::NoFocus);
    OnClick(button, this, [this, work] {
        QWidget* focused = window()->focusWidget();
        for (StripEditor* strip : {header, footer}) {
            // At most one strip knows the focused widget, and finding a font proves it to be a
            // QLineEdit, which the cast below relies on. With the focus elsewhere the click does
            // nothing.
            if (TextFont* font = strip->FontOf(focused))
                work(*static_cast<QLineEdit*>(focused), *font);
        }
    });
    return button;
}

void StripsPage::Store(TCommonPageInfo& page) const
{
    header->Store(page.header);
    footer->Store(page.footer);
}

TitleEditor::TitleEditor(const QString& part, const QString& caption, const QStringList& names,
                         std::span<TTitle> titles, MillimetreEdit* areaHeight)
    : QGroupBox(caption), titles(titles), list(Make<QListWidget>("Lbx" + part + "Type")),
      memo(Make<QPlainTextEdit>("Memo" + part + "Content")),
      distance(Make<MillimetreEdit>("SEdit" + part + "Distance", Axis::Row, 100))
{
    TVxButton* font = Button("Btn" + part + "Font", "字体…");
    TVxButton* color = Button("Btn" + part + "Color", "颜色…");
    list->addItems(names);
    // Needs the names in place, as the row height is taken from the first one. 7 rows of 18 and a
    // frame of 1 make 128, which shows all without scrolling.
    list->setFixedSize(150, list->sizeHintForRow(0) * list->count() + 2 * list->frameWidth());
    memo->setTabChangesFocus(true);
    memo->setMinimumHeight(56);
    memo->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setLayout(Row({list, Grow(Column({Grow(memo), Row({"距区域顶部(毫米)", distance, Stretch, font, color}),
                                      Row({"区域高度(毫米)", areaHeight, Stretch})}))}));

    Connect(list, &QListWidget::currentRowChanged, this, &TitleEditor::ShowCurrent);
    // A title is a single line: "ab", a line break and "cd" are stored as "abcd", while the memo
    // goes on showing the break.
    Connect(memo, &QPlainTextEdit::textChanged, this,
            [this] { Current().content = memo->toPlainText().remove(u'\n'); });
    Connect(distance, &QSpinBox::valueChanged, this, [this] { Current().distance = distance->Units(); });
    OnClick(font, this, [this] { ChooseFont(*memo, Current().font); });
    OnClick(color, this, [this] { ChooseColor(*memo, Current().font); });
    // Comes after the connections, so that this first selection fills the memo and the distance.
    list->setCurrentRow(0);
}

void TitleEditor::ShowCurrent()
{
    // Showing a distance in whole millimetres must not round the title's own.
    const QSignalBlocker quietMemo(memo);
    const QSignalBlocker quietDistance(distance);
    memo->setPlainText(Current().content);
    ShowIn(memo, Current().font);
    distance->SetUnits(Current().distance);
}

} // namespace reportgrid
