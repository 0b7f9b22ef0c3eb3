#pragma once

// The free conditions that a user builds over a list's columns.

#include <QString>

#include <vector>

struct ConditionNode
{
    bool isAnd = true; ///< how it is joined to the conditions before it
    QString field;
    QString comparison; ///< one of OperatorList
    QString operand;    ///< as it stands in SQL; a list without its brackets
    std::vector<ConditionNode> children = {};
};

/// What the user entered as an operand. "like" matches the values that begin with it.
QString TreeOperandSQL(const QString& comparison, const QString& value, bool textField);

/// The SQL of a node and all below it. The first of a level is led by neither AND nor OR.
QString NodeText(const ConditionNode& node, bool first);

/// The earliest date that any condition on l_date names, or `latest` when none is before that.
int EarliestDateOf(const std::vector<ConditionNode>& nodes, int latest);
