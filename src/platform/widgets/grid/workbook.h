#pragma once

#include "platform/widgets/grid/cell.h"

#include <QHash>
#include <QTemporaryDir>

class QIODevice;
struct lxw_format;
struct lxw_workbook;
struct lxw_worksheet;

namespace datagrid {

/// A spreadsheet of one sheet, written line by line in constant memory. Everything raises when it fails.
class Workbook
{
public:
    /// Of the columns, in digits; 0 for the default. The first line stays in view.
    explicit Workbook(const QList<double>& widths);
    ~Workbook();
    Q_DISABLE_COPY_MOVE(Workbook)

    /// A number is stored as one, in a format that makes it read as in the grid. A text is never a formula.
    void AddLine(const QList<Cell>& cells, bool bold);
    void SaveTo(QIODevice& file);

private:
    lxw_format* Format(const QString& numberFormat, bool bold);
    QString ScratchFile() const { return scratch.filePath("workbook.xlsx"); }

    QTemporaryDir scratch;
    lxw_workbook* book = nullptr;
    lxw_worksheet* sheet = nullptr;
    QHash<std::pair<QString, bool>, lxw_format*> formats;
    unsigned line = 0;
};

} // namespace datagrid
