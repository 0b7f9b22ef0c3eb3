/*
 * Fills data sets and record lists with the full result of selects on the host's main connection.
 */
#include "platform/data/query.h"

#include "platform/host/database.h"
#include "platform/host/host.h"

namespace {

void LoadOrClose(TVxDataSet& dataSet, const QString& sql, const Binds& binds)
{
    try {
        dataSet.Load(CurrentHost().database->Main().Select(sql, binds));
    } catch (...) {
        // Otherwise the rows of the previous run would stay on view after a failed one.
        dataSet.Close();
        throw;
    }
}

} // namespace

TVXQuery::TVXQuery(QObject* owner, const QString& name) : TVxDataSet(owner, name) {}

void TVXQuery::Open()
{
    LoadOrClose(*this, sql, binds);
}

void TVXQuery::Open(const QString& text)
{
    SetSQL(text);
    Open();
}

int TVXQuery::ExecSQL()
{
    return CurrentHost().database->Main().Execute(sql, binds);
}

void TVXTable::Open()
{
    LoadOrClose(*this, "select * from " + tableName, {});
}

QList<Record> SelectAll(const QString& sql)
{
    return Records(SelectRows(sql));
}

Record SelectFirst(const QString& sql)
{
    // An empty list yields a default Record, whose fields read as null. The whole result is
    // fetched even so.
    return SelectAll(sql).value(0);
}
