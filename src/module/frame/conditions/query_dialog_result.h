#pragma once

#include <QString>

/// What a query dialog with a date range hands back, as text `conditions~CurQuery~from~to` or with "HisQuery".
/// A screen keeps the whole result between queries and gives the dialog only the conditions.
struct QueryDialogResult
{
    QString conditions;   ///< a condition string, for GetConditionSQL
    bool history = false; ///< the history tables must be read
    int from = 0;         ///< yyyymmdd; the dates matter only with `history`
    int to = 0;

    /// Also reads a bare condition string, or an empty text.
    static QueryDialogResult Parse(const QString& text);
    QString AsText() const;

    bool operator==(const QueryDialogResult&) const = default;
};
