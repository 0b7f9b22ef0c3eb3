#pragma once

// Draws a page, for the preview and for the printer alike. The painter's origin is the paper's top-left corner and
// its unit the layout unit.

#include "module/reportgrid/model/grid_model.h"
#include "module/reportgrid/print/pagination.h"

#include <QDateTime>
#include <QPainter>

namespace reportgrid {

struct PagePlace
{
    int index = 0;
    int count = 1;
    bool printing = false;
};

/// Draws the cells of the page with that index, and gives the bottom of what it drew.
using TDrawPageEvent = std::function<int(QPainter&, int pageIndex)>;

/// The header and the footer, on the first page the titles, the cells, and on the last page the tails.
void PaintPage(QPainter& painter, const TCommonPageInfo& page, PagePlace place, const TDrawPageEvent& drawCells);

/// The cells of one page with their lines and carry-over words. Gives their bottom.
int PaintPageCells(QPainter& painter, GridModel& grid, const PageDrawInfo& info);

/// Replaces "&P", "&C", "&D" and "&T"; before any other character the "&" is dropped.
QString ExpandPageMacros(const QString& text, int pageNumber, int pageCount, const QDateTime& now);

} // namespace reportgrid
