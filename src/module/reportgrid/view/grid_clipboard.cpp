/*
 * Puts blocks of cells on the system clipboard as encoded bytes and reads them back. Cutting is a
 * copy followed by a reset of the same cells; pasting decodes the bytes and hands the block to the
 * grid.
 */
#include "module/reportgrid/view/grid_clipboard.h"

#include "module/reportgrid/model/cell_ranges.h"
#include "module/reportgrid/model/cell_transfer.h"
#include "module/reportgrid/model/grid_messages.h"
#include "module/reportgrid/model/merges.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace reportgrid {
namespace {

QByteArray ClipboardBytes()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data ? data->data(clipboardFormat) : QByteArray();
}

} // namespace

void CopyToClipboard(const Sheet& sheet, const TGridRect& rect)
{
    auto data = std::make_unique<QMimeData>();
    data->setData(clipboardFormat, EncodeCellBlock(CopyCellsToBuffer(sheet, rect)));
    // The clipboard takes ownership of the data, hence the release.
    QGuiApplication::clipboard()->setMimeData(data.release());
}

void CutToClipboard(GridModel& grid, const TGridRect& rect)
{
    grid.BeforeReshape();
    if (HoldsReadOnly(grid.sheet, rect.Intersected(grid.sheet.DataCells()))) {
        ShowErrorBox("不能对含有只读单元格的区域进行剪切操作。");
        return;
    }
    // The copy must come before the reset, which works on the same cells.
    CopyToClipboard(grid.sheet, rect);
    ResetCells(grid, rect);
    grid.events.OnCutCells(rect);
}

bool CanPasteFromClipboard()
{
    // Only asks whether bytes are there. Decoding may still refuse them, and the paste then does
    // nothing.
    return !ClipboardBytes().isEmpty();
}

void PasteFromClipboard(GridModel& grid, TGridCoord corner)
{
    if (const std::optional<CellBlock> block = DecodeCellBlock(ClipboardBytes()))
        PasteBlock(grid, *block, corner);
}

} // namespace reportgrid
