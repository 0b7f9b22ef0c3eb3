/*
 * Translates between comparisons and their places in OperatorList, and writes entered text as the
 * right side of a comparison.
 */
#include "module/frame/conditions/operators.h"

#include "module/frame/sql/list_routines.h"
#include "module/frame/sql/literals.h"
#include "platform/base/sql.h"

int GetOperatorIndex(const QString& text)
{
    const auto found = std::find(OperatorList.begin(), OperatorList.end(), text.trimmed().toLower());
    return found == OperatorList.end() ? -1 : int(found - OperatorList.begin());
}

QString GetOperatorText(int index)
{
    return index >= 0 && index < std::ssize(OperatorList) ? OperatorList[index] : "";
}

bool TakesList(const QString& comparison)
{
    return IsOneOf(comparison.toLower(), {"in", "not in"});
}

QString OperandSQL(const QString& comparison, const QString& value, bool textField)
{
    // In a number field, 12 after "=" stays 12, while in a text field it becomes '12'. The field's
    // kind decides before the look of the value does.
    if (TakesList(comparison))
        return !textField && IsNumberList(value) ? value : MakeInList(inlist::Quoted, ",", value);
    return !textField && IsANumber(value) ? value : QuotedStr(value);
}
