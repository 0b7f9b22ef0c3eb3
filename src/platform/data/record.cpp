/*
 * Turns field names into column indexes and reads cells through one table that the records of a
 * load share. Indexes below the column count address the packed rows; the rest address the extras,
 * where a written value goes before the calculation.
 */
#include "platform/data/record.h"

#include "platform/base/error.h"
#include "platform/base/sql.h"
#include "platform/data/result_table.h"

namespace {

QString Literal(const Value& value)
{
    if (value.IsNull())
        return "null";
    return value.IsText() ? QuotedStr(value.AsString()) : value.AsString();
}

} // namespace

ResultTable::ResultTable(Rows loaded) : rows(std::move(loaded))
{
    // Runs backwards so that the first of several equal names is stored last and wins: columns
    // "ID" and "id" end with index 0.
    for (int i = rows.ColumnCount() - 1; i >= 0; --i)
        indexes[rows.Columns()[i].toUpper()] = i;
}

void ResultTable::AddExtra(const QString& name, Calculation calculate)
{
    // A name that is already taken keeps its column, and the new calculation is dropped.
    if (Find(name) >= 0)
        return;
    // With 5 columns and 2 extras the new index is 7; Record::At subtracts the 5 again to reach
    // the third extra.
    indexes[name.toUpper()] = rows.ColumnCount() + int(extras.size());
    extras.push_back({std::move(calculate)});
}

int ResultTable::Find(const QString& name) const
{
    if (const auto known = indexes.constFind(name); known != indexes.cend())
        return *known;
    const int index = indexes.value(name.toUpper(), -1);
    // Only hits are remembered by spelling. A remembered miss would hide a field that AddExtra
    // adds later.
    if (index >= 0)
        indexes[name] = index;
    return index;
}

int ResultTable::Require(const QString& name) const
{
    const int index = Find(name);
    if (index < 0)
        throw Error(Text("字段'{}'不存在", name));
    return index;
}

Value Record::operator[](const QString& field) const
{
    return *this ? At(table->Require(field)) : Value();
}

Value Record::At(int column) const
{
    if (!*this)
        return {};
    if (column >= 0 && column < table->rows.ColumnCount())
        return table->rows.At(row, column);
    const ResultTable::Extra& extra = table->extras.at(column - table->rows.ColumnCount());
    if (const auto written = extra.written.constFind(row); written != extra.written.cend())
        return *written;
    // Runs anew on each read, so it follows changes in the fields it uses.
    return extra.calculate ? extra.calculate(*this) : Value();
}

bool Record::Has(const QString& field) const
{
    return table && table->Find(field) >= 0;
}

QList<Record> Records(Rows rows)
{
    const auto table = std::make_shared<ResultTable>(std::move(rows));
    QList<Record> records;
    for (int row = 0; row < table->rows.Count(); ++row)
        records << Record(table, row);
    return records;
}

QString InsertSql(const QString& table, const FieldValues& values)
{
    QStringList fields;
    QStringList literals;
    for (const auto& [field, value] : values) {
        fields << field;
        literals << Literal(value);
    }
    return Text("insert into {} ({}) values ({})", table, fields.join(", "), literals.join(", "));
}
