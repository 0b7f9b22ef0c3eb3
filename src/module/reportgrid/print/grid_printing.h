#pragma once

#include "module/reportgrid/model/grid_model.h"
#include "module/reportgrid/print/pagination.h"

class QPainter;
class QWidget;

namespace reportgrid {

class TfrmZTGridPreview;

/// The pages of a grid and the ways to them. Without a printer, each of these only says so.
class GridPrinting
{
public:
    /// Gives the grid its default page settings. The dialogs open over the widget's window.
    GridPrinting(GridModel& grid, QWidget* widget);

    /// Raises when the repeated rows or columns fill a page; so do the three below.
    void Paginate();

    /// All pages or the chosen range, as one job.
    void Print();
    void PrintPreview();
    void PageSetup();

    /// The system's dialog; false when it is cancelled.
    bool PrinterSetup();

    /// As last paginated.
    const TPageDrawInfoList& Pages() const { return pages; }

    /// Draws the cells of a page and gives their bottom.
    int DrawPage(QPainter& painter, int pageIndex);

private:
    QWidget* DialogOwner() const;
    void RefreshPreview();

    GridModel& grid;
    QWidget* widget;
    TPageDrawInfoList pages{1};
    TfrmZTGridPreview* preview = nullptr; ///< While it is open.
    int zoomIndex;
    int pageSetupTab = 0;
};

} // namespace reportgrid
