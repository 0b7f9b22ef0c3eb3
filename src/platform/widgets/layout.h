#pragma once

// Layouts that read like the window:
//
//     setLayout(Column({Row({btnQuery, btnRefresh, Stretch, pnlRefresh}),
//                       Splitter({dbgdInstr, pgInfo})}));

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QSplitter>

#include <initializer_list>
#include <variant>

/// A named component: `TVxEdit* edtDealNo = Make<TVxEdit>("edtDealNo");`. The layout that takes it owns it.
template <class Component, class... Arguments>
Component* Make(const QString& name, Arguments&&... arguments)
{
    auto* component = new Component(std::forward<Arguments>(arguments)...);
    component->setObjectName(name);
    return component;
}

struct StretchTag
{
};
inline constexpr StretchTag Stretch;

/// A widget, a nested layout, the text of a label, or Stretch.
struct LayoutItem
{
    LayoutItem(QWidget* widget) : item(widget) {}
    LayoutItem(QLayout* layout) : item(layout) {}
    LayoutItem(const QString& label) : item(label) {}
    LayoutItem(const char* label) : item(QString::fromUtf8(label)) {}
    LayoutItem(StretchTag stretch) : item(stretch) {}

    std::variant<QWidget*, QLayout*, QString, StretchTag> item;
    int stretch = 0;
};

/// The item with a share of the spare room, in a row, a column or a splitter.
LayoutItem Grow(LayoutItem item, int stretch = 1);

QBoxLayout* Row(const QList<LayoutItem>& items);
QBoxLayout* Column(const QList<LayoutItem>& items);
QSplitter* Splitter(const QList<LayoutItem>& items, Qt::Orientation orientation = Qt::Vertical);

struct FormField
{
    LayoutItem label;
    LayoutItem control;
    int span = 1; ///< how many label-and-control columns it takes
};

/// Labelled controls in aligned columns, filled row by row. A label is hidden and shown with its control.
QGridLayout* Form(const QList<FormField>& fields, int columns = 1);

/// A named container without margins.
QWidget* Panel(const QString& name, QLayout* layout);
QGroupBox* Group(const QString& title, QLayout* layout);

/// The controls directly in a container, in the order of its layout.
QList<QWidget*> ChildControls(const QWidget* container);

/// Makes the tab key walk a window's controls in the order of its layouts, whatever order they were made in.
void TabInLayoutOrder(QWidget* window);
