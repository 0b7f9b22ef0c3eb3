/*
 * Writes lines of cells to a spreadsheet in a scratch folder, then copies the finished file to the
 * caller's device. Lines go in from top to bottom, and SaveTo comes last because it closes the
 * book.
 */
#include "platform/widgets/grid/workbook.h"

#include "platform/base/error.h"
#include "platform/base/text.h"

#include <xlsxwriter.h>

namespace datagrid {
namespace {

constexpr int exactDigits = 15;
constexpr int longestText = 32767;

void Check(lxw_error result)
{
    if (result != LXW_NO_ERROR)
        throw Error(lxw_strerror(result));
}

/// Nothing for what would not survive as a number: a code with leading zeros, or more digits than a cell keeps.
std::optional<double> NumberOf(const Cell& cell)
{
    if (cell.kind != CellDisplay::Kind::Number)
        return std::nullopt;
    const QString plain = vxCommaTrim(cell.text);
    const QString whole = plain.section(u'.', 0, 0).remove(u'-');
    // "007" stays text, while "0.50" is a number, as its whole part is a single zero.
    if (whole.size() > exactDigits || (whole.size() > 1 && whole.startsWith(u'0')))
        return std::nullopt;
    return ParseNumber(plain);
}

QString NumberFormatOf(const QString& text)
{
    // "1,234.50" has two decimals and gives "#,##0.00"; "12" gives "0".
    const qsizetype decimals = text.section(u'.', 1).size();
    return (text.contains(u',') ? "#,##0" : "0") + (decimals > 0 ? u'.' + QString(decimals, u'0') : QString());
}

} // namespace

Workbook::Workbook(const QList<double>& widths)
{
    if (!scratch.isValid())
        throw Error(scratch.errorString());
    QByteArray folder = QFile::encodeName(scratch.path());
    // With constant memory the library flushes each row when the next begins, so cells must be
    // written row by row. The options hold a bare pointer, so folder has to live until the book is
    // made.
    lxw_workbook_options options{.constant_memory = LXW_TRUE, .tmpdir = folder.data()};
    book = workbook_new_opt(QFile::encodeName(ScratchFile()).constData(), &options);
    sheet = book ? workbook_add_worksheet(book, nullptr) : nullptr;
    if (!sheet) {
        // The destructor does not run when a constructor throws.
        lxw_workbook_free(book);
        throw Error("无法创建工作簿");
    }
    worksheet_freeze_panes(sheet, 1, 0);
    for (lxw_col_t column = 0; column < widths.size(); ++column)
        if (widths[column] > 0)
            worksheet_set_column(sheet, column, column, widths[column] + 1, nullptr);
}

Workbook::~Workbook()
{
    // Only closing gives back the library's own temporary files.
    if (book)
        workbook_close(book);
}

void Workbook::AddLine(const QList<Cell>& cells, bool bold)
{
    // Lines count from 0, so the limit itself is already one too many.
    if (line >= LXW_ROW_MAX)
        throw Error("行数超过工作簿的上限");
    for (lxw_col_t column = 0; column < cells.size(); ++column) {
        const QString& text = cells[column].text;
        if (const auto number = NumberOf(cells[column]))
            Check(worksheet_write_number(sheet, line, column, *number, Format(NumberFormatOf(text), bold)));
        else if (!text.isEmpty())
            Check(worksheet_write_string(sheet, line, column, text.left(longestText).toUtf8().constData(),
                                         Format("@", bold)));
    }
    ++line;
}

void Workbook::SaveTo(QIODevice& file)
{
    // Cleared before the result is checked, or the destructor would close the book a second time
    // when Check raises.
    Check(workbook_close(std::exchange(book, nullptr)));
    QFile written(ScratchFile());
    if (!written.open(QIODevice::ReadOnly))
        throw Error(written.errorString());
    if (file.write(written.readAll()) != written.size())
        throw Error(file.errorString());
}

lxw_format* Workbook::Format(const QString& numberFormat, bool bold)
{
    // A reference into the cache, so that a new format is stored there and shared by all cells of
    // the same pattern and weight.
    lxw_format*& format = formats[{numberFormat, bold}];
    if (!format) {
        format = workbook_add_format(book);
        format_set_num_format(format, numberFormat.toUtf8().constData());
        if (bold)
            format_set_bold(format);
    }
    return format;
}

} // namespace datagrid
