/*
 * Remembers the design arrangement of each registered grid, puts the saved one over it, and stores
 * what the user picks in the column chooser. AddGrid fills the list of entries and hooks up the
 * grid's signals, which later keep the active grid and its design places current. A click on the
 * button edits the active grid. Loading and saving go by the section and key in the same entry, so
 * that one finds what the other wrote.
 */
#include "platform/widgets/grid/layout_button.h"

#include "platform/host/guard.h"
#include "platform/host/settings.h"
#include "platform/widgets/grid/column_chooser.h"
#include "platform/widgets/grid/data_grid.h"

TLayoutBtn::TLayoutBtn(const QString& caption)
{
    setText(caption);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    Connect(this, &QToolButton::clicked, this, &TLayoutBtn::EditActiveLayout);
}

void TLayoutBtn::AddGrid(TDBGridEh* grid, const QString& key1, const QString& key2)
{
    const QString key = "Layout." + (key2.isEmpty() ? grid->objectName() : key2);
    // Adding a grid again just changes its keys. A second pair of connections would run each
    // handler twice per signal.
    if (Entry* known = EntryOf(grid)) {
        known->section = key1;
        known->key = key;
        return;
    }
    // Comes before GetArrangement, so that the design is recorded with the hidden fields already
    // dealt with.
    HideFields(grid);
    entries << Entry{grid, key1, key, grid->GetArrangement()};
    Connect(grid, &TDBGridEh::Entered, this, [this, grid] { SetActiveGrid(grid); });
    Connect(grid, &TDBGridEh::ColumnsMade, this, [this, grid] { AdoptNewColumns(grid); });
    if (!active)
        active = grid;
}

void TLayoutBtn::ClearGrids()
{
    for (const Entry& entry : std::exchange(entries, {}))
        if (entry.grid)
            entry.grid->disconnect(this);
    active = nullptr;
}

TDBGridEh* TLayoutBtn::ActiveGrid() const
{
    return active;
}

void TLayoutBtn::SetActiveGrid(TDBGridEh* grid)
{
    active = grid;
}

void TLayoutBtn::SetHiddenFields(const QStringList& fields)
{
    hiddenFields = fields;
    for (const Entry& entry : entries)
        if (entry.grid)
            HideFields(entry.grid);
}

void TLayoutBtn::LoadDefaultLayouts()
{
    for (const Entry& entry : entries)
        LoadLayout(entry);
}

QSize TLayoutBtn::sizeHint() const
{
    QStyleOptionButton option;
    option.initFrom(this);
    option.text = text();
    return style()->sizeFromContents(QStyle::CT_PushButton, &option, fontMetrics().size(Qt::TextShowMnemonic, text()),
                                     this);
}

TLayoutBtn::Entry* TLayoutBtn::EntryOf(const TDBGridEh* grid)
{
    const auto found = std::ranges::find_if(entries, [grid](const Entry& entry) { return entry.grid.data() == grid; });
    // The entry of a destroyed grid holds a null pointer, which a null argument would otherwise
    // match.
    return grid && found != entries.end() ? &*found : nullptr;
}

void TLayoutBtn::AdoptNewColumns(TDBGridEh* grid)
{
    HideFields(grid);
    Entry* entry = EntryOf(grid);
    // Only the places are replaced; the rest of the design stays as AddGrid recorded it.
    entry->designed.places = grid->GetArrangement().places;
    LoadLayout(*entry);
}

void TLayoutBtn::HideFields(TDBGridEh* grid) const
{
    for (const QString& field : hiddenFields)
        grid->OfferColumn(field, false);
}

void TLayoutBtn::EditActiveLayout()
{
    if (!active)
        return;
    const Entry* known = EntryOf(active);
    if (!known) {
        active->SelectFields();
        return;
    }
    // A copy, because a pointer into the list would dangle if the entries changed while the
    // chooser is open.
    const Entry entry = *known;
    if (datagrid::ChooseColumns(*entry.grid, entry.designed))
        vxSetOpConfig(entry.section, entry.key, entry.grid->GetArrangement().ToText());
}

void TLayoutBtn::LoadLayout(const Entry& entry)
{
    const auto saved = datagrid::Arrangement::FromText(vxGetOpConfig(entry.section, entry.key));
    if (saved && entry.grid)
        entry.grid->Arrange(*saved);
}
