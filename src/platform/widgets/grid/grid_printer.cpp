/*
 * Each call hands these settings to a new Printout. Without a grid, Preview() and Print() do
 * nothing, and Render() paints nothing and returns 0.
 */
#include "platform/widgets/grid/grid_printer.h"

#include "platform/widgets/grid/print_preview.h"
#include "platform/widgets/grid/printout.h"

void TPrintDBGridEh::Preview() const
{
    if (grid)
        datagrid::ShowPreview(datagrid::Printout(*this));
}

void TPrintDBGridEh::Print() const
{
    if (grid)
        datagrid::Printout(*this).Print();
}

int TPrintDBGridEh::Render(QPagedPaintDevice& device) const
{
    if (!grid)
        return 0;
    datagrid::Printout printout(*this);
    printout.Render(device);
    return printout.PageCount();
}
