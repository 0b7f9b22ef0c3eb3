/*
 * Turns a Sheet into a binary image and back. The settings, row infos and page information each
 * have one layout template, which runs with an ImageReader to fill the fields and with an
 * ImageWriter to put them out, so both directions share one order and one set of ranges; line
 * sizes and flags share a table in the same way. ReadSettings must come before the other sections,
 * since it gives the sheet the lines and cells that they fill.
 */
#include "module/reportgrid/model/report_image.h"

#include "module/reportgrid/model/cell_codec.h"
#include "module/reportgrid/model/merges.h"

#include <limits>

namespace reportgrid {
namespace {

constexpr QByteArrayView signature = "Marlox ZTGrid Version 1.0\x1A";
constexpr int headerBlockSize = 0x4000;
constexpr int reservedBlockSize = 256;
constexpr int largestInt = std::numeric_limits<int>::max();
constexpr auto damagedPageInfo = "错误的页面信息, 该文件头可能已经损坏。";

/// What the settings section says of the axes.
struct Dimensions
{
    TGridCoord count;
    TGridCoord defaultSize;
    TGridCoord fixed;
};

// The calls stand in stored order, so moving one changes the format for reading and writing alike.
// The parameters are auto& because the reader fills them, while the writer passes settings that
// are const.
void SettingsLayout(auto& stream, auto& settings, auto& dimensions)
{
    stream.UpTo(settings.ZTReportType, rtRecordset);
    Fields(stream, settings.ZTInnerFormat, settings.ZTIndexColWidth, settings.ZTSubTotalFlag);
    stream.Bounded(dimensions.count.X, 2, maxColCount);
    // The row count has no tighter limit here; ReadSettings weighs it against the length of the
    // image, and SetCount raises an error above its own row limit.
    stream.Bounded(dimensions.count.Y, 2, largestInt);
    for (Axis axis : bothAxes)
        stream.Bounded(dimensions.defaultSize[axis], -maxLength, maxLength);
    // A frozen count is applied as the grid's own setter takes it, so an image may hold one the grid passes over.
    for (Axis axis : bothAxes)
        stream.Field(dimensions.fixed[axis]);
    stream.Bounded(settings.GridLineWidth, 0, maxLength);
    Fields(stream, settings.GridCanCopyMove, settings.GridCanFill, settings.ShowPopup, settings.ShowColTitle,
           settings.ShowRowTitle, settings.DefaultDrawing, settings.AlwaysDrawFocus, settings.ClientSizeable);
    Fields(stream, settings.FixedLineColor, settings.ClientLineColor, settings.TitleColor, settings.HighLightColor,
           settings.HighLightTextColor, settings.FocusedTitleColor);
    stream.UpTo(settings.BorderStyle, bsSingle);
    stream.UpTo(settings.ScrollBars, ssBoth);
    // With goThumbTracking as the highest bit, twice its value less one admits each combination of
    // it and the bits below: a top bit of 8 would give 15.
    stream.UpTo(settings.Options, 2 * goThumbTracking - 1);
}

// The cells in the image do not depend on these, as DecodeCell works from the reader alone. They
// matter to InitCell, when lines are added or cells reset later.
void CellDefaultsLayout(auto& stream, auto& defaults)
{
    stream.UpTo(defaults.DataStyle, dsExpression);
    stream.UpTo(defaults.AlignMode, taBottomRight);
    Fields(stream, defaults.ShowForeText, defaults.ReadOnly, defaults.AutoWordBreak);
    stream.Bounded(defaults.LineWidth, 0, maxLength);
    stream.UpTo(defaults.PenStyle, psInsideFrame);
    Fields(stream, defaults.AllowNegative, defaults.TrailingZero, defaults.ZeroNull, defaults.ThousandSep);
    stream.Bounded(defaults.MaxLength, 0, largestInt);
    stream.Bounded(defaults.IntLength, 0, maxDigits);
    stream.Bounded(defaults.DecLength, 0, maxDigits);
    stream.Field(defaults.Color);
    stream.Bounded(defaults.FontSize, 0, maxFontSize);
    stream.Field(defaults.FontColor);
    stream.UpTo(defaults.FontStyle, allFontStyles);
    stream.Field(defaults.FontName);
}

void RowInfoLayout(auto& stream, auto& info)
{
    stream.Field(info.RowNo);
    stream.UpTo(info.RowFlag, rfTotal);
    stream.UpTo(info.RowFlagMark, rfmTemplate);
    stream.Filler(2);
    Fields(stream, info.RelateRowNo, info.Reserved);
}

void PrintOptionsLayout(auto& stream, auto& info)
{
    Fields(stream, info.monoPrint, info.centerHorizontally, info.centerVertically, info.splitAcrossFirst,
           info.printGridLines, info.printColTitles, info.printRowNumbers, info.repeatFixedCols, info.repeatFixedRows,
           info.printConjunctions);
    // The default words fill the limit exactly: four spaces and three characters of two bytes each
    // make 10 bytes in code page 936.
    stream.ShortText(info.topConjunction, conjunctionBytes);
    stream.ShortText(info.bottomConjunction, conjunctionBytes);
    stream.Filler(reservedBlockSize);
}

void CommonPageLayout(auto& stream, auto& page)
{
    // The fold runs from left to right, so the arguments of each call below are in stored order
    // too.
    const auto lengths = [&](auto&... values) { (stream.Bounded(values, 0, maxLength), ...); };
    stream.UpTo(page.orientation, Orientation::Landscape);
    lengths(page.startPageNo);
    stream.Field(page.printAll);
    lengths(page.fromPage, page.toPage);
    stream.Field(page.paperSize);
    lengths(page.pageWidth, page.pageHeight, page.leftMargin, page.topMargin, page.rightMargin, page.bottomMargin);
    stream.Bounded(page.scale, minScale, maxScale);
    lengths(page.titleHeight, page.spaceAboveTitles, page.tailHeight);
    lengths(page.header.size, page.footer.size, page.header.gap, page.footer.gap);
    stream.UpTo(page.header.lineStyle, psInsideFrame);
    stream.UpTo(page.footer.lineStyle, psInsideFrame);
    lengths(page.header.lineWidth, page.footer.lineWidth);
    Fields(stream, page.header.doubleLine, page.footer.doubleLine, page.header.showInPreview,
           page.footer.showInPreview);
    stream.UpTo(page.tailPosition, TailPosition::AfterGrid);
    // One byte short of the reserved block: 255 here and the one-byte tail position before it make
    // 256.
    stream.Filler(reservedBlockSize - 1);
}

void PageTextLayout(auto& stream, auto& text)
{
    stream.Bounded(text.font.size, 0, maxFontSize);
    stream.UpTo(text.font.style, allFontStyles);
    Fields(stream, text.font.color, text.font.name, text.content);
}

// A separator stands before each text and one more after the last: three header texts, three
// footer texts and 13 titles make 19 texts and 20 separators.
void PageInfoLayout(auto& stream, auto& info)
{
    PrintOptionsLayout(stream, info);
    CommonPageLayout(stream, info.common);
    for (auto* strip : {&info.common.header, &info.common.footer}) {
        for (auto& text : strip->texts) {
            stream.Separator(damagedPageInfo);
            PageTextLayout(stream, text);
        }
    }
    for (auto& title : info.common.titles) {
        stream.Separator(damagedPageInfo);
        stream.Bounded(title.distance, 0, maxLength);
        PageTextLayout(stream, title);
    }
    stream.Separator(damagedPageInfo);
}

/// An integer for each column or row. Of a flag only the low byte counts.
struct AxisSection
{
    Axis axis;
    int (*get)(const GridAxis::Entry&);
    void (*set)(GridAxis&, int index, int value);
};

constexpr AxisSection Sizes(Axis axis)
{
    return {axis, [](const GridAxis::Entry& entry) { return entry.size; },
            [](GridAxis& lines, int index, int size) {
                // The value was read as a plain integer, so its range is tested here before the
                // axis takes it. Negative sizes down to -maxLength pass.
                ImageReader::Require(-maxLength <= size && size <= maxLength);
                lines.SetSize(index, size);
            }};
}

// The members are template arguments, so the lambdas capture nothing and convert to the plain
// function pointers of AxisSection.
template <auto flag, auto setFlag>
constexpr AxisSection Flags(Axis axis)
{
    // The mask makes a stored 256 count as 0 and 257 as 1.
    return {axis, [](const GridAxis::Entry& entry) { return int(entry.*flag); },
            [](GridAxis& lines, int index, int value) { (lines.*setFlag)(index, value & 0xFF); }};
}

// The order of the entries is the stored order for both ReadAxes and WriteAxes. Tab stops are kept
// for columns only.
constexpr AxisSection axisSections[] = {
    Sizes(Axis::Col),
    Flags<&GridAxis::Entry::tabStop, &GridAxis::SetTabStop>(Axis::Col),
    Flags<&GridAxis::Entry::sizable, &GridAxis::SetSizable>(Axis::Col),
    Sizes(Axis::Row),
    Flags<&GridAxis::Entry::sizable, &GridAxis::SetSizable>(Axis::Row),
};

// Reads the counts, holds them against what is left of the image and only then sizes the sheet.
// Their product is formed in 64 bits, since the row count alone may be as large as an int allows.
Sheet ReadSettings(ImageReader& reader, TGridCoord frozen)
{
    Sheet sheet(2, 2);
    Dimensions dimensions;
    SettingsLayout(reader, sheet.settings, dimensions);
    CellDefaultsLayout(reader, sheet.cellDefaults);
    // No cell is made unless the image is long enough to hold them all.
    ImageReader::Require(qint64(dimensions.count.X) * dimensions.count.Y <= reader.Remaining() / bareCellRecordSize);
    for (Axis axis : bothAxes) {
        GridAxis& lines = sheet.Lines(axis);
        lines.SetDefaultSize(dimensions.defaultSize[axis]);
        sheet.SetCount(axis, dimensions.count[axis]);
        // The count is set first and lowers what the grid had frozen where it must.
        lines.SetFixed(std::min(frozen[axis], lines.Count() - 2));
        // The image's own count comes second, so it wins where SetFixed takes it. Otherwise the
        // earlier one stands: 4 frozen in the grid and 5 lines in the image give min(4, 3) = 3.
        lines.SetFixed(dimensions.fixed[axis]);
    }
    return sheet;
}

void ReadAxes(ImageReader& reader, Sheet& sheet)
{
    for (const AxisSection& section : axisSections) {
        reader.Separator();
        GridAxis& lines = sheet.Lines(section.axis);
        for (int index = 0, value = 0; index < lines.Count(); ++index) {
            reader.Field(value);
            section.set(lines, index, value);
        }
    }
    reader.Separator();
    // The row infos form one section: a single separator, then a record for each row from row 0
    // on.
    for (int row = 0; row < sheet.RowCount(); ++row) {
        TRowInfo info;
        RowInfoLayout(reader, info);
        sheet.SetRowInfo(row, info);
    }
}

void WriteSettings(ImageWriter& writer, const Sheet& sheet)
{
    Dimensions dimensions;
    // The counts, default sizes and frozen counts belong to the axes, so they are gathered here
    // into the form that SettingsLayout shares with the reader.
    for (Axis axis : bothAxes) {
        dimensions.count[axis] = sheet.Lines(axis).Count();
        dimensions.defaultSize[axis] = sheet.Lines(axis).DefaultSize();
        dimensions.fixed[axis] = sheet.Lines(axis).Fixed();
    }
    SettingsLayout(writer, sheet.settings, dimensions);
    CellDefaultsLayout(writer, sheet.cellDefaults);
}

void WriteAxes(ImageWriter& writer, const Sheet& sheet)
{
    for (const AxisSection& section : axisSections) {
        writer.Separator();
        const GridAxis& lines = sheet.Lines(section.axis);
        for (int index = 0; index < lines.Count(); ++index)
            writer.Field(section.get(lines.At(index)));
    }
    writer.Separator();
    for (int row = 0; row < sheet.RowCount(); ++row) {
        const TRowInfo info = sheet.GetRowInfo(row);
        RowInfoLayout(writer, info);
    }
}

} // namespace

Sheet ReadReportImage(QByteArrayView image, TGridCoord frozen)
{
    if (!image.startsWith(signature))
        throw EInvalidGridOperation("该文件不是一个合法的报表文件。");
    ImageReader reader(image);
    // This skips the signature as well, since it lies within the header block.
    reader.Filler(headerBlockSize);
    reader.Separator();
    Sheet sheet = ReadSettings(reader, frozen);
    ReadAxes(reader, sheet);
    reader.Separator();
    PageInfoLayout(reader, sheet.pageInfo);
    for (TGridCoord cell : CellsOf(sheet.AllCells())) {
        sheet[cell] = DecodeCell(reader);
        reader.Separator();
    }
    // Blocks can be judged only when all cells are in, because a cell's block names others that
    // may be decoded after it. Passing DataCells as the limit refuses blocks that reach into the
    // titles.
    ImageReader::Require(
        MergesAreSound(sheet.AllCells(), sheet.DataCells(), [&](TGridCoord cell) { return sheet[cell].MergeRect; }));
    return sheet;
}

QByteArray WriteReportImage(const Sheet& sheet)
{
    ImageWriter writer;
    writer.Put(signature);
    // The signature counts towards the block: its 26 bytes leave 16384 - 26 = 16358 to fill, so
    // the reader's skip ends at the same place.
    writer.Filler(headerBlockSize - signature.size());
    writer.Separator();
    WriteSettings(writer, sheet);
    WriteAxes(writer, sheet);
    writer.Separator();
    PageInfoLayout(writer, sheet.pageInfo);
    // Reading hands out the records by turn, so this must walk the cells in the same order as
    // ReadReportImage.
    for (TGridCoord cell : CellsOf(sheet.AllCells())) {
        writer.Put(EncodeCell(sheet[cell]));
        writer.Separator();
    }
    return writer.Bytes();
}

Sheet BlankReport()
{
    Sheet sheet;
    sheet.settings.ZTInnerFormat = false;
    sheet.settings.Options = defaultOptions | goRowSizing | goColSizing | goEditing;
    sheet.Lines(Axis::Col).SetSize(0, sheet.settings.ZTIndexColWidth);
    // The last row is passed over and keeps its default row info: of 10 rows, 0 to 8 would be
    // numbered.
    for (int row = 0; row < sheet.RowCount() - 1; ++row)
        sheet.SetRowInfo(row, {.RowNo = row, .RelateRowNo = 0});
    // Set on the cells and not in cellDefaults, so lines inserted later follow the defaults
    // instead.
    for (TGridCoord cell : CellsOf(sheet.DataCells()))
        sheet[cell].ReadOnly = true;
    // Members not named here take the defaults of TCommonPageInfo. The margins leave 746 - 72 - 60
    // = 614 by 1077 - 80 - 72 = 925. The strips have size 0, but their gaps still take 20 each, so
    // ContentRect is 614 by 885.
    sheet.pageInfo.common = {.pageWidth = 746,
                             .pageHeight = 1077,
                             .leftMargin = 72,
                             .topMargin = 80,
                             .rightMargin = 60,
                             .bottomMargin = 72,
                             .header = {.gap = 20},
                             .footer = {.gap = 20}};
    return sheet;
}

} // namespace reportgrid
