/*
 * Shows conditions as a tree whose rows can be dragged into one another, and reads it back as
 * nested nodes. Add appends at the top level; nesting comes from dropEvent, which calls Move, and
 * Conditions() derives the structure from where the rows then stand. A right click on a row's icon
 * flips how its condition is joined.
 */
#include "module/frame/query/condition_tree_view.h"

#include <QDrag>
#include <QDropEvent>
#include <QPainter>

namespace {

constexpr int iconSide = 16;
constexpr int leftMargin = 20;
constexpr int hoverMilliseconds = 500;

struct ConditionRow : QTreeWidgetItem
{
    explicit ConditionRow(ConditionNode condition) : condition(std::move(condition)) {}

    ConditionNode condition; ///< without its children, which are the row's
};

ConditionRow* RowOf(QTreeWidgetItem* item)
{
    // The cast is unchecked, so pass only rows made by Add, not the invisible root.
    return static_cast<ConditionRow*>(item);
}

QIcon LogicIcon(bool isAnd)
{
    QPixmap picture(iconSide, iconSide);
    picture.fill(isAnd ? Qt::darkBlue : Qt::darkGreen);
    QPainter painter(&picture);
    QFont font = painter.font();
    font.setPixelSize(iconSide - 4);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(picture.rect(), Qt::AlignCenter, isAnd ? "且" : "或");
    painter.end();
    return picture;
}

std::vector<ConditionNode> ConditionsBelow(const QTreeWidgetItem* parent)
{
    std::vector<ConditionNode> nodes;
    for (int index = 0; index < parent->childCount(); ++index) {
        nodes.push_back(RowOf(parent->child(index))->condition);
        // Replaces the copy's children by those of the row: once A is dragged onto B, B comes out
        // with A among its children.
        nodes.back().children = ConditionsBelow(parent->child(index));
    }
    return nodes;
}

} // namespace

ConditionTreeView::ConditionTreeView()
{
    setHeaderHidden(true);
    setIconSize({iconSide, iconSide});
    setDragDropMode(QAbstractItemView::InternalMove);
    setDropIndicatorShown(false);
    setAutoExpandDelay(hoverMilliseconds);
}

void ConditionTreeView::Add(const ConditionNode& condition, const QString& caption)
{
    // The caption tells how the condition was joined when it was added; only its icon follows a change of the join.
    const bool only = topLevelItemCount() == 0;
    auto* row = new ConditionRow(condition);
    row->setText(0, (only ? "      " : condition.isAnd ? "并且  " : "或者  ") + caption);
    // The first row gets no icon, which also makes mousePressEvent ignore right clicks on it.
    if (!only)
        row->setIcon(0, LogicIcon(condition.isAnd));
    addTopLevelItem(row);
}

void ConditionTreeView::Delete(QTreeWidgetItem* node)
{
    // Also deletes the rows below it and takes the row out of the tree.
    delete node;
}

void ConditionTreeView::Move(QTreeWidgetItem* node, QTreeWidgetItem* target)
{
    // With A over B over C, the walk up from C meets A, so A cannot land in its own branch. A null
    // target skips the walk and means the top level.
    for (const QTreeWidgetItem* above = target; above; above = above->parent()) {
        if (above == node)
            return;
    }
    (node->parent() ? node->parent() : invisibleRootItem())->removeChild(node);
    (target ? target : invisibleRootItem())->addChild(node);
    setCurrentItem(node);
    expandRecursively(indexFromItem(target ? target : node));
}

std::vector<ConditionNode> ConditionTreeView::Conditions() const
{
    return ConditionsBelow(invisibleRootItem());
}

void ConditionTreeView::mousePressEvent(QMouseEvent* event)
{
    QTreeWidget::mousePressEvent(event);
    QTreeWidgetItem* node = itemAt(event->pos());
    if (event->button() != Qt::RightButton || !node || node->icon(0).isNull())
        return;
    const int padding = style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
    const int x = event->pos().x() - visualItemRect(node).left();
    // With a padding of 3, x may run from 0 to 21, as 16 + 2 * 3 = 22.
    if (x >= 0 && x < iconSide + 2 * padding) {
        const bool isAnd = RowOf(node)->condition.isAnd ^= true;
        node->setIcon(0, LogicIcon(isAnd));
    }
}

void ConditionTreeView::startDrag(Qt::DropActions)
{
    // The inherited one would remove the row that the drop has already moved.
    auto* drag = new QDrag(this);
    drag->setMimeData(model()->mimeData({currentIndex()}));
    drag->exec(Qt::MoveAction);
}

void ConditionTreeView::dragMoveEvent(QDragMoveEvent* event)
{
    // The inherited handler may refuse a spot; its answer is replaced, since Move copes with a
    // drop on a row or beside one.
    QTreeWidget::dragMoveEvent(event);
    event->setAccepted(event->source() == this);
}

void ConditionTreeView::dropEvent(QDropEvent* event)
{
    // The inherited dropEvent is not called, so the drag's scrolling and state are ended here.
    stopAutoScroll();
    setState(NoState);
    const QPoint at = event->position().toPoint();
    // x = 12 lies in the left margin of 20 and means the top level, as does a spot below the last
    // row, where itemAt gives null.
    if (event->source() == this && currentItem())
        Move(currentItem(), at.x() < leftMargin ? nullptr : itemAt(at));
}
