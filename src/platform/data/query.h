#pragma once

#include "platform/data/connection.h"
#include "platform/data/data_set.h"

/// A data set that is filled by a select on the host's database. The result is a snapshot.
class TVXQuery : public TVxDataSet
{
public:
    explicit TVXQuery(QObject* owner = nullptr, const QString& name = {});

    void SetSQL(const QString& text) { sql = text; }
    const QString& SQL() const { return sql; }

    /// The value of `:name`, going in before a run and coming out after a block.
    Value& ParamByName(const QString& name) { return binds[name.toLower()]; }

    /// Runs the select, again when it is already open. When that fails it raises and is closed.
    void Open();
    void Open(const QString& text);

    /// Runs a statement or a block and returns the rows affected.
    int ExecSQL();

    // What a host may route or limit the query by: the days that it reads (0 for today), and seconds to wait.
    void SetBeginDate(int date) { beginDate = date; }
    void SetEndDate(int date) { endDate = date; }
    void setTimeout(int seconds) { timeout = seconds; }
    int BeginDate() const { return beginDate; }
    int EndDate() const { return endDate; }
    int Timeout() const { return timeout; }

private:
    QString sql;
    Binds binds;
    int beginDate = 0;
    int endDate = 0;
    int timeout = 0;
};

/// All rows of a table, or of whatever may follow "from".
class TVXTable : public TVxDataSet
{
public:
    using TVxDataSet::TVxDataSet;

    void SetTableName(const QString& name) { tableName = name; }
    const QString& TableName() const { return tableName; }
    void Open();

private:
    QString tableName;
};

/// The rows of a select, for code that needs no current row: `for (const Record& deal : SelectAll(sql))`.
QList<Record> SelectAll(const QString& sql);

/// Its first row, or no row.
Record SelectFirst(const QString& sql);
