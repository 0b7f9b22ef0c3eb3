/*
 * Replaces the macros of a report template with data, either in place or by growing a row for each
 * record. The in-place way walks the cells and writes the fore text wherever the back text names
 * the field or item. RecordSetFill instead inserts rows above the template rows, copies the
 * template into them, fills them, and deletes the template rows at the end. Subtotals are
 * calculated from the rows already filled, so a group must be complete before its subtotal row is
 * made. Failures leave as EInvalidGridOperation with the step named in the text.
 */
#include "module/reportgrid/model/filling.h"

#include "module/reportgrid/formula/formula.h"
#include "module/reportgrid/model/cell_block.h"
#include "module/reportgrid/model/insertion.h"
#include "module/reportgrid/model/tagged_text.h"
#include "platform/base/text.h"
#include "platform/data/data_set.h"

namespace reportgrid {
namespace {

constexpr QStringView fieldMacro = u"#ZT";
constexpr QStringView breakMacro = u"#ST";
constexpr QStringView totalMacro = u"#FL";

/// Row 0 stands for all rows.
TGridRect RowCells(const Sheet& sheet, int row)
{
    return row == 0 ? sheet.DataCells() : sheet.DataCells().With(Axis::Row, {row, row});
}

/// What stands between the bracket at that position and the last character.
QString Bracketed(const QString& macro, int bracket)
{
    // In "#ST(Dept)" the bracket is at 3 and the size is 9, so 4 characters from 4 on give "Dept".
    // The lower limit of 0 matters for a macro that is cut short, as QString::mid takes a negative
    // count to mean all the rest.
    return macro.mid(bracket + 1, std::max<qsizetype>(0, macro.size() - bracket - 2));
}

void FillPageField(Sheet& sheet, const QString& field, const QString& value, int row)
{
    if (field.isEmpty())
        return;
    try {
        for (TGridCoord cell : CellsOf(RowCells(sheet, row))) {
            TCellInfo& info = sheet[cell];
            // The whole rest must equal the field name; a field whose name merely begins another's
            // doesn't match.
            if (info.BackText.startsWith(fieldMacro) && QStringView(info.BackText).sliced(fieldMacro.size()) == field)
                info.ForeText = value;
        }
    } catch (const std::exception& error) {
        throw EInvalidGridOperation(
            Text("[101]: 填充页面数据字段异常[{}:{}={}]：{}", row, field, value, ErrorText(error)));
    }
}

void FillRecord(Sheet& sheet, const QList<FieldDef>& fields, const Record& record, int row)
{
    for (const FieldDef& field : fields)
        FillPageField(sheet, field.name, record.String(field.name), row);
}

// The first matching row from the top is taken. Rows already filled carry rfmNone and don't match.
int FindTemplateRow(const Sheet& sheet, TRowFlag kind, const char* whenMissing)
{
    for (int row = 0; row < sheet.RowCount(); ++row) {
        if (const TRowInfo info = sheet.GetRowInfo(row); info.RowFlag == kind && info.RowFlagMark == rfmTemplate)
            return row;
    }
    throw EInvalidGridOperation(whenMissing);
}

/// Each new row is inserted just above the template rows, which travel down ahead of it.
class RecordSetFill
{
public:
    explicit RecordSetFill(GridModel& grid);
    void Run(const TVxDataSet& dataSet);

private:
    int InsertRow();
    bool BreaksGroup(const Record& record);
    void CopyTemplate(int from, int row, TRowFlag kind);
    void MakeSubTotal(int row);
    QString GroupTotal(const QString& macro, Span group) const;
    void SetHeights(int dataHeight, int subTotalHeight);

    int SubTotalTemplate() const { return dataTemplate + 1; }

    // Members are initialised in this order, and the later ones depend on it: the flag and
    // firstRow read the sheet, and the two after them start from firstRow.
    GridModel& grid;
    Sheet& sheet;
    const bool withSubTotals;
    // Where the template stood at the start, and so where the first filled row ends up.
    const int firstRow;
    // Moves down by one with each inserted row, so the filled rows are those from firstRow to just
    // above it.
    int dataTemplate;
    // The first data row of the group that is still open.
    int groupStart;
    /// One for each field of the data set, yet taken by the column of the "#ST" cell: such a cell beyond the fields
    /// makes the template unusable.
    QStringList breakValues;
};

RecordSetFill::RecordSetFill(GridModel& grid)
    : grid(grid), sheet(grid.sheet), withSubTotals(sheet.settings.ZTSubTotalFlag),
      firstRow(FindTemplateRow(sheet, rfData, "没找到记录集对应的格式行！")), dataTemplate(firstRow),
      groupStart(firstRow)
{
    // SubTotalTemplate counts on the two template rows being neighbours, and they stay so because
    // rows are only inserted above both.
    if (withSubTotals && FindTemplateRow(sheet, rfSubTotal, "没找到小计栏对应的格式行！") != SubTotalTemplate())
        throw EInvalidGridOperation("小计栏对应的格式行应该位于记录集格式行的下一行！");
}

void RecordSetFill::Run(const TVxDataSet& dataSet)
{
    const int dataHeight = sheet.Lines(Axis::Row).Size(dataTemplate);
    const int subTotalHeight = sheet.Lines(Axis::Row).Size(SubTotalTemplate());
    const QList<FieldDef> fields = dataSet.Fields();
    breakValues = QStringList(fields.size());

    for (const Record& record : dataSet.Snapshot()) {
        // The row is inserted before it is known what it will hold. On a break it becomes the
        // subtotal of the group before, and the record gets another. With the template at row 5
        // and a break at the third record, data goes to rows 5 and 6, the subtotal to 7 and the
        // third record to 8.
        int row = InsertRow();
        bool breaks = withSubTotals && BreaksGroup(record);
        grid.events.OnCheckSubTotalRow(row, record, breaks);
        if (breaks) {
            MakeSubTotal(row);
            row = InsertRow();
        }
        CopyTemplate(dataTemplate, row, rfData);
        FillRecord(sheet, fields, record, row);
    }

    bool closesGroup = withSubTotals;
    // No record follows the last group, so it is closed here. The handler gets the last filled row
    // and an empty record.
    grid.events.OnCheckSubTotalRow(dataTemplate - 1, Record(), closesGroup);
    if (closesGroup)
        MakeSubTotal(InsertRow());

    DeleteRows(grid, dataTemplate, 1);
    // The same index again: the subtotal template has moved up into the place of the deleted row.
    if (withSubTotals)
        DeleteRows(grid, dataTemplate, 1);
    SetHeights(dataHeight, withSubTotals ? subTotalHeight : dataHeight);
}

int RecordSetFill::InsertRow()
{
    // The new row takes the template's old index, which is returned, while the template is now one
    // further down.
    InsertRows(grid, dataTemplate, 1);
    return dataTemplate++;
}

// Every "#ST" cell is visited even after a break is found, because each must remember its new
// value for the next record. An empty earlier value doesn't break, so the first record opens a
// group without a subtotal.
bool RecordSetFill::BreaksGroup(const Record& record)
{
    bool breaks = false;
    for (TGridCoord cell : CellsOf(RowCells(sheet, SubTotalTemplate()))) {
        const QString& macro = sheet[cell].BackText;
        if (!macro.startsWith(breakMacro))
            continue;
        const QString value = record.String(Bracketed(macro, 3));
        if (cell.X > breakValues.size())
            throw EInvalidGridOperation(SIndexOutOfRange);
        const QString earlier = std::exchange(breakValues[cell.X - 1], value);
        breaks |= !earlier.isEmpty() && earlier != value;
    }
    return breaks;
}

void RecordSetFill::CopyTemplate(int from, int row, TRowFlag kind)
{
    PasteBufferAt(sheet, CopyCellsToBuffer(sheet, RowCells(sheet, from)), RowCells(sheet, row));
    TRowInfo info = sheet.GetRowInfo(from);
    info.RowFlag = kind;
    // Without this the copy would itself count as a template row.
    info.RowFlagMark = rfmNone;
    sheet.SetRowInfo(row, info);
}

void RecordSetFill::MakeSubTotal(int row)
{
    CopyTemplate(SubTotalTemplate(), row, rfSubTotal);
    for (TGridCoord cell : CellsOf(RowCells(sheet, row))) {
        // The group ends just above the subtotal row, whose own cells must stay out of the total.
        if (TCellInfo& info = sheet[cell]; info.BackText.startsWith(totalMacro))
            info.ForeText = GroupTotal(info.BackText, {groupStart, row - 1});
    }
    groupStart = row + 1;
}

// Finds the field's column in the data template row and totals it over the group. "#FLSUM(Qty)"
// with "#ZTQty" in column 3 and a group of rows 5 to 6 gives "=SUM(C5:C6)".
QString RecordSetFill::GroupTotal(const QString& macro, Span group) const
{
    // The bracket is at 6 because the macro's three characters are followed by a function name of
    // exactly three.
    const QString field = Bracketed(macro, 6);
    for (TGridCoord cell : CellsOf(RowCells(sheet, dataTemplate))) {
        if (sheet[cell].BackText.mid(fieldMacro.size()) != field)
            continue;
        const QString column = ColumnLetters(cell.X - 1);
        return CalcFormula(sheet, Text("={}({}{}:{}{})", macro.mid(3, 3), column, group.first, column, group.last));
    }
    throw EInvalidGridOperation(Text("没有找到对应的需要小计的字段：{}！", field));
}

// Runs after the template rows are deleted, when dataTemplate is the index just past the last
// filled row.
void RecordSetFill::SetHeights(int dataHeight, int subTotalHeight)
{
    for (int row = firstRow; row < dataTemplate; ++row)
        sheet.Lines(Axis::Row).SetSize(row, sheet.GetRowInfo(row).RowFlag == rfSubTotal ? subTotalHeight : dataHeight);
}

} // namespace

void LoadExtendedData(Sheet& sheet, const QString& taggedText, int row, const QString& flag)
{
    if (taggedText.isEmpty())
        return;
    try {
        const TZTPackage package(taggedText);
        for (TGridCoord cell : CellsOf(RowCells(sheet, row))) {
            TCellInfo& info = sheet[cell];
            // A back text that is only the flag names no item and is passed over. An item missing
            // from the package leaves the fore text as it was.
            if (info.BackText.size() > flag.size() && info.BackText.startsWith(flag))
                info.ForeText = package.FindValue(info.BackText.sliced(flag.size())).value_or(info.ForeText);
        }
    } catch (const std::exception& error) {
        throw EInvalidGridOperation("[102]: 加载附加数据异常：" + ErrorText(error));
    }
}

void LoadDataSetData(GridModel& grid, const TVxDataSet& dataSet)
{
    if (dataSet.IsEmpty())
        return;
    // Bound to the scope, so it ends on an exception too.
    const SuspendedUpdates suspended(grid);
    try {
        if (grid.sheet.settings.ZTReportType == rtSingle)
            FillRecord(grid.sheet, dataSet.Fields(), dataSet.Current(), 0);
        else
            RecordSetFill(grid).Run(dataSet);
    } catch (const std::exception& error) {
        throw EInvalidGridOperation("[103]: 加载数据集数据异常：" + ErrorText(error));
    }
}

} // namespace reportgrid
