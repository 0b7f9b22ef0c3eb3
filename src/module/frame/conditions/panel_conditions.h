#pragma once

// Between a panel's controls and a condition string. Each control describes its condition in its HelpKeyword,
// `field|logic|quoting|option`:
//
//   field    the column expression; without one the control gives no item
//   logic    by default IN for check combos and selectors (but for securities and investment types), else =
//   quoting  "1" or "QUOTEDSTR" always, "0" not, otherwise as TSQLParams says; what is no number is always quoted
//   option   "0" ignores case; for a combo it is also the column of its items that gives the value

#include "platform/widgets/control.h"

#include <QList>
#include <QString>

/// A table, and which of its columns hold texts.
struct TSQLParam
{
    struct Column
    {
        QString name; ///< in upper case
        bool quoted = false;
    };

    QString table;
    QList<Column> columns = {};
};

using TSQLParams = QList<TSQLParam>;

/// `WithCondition(Edit("edtQuoteId"), "a.vc_quote_id||1")`
template <class Control>
Control* WithCondition(Control* control, const QString& keyword)
{
    SetHelpKeyword(control, keyword);
    return control;
}

/// An item for each control that holds a value, in the order of the layout; `tooLarge` when one list is too long.
QString GetPanelCondition(const QWidget* panel, const TSQLParams& sqlParams = {});

/// Clears the controls for which the string has no item.
void SetPanelCondition(QWidget* panel, const QString& conditions);
