/*
 * Builds Qt layouts from lists of items and puts the tab order in step with them. Rows and columns
 * fill a box layout item by item, a splitter turns its items into widgets with shares, and a form
 * places label and control pairs in a grid. They all sort an item by what it holds: a layout, a
 * widget, a text that becomes a label, or a stretch. Tab order is made by a separate walk over a
 * finished window, which finds controls through the same splitters, tabs and layouts.
 */
#include "platform/widgets/layout.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>

namespace {

constexpr int spacing = 6;
constexpr int formRowSpacing = 4;

QLayout* LayoutIn(const LayoutItem& item)
{
    const auto* layout = std::get_if<QLayout*>(&item.item);
    return layout ? *layout : nullptr;
}

/// The item's widget, or a new label for its text; null for a layout and for Stretch.
QWidget* WidgetFor(const LayoutItem& item)
{
    if (const auto* text = std::get_if<QString>(&item.item)) {
        auto* label = new QLabel(*text);
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    const auto* widget = std::get_if<QWidget*>(&item.item);
    return widget ? *widget : nullptr;
}

// An item that holds a null pointer matches no branch and adds nothing. Stretch has a share of 0
// unless Grow gave it one, so it is raised to 1 to take up spare room.
QBoxLayout* Fill(QBoxLayout* box, const QList<LayoutItem>& items)
{
    box->setSpacing(spacing);
    for (const LayoutItem& item : items) {
        if (QLayout* layout = LayoutIn(item))
            box->addLayout(layout, item.stretch);
        else if (QWidget* widget = WidgetFor(item))
            box->addWidget(widget, item.stretch);
        else if (std::holds_alternative<StretchTag>(item.item))
            box->addStretch(std::max(item.stretch, 1));
    }
    return box;
}

/// Hides and shows a label with its control.
class LabelFollower : public QObject
{
public:
    // The label is the parent of its follower, so both go together and no one else has to delete
    // it.
    LabelFollower(QWidget* label, QWidget* control) : QObject(label), label(label)
    {
        // Qt also counts a widget that has not been shown yet as hidden. The second test picks out
        // a control that was hidden on purpose before the form was built.
        if (control->isHidden() && control->testAttribute(Qt::WA_WState_ExplicitShowHide))
            label->hide();
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // These events tell of the control's own state within its parent, so switching a tab page
        // or hiding the window does not touch the label. A label without a parent is not shown, as
        // it would open as a window of its own.
        if (event->type() == QEvent::HideToParent)
            label->hide();
        else if (event->type() == QEvent::ShowToParent && label->parentWidget() && label->isHidden())
            label->show();
        return false;
    }

private:
    QWidget* label;
};

// Gives null when the item is a layout, so Form sets up no buddy and no follower for it.
QWidget* Place(QGridLayout* grid, const LayoutItem& item, int row, int column, int span)
{
    QWidget* widget = WidgetFor(item);
    if (widget)
        grid->addWidget(widget, row, column, 1, span);
    else if (QLayout* layout = LayoutIn(item))
        grid->addLayout(layout, row, column, 1, span);
    return widget;
}

// Goes depth first, so the widgets of a nested layout stand where that layout stands. Spacers are
// skipped.
void CollectWidgets(const QLayout* layout, QList<QWidget*>& widgets)
{
    for (int index = 0; index < layout->count(); ++index) {
        QLayoutItem* item = layout->itemAt(index);
        if (item->widget())
            widgets << item->widget();
        else if (item->layout())
            CollectWidgets(item->layout(), widgets);
    }
}

template <class Container>
QList<QWidget*> IndexedWidgets(const Container* container)
{
    QList<QWidget*> widgets;
    for (int index = 0; index < container->count(); ++index)
        widgets << container->widget(index);
    return widgets;
}

// The last stop is passed by reference, so the chain runs on from one nested container into the
// next.
void ChainTabStops(const QWidget* container, QWidget*& previous)
{
    for (QWidget* control : ChildControls(container)) {
        const auto* pages = qobject_cast<QTabWidget*>(control);
        // A scroll area accepts focus by itself, but here it counts as a mere container and its
        // content is walked instead.
        const bool isStop = control->focusPolicy() != Qt::NoFocus && !qobject_cast<QScrollArea*>(control);
        if (isStop) {
            if (previous)
                QWidget::setTabOrder(previous, control);
            // The pages of a tab widget follow its tab bar, which is what takes the focus.
            previous = pages ? pages->tabBar() : control;
        }
        // A control that is a stop is not entered, so the inner parts of a composite stay out of
        // the chain. Tab widgets and group boxes are the exceptions: they can be a stop and still
        // hold controls.
        if (!isStop || pages || qobject_cast<QGroupBox*>(control))
            ChainTabStops(control, previous);
    }
}

} // namespace

LayoutItem Grow(LayoutItem item, int stretch)
{
    item.stretch = stretch;
    return item;
}

QBoxLayout* Row(const QList<LayoutItem>& items)
{
    return Fill(new QHBoxLayout, items);
}

QBoxLayout* Column(const QList<LayoutItem>& items)
{
    return Fill(new QVBoxLayout, items);
}

QSplitter* Splitter(const QList<LayoutItem>& items, Qt::Orientation orientation)
{
    // The shares are given as sizes too: a stretch factor alone only multiplies what a part asks for.
    constexpr int shareSize = 1000;
    auto* splitter = new QSplitter(orientation);
    splitter->setChildrenCollapsible(false);
    QList<int> sizes;
    for (const LayoutItem& item : items) {
        // A splitter takes widgets, not layouts, so a layout is wrapped in an unnamed panel.
        // Stretch gives null and is left out, which is why the index below comes from the
        // splitter's count.
        QWidget* part = LayoutIn(item) ? Panel({}, LayoutIn(item)) : WidgetFor(item);
        if (!part)
            continue;
        splitter->addWidget(part);
        splitter->setStretchFactor(splitter->count() - 1, item.stretch);
        sizes << item.stretch * shareSize;
    }
    // Shares of 1 and 3 give sizes 1000 and 3000, which the splitter scales to its real length.
    // One part without a share leaves the sizes to Qt, since a size of 0 would squeeze that part
    // to its minimum.
    if (!sizes.contains(0))
        splitter->setSizes(sizes);
    return splitter;
}

// Each form column is two grid columns, the label's and the control's, and the control's takes the
// spare width. The number of columns must be at least 1, because it is a divisor and the upper
// bound of the span.
QGridLayout* Form(const QList<FormField>& fields, int columns)
{
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(spacing);
    grid->setVerticalSpacing(formRowSpacing);
    for (int column = 0; column < columns; ++column)
        grid->setColumnStretch(2 * column + 1, 1);

    int cell = 0;
    for (const FormField& field : fields) {
        const int span = std::clamp(field.span, 1, columns);
        // A field that does not fit in the rest of the row starts the next one. With 2 columns, a
        // span of 2 at cell 1 moves to cell 2, which is row 1, column 0; its control then covers 2
        // * 2 - 1 = 3 grid columns.
        if (cell % columns + span > columns)
            cell += columns - cell % columns;
        const int row = cell / columns;
        const int column = cell % columns * 2;
        QWidget* caption = Place(grid, field.label, row, column, 1);
        QWidget* control = Place(grid, field.control, row, column + 1, 2 * span - 1);
        if (auto* label = qobject_cast<QLabel*>(caption)) {
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            label->setContentsMargins(column > 0 ? spacing : 0, 0, 0, 0);
            label->setBuddy(control);
        }
        if (caption && control)
            new LabelFollower(caption, control);
        cell += span;
    }
    return grid;
}

QWidget* Panel(const QString& name, QLayout* layout)
{
    auto* panel = Make<QWidget>(name);
    layout->setContentsMargins(0, 0, 0, 0);
    panel->setLayout(layout);
    return panel;
}

QGroupBox* Group(const QString& title, QLayout* layout)
{
    auto* group = new QGroupBox(title);
    layout->setContentsMargins(spacing, spacing, spacing, spacing);
    group->setLayout(layout);
    return group;
}

QList<QWidget*> ChildControls(const QWidget* container)
{
    if (const auto* splitter = qobject_cast<const QSplitter*>(container))
        return IndexedWidgets(splitter);
    if (const auto* pages = qobject_cast<const QTabWidget*>(container))
        return IndexedWidgets(pages);

    QList<QWidget*> controls;
    if (container->layout())
        CollectWidgets(container->layout(), controls);
    // Children that were placed without a layout come last. Dialogs and popups are children too,
    // but windows of their own, so they are left out.
    for (QWidget* child : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && !controls.contains(child))
            controls << child;
    return controls;
}

void TabInLayoutOrder(QWidget* window)
{
    QWidget* previous = nullptr;
    ChainTabStops(window, previous);
}
