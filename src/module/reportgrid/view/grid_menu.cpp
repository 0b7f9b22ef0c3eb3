/*
 * Builds the right-click menu of a grid and opens it at a screen point. Two constant tables pair
 * the insert and delete captions with the model function and axis they call; the other commands
 * are added one by one. What may be chosen is settled when the menu opens, from the selection, the
 * goEditing option and the clipboard. The cells a command works on are read later, when it is
 * chosen.
 */
#include "module/reportgrid/view/grid_menu.h"

#include "module/reportgrid/model/cell_ranges.h"
#include "module/reportgrid/model/insertion.h"
#include "module/reportgrid/model/merges.h"
#include "module/reportgrid/view/grid_clipboard.h"
#include "module/reportgrid/view/zt_grid.h"
#include "platform/host/guard.h"

#include <QMenu>

namespace reportgrid {
namespace {

struct StructureItem
{
    const char* caption;
    void (*edit)(GridModel&, Axis, const TGridRect&);
    Axis axis;
};

constexpr StructureItem insertItems[] = {
    {"横向插入单元格", InsertCells, Axis::Col},
    {"纵向插入单元格", InsertCells, Axis::Row},
    {"插入整行", InsertLines, Axis::Row},
    {"插入整列", InsertLines, Axis::Col},
};

constexpr StructureItem deleteItems[] = {
    {"横向删除单元格", DeleteCells, Axis::Col},
    {"纵向删除单元格", DeleteCells, Axis::Row},
    {"删除整行", DeleteLines, Axis::Row},
    {"删除整列", DeleteLines, Axis::Col},
};

} // namespace

void PopUpGridMenu(TCustomZTGrid& grid, QPoint onScreen)
{
    GridModel& model = grid.Model();
    // A selection that cuts through a merged block disables copying as well as the edits, paste
    // included.
    const bool wholeBlocks = !CutsMerge(model.sheet, model.Selection());
    const bool editable = wholeBlocks && model.sheet.settings.Has(goEditing);

    const auto add = [&](QMenu* menu, const char* caption, bool enabled, std::function<void(TGridRect)> onSelection) {
        QAction* item = menu->addAction(caption);
        item->setEnabled(enabled);
        // onSelection is copied into the slot because popup() returns while the menu is still
        // open, after the locals here are gone.
        Connect(item, &QAction::triggered, &grid, [&model, onSelection] { onSelection(model.Selection()); });
    };
    const auto addSubmenu = [&](QMenu* menu, const char* caption, std::span<const StructureItem> items) {
        QMenu* submenu = menu->addMenu(caption);
        submenu->setEnabled(editable);
        for (const StructureItem& item : items)
            add(submenu, item.caption, true, [&model, item](TGridRect cells) { item.edit(model, item.axis, cells); });
    };

    // A closed menu stays a child of the grid, so the one from the last opening is removed here;
    // on the first opening this deletes null, which does nothing.
    delete grid.findChild<QMenu*>("pmGrid", Qt::FindDirectChildrenOnly);
    auto* menu = new QMenu(&grid);
    menu->setObjectName("pmGrid");
    add(menu, "剪切(&T)", editable, [&](TGridRect cells) { CutToClipboard(model, cells); });
    add(menu, "复制(&C)", wholeBlocks, [&](TGridRect cells) { CopyToClipboard(model.sheet, cells); });
    add(menu, "粘贴(&P)", editable && CanPasteFromClipboard(),
        [&](TGridRect) { PasteFromClipboard(model, model.Current()); });
    menu->addSeparator();
    addSubmenu(menu, "插入(&I)...", insertItems);
    addSubmenu(menu, "删除(&D)...", deleteItems);
    add(menu, "清除单元格内容(&N)", editable, [&](TGridRect cells) { ClearCells(model, cells); });
    menu->addSeparator();
    add(menu, "设置单元格格式(&F)...", editable, [&](TGridRect) { grid.ShowCellPropDialog(); });
    menu->popup(onScreen);
}

} // namespace reportgrid
