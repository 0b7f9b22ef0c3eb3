#include "platform/widgets/grid/grid_export.h"

#include "platform/base/error.h"
#include "platform/base/text.h"
#include "platform/host/frame.h"
#include "platform/host/prompts.h"
#include "platform/widgets/grid/bands.h"
#include "platform/widgets/grid/data_grid.h"
#include "platform/widgets/grid/listing.h"
#include "platform/widgets/grid/workbook.h"

namespace datagrid {
namespace {

constexpr int linesPerStep = 2000;

using LineWriter = std::function<void(const QList<Cell>& cells, bool emphasised)>;

/// Qt goes on with the progress after the events that it processes, and one of them may delete the grid's window: so
/// the progress leaves the grid as the grid goes, and outlives it until the export has seen that it is gone.
WatchedPtr<QProgressDialog> NewProgress(QWidget& owner, int lines)
{
    auto progress = NewDialog<QProgressDialog>("正在导出，请稍候...", "取消", 0, lines, &owner);
    progress->setWindowTitle("导出");
    progress->setWindowModality(Qt::ApplicationModal);
    progress->setMinimumDuration(0);
    QProgressDialog* dialog = progress.get();
    // Closed otherwise than by its button (Escape, or its screen closing under the export), it stops the export all
    // the same: hidden, it would leave a file being written that nobody waits for.
    QObject::connect(dialog, &QDialog::rejected, dialog, &QProgressDialog::cancel);
    QObject::connect(&owner, &QObject::destroyed, dialog,
                     [dialog] { dialog->setParent(nullptr, dialog->windowFlags()); });
    return progress;
}

/// The titles, then every line. False when the user stopped it, or when the grid went meanwhile.
bool WriteLines(const Listing& listing, QWidget& owner, const LineWriter& write)
{
    QList<Cell> cells;
    for (const GridColumn& column : listing.columns)
        cells << Cell{FlatCaption(column.caption)};
    write(cells, true);

    const QPointer<QWidget> grid = &owner;
    const bool showsProgress = listing.LineCount() > linesPerStep;
    const WatchedPtr<QProgressDialog> progress =
        showsProgress ? NewProgress(owner, listing.LineCount()) : WatchedPtr<QProgressDialog>();
    for (int line = 0; line < listing.LineCount(); ++line) {
        if (showsProgress && line % linesPerStep == 0) {
            progress->setValue(line);
            if (!grid || progress->wasCanceled())
                return false;
        }
        for (int column = 0; column < cells.size(); ++column)
            cells[column] = listing.At(line, column);
        write(cells, listing.IsFooter(line));
    }
    return true;
}

QString TextField(const Cell& cell)
{
    static const QRegularExpression formulaStart("^[-+=@].", QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression needsQuotes("[\t\r\n\"]");
    QString text = cell.text;
    // A spreadsheet that opens the file would run it.
    if (cell.kind != CellDisplay::Kind::Number && text.contains(formulaStart) && !IsANumber(vxCommaTrim(text)))
        text.prepend(u'\'');
    return text.contains(needsQuotes) ? u'"' + text.replace("\"", "\"\"") + u'"' : text;
}

bool WriteText(const Listing& listing, QWidget& owner, QIODevice& file)
{
    const QByteArray utf8Mark = "\xEF\xBB\xBF";
    file.write(utf8Mark);
    return WriteLines(listing, owner, [&](const QList<Cell>& cells, bool) {
        QStringList fields;
        for (const Cell& cell : cells)
            fields << TextField(cell);
        file.write(fields.join(u'\t').toUtf8() + "\r\n");
    });
}

bool WriteWorkbook(const Listing& listing, QWidget& owner, QIODevice& file)
{
    const double digitWidth = owner.fontMetrics().horizontalAdvance(u'0');
    QList<double> widths;
    for (const GridColumn& column : listing.columns)
        widths << column.width / digitWidth;
    Workbook workbook(widths);
    if (!WriteLines(listing, owner, std::bind_front(&Workbook::AddLine, &workbook)))
        return false;
    workbook.SaveTo(file);
    return true;
}

} // namespace

bool Export(TDBGridEh& grid, const QString& path)
{
    try {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            throw Error(file.errorString());
        const auto write = IsOneOf(QFileInfo(path).suffix().toLower(), {"xlsx", "xls"}) ? WriteWorkbook : WriteText;
        if (!write(Listing(grid), grid, file))
            return false;
        if (!file.commit())
            throw Error(file.errorString());
        return true;
    } catch (const std::exception& error) {
        AppMsgStop(Text("导出到文件[{}]失败：{}", path, ErrorText(error)));
        return false;
    }
}

} // namespace datagrid
