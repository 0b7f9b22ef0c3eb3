/*
 * Parses statements, blocks and scripts, leaving the queries and expressions in them to a
 * QueryParser that advances the same Tokens. ReadOuter handles what stands alone and ReadInner
 * what stands in a block; both try ReadCommon first or on the way. Blocks, handlers and branches
 * of an "if" read their statements through ReadBody, which calls ReadInner again, so they nest. A
 * statement is read without its ";", which is left to ReadBody, ParseStatement or ParseScript.
 */
#include "workbench/database/dialect/parser.h"

#include "workbench/database/dialect/numeric.h"
#include "workbench/database/dialect/query_parser.h"

namespace workbench::dialect {
namespace {

class StatementParser
{
public:
    explicit StatementParser(Tokens& tokens) : tokens(tokens), queries(tokens) {}

    /// A statement that stands outside any block.
    Statement ReadOuter()
    {
        const int offset = tokens.Offset();
        if (tokens.At("select") || tokens.At("("))
            return {offset, queries.ReadQuery()};
        if (tokens.Accept("create"))
            return ReadCreate(offset);
        if (auto statement = ReadCommon())
            return std::move(*statement);
        tokens.Fail("statement expected");
    }

private:
    /// What may stand both inside and outside a block.
    std::optional<Statement> ReadCommon()
    {
        const int offset = tokens.Offset();
        if (tokens.Accept("insert"))
            return Statement{offset, ReadInsert()};
        if (tokens.Accept("update"))
            return Statement{offset, ReadUpdate()};
        if (tokens.Accept("delete")) {
            tokens.Accept("from");
            // Braces evaluate from left to right, so the table is read before the where clause.
            // ReadAssignment and ReadColumn rely on the same order.
            return Statement{offset, Delete{queries.ReadTable(), queries.ReadWhere()}};
        }
        if (tokens.At("begin") || tokens.At("declare"))
            return Statement{offset, ReadBlock()};
        if (tokens.Accept("commit"))
            return Statement{offset, Command::Commit};
        if (tokens.Accept("rollback"))
            return Statement{offset, Command::Rollback};
        return std::nullopt;
    }

    Statement ReadInner()
    {
        const Tokens::Nesting nesting(tokens);
        const int offset = tokens.Offset();
        if (auto statement = ReadCommon())
            return std::move(*statement);
        if (tokens.Accept("null"))
            return {offset, Command::Null};
        // Outside a handler "raise" is not taken as a statement, and "raise;" ends in the fault
        // below.
        if (openHandlers > 0 && tokens.Accept("raise"))
            return {offset, Command::Raise};
        if (tokens.Accept("if"))
            return {offset, ReadIf()};
        if (tokens.At("select")) {
            SelectInto select;
            select.query = queries.ReadQuery(&select.targets);
            return {offset, std::move(select)};
        }
        // An assignment is known by its second token, so its target is a single token, as in
        // "total := 0".
        if (!tokens.At(":=", 1))
            tokens.Fail("statement expected");
        return {offset, ReadAssignment(":=")};
    }

    Assignment ReadAssignment(std::string_view sign)
    {
        // ReadExpression would swallow the "=" of an update as a comparison and leave no sign to
        // expect.
        Expression target = queries.ReadPrimary();
        tokens.Expect(sign);
        return {std::move(target), queries.ReadExpression()};
    }

    Insert ReadInsert()
    {
        tokens.Expect("into");
        Insert insert{.target = queries.ReadTable()};
        // In "insert into t (select a from u)" the bracket opens the query and not a list of
        // columns, so it is left for ReadQuery.
        if (!tokens.At("select", 1) && tokens.Accept("(")) {
            insert.columns = queries.ReadExpressions();
            tokens.Expect(")");
        }
        if (!tokens.Accept("values")) {
            insert.query = queries.ReadQuery();
            return insert;
        }
        do {
            // The tuple is built by hand, since ReadPrimary unwraps brackets around a single
            // value: "values (1), (2)" must give two tuples of one operand each.
            Expression row{.kind = Expression::Kind::Tuple, .offset = tokens.Offset()};
            tokens.Expect("(");
            row.operands = queries.ReadExpressions();
            tokens.Expect(")");
            insert.rows.push_back(std::move(row));
        } while (tokens.Accept(","));
        return insert;
    }

    Update ReadUpdate()
    {
        Update update{.target = queries.ReadTable()};
        tokens.Expect("set");
        do
            update.assignments.push_back(ReadAssignment("="));
        while (tokens.Accept(","));
        update.where = queries.ReadWhere();
        return update;
    }

    Block ReadBlock()
    {
        Block block;
        if (tokens.Accept("declare"))
            while (!tokens.At("begin"))
                block.declarations.push_back(ReadDeclaration());
        tokens.Expect("begin");
        block.body = ReadBody();
        if (tokens.Accept("exception")) {
            do
                block.handlers.push_back(ReadHandler());
            while (tokens.At("when"));
        }
        tokens.Expect("end");
        return block;
    }

    // Needs at least one statement, so an empty branch has to be written as "null;". Stops in
    // front of the word that ends the body and leaves it to the caller: "elsif" and "else"
    // continue an "if", "when" starts the next handler, "exception" the first one. A word that
    // does not fit fails there, as "when" does where ReadIf expects "end".
    Statements ReadBody()
    {
        Statements body;
        do {
            body.push_back(ReadInner());
            tokens.Expect(";");
        } while (!tokens.At("end") && !tokens.At("exception") && !tokens.At("when") && !tokens.At("elsif")
                 && !tokens.At("else"));
        return body;
    }

    Declaration ReadDeclaration()
    {
        Declaration declaration{.name = tokens.TakeName()};
        // The variable's name is already taken, so a dot in second place means "t.a%type". The
        // column is kept as an expression; its type is not looked up here.
        if (tokens.At(".", 1)) {
            declaration.type = queries.ReadPrimary();
            tokens.Expect("%");
            tokens.Expect("type");
        } else {
            declaration.type = ReadType();
        }
        if (tokens.Accept(":=") || tokens.Accept("default"))
            declaration.initial = queries.ReadExpression();
        tokens.Expect(";");
        return declaration;
    }

    Handler ReadHandler()
    {
        tokens.Expect("when");
        Handler handler{.onlyNoData = tokens.Accept("no_data_found")};
        if (!handler.onlyNoData)
            tokens.Expect("others");
        tokens.Expect("then");
        // A count rather than a flag, since the body may hold a block with handlers of its own.
        // When such an inner handler ends, "raise" must still be accepted in the rest of the outer
        // one.
        ++openHandlers;
        handler.body = ReadBody();
        --openHandlers;
        return handler;
    }

    // The branch for "else" has no condition and comes last: one "if", one "elsif" and an "else"
    // give three branches, the third with nullopt.
    If ReadIf()
    {
        If choice;
        do {
            Expression condition = queries.ReadExpression();
            tokens.Expect("then");
            choice.branches.push_back({std::move(condition), ReadBody()});
        } while (tokens.Accept("elsif"));
        if (tokens.Accept("else"))
            choice.branches.push_back({std::nullopt, ReadBody()});
        tokens.Expect("end");
        tokens.Expect("if");
        return choice;
    }

    Statement ReadCreate(int offset)
    {
        if (tokens.Accept("table"))
            return {offset, ReadCreateTable()};
        if (tokens.Accept("sequence")) {
            CreateSequence sequence{.name = tokens.TakeName()};
            if (tokens.Accept("start")) {
                tokens.Expect("with");
                sequence.start = ReadInteger();
            }
            return {offset, sequence};
        }
        CreateIndex index{.unique = tokens.Accept("unique")};
        tokens.Expect("index");
        index.name = tokens.TakeName();
        tokens.Expect("on");
        index.table = tokens.TakeName();
        index.columns = ReadNames();
        return {offset, index};
    }

    CreateTable ReadCreateTable()
    {
        CreateTable table{.name = tokens.TakeName()};
        tokens.Expect("(");
        do {
            // Constraints beside the columns and inside them end up in the same fields: "(a
            // integer unique, b text, primary key (a, b))" gives one unique key of a, and the
            // primary key a, b.
            if (AcceptPrimaryKey(table))
                table.primaryKey = ReadNames();
            else if (tokens.Accept("unique"))
                table.uniqueKeys.push_back(ReadNames());
            else
                ReadColumn(table);
        } while (tokens.Accept(","));
        tokens.Expect(")");
        table.withHistory = tokens.Accept("with");
        if (table.withHistory)
            tokens.Expect("history");
        return table;
    }

    // Takes the words only. The caller must fill primaryKey before the next call, because a list
    // that is not empty is how a second key is noticed, whether it stands in a column or on its
    // own.
    bool AcceptPrimaryKey(const CreateTable& table)
    {
        if (!tokens.Accept("primary"))
            return false;
        if (!table.primaryKey.isEmpty())
            tokens.Fail("a table has only one primary key");
        tokens.Expect("key");
        return true;
    }

    void ReadColumn(CreateTable& table)
    {
        ColumnDefinition column{.name = tokens.TakeName(), .type = ReadType()};
        for (;;) {
            if (tokens.Accept("not")) {
                tokens.Expect("null");
                column.notNull = true;
            } else if (tokens.Accept("default")) {
                column.fallback = ReadLiteral();
            } else if (tokens.Accept("unique")) {
                table.uniqueKeys.push_back({column.name});
            } else if (AcceptPrimaryKey(table)) {
                table.primaryKey = QStringList{column.name};
            } else {
                break;
            }
        }
        table.columns.push_back(std::move(column));
    }

    /// A length or a precision is accepted, but not enforced.
    Type ReadType()
    {
        static const std::pair<const char*, Type> names[] = {{"integer", Type::Integer}, {"number", Type::Number},
                                                             {"text", Type::Text},       {"varchar2", Type::Text},
                                                             {"char", Type::Text},       {"date", Type::Date}};
        for (const auto& [name, type] : names) {
            if (!tokens.Accept(name))
                continue;
            if (tokens.Accept("(")) {
                do
                    ReadInteger();
                while (tokens.Accept(","));
                tokens.Expect(")");
            }
            return type;
        }
        tokens.Fail("type expected");
    }

    Expression ReadLiteral()
    {
        const bool negative = tokens.Accept("-");
        // ReadPrimary would accept names and calls too, so the token is checked first. After a
        // minus only a number will do, which keeps strings and null away from Negated.
        if (tokens.Peek().kind != Token::Kind::Number
            && (negative || (tokens.Peek().kind != Token::Kind::String && !tokens.At("null"))))
            tokens.Fail("literal expected");
        Expression literal = queries.ReadPrimary();
        if (negative)
            literal.value = Negated(literal.value);
        return literal;
    }

    qint64 ReadInteger()
    {
        const Value number = ReadLiteral().value;
        if (!number.IsInteger())
            tokens.Fail("integer expected");
        return number.AsInt64();
    }

    // Reads one or more names in brackets; duplicates and unknown columns are not looked for here.
    QStringList ReadNames()
    {
        QStringList names;
        tokens.Expect("(");
        do
            names << tokens.TakeName();
        while (tokens.Accept(","));
        tokens.Expect(")");
        return names;
    }

    Tokens& tokens;
    QueryParser queries;
    int openHandlers = 0;
};

} // namespace

Statement ParseStatement(const QString& source)
{
    Tokens tokens(source);
    Statement statement = StatementParser(tokens).ReadOuter();
    // The ";" is optional, but anything after it is a fault.
    tokens.Accept(";");
    if (!tokens.AtEnd())
        tokens.Fail("end of statement expected");
    return statement;
}

Statements ParseScript(const QString& source)
{
    Tokens tokens(source);
    StatementParser parser(tokens);
    Statements statements;
    // An empty source gives an empty list. The ";" is required between statements and optional
    // after the last one; two in a row fail, since ReadOuter finds no statement between them.
    while (!tokens.AtEnd()) {
        statements.push_back(parser.ReadOuter());
        if (!tokens.AtEnd())
            tokens.Expect(";");
    }
    return statements;
}

} // namespace workbench::dialect
