/*
 * Writes a tree of nested conditions as SQL and finds the earliest date in it, both by recursion
 * through the children.
 */
#include "module/frame/conditions/condition_tree.h"

#include "module/frame/conditions/operators.h"
#include "platform/base/text.h"

namespace {

QString Conjunction(const ConditionNode& node)
{
    return node.isAnd ? "AND " : "OR ";
}

QString SubCondition(const std::vector<ConditionNode>& children)
{
    QString text;
    for (const ConditionNode& child : children)
        text += NodeText(child, text.isEmpty());
    // The first child's conjunction ties the whole group to its parent, so it stands before the
    // bracket: a with the children OR b, AND c gives `((a = 1) OR ((b = 2) AND (c = 3)))`. The
    // list must not be empty, which NodeText checks.
    return Conjunction(children.front()) + (children.size() > 1 ? "(" + text + ")" : text);
}

} // namespace

QString TreeOperandSQL(const QString& comparison, const QString& value, bool textField)
{
    return OperandSQL(comparison, comparison == "like" ? value + "%" : value, textField);
}

QString NodeText(const ConditionNode& node, bool first)
{
    const QString prefix = first ? "" : " " + Conjunction(node);
    const QString body =
        Text(TakesList(node.comparison) ? "({} {} ({}))" : "({} {} {})", node.field, node.comparison, node.operand);
    return prefix + (node.children.empty() ? body : Text("({} {})", body, SubCondition(node.children)));
}

int EarliestDateOf(const std::vector<ConditionNode>& nodes, int latest)
{
    int earliest = latest;
    for (const ConditionNode& node : nodes) {
        if (node.field.toLower() == "l_date") {
            // The comparison plays no part here. A piece that is no number falls back to the
            // earliest date so far and changes nothing.
            for (const QString& date : QString(node.operand).remove(u'\'').remove(u'%').split(u','))
                earliest = std::min(earliest, StrToIntNE(date, earliest));
        }
        earliest = EarliestDateOf(node.children, earliest);
    }
    return earliest;
}
