/*
 * Shows entries in a popup below or above a box, without taking the focus from it. The owner
 * offers the rows, which also places and shows the list, then sets marks and highlight, and gets
 * clicked entries back through OnPick. While the list is visible it watches the events of the
 * whole application, to close itself on a press elsewhere or when the box moves or goes away.
 */
#include "platform/widgets/search_list.h"

#include "platform/host/guard.h"

#include <QApplication>
#include <QScreen>
#include <QScrollBar>

namespace {

constexpr int visibleRows = 12;
// Only the first rows are measured for the width, which bounds the work for a long list.
constexpr int measuredRows = 100;
constexpr int widest = 480;

} // namespace

class SearchList::Model : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    // A reset also clears the highlight, so Highlight has to come after it. The marks stay until
    // Mark replaces them.
    void Reset(const QList<Entry>& newEntries, bool newCheckable)
    {
        beginResetModel();
        entries = newEntries;
        checkable = newCheckable;
        endResetModel();
    }

    int rowCount(const QModelIndex& = {}) const override { return int(entries.size()); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::DisplayRole)
            return entries[index.row()].Label();
        if (role == Qt::CheckStateRole && checkable)
            return marked.contains(entries[index.row()].key) ? Qt::Checked : Qt::Unchecked;
        return {};
    }

    QList<Entry> entries;
    QSet<QString> marked;
    bool checkable = false;
};

SearchList::SearchList(QWidget* box) : QListView(box), rows(new Model(this))
{
    // As a tooltip window that accepts no focus, the list leaves the keyboard with the box.
    setWindowFlags(Qt::ToolTip);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(NoEditTriggers);
    setSpacing(1);
    setModel(rows);
    // The entry is copied, so it stays valid if the pick leads to new rows.
    Connect(this, &QListView::clicked, this,
            [this](const QModelIndex& index) { OnPick(Entry(rows->entries[index.row()])); });
}

void SearchList::Offer(const QList<Entry>& entries, bool checkable)
{
    rows->Reset(entries, checkable);
    walked = false;
    if (entries.isEmpty()) {
        hide();
        return;
    }
    // The font comes first, as the placing measures text with it.
    setFont(parentWidget()->font());
    PlaceAtBox();
    show();
}

void SearchList::Mark(const QStringList& keys)
{
    rows->marked = {keys.begin(), keys.end()};
    // The model sends no change signal for the marks, so the repaint is asked for here.
    viewport()->update();
}

void SearchList::Highlight(const QString& key)
{
    const auto found = std::ranges::find(rows->entries, key, &Entry::key);
    // A key that is not found gives the row after the last one, an invalid index, which clears the
    // highlight.
    setCurrentIndex(rows->index(int(found - rows->entries.begin())));
}

std::optional<SearchList::Entry> SearchList::Highlighted() const
{
    return currentIndex().isValid() ? std::optional(rows->entries[currentIndex().row()]) : std::nullopt;
}

void SearchList::Walk(int key)
{
    const int distance = key == Qt::Key_PageUp || key == Qt::Key_PageDown ? visibleRows : 1;
    const int step = key == Qt::Key_Up || key == Qt::Key_PageUp ? -distance : distance;
    // Without a highlight the row is -1, so Down leads to row 0 and Page Down to row 11. There
    // must be at least one row, or the clamp's bounds would cross.
    setCurrentIndex(rows->index(std::clamp(currentIndex().row() + step, 0, rows->rowCount() - 1)));
    walked = true;
}

void SearchList::PlaceAtBox()
{
    const QWidget* box = parentWidget();
    int textWidth = 0;
    for (const Entry& entry : rows->entries.mid(0, measuredRows))
        textWidth = std::max(textWidth, fontMetrics().horizontalAdvance(entry.Label()));
    const int rowHeight = sizeHintForRow(0) + 2 * spacing();
    // A text width of 200, a row height of 20 and a scroll bar of 16 make 256. The upper limit
    // does not apply to the box's own width, which the list at least matches.
    const int width = std::min(textWidth + 2 * rowHeight + verticalScrollBar()->sizeHint().width(), widest);

    QRect place(box->mapToGlobal(QPoint(0, box->height())),
                QSize(std::max(width, box->width()),
                      std::min(rows->rowCount(), visibleRows) * rowHeight + 2 * (frameWidth() + spacing())));
    const QRect desktop = box->screen()->availableGeometry();
    // If the list would run off the screen, its bottom goes to the pixel just above the box.
    if (place.bottom() > desktop.bottom())
        place.moveBottom(place.top() - box->height() - 1);
    place.moveRight(std::min(place.right(), desktop.right()));
    setGeometry(place);
}

bool SearchList::eventFilter(QObject* watched, QEvent* event)
{
    // The list is a window, so the box does not count as its ancestor, and presses on each are
    // tested separately. A widget counts as its own ancestor, so a move of the box itself is
    // caught too.
    if (const auto* widget = qobject_cast<QWidget*>(watched)) {
        const QWidget* box = parentWidget();
        const auto type = event->type();
        // A press that the list or the box leaves unhandled also reaches their parents, no longer spontaneous.
        const bool pressedElsewhere = type == QEvent::MouseButtonPress && event->spontaneous() && !isAncestorOf(widget)
                                      && !box->isAncestorOf(widget);
        const bool boxWent = (type == QEvent::Move || type == QEvent::Hide || type == QEvent::WindowDeactivate)
                             && widget->isAncestorOf(box);
        if (pressedElsewhere || boxWent)
            hide();
    }
    return false;
}

void SearchList::showEvent(QShowEvent* event)
{
    // Filtering every event of the application has a cost, so it lasts only while the list is
    // shown.
    qApp->installEventFilter(this);
    QListView::showEvent(event);
}

void SearchList::hideEvent(QHideEvent* event)
{
    qApp->removeEventFilter(this);
    QListView::hideEvent(event);
}
