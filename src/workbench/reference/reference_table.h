#pragma once

#include "platform/base/text.h"
#include "platform/host/database.h"

#include <QHash>

#include <functional>
#include <optional>

namespace workbench {

/// One row of a result, read by column name.
class StoredRow
{
public:
    StoredRow(const Rows& rows, int row) : rows(rows), row(row) {}

    QString String(const char* column) const { return rows.At(row, column).AsString(); }
    int Integer(const char* column) const { return rows.At(row, column).AsInteger(); }
    double Float(const char* column) const { return rows.At(row, column).AsFloat(); }

private:
    const Rows& rows;
    int row;
};

/// The records of one query, which runs when they are first needed.
template <class Record>
class ReferenceTable
{
public:
    using Reader = Record (*)(const StoredRow&);

    /// `keyColumns` are those that Find is given the values of.
    ReferenceTable(QString sql, QList<const char*> keyColumns, Reader read)
        : sql(std::move(sql)), keyColumns(std::move(keyColumns)), read(read)
    {
    }

    const QList<Record>& All() { return Loaded().all; }

    /// The records with this key, in the query's order.
    template <class... Parts>
    QList<Record> FindAll(const Parts&... key)
    {
        return Loaded().byKey.value({ToText(key)...});
    }

    /// The first of them, or an empty record.
    template <class... Parts>
    Record Find(const Parts&... key)
    {
        return FindAll(key...).value(0);
    }

private:
    struct Records
    {
        QList<Record> all;
        QHash<QStringList, QList<Record>> byKey;
    };

    const Records& Loaded()
    {
        if (!records)
            records = Load();
        return *records;
    }

    Records Load() const
    {
        const Rows rows = SelectRows(sql);
        Records loaded;
        for (int index = 0; index < rows.Count(); ++index) {
            const StoredRow row(rows, index);
            QStringList key;
            for (const char* column : keyColumns)
                key << row.String(column);
            loaded.all << read(row);
            loaded.byKey[key] << loaded.all.constLast();
        }
        return loaded;
    }

    QString sql;
    QList<const char*> keyColumns;
    Reader read;
    std::optional<Records> records;
};

} // namespace workbench
