/*
 * Fills report templates from a three-record query and compares the grid that results with
 * expected pictures, messages and stored data. The fixture describes a template sheet, writes it
 * into the report's stream and activates the report, which loads the template and expands it in
 * the shared grid. The tests then read that grid, or follow a template through the designer string
 * and the form data. Tagged text, which carries title and tail values, is parsed on its own at the
 * end.
 */
#include "module/reportgrid/model/form_data.h"
#include "module/reportgrid/model/grid_report.h"
#include "module/reportgrid/model/report_image.h"
#include "module/reportgrid/model/tagged_text.h"
#include "platform/data/query.h"
#include "sheets.h"

namespace reportgrid {
namespace {

class Filling : public ModelTest
{
protected:
    Filling()
    {
        form.settings.ZTSubTotalFlag = true;
        // Filling needs this pair: a data template row with the subtotal template row directly
        // below it.
        form.SetRowInfo(2, {.RowFlag = rfData, .RowFlagMark = rfmTemplate});
        form.SetRowInfo(3, {.RowFlag = rfSubTotal, .RowFlagMark = rfmTemplate});
        form.Lines(Axis::Row).SetSize(2, 30);
        form.Lines(Axis::Row).SetSize(3, 40);
        form[{1, 1}].BackText = "#MCtitle";
        form[{1, 2}].BackText = "#ZTNAME";
        form[{2, 2}].BackText = "#ZTAMOUNT";
        form[{2, 3}].BackText = "#FLSUM(AMOUNT)";
        form[{1, 3}].BackText = "#ST(NAME)";
        form[{1, 4}].BackText = "#MCtail";
        deals.Open(
            "select 'x' name, 1 amount from dual union all select 'x', 2 from dual union all select 'y', 10 from dual");
        report.SetZTDataSet(&deals);
    }

    // Deactivates first, so a test can change the form and call this again. The stream is a
    // snapshot, so later changes to the form reach the grid only through another call.
    // ZTInnerFormat must be on, or activation goes to the named file instead.
    void Activate()
    {
        report.SetZTActive(false);
        sheet.settings.ZTInnerFormat = true;
        report.ZTRPTFileStream = WriteReportImage(form);
        report.SetZTActive(true);
    }

    Sheet form = SheetOf("H../.../S../T..");
    // Declared before the report, which holds its address, so it is destroyed after it.
    TVXQuery deals;
    GridReport report{grid};
};

TEST_F(Filling, GroupsGetTheirSubTotalsAndDeactivatingRestoresTheTemplate)
{
    report.ZTExtInitData = "<title>h</title>";
    Activate();
    // Group x closes with 1 + 2 = 3 and group y with 10. T stays as it was because no tail value
    // is supplied.
    EXPECT_EQ(PictureOf(sheet), "h../x1./x2./S3./y10./S10./T..");
    EXPECT_EQ(sheet.GetBackText(2, 4), "#FLSUM(AMOUNT)");
    QStringList kinds;
    // An output row takes the flag and height of its template row (30 for records, 40 for
    // subtotals), but its mark is 0.
    for (int row = 2; row <= 6; ++row)
        kinds << Join(":", int(sheet.GetRowInfo(row).RowFlag), int(sheet.GetRowInfo(row).RowFlagMark),
                      sheet.Lines(Axis::Row).Size(row));
    EXPECT_THAT(kinds, ElementsAre("1:0:30", "1:0:30", "2:0:40", "1:0:30", "2:0:40"));

    report.SetZTActive(false);
    EXPECT_TRUE(sheet == form);
}

TEST_F(Filling, TheKindOfReportAndTheHandlersDecideWhatIsFilled)
{
    // Accepting a subtotal only when there is no record leaves one, after the last record: 1 + 2 +
    // 10 = 13.
    grid.events.OnCheckSubTotalRow = [](int, const Record& record, bool& valid) { valid = !record; };
    Activate();
    EXPECT_EQ(PictureOf(sheet), "H../x1./x2./y10./S13./T..");

    grid.events.OnCheckSubTotalRow = nullptr;
    form.settings.ZTSubTotalFlag = false;
    Activate();
    EXPECT_EQ(PictureOf(sheet), "H../x1./x2./y10./S../T..");

    form.settings.ZTReportType = rtSingle;
    // A single report shows the current record only; positions count from 0, so 2 is y.
    deals.MoveTo(2);
    // The flag is the prefix put before each tag: "#MCt" and "ail" give #MCtail. Row 4 limits the
    // search, so "itle" does not reach #MCtitle in row 1 and H stays.
    grid.events.OnLoadExtendedData = [](QString& data, int& row, QString& flag) {
        data = "<itle>h</itle><ail>t</ail>", row = 4, flag = "#MCt";
    };
    Activate();
    EXPECT_EQ(PictureOf(sheet), "H../y10./S../t..");

    deals.Close();
    form.settings.ZTReportType = rtRecordset;
    Activate();
    EXPECT_EQ(PictureOf(sheet), "H../.../S../t..");
}

TEST_F(Filling, AFaultyTemplateRaisesAndRepaintingGoesOn)
{
    const Sheet sound = form;
    // Only the form is restored between entries. The last entry installs a handler that stays, so
    // it must remain last.
    const std::pair<std::function<void()>, const char*> faults[] = {
        {[&] { form.SetRowInfo(2, {}); }, "[103]: 加载数据集数据异常：没找到记录集对应的格式行！"},
        {[&] { form.SetRowInfo(3, {}); }, "没找到小计栏对应的格式行！"},
        {[&] { form.SetRowInfo(1, form.GetRowInfo(3)); }, "小计栏对应的格式行应该位于记录集格式行的下一行！"},
        {[&] {
             form[{2, 3}].BackText = "#FLSUM(PRICE)";
         },
         "没有找到对应的需要小计的字段：PRICE！"},
        {[&] {
             form[{3, 3}].BackText = "#ST(AMOUNT)";
         },
         "[103]: 加载数据集数据异常：网格索引超出范围"},
        {[&] { grid.events.OnLoadExtendedData = [](QString& data, int& row, QString&) { data = "<a>", row = 99; }; },
         "[102]: 加载附加数据异常："},
    };
    for (const auto& [spoil, message] : faults) {
        form = sound;
        spoil();
        EXPECT_THAT([&] { Activate(); }, Raises(message));
        EXPECT_TRUE(report.ZTActive() && grid.AutoUpdate());
    }
}

TEST_F(Filling, ATemplateThatCannotBeLoadedIsReportedAndLeavesTheGridAsItWas)
{
    grid.Load(SheetOf("ab"));
    report.SetZTReportFileName(desk.Path("missing.grd"));
    report.SetZTActive(true);
    report.ZTRPTFileStream = WriteReportImage(form).chopped(50);
    report.SetZTActive(true);
    sheet.settings.ZTInnerFormat = false;
    report.SetZTActive(true);
    // A direct load raises and adds no message, so the list below still has three entries.
    EXPECT_THAT([&] { report.LoadReportFromFile(desk.Path("missing.grd")); }, Raises("无法打开文件"));

    EXPECT_THAT(desk.Messages(), ElementsAre("报表格式文件数据为空！", "无法打开文件，该文件可能已经损坏。",
                                             Contains("missing.grd不存在！")));
    EXPECT_EQ(desk.prompts.shown[0].caption, "出错");
    EXPECT_EQ(PictureOf(sheet), "ab");
    EXPECT_TRUE(!report.ZTActive() && grid.AutoUpdate());

    report.SetZTReportFileName("");
    EXPECT_TRUE(sheet.GetCellInfo(4, 4).ReadOnly);
    report.SetZTActive(true);
    EXPECT_EQ(desk.LastMessage(), "请首先设置报表格式文件(ZTReportFileName)属性！");
}

TEST_F(Filling, TheTemplateGoesToADesignerAndComesBack)
{
    const QString path = desk.Path("report.grd");
    report.SetZTReportFileName(path);
    report.ZTRPTFileStream = WriteReportImage(form);
    EXPECT_EQ(report.ZTDesigner(), "VxZTGrid Designer v1.02|" + path + "|NAME|AMOUNT");

    report.SetZTDesigner(path);
    EXPECT_TRUE(sheet == form);
    // The form has rows 1 to 4, so bookmark 5 is passed over and row 3 stays selected.
    report.SetZTBookMark(3);
    report.SetZTBookMark(5);
    EXPECT_EQ(grid.Selection(), (TGridRect{1, 3, 1, 3}));
}

TEST_F(Filling, FormDataHoldsOnlyWhatDiffers)
{
    // In "7,,1" the empty field reads as 0 and the missing ones take their defaults, -1 and 0.
    ReadFormData(grid, report,
                 {.ColWidths = {30, 107}, .ZTRowInfos = {"3,2,4,5,0", "7,,1"}, .ZTRPTFileStream = "image"});
    EXPECT_TRUE(sheet.GetRowInfo(0) == (TRowInfo{3, rfSubTotal, rfmTemplate, 5, 0}));

    const GridFormData stored = WriteFormData(grid, report, {.ZTRPTFileStream = "image"});
    // Once one width differs, all five are written; 80 is the default.
    EXPECT_THAT(stored.ColWidths, ElementsAre(30, 107, 80, 80, 80));
    EXPECT_THAT(stored.ZTRowInfos.first(3), ElementsAre("3,2,4,5,0", "7,0,1,-1,0", "-1,0,0,-1,0"));
    EXPECT_TRUE(stored.RowHeights.isEmpty() && stored.ZTRPTFileStream.isEmpty());
    EXPECT_THROW(ReadFormData(grid, report, {.ZTRowInfos = {"x"}}), Error);
}

TEST(TaggedText, ALaterValueWinsAndMalformedTextEnds)
{
    // The later value replaces the earlier one in place, and tags nested in b stay plain text.
    EXPECT_TRUE(TZTPackage(u"<a>1</a> <b><c>2</c></b><a>3</a>").Items()
                == (QList<TZTPackageItem>{{"a", "3"}, {"b", "<c>2</c>"}}));
    EXPECT_EQ(TZTPackage(u"<a>1</b>").FindValue("a"), "1</b>");
    EXPECT_FALSE(TZTPackage(u"no tags").FindValue("a"));
}

} // namespace
} // namespace reportgrid
