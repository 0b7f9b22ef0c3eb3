/*
 * Two combo boxes over items "code|text", sharing helpers that show a readable caption and keep
 * the whole item as user data. The single choice relies on the current index, whereas the multiple
 * choice ignores it and keeps a check state per item in the model. Every change of a mark passes
 * through the model's dataChanged signal to Announce. While code changes marks in bulk,
 * settingMarks holds that path shut, and the bulk method announces once at the end if needed.
 */
#include "platform/widgets/combos.h"

#include "platform/base/text.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QStylePainter>
#include <QStyledItemDelegate>

namespace {

constexpr int visibleItems = 16;

QString ItemAt(const QComboBox& combo, int index)
{
    // Items added without user data fall back to their caption. For index -1 both lookups come
    // back empty, which is how "none selected" yields an empty text.
    const QVariant whole = combo.itemData(index);
    return whole.isValid() ? whole.toString() : combo.itemText(index);
}

QStringList ItemsOf(const QComboBox& combo)
{
    QStringList items;
    for (int index = 0; index < combo.count(); ++index)
        items << ItemAt(combo, index);
    return items;
}

void Refill(QComboBox& combo, const QStringList& items)
{
    // Clearing comes before the blocker, so listeners still hear that an existing selection was
    // lost.
    combo.clear();
    // The first item is current for a moment, which is no choice to tell anybody of.
    const QSignalBlocker silence(combo);
    // The caption of "1|Bonds" is "1 Bonds", while the user data keeps "1|Bonds" for the code
    // lookup.
    for (const QString& item : items)
        combo.addItem(QString(item).replace(u'|', u' ').trimmed(), item);
    combo.setCurrentIndex(-1);
}

} // namespace

TVxComboBox::TVxComboBox(const QStringList& items)
{
    setMaxVisibleItems(visibleItems);
    setFocusPolicy(Qt::StrongFocus);
    SetItems(items);
}

void TVxComboBox::SetItems(const QStringList& items)
{
    Refill(*this, items);
}

QStringList TVxComboBox::Items() const
{
    return ItemsOf(*this);
}

QString TVxComboBox::ItemText() const
{
    return ItemAt(*this, currentIndex());
}

QString TVxComboBox::AsString() const
{
    return vxGetCol(ItemText(), 0);
}

void TVxComboBox::SetAsString(const QString& code)
{
    // The first match wins when codes repeat. Without a match the index ends equal to count(),
    // which becomes -1.
    int index = 0;
    while (index < count() && vxGetCol(ItemAt(*this, index), 0) != code)
        ++index;
    setCurrentIndex(index < count() ? index : -1);
}

Tvxcheckcombo::Tvxcheckcombo(const QStringList& items)
{
    setMaxVisibleItems(visibleItems);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumContentsLength(8);
    // This delegate draws a check box for each item that has check state data.
    setItemDelegate(new QStyledItemDelegate(this));
    // Keys reach the view but mouse events reach its viewport, so both need the filter.
    view()->installEventFilter(this);
    view()->viewport()->installEventFilter(this);
    connect(model(), &QAbstractItemModel::dataChanged, this, [this] {
        if (!settingMarks)
            Announce();
    });
    SetItems(items);
}

void Tvxcheckcombo::SetItems(const QStringList& items)
{
    // Taken before the refill, which destroys the marks.
    const bool hadMarks = !CheckedItems().isEmpty();
    {
        // The blocker in Refill silences the combo but not its model, so the flag is needed to
        // ignore dataChanged here.
        const QScopedValueRollback setting(settingMarks, true);
        Refill(*this, items);
        // An item without a check state would be drawn without a box, so unchecked is stored
        // explicitly.
        for (int index = 0; index < count(); ++index)
            setItemData(index, Qt::Unchecked, Qt::CheckStateRole);
    }
    if (hadMarks)
        Announce();
}

QStringList Tvxcheckcombo::Items() const
{
    return ItemsOf(*this);
}

QStringList Tvxcheckcombo::CheckedItems() const
{
    QStringList items;
    for (int index = 0; index < count(); ++index)
        if (IsChecked(index))
            items << ItemAt(*this, index);
    return items;
}

QString Tvxcheckcombo::GetValue() const
{
    QStringList codes;
    for (const QString& item : CheckedItems())
        codes << vxGetCol(item, 0);
    return codes.join(u',');
}

void Tvxcheckcombo::SetValue(const QString& codes)
{
    // Compared afterwards so that setting the same codes again announces nothing.
    const QStringList before = CheckedItems();
    {
        const QScopedValueRollback setting(settingMarks, true);
        // Only differing items are toggled. With 1 checked among 1, 2 and 3, the codes "2,3"
        // toggle all three, yet Changed is sent once.
        for (int index = 0; index < count(); ++index)
            if (IsChecked(index) != vxposex(vxGetCol(ItemAt(*this, index), 0), codes))
                Toggle(index);
    }
    if (CheckedItems() != before)
        Announce();
}

bool Tvxcheckcombo::IsChecked(int index) const
{
    return itemData(index, Qt::CheckStateRole).toInt() == Qt::Checked;
}

void Tvxcheckcombo::Toggle(int index)
{
    // A click below the last item, or Space with no current item, gives row -1 and is ignored.
    if (index >= 0)
        setItemData(index, IsChecked(index) ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

void Tvxcheckcombo::Announce()
{
    update();
    emit Changed();
}

bool Tvxcheckcombo::eventFilter(QObject* watched, QEvent* event)
{
    // The list stays open while items are checked.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // The second press of a fast double click arrives as this event; without it that press would
    // not toggle.
    case QEvent::MouseButtonDblClick:
        Toggle(view()->indexAt(static_cast<QMouseEvent*>(event)->pos()).row());
        return true;
    // Swallowed because QComboBox would take the release as a choice and close the list.
    case QEvent::MouseButtonRelease:
        return true;
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() != Qt::Key_Space)
            return false;
        Toggle(view()->currentIndex().row());
        return true;
    default:
        return QComboBox::eventFilter(watched, event);
    }
}

void Tvxcheckcombo::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace)
        SetValue({});
    else if (event->key() == Qt::Key_Down)
        showPopup();
    else
        QComboBox::keyPressEvent(event);
}

void Tvxcheckcombo::paintEvent(QPaintEvent*)
{
    QStringList texts;
    // "1|Bonds" shows as "Bonds", and an item without "|" shows whole.
    for (const QString& item : CheckedItems())
        texts << vxGetCol(item, item.contains(u'|') ? 1 : 0);

    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect room = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // Replaces the current item's caption that initStyleOption filled in, as the current item
    // means nothing here.
    option.currentText = fontMetrics().elidedText(texts.join(u','), Qt::ElideRight, room.width());

    QStylePainter painter(this);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
