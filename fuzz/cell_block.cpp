/*
 * Feeds arbitrary bytes to the cell block decoder. Whatever decodes must encode stably, let its
 * cells be displayed and formatted, and leave the sheet's merges sound after a paste.
 */
#include "module/reportgrid/model/cell_block.h"

#include "module/reportgrid/model/cell_formats.h"
#include "support/sample_sheet.h"
#include "support/target.h"

using namespace reportgrid;

QByteArrayList Seeds()
{
    const Sheet sheet = SampleSheet();
    QByteArrayList seeds = {EncodeCellBlock(CopyCellsToBuffer(sheet, sheet.DataCells()))};
    for (TGridCoord cell : CellsOf(sheet.DataCells()))
        seeds << EncodeCellBlock(CopyCellsToBuffer(sheet, TGridRect::Of(cell)));
    return seeds;
}

void Fuzz(QByteArrayView input)
{
    const std::optional<CellBlock> block = DecodeCellBlock(input);
    if (!block)
        return;

    // Bytes that are no characters are replaced on the first trip; after that nothing changes.
    const QByteArray written = EncodeCellBlock(*block);
    Require(EncodeCellBlock(DecodeCellBlock(written).value()) == written);

    for (const TCellInfo& cell : block->cells) {
        DisplayText(cell);
        FormatCellValue(cell.ForeText, cell);
    }

    // Built once and copied for each input, so that one paste cannot affect the next.
    static const Sheet sample = SampleSheet();
    Sheet sheet = sample;
    // An odd input size moves the first coordinate from 1 to 2, which varies the target while a
    // given input still repeats exactly.
    PasteBufferAt(sheet, *block, {1 + int(input.size() % 2), 1, 2, 3});
    Require(
        MergesAreSound(sheet.AllCells(), sheet.DataCells(), [&](TGridCoord cell) { return sheet[cell].MergeRect; }));
}
