/*
 * Takes the grid's and printer's present look, either to store it under a name or to go back to
 * the design. The printer is held by reference and leads to the grid, so changes made here act on
 * the view's own objects. KeepAsDefault should run before anything alters the layout, since the
 * state at its first call is the design.
 */
#include "module/frame/query/view_layouts.h"

#include "module/frame/conditions/font_text.h"
#include "module/frame/templates/input_caption.h"
#include "platform/host/database.h"
#include "platform/widgets/control.h"
#include "platform/widgets/grid/data_grid.h"

namespace {

GridLook LookOf(const TDBGridEh& grid)
{
    return {.fixedColumns = grid.FrozenColumns(),
            .highlight = grid.Highlight(),
            .highlightColour = ToBgr(grid.EvenRowColor()),
            .showTotal = grid.FooterVisible()};
}

TPrevewConfig SettingsOf(const TPrintDBGridEh& printer)
{
    // Landscape is stored as "1" and any other orientation as "2"; the flags are "1" for yes and
    // "0" for no.
    return {.orientation = printer.orientation == QPageLayout::Landscape ? "1" : "2",
            .titleAllPage = printer.titleOnAllPages ? "1" : "0",
            .adjustSize = printer.fitToPageWidth ? "1" : "0",
            .printCenter = printer.centered ? "1" : "0",
            .title = printer.title,
            .titleFont = FontToText({printer.titleFont}, u','),
            .leftSubtitle = printer.subtitle.left,
            .centerSubtitle = printer.subtitle.center,
            .rightSubtitle = printer.subtitle.right};
}

} // namespace

void ViewLayouts::KeepAsDefault()
{
    // The printer is copied here, so later changes to its settings leave the design as it was.
    if (!design)
        design = {printer.grid->GetColumns(), LookOf(*printer.grid), printer};
}

void ViewLayouts::ResetLayout()
{
    // Ensures that there is a design to read below. If none was kept before, the present layout
    // becomes it.
    KeepAsDefault();
    TDBGridEh& grid = *printer.grid;
    grid.SetColumns(design->columns);
    // The design has no sort order of its own, so any sorting is simply taken off.
    if (TVxDataSet* dataSet = grid.DataSet())
        dataSet->SortBy({});
    grid.SetFrozenColumns(design->look.fixedColumns);
    grid.SetHighlight(design->look.highlight);
    // LookOf stored the colour as BGR, so it is turned back here.
    grid.SetEvenRowColor(FromBgr(design->look.highlightColour));
    grid.SetFooterVisible(design->look.showTotal);
    // Assigns through the reference, which overwrites all settings of the view's printer.
    printer = design->printer;
    Saved.Select(-1);
}

int ViewLayouts::SaveLayout()
{
    std::optional<SavedTemplate> layout = AskTemplateName(printer.grid, Saved);
    if (!layout)
        return 0;
    layout->look = LookOf(*printer.grid);
    // Hidden columns are stored as well, marked as not visible, and the items follow the grid's
    // column order.
    for (const GridColumn& shown : printer.grid->GetColumns()) {
        layout->items << TemplateItem{.caption = shown.caption,
                                      .field = shown.field,
                                      .width = shown.width,
                                      .visible = !shown.options.testFlag(column::Hidden),
                                      .print = !shown.options.testFlag(column::NotPrinted)};
    }
    const int id = Saved.Save(*layout);
    ExecuteSQL(BuildPrintSettingsUpdate(Saved.Scope(), templatekind::Layout, SettingsOf(printer)));
    // Loaded after both statements have run, so that the list in memory includes the new layout.
    Saved.Load();
    return id;
}
