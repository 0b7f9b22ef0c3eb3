/*
 * Turns captions such as "买|价格" into the titles of a header with several rows. LayOutTitles places
 * them on a raster of columns and rows, and ShareBand decides where neighbours merge.
 */
#include "platform/widgets/grid/bands.h"

namespace datagrid {
namespace {

constexpr QChar separator = u'|';

// The whole path down to the level is compared, so equal names under different upper bands stay
// apart. A column's own title is never a band.
bool ShareBand(const QString& a, const QString& b, int level)
{
    return a.count(separator) > level && b.count(separator) > level
           && a.section(separator, 0, level) == b.section(separator, 0, level);
}

} // namespace

int HeaderRows(const QStringList& captions)
{
    int rows = 1;
    for (const QString& caption : captions)
        rows = std::max(rows, int(caption.count(separator)) + 1);
    return rows;
}

// The `rows` must be at least HeaderRows of the same captions, or an own title gets no height.
// "买|价格", "买|数量", "日期" in 2 rows give 买 over columns 0 and 1, the two titles below it, and 日期 two
// rows high.
QList<Title> LayOutTitles(const QStringList& captions, int rows)
{
    QList<Title> titles;
    for (int column = 0; column < captions.size(); ++column) {
        const QStringList parts = captions[column].split(separator);
        const int bands = int(parts.size()) - 1;
        for (int level = 0; level < bands; ++level) {
            // The leftmost column of a band has already added its title.
            if (column > 0 && ShareBand(captions[column - 1], captions[column], level))
                continue;
            int end = column + 1;
            while (end < captions.size() && ShareBand(captions[column], captions[end], level))
                ++end;
            titles << Title{parts[level], QRect(column, level, end - column, 1)};
        }
        titles << Title{parts.last(), QRect(column, bands, 1, rows - bands)};
    }
    return titles;
}

QString OwnTitle(const QString& caption)
{
    return caption.section(separator, -1);
}

QString FlatCaption(const QString& caption)
{
    return QString(caption).replace(separator, u' ');
}

} // namespace datagrid
