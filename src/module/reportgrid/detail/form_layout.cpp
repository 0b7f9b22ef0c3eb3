/*
 * Builds the sheet of a printed form from its description. LayOutForm sets up cell defaults,
 * column widths and the page, then hands the sheet to a FormWriter, which appends rows from top to
 * bottom: the title, then the sections in order. The writer's row number is the state its methods
 * share, so NewRow has to run before cells of a new line are written. Values are left as macros to
 * be filled later.
 */
#include "module/reportgrid/detail/form_layout.h"

#include "module/reportgrid/model/filling.h"
#include "module/reportgrid/model/merges.h"
#include "module/reportgrid/print/device_metrics.h"

namespace reportgrid {
namespace {

// At 96 dots per inch. Labels stand in the first and the fourth column.
constexpr std::array columnWidths = {140, 110, 110, 140, 105, 85};
// Lengths here are for 96 dots per inch and are scaled in LayOutForm.
constexpr int rowHeight = 31;
// 210 by 297 mm at 96 dots per inch. Less two margins of 36, 722 remain across, and the column
// widths add up to 690, so a wider column has 32 to spare.
constexpr QSize a4(794, 1123);
constexpr int pageMargin = 36;
constexpr int footerHeight = 20;

constexpr int a4Code = 9;
// Items splits the columns at lastCol / 2, so their number should stay even for the two halves to
// match.
constexpr int lastCol = columnWidths.size();
constexpr TColor labelColor = 0xF4F4F4;
constexpr TColor headingColor = 0xE0E0E0;

class FormWriter
{
public:
    explicit FormWriter(Sheet& sheet) : sheet(sheet) {}

    void Title(const QString& title)
    {
        TCellInfo& cell = Heading(title);
        cell.AlignMode = taCenter;
        cell.FontSize = 16;
        cell.Color = clWhite;
    }

    void Section(const FormSection& section)
    {
        // A null heading adds no row, while an empty one that is not null adds a blank white row,
        // useful as a gap.
        if (!section.heading.isNull())
            Heading(section.heading);
        Items(section.items);
        if (!section.listColumns.isEmpty())
            NewRow();
        for (int column = 0; column < section.listColumns.size(); ++column)
            Label(ListCell(sheet, row, column, int(section.listColumns.size())), section.listColumns[column]);
    }

private:
    // Row 0 is not part of the form: the first call moves to row 1, and the count is one more than
    // the row's index.
    void NewRow() { sheet.SetCount(Axis::Row, ++row + 1); }

    TCellInfo& Block(const TGridRect& cells)
    {
        MarkMerged(sheet, cells);
        return sheet[cells.TopLeft()];
    }

    TCellInfo& Heading(const QString& text)
    {
        NewRow();
        TCellInfo& cell = Block({1, row, lastCol, row});
        cell.ForeText = text;
        cell.FontStyle = fsBold;
        cell.Color = text.isEmpty() ? clWhite : headingColor;
        return cell;
    }

    void Label(const TGridRect& cells, const QString& text)
    {
        TCellInfo& cell = Block(cells);
        cell.Color = labelColor;
        // The prefix is cut off here because SetItemMacro puts it back. qstrlen counts bytes,
        // which match characters as long as the prefix is plain ASCII.
        if (text.startsWith(itemMacro))
            SetItemMacro(cell, text.mid(qstrlen(itemMacro)));
        else
            cell.ForeText = text;
    }

    void Item(const FormItem& item, int firstCol, int endCol)
    {
        Label({firstCol, row, firstCol, row}, item.label);
        SetItemMacro(Block({firstCol + 1, row, endCol, row}), item.key);
    }

    void Items(const FormItems& items)
    {
        for (qsizetype index = 0; index < items.size(); ++index) {
            NewRow();
            // Two items share a row if neither asks for its own. A pair fills columns 1 to 3 and 4
            // to 6, each a label followed by its value; a single item's value spans 2 to 6. So an
            // item standing before an ownRow one also gets the full width.
            const bool paired = !items[index].ownRow && index + 1 < items.size() && !items[index + 1].ownRow;
            Item(items[index], 1, paired ? lastCol / 2 : lastCol);
            if (paired)
                Item(items[++index], lastCol / 2 + 1, lastCol);
        }
    }

    Sheet& sheet;
    int row = 0;
};

} // namespace

Sheet LayOutForm(const FormDescription& form, const DeviceMetrics& metrics)
{
    // Multiplying before dividing keeps the integer result close: at 120 dots per inch 140 becomes
    // 175, and a row of 31 becomes 38.
    const auto across = [&](int length) { return length * metrics.screenDpi.X / 96; };
    const auto down = [&](int length) { return length * metrics.screenDpi.Y / 96; };

    Sheet sheet(lastCol + 1, 2);
    sheet.cellDefaults.AlignMode = taLeft;
    sheet.cellDefaults.FontSize = formFontSize;
    ReinitCells(sheet, sheet.DataCells());
    sheet.Lines(Axis::Row).SetDefaultSize(down(rowHeight));
    sheet.Lines(Axis::Col).SetSize(0, sheet.settings.ZTIndexColWidth);
    for (int col = 1; col <= lastCol; ++col)
        sheet.Lines(Axis::Col).SetSize(col, across(columnWidths[col - 1]));

    sheet.pageInfo.monoPrint = false;
    TCommonPageInfo& page = sheet.pageInfo.common;
    page = {.paperSize = a4Code,
            .pageWidth = across(a4.width()),
            .pageHeight = down(a4.height()),
            .leftMargin = across(pageMargin),
            .topMargin = down(pageMargin),
            .rightMargin = across(pageMargin),
            .bottomMargin = down(pageMargin),
            .footer = {.size = down(footerHeight)}};
    page.footer.texts[1].content = "第 &P 页, 共 &C 页";

    FormWriter writer(sheet);
    writer.Title(form.title);
    for (const FormSection& section : form.sections)
        writer.Section(section);
    return sheet;
}

void SetItemMacro(TCellInfo& cell, const QString& key)
{
    cell.ForeText = key;
    cell.BackText = itemMacro + key;
}

TGridRect ListCell(const Sheet& sheet, int row, int column, int columnCount)
{
    // Columns count from 0 here and from 1 on the sheet. Of four list columns on this form, the
    // first three take cells 1 to 3 and the last takes 4 to 6. There must be no more list columns
    // than data columns, or the last rectangle would start beyond its end.
    return {column + 1, row, column + 1 == columnCount ? sheet.ColCount() - 1 : column + 1, row};
}

} // namespace reportgrid
