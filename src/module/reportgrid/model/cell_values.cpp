/*
 * Turns typed values and formulas into the fore and back texts of a cell, and back into the text
 * for the editor. A new value is evaluated or unescaped, then formatted, and only a result that
 * passes both steps is stored through StoreForeText, which also redraws and raises the event.
 * Empty optionals carry a refusal up to the caller after the message has been shown. The editor
 * functions work on the top-left cell of a merged block, while their events get the cell that was
 * asked for.
 */
#include "module/reportgrid/model/cell_values.h"

#include "module/reportgrid/formula/formula.h"
#include "module/reportgrid/model/cell_formats.h"
#include "module/reportgrid/model/grid_messages.h"
#include "platform/base/text.h"

namespace reportgrid {
namespace {

// Only Error becomes a message; other exceptions pass through to the caller.
std::optional<QString> EvaluateOrComplain(const Sheet& sheet, const QString& formula)
{
    try {
        return CalcFormula(sheet, formula);
    } catch (const Error& error) {
        ShowErrorBox(error.Message());
        return std::nullopt;
    }
}

std::optional<QString> FormatOrComplain(const Sheet& sheet, TGridCoord cell, const QString& value)
{
    const TCellInfo& info = sheet[cell];
    const std::optional<QString> formatted = FormatCellValue(value, info);
    if (!formatted) {
        const char* advice = info.DataStyle == dsNumber ? "内容不合法，请写入正确的数值。"
                             : info.DataStyle == dsDate ? "内容不合法，请写入正确的日期。"
                                                        : "内容不合法，请写入正确的时间。";
        ShowErrorBox(Text("单元格[{}, {}]", cell.X, cell.Y) + advice);
    }
    return formatted;
}

/// The fore text that a value or a formula comes to; nothing after a complaint.
std::optional<QString> ForeTextFor(const Sheet& sheet, TGridCoord cell, const QString& source)
{
    const std::optional<QString> value =
        IsFormulaText(source) ? EvaluateOrComplain(sheet, source) : UnescapeText(source);
    // A value equal to the present fore text skips the formatting, so it can't be refused.
    return !value || *value == sheet[cell].ForeText ? value : FormatOrComplain(sheet, cell, *value);
}

// Redraws the whole merged block, since the text may be shown across all of it.
void StoreForeText(GridModel& grid, TGridCoord cell, const QString& text)
{
    TCellInfo& info = grid.sheet[cell];
    info.ForeText = text;
    grid.InvalidateCells(info.MergeRect);
    grid.events.OnSetForeText(cell.X, cell.Y, info.ForeText);
}

/// The shown text as it must be typed to come out the same.
QString TypedForm(const TCellInfo& info)
{
    // Without the extra '=' SetForeText would evaluate such a text when the editor hands it back.
    return info.ShowForeText && IsFormulaText(info.ForeText) ? u'=' + info.ForeText : info.ShownText();
}

} // namespace

void SetForeText(GridModel& grid, TGridCoord cell, const QString& value)
{
    // Worked out before the cell is touched, so that a refusal leaves both texts and the read-only
    // flag alone.
    const std::optional<QString> text = ForeTextFor(grid.sheet, cell, value);
    if (!text)
        return;
    TCellInfo& info = grid.sheet[cell];
    const bool isFormula = IsFormulaText(value);
    info.BackText = isFormula ? value : QString();
    // Only ever sets the flag: a plain value stored later doesn't make the cell writable again.
    info.ReadOnly |= isFormula;
    StoreForeText(grid, cell, *text);
}

void SetBackText(GridModel& grid, TGridCoord cell, const QString& value)
{
    if (value != grid.sheet[cell].BackText) {
        const bool isFormula = IsFormulaText(value);
        // A formula is evaluated before the back text is replaced. If that fails, neither text
        // changes and no event is raised.
        const std::optional<QString> text = isFormula ? ForeTextFor(grid.sheet, cell, value) : std::nullopt;
        if (isFormula && !text)
            return;
        grid.sheet[cell].BackText = UnescapeText(value);
        grid.InvalidateCells(grid.sheet[cell].MergeRect);
        // Empty for a plain back text or a macro, which leaves the fore text as it is.
        if (text)
            StoreForeText(grid, cell, *text);
    }
    grid.events.OnSetBackText(cell.X, cell.Y, grid.sheet[cell].BackText);
}

void ReformatCell(GridModel& grid, TGridCoord cell)
{
    const TCellInfo& info = grid.sheet[cell];
    std::optional<QString> text;
    if (info.BackText.startsWith(u'#')) {
        // Its fore text only holds the place, and a macro whose fore text is empty is never filled.
        text = FormatCellValue(info.ForeText, info);
        // A macro's placeholder that doesn't fit the format, or formats to nothing, is kept
        // without a message.
        if (!text || text->isEmpty())
            text = info.ForeText;
    } else {
        text = FormatOrComplain(grid.sheet, cell, info.ForeText);
    }
    if (text)
        StoreForeText(grid, cell, *text);
}

QString GetEditText(const GridModel& grid, TGridCoord cell)
{
    const TCellInfo& info = grid.sheet[grid.sheet[cell].MergeRect.TopLeft()];
    QString text = IsFormulaText(info.BackText) ? info.BackText : TypedForm(info);
    grid.events.OnGetEditText(cell.X, cell.Y, text);
    return text;
}

void SetEditText(GridModel& grid, TGridCoord cell, QString value)
{
    grid.events.OnBeforeSetEditText(cell.X, cell.Y, value);
    const TGridCoord holder = grid.sheet[cell].MergeRect.TopLeft();
    // An unchanged text must not be stored, since SetForeText would empty the back text and with
    // it a macro. A formula differs from its shown result, so it is evaluated afresh.
    if (const TCellInfo& info = grid.sheet[holder]; value != TypedForm(info))
        (info.ShowForeText ? SetForeText : SetBackText)(grid, holder, value);
    grid.events.OnSetEditText(cell.X, cell.Y, value);
}

} // namespace reportgrid
