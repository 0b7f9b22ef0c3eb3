#pragma once

// The value of any condition control as a text, for both kinds of query dialog.

#include <QString>

class QWidget;
class Tvxcheckcombo;

enum class ControlKind {
    None,   ///< holds no value itself: a label, a panel
    Single, ///< an edit, a combo box, a picker, a check box
    List,   ///< a check combo or a selector, whose codes are joined by ","
};

ControlKind KindOfControl(const QWidget* control);

/// Empty when nothing is entered or a picker is unchecked; "1" or "0" of a check box. Of a combo's "code|text" items,
/// `column` gives the value.
QString GetControlValue(const QWidget* control, int column = 0);

/// An empty value clears the control, but only unchecks a picker, and selects a combo's item without a code when it
/// has one. A picker ignores what is no date or time.
void SetControlValue(QWidget* control, const QString& value, int column = 0);

/// That column of every checked item, joined by ",".
QString GetCheckComboValue(const Tvxcheckcombo* combo, int column);

/// Checks the items whose column stands in the list; a blank list changes nothing.
void SetCheckComboValue(Tvxcheckcombo* combo, int column, const QString& list);
