#include "module/reportgrid/model/cell_block.h"

#include "module/reportgrid/model/cell_codec.h"
#include "module/reportgrid/model/merges.h"

namespace reportgrid {
namespace {

/// Beyond any grid, and low enough that a sum of a few rows cannot overflow.
constexpr int farthestRow = 1 << 28;

CellBlock ReadCellBlock(ImageReader& reader)
{
    TGridCoord corner;
    TGridCoord size;
    reader.Bounded(corner.X, 1, maxColCount - 1);
    reader.Bounded(corner.Y, 1, farthestRow);
    reader.Bounded(size.X, 1, maxColCount - corner.X);
    reader.Bounded(size.Y, 1, farthestRow);
    const qint64 count = qint64(size.X) * size.Y;
    ImageReader::Require(count <= reader.Remaining() / bareCellRecordSize);

    CellBlock block{.source = {corner.X, corner.Y, corner.X + size.X - 1, corner.Y + size.Y - 1}};
    block.cells.reserve(count);
    while (std::ssize(block.cells) < count)
        block.cells.push_back(DecodeCell(reader));
    ImageReader::Require(
        MergesAreSound(block.source, block.source, [&](TGridCoord cell) { return block[cell].MergeRect; }));
    return block;
}

} // namespace

const TCellInfo& CellBlock::operator[](TGridCoord cell) const
{
    return cells[size_t(cell.X - source.Left) * source.Size().Y + (cell.Y - source.Top)];
}

CellBlock CopyCellsToBuffer(const Sheet& sheet, const TGridRect& rect)
{
    CellBlock buffer{.source = rect.Intersected(sheet.DataCells())};
    // Cells shifted down a long report all pass through here; growing the buffer as it filled took most of the time.
    if (!buffer.source.IsEmpty())
        buffer.cells.reserve(size_t(buffer.source.Size().X) * buffer.source.Size().Y);
    for (TGridCoord cell : CellsOf(buffer.source)) {
        TCellInfo& copy = buffer.cells.emplace_back(sheet[cell]);
        copy.MergeRect = copy.MergeRect.Intersected(buffer.source);
    }
    return buffer;
}

void PasteBufferAt(Sheet& sheet, const CellBlock& buffer, const TGridRect& rect)
{
    const TGridRect room = rect.Intersected(sheet.DataCells());
    const TGridCoord offset{room.Left - buffer.source.Left, room.Top - buffer.source.Top};
    const TGridRect target = buffer.source.Shifted(offset).Intersected(room);
    for (const TGridRect& block : BlocksCutBy(sheet, target))
        MarkUnmerged(sheet, block);
    for (TGridCoord cell : CellsOf(target)) {
        TCellInfo& copy = sheet[cell] = buffer[{cell.X - offset.X, cell.Y - offset.Y}];
        copy.MergeRect = copy.MergeRect.Shifted(offset).Intersected(target);
    }
}

QByteArray EncodeCellBlock(const CellBlock& block)
{
    ImageWriter writer;
    const TGridCoord size = block.source.Size();
    Fields(writer, block.source.Left, block.source.Top, size.X, size.Y);
    for (const TCellInfo& cell : block.cells)
        writer.Put(EncodeCell(cell));
    return writer.Bytes();
}

std::optional<CellBlock> DecodeCellBlock(QByteArrayView bytes)
{
    try {
        ImageReader reader(bytes);
        return ReadCellBlock(reader);
    } catch (const EInvalidGridOperation&) {
        return std::nullopt;
    }
}

} // namespace reportgrid
