/*
 * Translates table and index definitions into SQLite's own, and reads columns back from the file
 * as dialect types. A table made with history gets a twin of the same body and a row in
 * _with_history, which index creation consults later to index the twin too. Column lists are
 * cached in `known` on first use, so Forget must follow a rollback.
 */
#include "workbench/database/dialect/catalog.h"

#include "platform/base/sql.h"
#include "workbench/database/dialect/fault.h"
#include "workbench/database/dialect/term.h"

namespace workbench::dialect {
namespace {

/// Each has the affinity that suits it. "INTEGER" would make a key count up by itself when it is given null.
const QMap<Type, QString> declaredTypes = {
    {Type::Integer, "INT"}, {Type::Number, "NUMERIC"}, {Type::Text, "TEXT"}, {Type::Date, "DATE_TEXT"}};

/// tinstruction has thisinstruction.
QString HistoryName(const QString& table)
{
    // The bool counts as 0 or 1 characters to skip: a leading t is dropped, and a name without
    // one, such as fund, stays whole and gives thisfund.
    return "this" + table.mid(table.startsWith(u't'));
}

QString NameList(QStringList names)
{
    for (QString& name : names)
        name = QuotedName(name);
    return u'(' + names.join(u',') + u')';
}

QString TableBody(const CreateTable& table)
{
    QStringList parts;
    for (const ColumnDefinition& column : table.columns) {
        QString part = QuotedName(column.name) + u' ' + declaredTypes[column.type];
        // SQLite lets nulls into the primary key of an ordinary table unless its columns say
        // otherwise.
        if (column.notNull || table.primaryKey.contains(column.name))
            part += " not null";
        // The default is converted to the column's type, so that it is stored in the same form as
        // other values there.
        if (column.fallback)
            part += " default " + Convert(Constant(column.fallback->value, column.fallback->offset), column.type).sql;
        parts << part;
    }
    if (!table.primaryKey.isEmpty())
        parts << "primary key " + NameList(table.primaryKey);
    for (const QStringList& key : table.uniqueKeys)
        parts << "unique " + NameList(key);
    return parts.join(u',');
}

} // namespace

const Column* FindColumn(const Columns& columns, const QString& name)
{
    for (const Column& column : columns)
        if (column.name == name)
            return &column;
    return nullptr;
}

void Catalog::Install()
{
    sqlite.Run("create table _with_history (name text primary key) without rowid;"
               "create view dual (dummy) as select 'X'");
}

void Catalog::Create(const CreateTable& table)
{
    const QString body = TableBody(table);
    sqlite.Run(Text("create table {} ({})", QuotedName(table.name), body));
    if (table.withHistory) {
        sqlite.Run(Text("create table {} ({})", QuotedName(HistoryName(table.name)), body));
        sqlite.Run(Sql("insert into _with_history values ({})", table.name));
    }
}

void Catalog::Create(const CreateIndex& index)
{
    const auto create = [&](const QString& name, const QString& table) {
        sqlite.Run(Text("create {} index {} on {} {}", index.unique ? "unique" : "", QuotedName(name),
                        QuotedName(table), NameList(index.columns)));
    };
    create(index.name, index.table);
    // Index names share one namespace in a SQLite database, hence the suffix for the twin's.
    if (sqlite.Select(Sql("select name from _with_history where name = {}", index.table), {"name"}).Count() > 0)
        create(index.name + "$history", HistoryName(index.table));
}

Columns Catalog::ColumnsOf(const QString& table, int offset)
{
    if (const auto found = known.constFind(table); found != known.cend())
        return *found;

    const Rows rows = sqlite.Select(Sql("pragma table_info({})", table), {"index", "name", "type", "not null"});
    if (rows.Count() == 0 || table.startsWith(u'_') || table.startsWith(u"sqlite_") || table.startsWith(u"pragma_"))
        throw Fault(offset, Text("table {} does not exist", table));
    Columns columns;
    for (int row = 0; row < rows.Count(); ++row) {
        const QString name = rows.At(row, 1).AsString();
        // The declared type is looked up backwards, so the names in declaredTypes must stay
        // distinct. One that is not among them reads as Text.
        columns.append({name, QuotedName(name), declaredTypes.key(rows.At(row, 2).AsString(), Type::Text),
                        rows.At(row, 3).AsBoolean()});
    }
    // Failures are not cached, so a table created after a failed lookup is found.
    return known[table] = columns;
}

} // namespace workbench::dialect
