/*
 * Gives each test a fresh database in a temporary folder, filled with a few small tables, and
 * helpers that turn results and errors into text. The constructor creates the file, opens it and
 * then runs the script, in that order. The rows are chosen for awkward values: nulls, an empty
 * name, numbers kept as text and a code with blanks around it.
 */
#pragma once

#include "support/matchers.h"
#include "workbench/database/database.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

/// A database with a few small tables of its own, whose results and failures read as texts.
class DialectFixture : public testing::Test
{
protected:
    struct Case
    {
        const char* sql;
        const char* expected;
    };

    // A fixed clock, so that sysdate gives the same text on every run.
    static QDateTime Now() { return {QDate(2026, 3, 9), QTime(9, 30, 5)}; }

    DialectFixture()
    {
        workbench::Database::Create(path, workbench::Database::Contents::Reference, Now);
        database.emplace(path, Now);
        database->RunScript(R"(
            create table tdesk (id integer primary key, name text, code text);
            create table tticket (no integer, desk integer, amount number default 0, status text default 1, stamp date,
                                  primary key (no)) with history;
            create index ix_ticket_desk on tticket (desk);
            create table tpaid (ticket text, desk integer, state text);
            create sequence seqticket start with 100;
            insert into tdesk values (1, 'Rates', '007'), (2, '债券', ' 2 '), (3, '', 'x');
            insert into tticket (no, desk, amount, status)
                values (1, 1, 0.1, 'a'), (2, 1, 0.2, '2'), (3, 2, 600, '1'), (4, null, null, null);
            insert into tpaid values ('1', 1, 'A'), ('01', 1, 'B'), ('3', 1, 'A'), ('none', 2, 'A');)");
    }

    /// Cells joined by "," and rows by ";"; null is "~".
    std::string Result(const QString& sql, const Binds& binds = {})
    {
        // Null and empty text must stay distinct here, because the "~" is how tests tell that an
        // empty string was stored as null.
        const Rows rows = database->Select(sql, binds);
        QStringList lines;
        for (int row = 0; row < rows.Count(); ++row) {
            QStringList cells;
            for (int column = 0; column < rows.ColumnCount(); ++column)
                cells << (rows.At(row, column).IsNull() ? "~" : rows.At(row, column).AsString());
            lines << cells.join(u',');
        }
        return lines.join(u';').toStdString();
    }

    // Returns "no failure" when the statement succeeds, so a test can compare without handling
    // exceptions. Errors other than DatabaseError pass through.
    std::string Failure(const QString& sql)
    {
        try {
            database->Execute(sql);
            return "no failure";
        } catch (const DatabaseError& error) {
            return error.what();
        }
    }

    /// `pattern` has a "%1" for each case's SQL.
    void ExpectResults(std::initializer_list<Case> cases, const QString& pattern = "%1")
    {
        for (const Case& each : cases) {
            // Names the SQL in a failure message, since the cases share one line of code.
            SCOPED_TRACE(each.sql);
            EXPECT_NO_THROW(EXPECT_EQ(Result(pattern.arg(QString(each.sql))), each.expected));
        }
    }

    // The order of these members matters: path is built from folder, and destruction in reverse
    // closes the database before the folder is deleted.
    QTemporaryDir folder;
    QString path = folder.filePath("desk.db");
    std::optional<workbench::Database> database;
};
