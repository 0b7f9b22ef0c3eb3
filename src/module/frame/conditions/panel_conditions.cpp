/*
 * Carries values between a panel's controls and a condition string, in both directions. Each
 * direction gathers the controls with ValueControls and reads their keywords through Keyword, so
 * an item written by GetPanelCondition is recognised again by SetPanelCondition. On the way out
 * ValueSQL decides about quotes and the items are joined; on the way in the string is parsed,
 * matched by Describes and unquoted.
 */
#include "module/frame/conditions/panel_conditions.h"

#include "module/frame/conditions/condition_string.h"
#include "module/frame/conditions/control_values.h"
#include "module/frame/conditions/operators.h"
#include "module/frame/sql/list_routines.h"
#include "module/frame/sql/literals.h"
#include "platform/base/sql.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/selectors.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

/// A control's HelpKeyword, read.
struct Keyword
{
    // Parts that are left out read as empty texts, so a short keyword is enough: "a.l_date|>="
    // gives the field a.l_date, the logic >= and no quoting of its own.
    explicit Keyword(const QWidget* control)
    {
        const QStringList columns = HelpKeyword(control).split(u'|');
        field = columns.value(0).trimmed();
        logic = columns.value(1).trimmed();
        quoting = columns.value(2).trimmed().toUpper();
        // The fourth part is read twice: "0" ignores case and also means column 0, while "2" keeps
        // case and means column 2.
        ignoresCase = columns.value(3).trimmed() == "0";
        column = StrToIntNE(columns.value(3));

        const bool oneCode =
            qobject_cast<const TStockCodeCombox*>(control) || qobject_cast<const TInvestTypeCombox*>(control);
        if (logic.isEmpty())
            logic = KindOfControl(control) == ControlKind::List && !oneCode ? "IN" : "=";
    }

    bool Quotes(const TSQLParams& sqlParams) const
    {
        // An explicit quoting wins over the tables. Otherwise the field is compared in upper case
        // with the column names of every table given, so a prefix such as "a." must be part of the
        // column's name to match.
        if (IsOneOf(quoting, {"0", "1", "QUOTEDSTR"}))
            return quoting != "0";
        return std::ranges::any_of(sqlParams, [this](const TSQLParam& table) {
            return std::ranges::any_of(table.columns, [this](const TSQLParam::Column& candidate) {
                return candidate.quoted && candidate.name == field.toUpper();
            });
        });
    }

    bool Describes(const ConditionItem& item) const
    {
        const QString named = item.field.trimmed().toUpper();
        // The second form is what GetPanelCondition writes when case is ignored: the field
        // a.vc_name comes back as lower(a.vc_name).
        return item.logic.toUpper() == logic.toUpper()
               && (named == field.toUpper() || named == "LOWER(" + field.toUpper() + ")");
    }

    QString field;
    QString logic;
    QString quoting;
    bool ignoresCase = false;
    int column = 0;
};

/// The controls that hold a value, however deep in panels they lie.
QList<QWidget*> ValueControls(const QWidget* container)
{
    // A control of no kind counts as a container and is replaced by the value controls inside it,
    // in its own place, which keeps the order of the layout.
    QList<QWidget*> controls;
    for (QWidget* child : ChildControls(container)) {
        if (KindOfControl(child) == ControlKind::None)
            controls << ValueControls(child);
        else
            controls << child;
    }
    return controls;
}

QString ValueSQL(const QWidget* control, const Keyword& keyword, const TSQLParams& sqlParams)
{
    const QString value = GetControlValue(control, keyword.column);
    if (value.isEmpty())
        return {};
    const bool isList = KindOfControl(control) == ControlKind::List;
    // A logic outside OperatorList counts as one that takes a list. With "=" the value "1,2" is no
    // single number and gets quoted, while with "in" it can stay as it is.
    const bool takesOneValue = GetOperatorIndex(keyword.logic) >= 0 && !TakesList(keyword.logic);
    if (!keyword.Quotes(sqlParams) && (takesOneValue ? IsANumber(value) : IsNumberList(value)))
        return value;
    return isList ? MakeQuotedList(value) : QuotedStr(value);
}

/// Choices without a condition are cleared with the rest; texts and selections without one are left alone.
bool KeepsValueWithoutCondition(const QWidget* control)
{
    return qobject_cast<const QLineEdit*>(control) || qobject_cast<const QPlainTextEdit*>(control)
           || qobject_cast<const QPushButton*>(control) || qobject_cast<const TVxSearchCombox*>(control);
}

} // namespace

QString GetPanelCondition(const QWidget* panel, const TSQLParams& sqlParams)
{
    QList<ConditionItem> items;
    for (const QWidget* control : ValueControls(panel)) {
        const Keyword keyword(control);
        ConditionItem item{keyword.field, keyword.logic, ValueSQL(control, keyword, sqlParams)};
        // One list that is too long gives up the whole result, because leaving out just that item
        // would widen the query unnoticed.
        if (item.IsTooLarge())
            return tooLarge;
        if (item.field.isEmpty() || item.value.isEmpty())
            continue;
        // Field and value are both lowered; lowering just one side would miss rows.
        if (keyword.ignoresCase)
            item = {"lower(" + item.field + ")", item.logic, item.value.toLower()};
        items << item;
    }
    return JoinConditions(items);
}

void SetPanelCondition(QWidget* panel, const QString& conditions)
{
    const QList<ConditionItem> items = ParseConditions(conditions);
    for (QWidget* control : ValueControls(panel)) {
        const Keyword keyword(control);
        if (keyword.field.isEmpty() && KeepsValueWithoutCondition(control))
            continue;
        if (auto* securities = qobject_cast<TStockCodeCombox*>(control))
            securities->Refresh();
        const auto item = std::ranges::find_if(items, [&](const ConditionItem& it) { return keyword.Describes(it); });
        // The quotes that ValueSQL added are taken off again before the control sees the value.
        SetControlValue(control, item == items.end() ? QString() : UnquotedList(item->value), keyword.column);
    }
}
