#pragma once

#include "platform/widgets/grid/column.h"

#include <optional>

namespace datagrid {

/// What an operator can change about a grid, and so what is saved for him.
struct Arrangement
{
    struct Place
    {
        QString field;
        int width = 0;
        bool visible = true;
        bool printed = true;
    };

    QList<Place> places;
    int fontSize = 0; ///< in pixels, at which the widths were taken
    int frozenColumns = 0;
    QString sortField;
    Qt::SortOrder sortOrder = Qt::AscendingOrder;

    QString ToText() const;

    /// Nothing for a text that ToText did not write.
    static std::optional<Arrangement> FromText(const QString& text);
};

/// Columns that are hidden for good have none: once they are offered again they come as designed.
QList<Arrangement::Place> PlacesOf(const Columns& columns);

/// The columns in their places, at this font size. One without a place stays behind its present neighbour.
Columns Arranged(const Columns& columns, const Arrangement& arrangement, int fontSize);

} // namespace datagrid
