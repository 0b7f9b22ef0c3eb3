/*
 * Reads and writes a widget's value as text by trying one widget class after another until a cast
 * succeeds. KindOfControl, GetControlValue and SetControlValue each have their own chain of
 * classes, so a new kind of control has to be added to all three. A widget that matches none
 * counts as None, reads as empty and ignores writes.
 */
#include "module/frame/conditions/control_values.h"

#include "module/frame/sql/list_routines.h"
#include "platform/base/error.h"
#include "platform/base/text.h"
#include "platform/widgets/combos.h"
#include "platform/widgets/date_time_picker.h"
#include "platform/widgets/edits.h"
#include "platform/widgets/search_combo.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

template <class... Controls>
bool IsAnyOf(const QWidget* control)
{
    // The fold stops at the first cast that succeeds; a null control fails them all.
    return (qobject_cast<const Controls*>(control) || ...);
}

void SetPicker(TVxDateTimePicker* picker, const QString& value)
{
    if (value.isEmpty()) {
        // A picker without a check box cannot show "nothing", so it keeps its present date.
        if (picker->ShowsCheckBox())
            picker->SetChecked(false);
        return;
    }
    // StrToInt throws on text that is no number. The picker then keeps both its date and its check
    // mark, which is why the box is ticked only after the value has been taken.
    try {
        picker->SetAsInteger(StrToInt(value));
    } catch (const Error&) {
        return;
    }
    if (picker->ShowsCheckBox())
        picker->SetChecked(true);
}

} // namespace

ControlKind KindOfControl(const QWidget* control)
{
    if (IsAnyOf<Tvxcheckcombo, TVxSearchCombox>(control))
        return ControlKind::List;
    return IsAnyOf<QLineEdit, QPlainTextEdit, QPushButton, QCheckBox, TVxComboBox, TVxDateTimePicker>(control)
               ? ControlKind::Single
               : ControlKind::None;
}

QString GetControlValue(const QWidget* control, int column)
{
    // Tried before QLineEdit, so that an edit matching both classes is read through AsString and
    // not by its raw text.
    if (const auto* edit = qobject_cast<const TVxEdit*>(control))
        return edit->AsString();
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(control))
        return memo->toPlainText();
    if (const auto* button = qobject_cast<const QPushButton*>(control))
        return button->text();
    if (const auto* box = qobject_cast<const QCheckBox*>(control))
        return box->isChecked() ? "1" : "0";
    if (const auto* combo = qobject_cast<const TVxComboBox*>(control))
        return vxGetCol(combo->ItemText(), column);
    if (const auto* combo = qobject_cast<const Tvxcheckcombo*>(control))
        return GetCheckComboValue(combo, column);
    if (const auto* picker = qobject_cast<const TVxDateTimePicker*>(control))
        return picker->Checked() ? ToText(picker->AsInteger()) : QString();
    if (const auto* selector = qobject_cast<const TVxSearchCombox*>(control))
        return selector->GetID();
    return {};
}

// An empty value takes two detours: a combo box looks it up in column 0, to find the item without
// a code, and a check combo is cleared through SetValue directly, because SetCheckComboValue would
// leave its check marks standing.
void SetControlValue(QWidget* control, const QString& value, int column)
{
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(value);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
        memo->setPlainText(value);
    else if (auto* button = qobject_cast<QPushButton*>(control))
        button->setText(value);
    else if (auto* box = qobject_cast<QCheckBox*>(control))
        box->setChecked(value == "1");
    else if (auto* combo = qobject_cast<TVxComboBox*>(control))
        combo->setCurrentIndex(GetListIndex(value, combo->Items(), value.isEmpty() ? 0 : column));
    else if (auto* checkCombo = qobject_cast<Tvxcheckcombo*>(control))
        value.isEmpty() ? checkCombo->SetValue({}) : SetCheckComboValue(checkCombo, column, value);
    else if (auto* picker = qobject_cast<TVxDateTimePicker*>(control))
        SetPicker(picker, value);
    else if (auto* selector = qobject_cast<TVxSearchCombox*>(control))
        selector->SetID(value);
}

QString GetCheckComboValue(const Tvxcheckcombo* combo, int column)
{
    QStringList values;
    // With `1|A` and `3|C` checked, column 1 gives `A,C`; with nothing checked the result is
    // empty.
    for (const QString& item : combo->CheckedItems())
        values << vxGetCol(item, column);
    return values.join(u',');
}

void SetCheckComboValue(Tvxcheckcombo* combo, int column, const QString& list)
{
    if (list.trimmed().isEmpty())
        return;
    QStringList codes;
    // SetValue takes the codes of column 0, so entries of another column are translated first:
    // with the items `1|A` and `2|B`, the list `B` in column 1 becomes the code 2. Entries that
    // match no item are dropped.
    for (const QString& item : combo->Items()) {
        if (vxposex(vxGetCol(item, column), list))
            codes << vxGetCol(item, 0);
    }
    combo->SetValue(codes.join(u','));
}
