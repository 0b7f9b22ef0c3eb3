#pragma once

#include "platform/widgets/grid/display.h"

#include <QColor>
#include <QFlags>

namespace column {
enum Option {
    Hidden = 1,
    NotSelectable = 2, ///< the user cannot show or hide it, nor can a saved layout
    Editable = 4,
    NotPrinted = 8,
};
Q_DECLARE_FLAGS(Options, Option)
Q_DECLARE_OPERATORS_FOR_FLAGS(Options)
} // namespace column

/// What stands under a column, over the rows that pass the filter.
struct Footer
{
    enum class Kind { None, Label, Count, Sum };

    Kind kind = Kind::None;
    QString text;    ///< the label, or a mask of FormatFloatEx such as "#,##0条"
    double unit = 1; ///< a sum is divided by it
};

/// One line of a grid's table of columns: `{"L_DATE", "日期", display::Date}`.
struct GridColumn
{
    QString field;
    QString caption; ///< "买|价格" stands under a band "买" with its neighbours of that band
    CellDisplay display;
    column::Options options;
    Footer footer;
    int width = 0; ///< pixels; 0 to fit it to the header and the first rows

    bool IsNamed(const QString& name) const { return field.compare(name, Qt::CaseInsensitive) == 0; }
    bool IsVisible() const { return !options.testFlag(column::Hidden); }
    bool IsCheckBox() const { return display.GetKind() == CellDisplay::Kind::CheckBox; }
};

using Columns = QList<GridColumn>;

/// How a cell is painted. Selected, it gets its text colour (by default the highlight colour) behind white text,
/// unless it has a background of its own.
struct CellStyle
{
    QColor text;       ///< invalid for the default
    QColor background; ///< invalid for the default
    bool bold = false;
};
