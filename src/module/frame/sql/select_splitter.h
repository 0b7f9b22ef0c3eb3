#pragma once

// Takes a select apart at its outermost level. Everything but what stands in quotes comes back in upper case.

#include <QStringList>

#include <optional>

/// What is kept of an item of a select list or a from list.
enum class ItemMode {
    Alias = 1,      ///< empty for an item that ends with a bracket
    Expression = 2, ///< without its alias
    Both = 3,       ///< expression|alias
};

struct SelectParts
{
    bool distinct = false;
    QStringList items;     ///< in the mode that was asked for
    QStringList fromItems; ///< table|alias

    // Each clause begins with its keyword, and is empty when the statement lacks it.
    QString from;
    QString where;
    QString groupBy;
    QString orderBy;
};

/// Nothing when the text is not a select.
std::optional<SelectParts> SplitSelectSQL(const QString& sql, ItemMode mode);

/// Adds the item to the list, unless it is blank. An item of one word is both its expression and its alias.
void ParseSelectItem(const QString& item, QStringList& list, ItemMode mode);

/// -1 when the text is not a select.
int GetSelectColumnCount(const QString& sql);
