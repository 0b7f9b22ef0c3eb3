/*
 * Keeps a line edit, a drop-down list and a selection of entries in step. Typing filters the
 * loaded entries into the list; picking a row, or resolving the typed text on Enter or at
 * validation, leads to Select, which stores the selection and rewrites the text. Text that differs
 * from the selection's own text therefore means that the user has typed something not yet taken
 * over, and many branches rest on that comparison. The list takes no focus, so keys reach it
 * through the event filter on the edit.
 */
#include "platform/widgets/search_combo.h"

#include "platform/base/text.h"
#include "platform/host/guard.h"
#include "platform/host/prompts.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/search_list.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

namespace {

using Entry = TVxSearchCombox::Entry;

// Takes the full-width comma as well as the plain one, so either can part typed entries.
const QRegularExpression& Separators()
{
    static const QRegularExpression separators("[,，]");
    return separators;
}

QString CodeOf(const Entry& entry)
{
    return entry.code.isEmpty() ? entry.key : entry.code;
}

QStringList KeysOf(const QList<Entry>& entries)
{
    QStringList keys;
    for (const Entry& entry : entries)
        keys << entry.key;
    return keys;
}

// The first entry with a key wins, and the order is kept.
QList<Entry> Distinct(const QList<Entry>& entries)
{
    QSet<QString> seen;
    QList<Entry> distinct;
    for (const Entry& entry : entries) {
        if (!seen.contains(entry.key))
            distinct << entry;
        seen << entry.key;
    }
    return distinct;
}

/// The one entry that the text names in full. A mere part never chooses: a mistyped code must not become another's.
std::optional<Entry> Named(const QList<Entry>& entries, const QString& text)
{
    // The namings are tried from the most to the least specific, and one counts when exactly one
    // entry fits. If two entries share the name "Bolt", typing "Bolt" finds neither, but the full
    // label "7 Bolt" still finds its own.
    const std::function<QString(const Entry&)> namings[] = {&Entry::Label, CodeOf, &Entry::key, &Entry::name};
    for (const auto& naming : namings) {
        const auto matches = [&](const Entry& entry) { return naming(entry).compare(text, Qt::CaseInsensitive) == 0; };
        if (std::ranges::count_if(entries, matches) == 1)
            return *std::ranges::find_if(entries, matches);
    }
    return std::nullopt;
}

// An empty text is contained in everything, so it keeps all the entries. The code is searched as
// part of the label.
QList<Entry> Containing(QList<Entry> entries, const QString& text)
{
    entries.removeIf([&](const Entry& entry) {
        return !entry.Label().contains(text, Qt::CaseInsensitive) && !entry.key.contains(text, Qt::CaseInsensitive)
               && !entry.name.contains(text, Qt::CaseInsensitive);
    });
    return entries;
}

QIcon ArrowIcon(const QColor& color)
{
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPolygon(QPolygon({{10, 13}, {26, 13}, {18, 21}}));
    painter.end();
    return picture;
}

} // namespace

QString TVxSearchCombox::Entry::Label() const
{
    // Commas part the entries of a multiple choice.
    const QString known = CodeOf(*this);
    // Key "7" with name "Bolt" and no code gives "7 Bolt"; if the name is "7" too, it gives just
    // "7". A name "Nuts,small" is shown as "Nuts small", so that splitting the text at commas
    // cannot cut a label in two.
    return QString(name == known ? known : known + u' ' + name).replace(Separators(), " ").trimmed();
}

TVxSearchCombox::TVxSearchCombox()
    : edit(new QLineEdit(this)),
      arrow(edit->addAction(ArrowIcon(palette().color(QPalette::Text).lighter()), QLineEdit::TrailingPosition))
{
    setLayout(Row({edit}));
    layout()->setContentsMargins(0, 0, 0, 0);
    setSizePolicy(edit->sizePolicy());
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(edit);
    // The default limit of a line edit would cut off the joined labels of a large selection, and
    // the text would then no longer equal SelectionText.
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setMinimumWidth(fontMetrics().horizontalAdvance("000000000000"));
    edit->installEventFilter(this);

    Connect(arrow, &QAction::triggered, this, &TVxSearchCombox::ToggleList);
    // This signal comes from the user's typing and not from setText, so Select can rewrite the
    // text without opening the list. With several choices, the search is what stands after the
    // last comma.
    Connect(edit, &QLineEdit::textEdited, this, [this](const QString& text) {
        OpenList((multiSelect ? text.split(Separators()).last() : text).trimmed());
    });
}

void TVxSearchCombox::SetMultiSelect(bool several)
{
    // Selecting again cuts the selection to its first entry when several are no longer allowed.
    multiSelect = several;
    Select(selection);
}

void TVxSearchCombox::SetAllowEmpty(bool allowed)
{
    allowEmpty = allowed;
}

void TVxSearchCombox::SetReadOnly(bool readOnly)
{
    edit->setReadOnly(readOnly);
    arrow->setVisible(!readOnly);
    ShowReadOnly(edit, readOnly);
}

// The open list shows the old entries, so it is closed first. The selection is then looked up
// again by key, which also brings in changed names and drops typed text that was not taken over.
void TVxSearchCombox::Refresh()
{
    if (list)
        list->hide();
    entries.reset();
    // With nothing selected, SetID looks up no key and would load nothing, so the loading is asked
    // for here.
    Offered();
    SetID(GetID());
}

QList<Entry> TVxSearchCombox::Entries() const
{
    return Offered();
}

QString TVxSearchCombox::GetID() const
{
    return KeysOf(selection).join(u',');
}

void TVxSearchCombox::SetID(const QString& keys)
{
    QList<Entry> chosen;
    for (const QString& key : keys.split(u',', Qt::SkipEmptyParts))
        if (const auto found = std::ranges::find(Offered(), key.trimmed(), &Entry::key); found != Offered().end())
            chosen << *found;
    Select(chosen);
}

QList<Entry> TVxSearchCombox::Selected() const
{
    return selection;
}

QString TVxSearchCombox::SelectedName() const
{
    return selection.value(0).name;
}

// An empty result is remembered as well, so LoadEntries is not asked again until Refresh. The
// reference holds until then.
const QList<Entry>& TVxSearchCombox::Offered() const
{
    if (!entries)
        entries = Distinct(LoadEntries());
    return *entries;
}

// Every change of the selection goes through here. The text is rewritten even if the selection
// stays the same, which removes what was typed.
void TVxSearchCombox::Select(const QList<Entry>& chosen)
{
    const QStringList before = KeysOf(selection);
    selection = Distinct(chosen).mid(0, multiSelect ? -1 : 1);
    edit->setText(SelectionText());
    // The start of a long text stays in view; selected, it gives way to the next search.
    if (!multiSelect || !edit->hasFocus())
        edit->home(edit->hasFocus());
    // The line breaks make the tooltip rich text, so the labels are escaped. Labels hold no
    // commas, so each comma parts two entries.
    edit->setToolTip(selection.size() > 1 ? SelectionText().toHtmlEscaped().replace(u',', "<br>") : QString());
    if (list)
        list->Mark(KeysOf(selection));
    // Sent last, so that receivers find the selection, the text and the marks up to date. A new
    // order of the same keys counts as a change.
    if (KeysOf(selection) != before)
        emit Changed();
}

QString TVxSearchCombox::SelectionText() const
{
    QStringList labels;
    for (const Entry& entry : selection)
        labels << entry.Label();
    return labels.join(u',');
}

// With a single choice the whole text is one part, commas included. Blank parts are dropped: "a,
// ,b" gives "a" and "b".
QStringList TVxSearchCombox::TypedParts() const
{
    QStringList parts = multiSelect ? edit->text().split(Separators()) : QStringList(edit->text());
    for (QString& part : parts)
        part = part.trimmed();
    parts.removeAll(QString());
    return parts;
}

std::optional<QString> TVxSearchCombox::TakeTypedText()
{
    if (edit->text() == SelectionText())
        return std::nullopt;
    // All parts are resolved before anything is selected, so one unknown part leaves both the
    // selection and the text as they were. A cleared text has no parts and empties the selection.
    QList<Entry> chosen;
    for (const QString& part : TypedParts()) {
        const auto entry = Named(Offered(), part);
        if (!entry)
            return part;
        chosen << *entry;
    }
    Select(chosen);
    return std::nullopt;
}

bool TVxSearchCombox::CheckOwnLimits()
{
    if (list)
        list->hide();
    if (const auto unknown = TakeTypedText()) {
        AppMsgWarn(Text("{}[{}]不存在，请重新选择", LabelOf(this), *unknown));
        return false;
    }
    if (selection.isEmpty() && !allowEmpty) {
        AppMsgWarn(LabelOf(this).isEmpty() ? "请选择一项" : LabelOf(this) + "不能为空");
        return false;
    }
    return true;
}

bool TVxSearchCombox::TakesInput() const
{
    return !edit->isReadOnly();
}

void TVxSearchCombox::OpenList(const QString& search)
{
    const QList<Entry> found = Containing(Offered(), search);
    if (!list) {
        list = new SearchList(this);
        list->OnPick = [this](const Entry& entry) { Pick(entry); };
    }
    list->Offer(found, multiSelect);
    list->Mark(KeysOf(selection));
    // A search highlights the entry it names in full, or else the first one found, so that Enter
    // can take it. Without a search, a single choice highlights the current entry.
    if (!search.isEmpty())
        list->Highlight(Named(found, search).value_or(found.value(0)).key);
    else if (!multiSelect && !edit->text().isEmpty())
        list->Highlight(GetID());
}

void TVxSearchCombox::ToggleList()
{
    // The arrow lies inside the box, so pressing it does not count as a press elsewhere that
    // closes the list. It is still open here and has to be closed.
    if (list && list->isVisible()) {
        list->hide();
        return;
    }
    edit->setFocus(Qt::PopupFocusReason);
    OpenList({});
}

void TVxSearchCombox::Pick(const Entry& entry)
{
    if (!multiSelect) {
        list->hide();
        Select({entry});
        return;
    }

    // What was typed last is the search that led here, unless it is one of the entries already shown.
    QStringList parts = TypedParts();
    // After "1 A,2 B" the user types ",3": the text differs and its last part is not empty, so "3"
    // is dropped as the search and the other two parts are kept.
    const bool searching = edit->text() != SelectionText() && !edit->text().split(Separators()).last().isEmpty();
    if (searching && !parts.isEmpty())
        parts.removeLast();
    // While the text is untouched the selection itself is the starting point. Otherwise it is
    // rebuilt from the typed parts, and a part that names no entry is left out.
    QList<Entry> chosen = edit->text() == SelectionText() ? selection : QList<Entry>();
    if (chosen.isEmpty())
        for (const QString& part : parts)
            if (const auto named = Named(Offered(), part))
                chosen << *named;
    // Without a search, picking a chosen entry again takes it out. After a search it is added, and
    // Select drops the double, so searching for a chosen entry does not remove it.
    if (searching || chosen.removeIf([&](const Entry& other) { return other.key == entry.key; }) == 0)
        chosen << entry;
    Select(chosen);
}

// True swallows the key; false lets the edit have it too.
bool TVxSearchCombox::HandleKey(const QKeyEvent& key)
{
    if (list && list->isVisible())
        return HandleListKey(key);
    switch (key.key()) {
    case Qt::Key_Down:
    case Qt::Key_F4:
        OpenList({});
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // An unknown text is left standing without a message here; CheckOwnLimits reports it.
        TakeTypedText();
        return false;
    default:
        return false;
    }
}

bool TVxSearchCombox::HandleListKey(const QKeyEvent& key)
{
    const auto highlighted = list->Highlighted();
    const bool typed = edit->text() != SelectionText();
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        list->Walk(key.key());
        return true;
    case Qt::Key_Escape:
    case Qt::Key_F4:
        list->hide();
        return true;
    case Qt::Key_Space:
        // Space checks a row once the user has walked the list with the keys. Before that it
        // belongs to the search text.
        if (!multiSelect || !list->Walked() || !highlighted)
            return false;
        Pick(*highlighted);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        list->hide();
        // After entries were checked, Enter only closes the list.
        if (highlighted && (typed || !multiSelect || selection.isEmpty()))
            Pick(*highlighted);
        else
            TakeTypedText();
        return true;
    case Qt::Key_Tab:
        // Tab takes a row that the user walked to, not one that was merely highlighted by a
        // search. The key is passed on so that the focus still moves.
        if (highlighted && list->Walked() && (typed || !multiSelect))
            Pick(*highlighted);
        return false;
    default:
        return false;
    }
}

bool TVxSearchCombox::eventFilter(QObject*, QEvent* event)
{
    bool handled = false;
    if (event->type() == QEvent::KeyPress && TakesInput()) {
        Guarded([&] { handled = HandleKey(*static_cast<QKeyEvent*>(event)); });
    } else if (event->type() == QEvent::MouseButtonRelease && TakesInput() && !edit->hasSelectedText()
               && edit->hasFocus() && edit->text() == SelectionText()) {
        // A click opens the full list if it selected no text and nothing typed is pending. With a
        // single choice the text is selected, so that typing replaces it.
        if (!multiSelect)
            edit->selectAll();
        Guarded([&] { OpenList({}); });
    } else if (event->type() == QEvent::FocusOut && list) {
        list->hide();
    }
    return handled;
}
