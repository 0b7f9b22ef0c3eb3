/*
 * Works out the text and kind of body and footer cells. ReadCell runs the column's display on one
 * row's value, while FooterCell counts or sums a data set; an exception in either gives an empty
 * cell.
 */
#include "platform/widgets/grid/cell.h"

#include "platform/base/numbers.h"
#include "platform/data/data_set.h"

namespace datagrid {
namespace {

/// Carries each addition's rounding error along, so that a long list still adds up to the cent.
double Total(const TVxDataSet& dataSet, const QString& field)
{
    double sum = 0;
    double lost = 0;
    for (const Record& row : dataSet) {
        const double amount = row.Number(field);
        const double next = sum + amount;
        // Subtracting the larger operand first recovers the digits that the addition dropped. For
        // 1e16, 1, -1e16 the sum ends at 0 and `lost` at 1, giving 1. Compiler options that
        // reorder floating-point arithmetic would cancel this.
        lost += std::abs(sum) >= std::abs(amount) ? (sum - next) + amount : (amount - next) + sum;
        sum = next;
    }
    return sum + lost;
}

} // namespace

Qt::Alignment Cell::Alignment() const
{
    if (kind == CellDisplay::Kind::CheckBox)
        return Qt::AlignCenter;
    return Qt::AlignVCenter | (kind == CellDisplay::Kind::Number ? Qt::AlignRight : Qt::AlignLeft);
}

Cell ReadCell(const GridColumn& column, const Record& row)
{
    if (!row || !row.Has(column.field))
        return {};
    try {
        const Value value = row[column.field];
        CellDisplay::Kind kind = column.display.GetKind();
        // Plain is settled here by the value itself, which keeps it out of the returned cell.
        if (kind == CellDisplay::Kind::Plain)
            kind = value.IsNumber() ? CellDisplay::Kind::Number : CellDisplay::Kind::Label;
        return {column.display(value, row), kind};
    } catch (const std::exception&) {
        // Not logged: the same cell would fail again at every repaint.
        return {};
    }
}

Cell FooterCell(const GridColumn& column, const TVxDataSet* dataSet)
{
    const Footer& footer = column.footer;
    if (footer.kind == Footer::Kind::None)
        return {};
    if (footer.kind == Footer::Kind::Label)
        return {footer.text};
    try {
        // Without a data set a count or sum shows as 0. The unit divides sums but not counts.
        double number = 0;
        if (dataSet)
            number = footer.kind == Footer::Kind::Count ? dataSet->RecordCount()
                                                        : Total(*dataSet, column.field) / footer.unit;
        return {footer.text.isEmpty() ? FloatToStr(number) : FormatFloatEx(footer.text, number),
                CellDisplay::Kind::Number};
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace datagrid
