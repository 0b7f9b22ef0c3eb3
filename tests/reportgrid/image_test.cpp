/*
 * Pins the binary layout of report images, cell records and cell blocks, and checks what readers
 * do with damaged bytes. The tests write a blank or a richly filled sheet, compare fixed slices
 * with known bytes, or overwrite four bytes at a known offset and read the result. Offsets build
 * on each other, from settings to page information to cells, and hold for the blank report only. A
 * last group covers frozen counts that do not suit the grid.
 */
#include "module/reportgrid/model/cell_block.h"
#include "module/reportgrid/model/cell_codec.h"
#include "module/reportgrid/model/grid_report.h"
#include "module/reportgrid/model/report_image.h"
#include "sheets.h"

namespace reportgrid {
namespace {

// Of the blank report.
constexpr int settingsAt = 16385;
// Page information starts 306 bytes after the separator byte at 16384.
constexpr int pageInfoAt = 16384 + 306;
// The page information takes 1103 bytes, so cells start at 17793.
constexpr int cellsAt = pageInfoAt + 1103;

// Works on its own copy, so one image can serve many cases. It overwrites four bytes in
// little-endian order and inserts nothing, so all later offsets stay valid. The offset is not
// checked; the caller must leave room for four bytes.
QByteArray Patched(QByteArray bytes, int at, qint32 value)
{
    qToLittleEndian(value, bytes.data() + at);
    return bytes;
}

int IntAt(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<qint32>(bytes.constData() + at);
}

// Sets values away from the defaults in the settings, lines, row information, page information, a
// merge and cell texts, so that a field lost on the way shows up as a difference. The merge covers
// columns 1 to 2 and rows 2 to 3, which the cell block test relies on.
Sheet BusySheet()
{
    Sheet sheet = SheetOf("ab./.../..c");
    sheet.settings = {.ZTReportType = rtRecordset,
                      .ZTSubTotalFlag = true,
                      .GridLineWidth = 2,
                      .TitleColor = 0x112233,
                      .Options = 479};
    sheet.cellDefaults.FontName = "黑体";
    sheet.Lines(Axis::Row).SetFixed(1);
    sheet.Lines(Axis::Col).SetSize(2, -1);
    sheet.Lines(Axis::Row).SetSize(1, 40);
    sheet.Lines(Axis::Col).SetTabStop(1, false);
    sheet.Lines(Axis::Row).SetSizable(3, false);
    sheet.SetRowInfo(2, {2, rfData, rfmTemplate, 3, 9});
    sheet.pageInfo.printConjunctions = true;
    sheet.pageInfo.common.tailPosition = TailPosition::AfterGrid;
    sheet.pageInfo.common.footer.texts[2] = {{12, fsBold, 0xFF, "楷体"}, "第 &P 页"};
    sheet.pageInfo.common.titles[12] = {7, {}, "制表"};
    MarkMerged(sheet, {1, 2, 2, 3});
    sheet[{3, 1}].BackText = "#MC名称";
    return sheet;
}

TEST(ReportImage, TheBlankReportHasItsKnownBytes)
{
    const QByteArray image = WriteReportImage(BlankReport());
    // This is 17793 bytes before the cells plus 25 cells of 106 bytes. It stops the test at once,
    // since the slices below count on these offsets.
    ASSERT_EQ(image.size(), 20'443);
    // The length is given because the signature ends in a zero byte, which would otherwise be
    // dropped.
    EXPECT_EQ(image.left(27), QByteArray("Marlox ZTGrid Version 1.0\x1A\0", 27));
    // The slice begins one byte early to take in the ff separator. The two 05000000 values are the
    // column and row counts, at 7 and 11 from settingsAt; the frozen counts are at 23 and 27.
    EXPECT_EQ(image.mid(settingsAt - 1, 119).toHex(), "ff"
                                                      "00"
                                                      "00"
                                                      "1e000000"
                                                      "00"
                                                      "05000000"
                                                      "05000000"
                                                      "50000000"
                                                      "16000000"
                                                      "00000000"
                                                      "00000000"
                                                      "01000000"
                                                      "0101010101010000"
                                                      "00000000"
                                                      "c0c0c000"
                                                      "0f000080"
                                                      "00000000"
                                                      "ffffff00"
                                                      "00000000"
                                                      "01"
                                                      "03"
                                                      "df01"
                                                      "0000010001"
                                                      "01000000"
                                                      "00"
                                                      "01000101"
                                                      "ff000000"
                                                      "04000000"
                                                      "02000000"
                                                      "ffffff00"
                                                      "09000000"
                                                      "00000000"
                                                      "00"
                                                      "04000000"
                                                      "cbcecce5");
    EXPECT_EQ(image.mid(pageInfoAt, 13).toHex(), "01010001010000000100"
                                                 "0a2020");
    EXPECT_EQ(image.mid(pageInfoAt + 288, 89).toHex(), "00"
                                                       "01000000"
                                                       "01"
                                                       "00000000"
                                                       "0f270000"
                                                       "00000000"
                                                       "ea020000"
                                                       "35040000"
                                                       "48000000"
                                                       "50000000"
                                                       "3c000000"
                                                       "48000000"
                                                       "64000000"
                                                       "0000000000000000000000000000000000000000"
                                                       "14000000"
                                                       "14000000"
                                                       "0000"
                                                       "0000000000000000"
                                                       "01010101"
                                                       "00");
}

TEST(ReportImage, ACellRecordHasItsKnownBytes)
{
    // Distinct values in the fields make a swapped pair visible: the merge rectangle must appear
    // as 1, 2, 3, 4, and the colour 0x010203 as 03 02 01 00.
    TCellInfo cell{.DataStyle = dsDate,
                   .AlignMode = taRight,
                   .MergeRect = {1, 2, 3, 4},
                   .DrawBottom = true,
                   .ThousandSep = true,
                   .PenStyle = psDot,
                   .Reserved = 7,
                   .Color = 0x010203,
                   .FontStyle = fsItalic,
                   .FontName = "",
                   .SplitNumbers = 3};
    // With no text in it, the record has 101 bytes.
    EXPECT_EQ(EncodeCell(cell).size(), 101);
    // Two characters but three bytes in the stored encoding, 61 and d6d0. The text's own length is
    // therefore 3, and the record length, which counts its own four bytes, becomes 101 + 3 = 104,
    // or 0x68.
    cell.BackText = "a中";
    EXPECT_EQ(EncodeCell(cell).toHex(), "68000000"
                                        "0205"
                                        "01000000020000000300000004000000"
                                        "000101"
                                        "00000100"
                                        "01000001"
                                        "000000"
                                        "ff000000"
                                        "04000000"
                                        "02000000"
                                        "01000000"
                                        "02000000"
                                        "07000000"
                                        "03020100"
                                        "09000000"
                                        "00000000"
                                        "02000000"
                                        "00000000"
                                        "00000000"
                                        "0300000061d6d0"
                                        "00000000"
                                        "00000000"
                                        "08"
                                        "03000000");
}

TEST(ReportImage, ComesBackAsItWasWritten)
{
    // Bytes after the end of the image are ignored.
    EXPECT_TRUE(ReadReportImage(WriteReportImage(BusySheet()) + "more") == BusySheet());
}

TEST(ReportImage, RefusesWhatIsDamaged)
{
    const QByteArray image = WriteReportImage(BlankReport());
    // Cell 6 of a grid five wide is row 1, column 1, the first one outside the headings.
    constexpr int dataCellAt = cellsAt + 6 * 106;
    // Some patches start before their target because four bytes are written at a time. The
    // separator patch covers 16381 to 16384 and clears the ff in the last one. The alignment patch
    // at 2 puts 9 into byte 5 and zeros into the three before it. Offset 14 is the third number of
    // the merge rectangle: 5 lies outside columns 0 to 4, while 2 lies inside but no other cell
    // agrees with it.
    const std::pair<const char*, QByteArray> damaged[] = {
        {"separator", Patched(image, 16381, 0)},
        {"too many columns", Patched(image, settingsAt + 7, 257)},
        {"more rows than bytes", Patched(image, settingsAt + 11, 2'000'000'000)},
        {"negative text length", Patched(image, settingsAt + 110, -1)},
        {"scale", Patched(image, pageInfoAt + 288 + 42, 0)},
        {"record length", Patched(image, dataCellAt, 2'000'000'000)},
        {"alignment", Patched(image, dataCellAt + 2, 0x09000000)},
        {"merge beyond the grid", Patched(image, dataCellAt + 14, 5)},
        {"merge that its neighbour knows nothing of", Patched(image, dataCellAt + 14, 2)},
        {"early end", image.chopped(1)},
    };
    for (const auto& fault : damaged)
        EXPECT_THAT([&] { ReadReportImage(fault.second); }, Raises("无法打开文件，该文件可能已经损坏。"))
            << fault.first;
    // Dropping the first byte spoils the signature, which has a message of its own, as has a
    // broken page header.
    EXPECT_THAT([&] { ReadReportImage(image.mid(1)); }, Raises("该文件不是一个合法的报表文件。"));
    EXPECT_THAT([&] { ReadReportImage(Patched(image, pageInfoAt + 632, 0)); },
                Raises("错误的页面信息, 该文件头可能已经损坏。"));
}

class FrozenCounts : public ModelTest
{
protected:
    GridReport report{grid};
};

TEST_F(FrozenCounts, OneTheGridCannotTakeIsPassedOverAndTheImageStillLoads)
{
    // The image is of 5 x 5 cells; the grid it is read into has 10 x 10 and some of them frozen.
    const QByteArray image = WriteReportImage(BlankReport());
    // Each axis is judged alone. With five lines the largest count taken is 3; a larger one in the
    // image is passed over and the grid's earlier count stays, cut to 3 if need be. For {4,0} over
    // {7,6}, the 4 is refused and 7 becomes 3, while the 0 is taken, giving {3,0}.
    const std::tuple<TGridCoord, TGridCoord, TGridCoord> cases[] = {
        // in the image, frozen before, frozen after
        {{4, 4}, {0, 0}, {0, 0}}, {{1, 3}, {0, 0}, {1, 3}}, {{9, 4}, {2, 1}, {2, 1}},
        {{4, 0}, {7, 6}, {3, 0}}, {{2, 2}, {2, 2}, {2, 2}},
    };
    for (const auto& [written, before, after] : cases) {
        grid.Load(Sheet(10, 10));
        grid.SetFixed(Axis::Col, before.X);
        grid.SetFixed(Axis::Row, before.Y);
        report.LoadReportFromStream(Patched(Patched(image, settingsAt + 23, written.X), settingsAt + 27, written.Y));
        EXPECT_EQ((TGridCoord{sheet.Lines(Axis::Col).Fixed(), sheet.Lines(Axis::Row).Fixed()}), after)
            << written.X << "," << written.Y;
        EXPECT_EQ(sheet.RowCount(), 5);
        // The selection moves to the first cell that is not frozen: for {1,3} that is column 2,
        // row 4.
        EXPECT_EQ(grid.Selection(), (TGridRect{after.X + 1, after.Y + 1, after.X + 1, after.Y + 1}));
    }

    grid.Load(Sheet(10, 10));
    // A negative count is an error, unlike one that is too large, and the grid keeps its ten rows.
    EXPECT_THAT([&] { report.LoadReportFromStream(Patched(image, settingsAt + 27, -1)); }, Raises(SIndexOutOfRange));
    EXPECT_EQ(sheet.RowCount(), 10);
}

TEST(CellBlocks, TravelWithTheirPlaceAndAreCheckedOnArrival)
{
    // The range is cut to the sheet, whose last column and row are 3.
    const QByteArray bytes = EncodeCellBlock(CopyCellsToBuffer(BusySheet(), {1, 2, 9, 9}));
    // The header holds left, top, width and height: columns 1 to 3 are three wide, rows 2 to 3 two
    // high.
    EXPECT_THAT((QList{IntAt(bytes, 0), IntAt(bytes, 4), IntAt(bytes, 8), IntAt(bytes, 12)}), ElementsAre(1, 2, 3, 2));
    EXPECT_TRUE(DecodeCellBlock(bytes + "padding").value().cells == CopyCellsToBuffer(BusySheet(), {1, 2, 3, 3}).cells);

    // Sizes are checked against the data, so a negative width or a huge height is refused, as is a
    // top so large that adding the height would overflow. The last case skips the 16-byte header
    // and sets the fourth number of the first cell's merge rectangle to 9, beyond the block.
    for (const QByteArray& bad :
         {QByteArray(), bytes.chopped(1), Patched(bytes, 8, -3), Patched(bytes, 12, 200'000'000),
          Patched(bytes, 4, 2'147'483'647), Patched(bytes, 16 + 18, 9)})
        EXPECT_FALSE(DecodeCellBlock(bad));
}

} // namespace
} // namespace reportgrid
