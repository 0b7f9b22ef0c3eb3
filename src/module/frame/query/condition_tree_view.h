#pragma once

#include "module/frame/conditions/condition_tree.h"

#include <QTreeWidget>

/// The conditions built so far. Dragging one onto another nests it there, and to the left margin or below the last
/// brings it back to the top level; a right-click on its icon turns AND into OR and back.
class ConditionTreeView : public QTreeWidget
{
public:
    ConditionTreeView();

    /// At the end of the top level. The caption is led by the join (by blanks for the first condition) and stays so.
    void Add(const ConditionNode& condition, const QString& caption);

    /// With all below it.
    void Delete(QTreeWidgetItem* node);

    /// As the target's last child, or the last of the top level for null. Nothing moves below itself.
    void Move(QTreeWidgetItem* node, QTreeWidgetItem* target);

    std::vector<ConditionNode> Conditions() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void startDrag(Qt::DropActions) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};
