#pragma once

#include "module/reportgrid/model/sheet.h"

#include <optional>
#include <vector>

namespace reportgrid {

/// A rectangle of cells lifted from a grid: the copy buffer of drags and fills, and what the clipboard carries.
struct CellBlock
{
    TGridRect source;
    std::vector<TCellInfo> cells; ///< Column by column.

    /// By its place in the source.
    const TCellInfo& operator[](TGridCoord cell) const;
};

/// The data cells of the rectangle. Of a merged block that it cuts, the copy has the part inside.
CellBlock CopyCellsToBuffer(const Sheet& sheet, const TGridRect& rect);

/// Writes the buffer from the rectangle's top-left cell on, as far as both reach. A merged block that lies only
/// partly under it falls apart.
void PasteBufferAt(Sheet& sheet, const CellBlock& buffer, const TGridRect& rect);

QByteArray EncodeCellBlock(const CellBlock& block);

/// Nothing for bytes that are not a sound block. Whatever follows the last cell is ignored.
std::optional<CellBlock> DecodeCellBlock(QByteArrayView bytes);

} // namespace reportgrid
