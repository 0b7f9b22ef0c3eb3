#pragma once

// Turns the description of a printed form into a report template.

#include "module/reportgrid/model/sheet.h"

#include <QList>
#include <QStringList>

namespace reportgrid {

struct DeviceMetrics;

struct FormItem
{
    QString label; ///< May itself be a macro.
    QString key;
    bool ownRow = false;
};

using FormItems = QList<FormItem>;

/// A heading, then items two to a row, then the column captions of a list whose rows are inserted later.
/// Each of the three may be missing.
struct FormSection
{
    QString heading;
    FormItems items;
    QStringList listColumns;
};

struct FormDescription
{
    QString title;
    QList<FormSection> sections;
};

/// An A4 page of six columns. All rows are equally high, since heights do not move when rows are inserted.
Sheet LayOutForm(const FormDescription& form, const DeviceMetrics& metrics);

/// Makes a cell a macro for that key. It shows the key until it is filled: an empty cell would never be.
void SetItemMacro(TCellInfo& cell, const QString& key);

/// The cells of one of a list's columns in that row. The last column reaches to the form's edge.
TGridRect ListCell(const Sheet& sheet, int row, int column, int columnCount);

inline constexpr int formFontSize = 10;

} // namespace reportgrid
