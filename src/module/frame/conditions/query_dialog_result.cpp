/*
 * Converts a query dialog's result to and from text, with both methods keeping the same order of
 * parts.
 */
#include "module/frame/conditions/query_dialog_result.h"

#include "module/frame/sql/literals.h"
#include "platform/base/text.h"

QueryDialogResult QueryDialogResult::Parse(const QString& text)
{
    // Text without a separator lands wholly in the conditions, and history stays false.
    const QStringList columns = SplitOutsideQuotes(text, u'~');
    return {.conditions = columns.value(0),
            .history = columns.value(1) == "HisQuery",
            .from = StrToIntNE(columns.value(2)),
            .to = StrToIntNE(columns.value(3))};
}

QString QueryDialogResult::AsText() const
{
    return Join("~", conditions, history ? "HisQuery" : "CurQuery", from, to);
}
