#pragma once

#include "platform/base/value.h"

#include <QList>

#include <functional>
#include <memory>

class Rows;
struct ResultTable;

/// One row of a data set. It keeps its result alive, so it still reads the same row after the list was reloaded or
/// closed: hold a Record, not "the current row", across anything that asks the user.
class Record
{
public:
    /// No row: every field reads as null.
    Record() = default;

    explicit operator bool() const { return row >= 0; }

    /// Names ignore case, and of two equal ones the first wins. Raises when the row has no such field.
    Value operator[](const QString& field) const;

    /// By position among the selected columns.
    Value At(int column) const;
    bool Has(const QString& field) const;

    QString String(const QString& field) const { return (*this)[field].AsString(); }
    int Integer(const QString& field) const { return (*this)[field].AsInteger(); }
    double Number(const QString& field) const { return (*this)[field].AsFloat(); }
    bool Flag(const QString& field) const { return (*this)[field].AsBoolean(); }
    bool IsNull(const QString& field) const { return (*this)[field].IsNull(); }

    /// The same row of the same load, whatever its values.
    bool operator==(const Record&) const = default;
    friend size_t qHash(const Record& record, size_t seed = 0) { return size_t(record.row) ^ seed; }

private:
    friend class TVxDataSet;
    friend QList<Record> Records(Rows rows);
    Record(std::shared_ptr<ResultTable> table, int row) : table(std::move(table)), row(row) {}

    std::shared_ptr<ResultTable> table;
    int row = -1;
};

QList<Record> Records(Rows rows);

using Calculation = std::function<Value(const Record&)>;

/// Field names with values: `{{"l_date", date}, {"l_serial_no", 7}}`.
using FieldValues = QList<std::pair<QString, Value>>;

/// "insert into table (fields) values (literals)"
QString InsertSql(const QString& table, const FieldValues& values);

/// The key values by which a row is found again after a reload.
using TKeyFields = FieldValues;
