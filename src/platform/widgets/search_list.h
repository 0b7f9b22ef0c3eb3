#pragma once

#include "platform/widgets/search_combo.h"

#include <QListView>

/// The list that drops from a selector. It takes neither the focus nor the mouse, so typing, also through an input
/// method, goes on in the box, and a click elsewhere both closes it and reaches what was clicked.
class SearchList : public QListView
{
public:
    using Entry = TVxSearchCombox::Entry;

    explicit SearchList(QWidget* box);

    /// Opens below the box with these entries; closes when there are none.
    void Offer(const QList<Entry>& entries, bool checkable);

    /// The keys whose entries are checked.
    void Mark(const QStringList& keys);

    void Highlight(const QString& key);
    std::optional<Entry> Highlighted() const;

    /// Moves the highlight as this arrow or page key asks.
    void Walk(int key);

    /// Whether the user moved the highlight since the entries were offered.
    bool Walked() const { return walked; }

    std::function<void(const Entry&)> OnPick;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    class Model;

    void PlaceAtBox();

    Model* rows;
    bool walked = false;
};
