#pragma once

#include <QRect>
#include <QStringList>

namespace datagrid {

/// A column's own title, or a band over several columns.
struct Title
{
    QString text;
    QRect area; ///< in columns and header rows
};

int HeaderRows(const QStringList& captions);

/// Splits neighbouring columns' captions at "|". A column's own title reaches down to the last of the `rows`.
QList<Title> LayOutTitles(const QStringList& captions, int rows);

/// The caption without its bands.
QString OwnTitle(const QString& caption);

/// The caption with its bands, for the places that have one line only.
QString FlatCaption(const QString& caption);

} // namespace datagrid
