/*
 * Saves a grid's layout as compact JSON, reads it back and applies it to the designed columns.
 * PlacesOf takes the places from the present columns, and Arranged matches them by field name
 * against a copy, so that the design may gain or lose columns after a layout was saved.
 */
#include "platform/widgets/grid/arrangement.h"

namespace datagrid {

QString Arrangement::ToText() const
{
    QJsonArray columns;
    // The flags are written as numbers because FromText reads them with toInt, which would turn a
    // JSON false into its default of 1.
    for (const Place& place : places)
        columns << QJsonArray{place.field, place.width, int(place.visible), int(place.printed)};
    const QJsonObject whole{{"columns", columns},
                            {"font", fontSize},
                            {"frozen", frozenColumns},
                            {"sort", sortField},
                            {"descending", sortOrder == Qt::DescendingOrder}};
    return QString::fromUtf8(QJsonDocument(whole).toJson(QJsonDocument::Compact));
}

std::optional<Arrangement> Arrangement::FromText(const QString& text)
{
    const QJsonObject whole = QJsonDocument::fromJson(text.toUtf8()).object();
    // Text that is no JSON yields an empty object and so ends here too.
    if (!whole["columns"].isArray())
        return std::nullopt;
    Arrangement arrangement{.fontSize = whole["font"].toInt(),
                            .frozenColumns = whole["frozen"].toInt(),
                            .sortField = whole["sort"].toString(),
                            .sortOrder = whole["descending"].toBool() ? Qt::DescendingOrder : Qt::AscendingOrder};
    for (const QJsonValue column : whole["columns"].toArray())
        arrangement.places << Place{column[0].toString(), column[1].toInt(), column[2].toInt(1) != 0,
                                    column[3].toInt(1) != 0};
    return arrangement;
}

QList<Arrangement::Place> PlacesOf(const Columns& columns)
{
    QList<Arrangement::Place> places;
    for (const GridColumn& column : columns)
        if (column.IsVisible() || !column.options.testFlag(column::NotSelectable))
            places << Arrangement::Place{column.field, column.width, column.IsVisible(),
                                         !column.options.testFlag(column::NotPrinted)};
    return places;
}

Columns Arranged(const Columns& columns, const Arrangement& arrangement, int fontSize)
{
    constexpr double widest = 4000;
    // A width of 100 taken at font size 12 becomes 150 at 18. Without a saved size the widths stay
    // as they are.
    const double scale = arrangement.fontSize > 0 ? double(fontSize) / arrangement.fontSize : 1;
    Columns changed = columns;
    QList<int> order;
    for (const Arrangement::Place& place : arrangement.places)
        for (int i = 0; i < changed.size(); ++i) {
            GridColumn& column = changed[i];
            // A column that already has a place is passed over, so two columns of the same field
            // take two places in turn.
            if (!column.IsNamed(place.field) || order.contains(i))
                continue;
            column.width = qRound(std::clamp(place.width * scale, 0.0, widest));
            column.options.setFlag(column::NotPrinted, !place.printed);
            if (!column.options.testFlag(column::NotSelectable))
                column.options.setFlag(column::Hidden, !place.visible);
            order << i;
            break;
        }
    // Going upwards, column i - 1 is already in the order when i is looked at. With columns A, B,
    // C and places for C and A, the order 2, 0 becomes 2, 0, 1. For column 0 indexOf gives -1,
    // which puts it in front.
    for (int i = 0; i < changed.size(); ++i)
        if (!order.contains(i))
            order.insert(order.indexOf(i - 1) + 1, i);

    Columns result;
    for (const int i : order)
        result << changed[i];
    return result;
}

} // namespace datagrid
