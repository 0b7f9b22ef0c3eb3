/*
 * Builds the controls of a form and collects their answers into one FormatChange. Each maker sets
 * its control from the common values and registers a decider, a function that reads the control
 * later, when Decided runs. A property whose control is undecided is left out of the change. The
 * deciders hold plain pointers to the controls, which must therefore still exist whenever Decided
 * is called.
 */
#include "module/reportgrid/view/format_controls.h"

#include "module/reportgrid/paint/drawing.h"
#include "platform/base/numbers.h"
#include "platform/host/prompts.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/layout.h"

#include <QRegularExpressionValidator>

namespace reportgrid {
namespace {

std::optional<bool> StateOf(const QCheckBox& box)
{
    return box.checkState() == Qt::PartiallyChecked ? std::nullopt : std::optional(box.isChecked());
}

/// Hidden while it has no colour.
class ColorPanel : public QFrame
{
public:
    ColorPanel()
    {
        setFrameShape(Box);
        setAutoFillBackground(true);
        setFixedSize(60, 20);
        // Keeps the panel's place in the layout while it is hidden, so the button beside it does
        // not jump when a colour appears.
        QSizePolicy policy = sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        setSizePolicy(policy);
        hide();
    }

    std::optional<TColor> Color() const { return color; }

    void SetColor(TColor value)
    {
        color = value;
        QPalette colors = palette();
        colors.setColor(QPalette::Window, ToQColor(value));
        setPalette(colors);
        show();
    }

private:
    std::optional<TColor> color;
};

} // namespace

FormatControls::FormatControls(FormatChange common, std::function<void()> changed)
    : common(std::move(common)), changed(std::move(changed))
{
}

FormatChange FormatControls::Decided() const
{
    // Starts empty and runs the deciders in the order they were added, so where two write the same
    // property the later one wins.
    FormatChange change;
    for (const auto& decide : deciders)
        decide(change);
    return change;
}

std::optional<Value> FormatControls::CommonValue(CellProp code) const
{
    const auto found = common.props.find(code);
    return found == common.props.end() ? std::nullopt : std::optional(found->second);
}

QCheckBox* FormatControls::TriState(const QString& name, const QString& caption, std::optional<bool> state)
{
    QCheckBox* box = CheckBox(name, caption);
    // Qt makes a box three-state once it is set to partially checked. A box that starts decided
    // therefore offers two states, while one that starts grey can be put back to grey.
    box->setCheckState(!state ? Qt::PartiallyChecked : *state ? Qt::Checked : Qt::Unchecked);
    // Connected after the state is set, so building the box reports no change.
    Connect(box, &QCheckBox::stateChanged, box, changed);
    return box;
}

QCheckBox* FormatControls::Flag(const QString& name, const QString& caption, CellProp code)
{
    const std::optional<Value> value = CommonValue(code);
    QCheckBox* box = TriState(name, caption, value ? std::optional(value->AsBoolean()) : std::nullopt);
    Add([box, code](FormatChange& change) {
        if (const std::optional<bool> state = StateOf(*box))
            change.props[code] = *state;
    });
    return box;
}

QCheckBox* FormatControls::Flag(const QString& name, const QString& caption, std::optional<bool> FormatChange::*flag)
{
    QCheckBox* box = TriState(name, caption, common.*flag);
    Add([box, flag](FormatChange& change) { change.*flag = StateOf(*box); });
    return box;
}

QLineEdit* FormatControls::Text(const QString& name, CellProp code)
{
    auto* edit = Make<QLineEdit>(name, CommonValue(code).value_or(Value()).AsString());
    // An empty box counts as undecided: emptying it takes the property out of the change instead
    // of setting an empty text.
    Add([edit, code](FormatChange& change) {
        if (!edit->text().isEmpty())
            change.props[code] = edit->text();
    });
    return edit;
}

QLineEdit* FormatControls::Number(const QString& name, CellProp code, int highest, int fallback)
{
    // Built on Text, so the property is written as text and not as a number.
    QLineEdit* edit = Text(name, code);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
    // With a highest of 100, "250" turns into "100". Setting the text fires this handler again, so
    // such an edit calls changed twice.
    Connect(edit, &QLineEdit::textChanged, edit, [edit, highest, fallback, changed = changed] {
        if (const std::optional<qint64> number = ParseInteger(edit->text());
            !edit->text().isEmpty() && (!number || *number > highest))
            edit->setText(QString::number(number ? highest : fallback));
        changed();
    });
    return edit;
}

int FormatControls::BindIndex(CellProp code, QList<Value> values, int count, std::function<int()> index)
{
    // Three items without values get 0, 1 and 2. Each counted item then has a value, which keeps
    // the lookup below in range, provided the control got its items before it was bound and gets
    // no more later.
    while (values.size() < count)
        values << int(values.size());
    Add([code, values, index](FormatChange& change) {
        if (index() >= 0)
            change.props[code] = values[index()];
    });
    // The result is -1 both when there is no common value and when it is not in the list. Nothing
    // is selected then, and the property stays out of the change.
    const std::optional<Value> value = CommonValue(code);
    return value ? int(values.indexOf(*value)) : -1;
}

QComboBox* FormatControls::Bind(QComboBox* choice, CellProp code, QList<Value> values)
{
    choice->setCurrentIndex(BindIndex(code, values, choice->count(), [choice] { return choice->currentIndex(); }));
    return choice;
}

QListWidget* FormatControls::Bind(QListWidget* list, CellProp code, QList<Value> values)
{
    // A list that merely has the focus has a current row, but no selected one.
    const auto selected = [list] {
        return list->selectedItems().isEmpty() ? -1 : list->row(list->selectedItems().first());
    };
    list->setCurrentRow(BindIndex(code, values, list->count(), selected));
    Connect(list, &QListWidget::itemSelectionChanged, list, changed);
    return list;
}

QLayout* FormatControls::Color(const QString& name, CellProp code)
{
    auto* panel = Make<ColorPanel>("pnl" + name);
    auto* button = Make<QToolButton>("btn" + name);
    button->setText("…");
    QWidget* holder = Panel("pnl" + name + "Choice", Row({panel, button}));
    if (const std::optional<Value> value = CommonValue(code))
        panel->SetColor(TColor(value->AsInt64()));

    // Black is only where the chooser starts. When no colour comes back the panel stays as it was,
    // hidden or not, yet changed is still called.
    OnClick(button, panel, [panel, changed = changed] {
        if (const std::optional<QColor> chosen = AskColor(ToQColor(panel->Color().value_or(clBlack))))
            panel->SetColor(ToTColor(*chosen));
        changed();
    });
    Add([panel, code](FormatChange& change) {
        if (panel->Color())
            change.props[code] = qint64(*panel->Color());
    });
    return Row({holder, Stretch});
}

} // namespace reportgrid
