#pragma once

// The syntax tree. Names are in lower case; an offset is where the thing begins in the statement's text.

#include "platform/base/value.h"

#include <QStringList>

#include <memory>
#include <optional>
#include <variant>
#include <vector>

namespace workbench::dialect {

/// Null is the type of the bare `null`, which goes with every other.
enum class Type { Null, Integer, Number, Text, Date };

struct Query;
struct Window;

/// A value or a condition. A chain of one precedence is one node, so the tree is only as deep as the brackets are.
struct Expression
{
    enum class Kind {
        Literal,    ///< `value`
        Name,       ///< [`qualifier`.]`text`: a column, a variable, `sysdate`, `rownum` or a sequence's next value
        Bind,       ///< :`text`
        RowCount,   ///< sql%rowcount
        Star,       ///< [`qualifier`.]*
        Call,       ///< `text`([distinct] operands) [over `window`]
        Arithmetic, ///< `text` holds the operators that stand between the operands
        Concatenation,
        Case,       ///< operands: condition, result, ..., [else]
        SimpleCase, ///< operands: subject, value, result, ..., [else]
        Subquery,
        Tuple,
        Comparison, ///< `text` is the operator
        IsNull,
        Like,    ///< operands: subject, pattern, [escape]
        Between, ///< operands: subject, low, high
        In,      ///< operands: subject, then the list unless there is a `query`
        Exists,
        Not,
        And,
        Or,
    };

    Kind kind = Kind::Literal;
    int offset = 0;
    QString text;
    QString qualifier;
    Value value;
    bool outerMark = false; ///< (+)
    bool distinct = false;
    std::vector<Expression> operands;
    std::shared_ptr<const Query> query;
    std::shared_ptr<const Window> window;

    bool IsBareName() const { return kind == Kind::Name && qualifier.isEmpty(); }
    bool IsRownum() const { return IsBareName() && text == u"rownum"; }
};

struct SortKey
{
    Expression expression;
    bool descending = false;
    bool nullsFirst = false;
};

struct Window
{
    std::vector<Expression> partition;
    std::vector<SortKey> order;
};

struct SelectItem
{
    Expression expression;
    QString name;
};

/// A table or an inline view, and how it is joined to those before it.
struct TableReference
{
    enum class Join { Comma, Inner, Left, Right, Full };

    int offset = 0;
    QString table;
    std::shared_ptr<const Query> view;
    QString alias;
    Join join = Join::Comma;
    std::optional<Expression> on;
};

struct Select
{
    int offset = 0;
    QString setOperator; ///< what joins it to the select before it: "union", "union all", "intersect" or "except"
    bool distinct = false;
    bool mentionsRownum = false;
    std::vector<SelectItem> items;
    std::vector<TableReference> from;
    std::optional<Expression> where;
    std::vector<Expression> groupBy;
    std::optional<Expression> having;
    std::vector<SortKey> orderBy;
};

/// Only a lone select has an order: an ordered union is read as an ordered select from that union.
struct Query
{
    std::vector<Select> selects;
};

struct Insert
{
    TableReference target;
    std::vector<Expression> columns; ///< none stands for all
    std::vector<Expression> rows;    ///< tuples
    std::optional<Query> query;
};

struct Assignment
{
    Expression target;
    Expression value;
};

struct Update
{
    TableReference target;
    std::vector<Assignment> assignments;
    std::optional<Expression> where;
};

struct Delete
{
    TableReference target;
    std::optional<Expression> where;
};

struct ColumnDefinition
{
    QString name;
    Type type = Type::Text;
    bool notNull = false;
    std::optional<Expression> fallback;
};

struct CreateTable
{
    QString name;
    std::vector<ColumnDefinition> columns;
    QStringList primaryKey;
    std::vector<QStringList> uniqueKeys;
    bool withHistory = false;
};

struct CreateIndex
{
    QString name;
    QString table;
    QStringList columns;
    bool unique = false;
};

struct CreateSequence
{
    QString name;
    qint64 start = 1;
};

struct SelectInto
{
    Query query;
    std::vector<Expression> targets;
};

struct Statement;
using Statements = std::vector<Statement>;

struct Declaration
{
    QString name;
    std::variant<Type, Expression> type; ///< or the column that `%type` names
    Expression initial;
};

struct Handler
{
    bool onlyNoData = false; ///< `no_data_found`, as against `others`
    Statements body;
};

struct Block
{
    std::vector<Declaration> declarations;
    Statements body;
    std::vector<Handler> handlers;
};

struct If
{
    struct Branch
    {
        std::optional<Expression> condition;
        Statements body;
    };

    std::vector<Branch> branches;
};

enum class Command { Null, Commit, Rollback, Raise };

struct Statement
{
    int offset = 0;
    std::variant<Command, Query, Insert, Update, Delete, CreateTable, CreateIndex, CreateSequence, Block, If,
                 Assignment, SelectInto>
        content;
};

} // namespace workbench::dialect
