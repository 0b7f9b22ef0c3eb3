#pragma once

#include "workbench/database/dialect/syntax.h"
#include "workbench/database/dialect/tokens.h"

namespace workbench::dialect {

/// The grammar of queries and expressions, which contain each other.
class QueryParser
{
public:
    explicit QueryParser(Tokens& tokens) : tokens(tokens) {}

    /// With `into`, the first select must have that clause, whose targets are put there.
    Query ReadQuery(std::vector<Expression>* into = nullptr);

    Expression ReadExpression();
    std::vector<Expression> ReadExpressions();

    /// A literal, a name, a bind, a call or something in brackets.
    Expression ReadPrimary();

    /// A table's name with its alias, if any.
    TableReference ReadTable();

    std::optional<Expression> ReadWhere();

private:
    Select ReadQueryTerm(std::vector<Expression>* into);
    Select ReadSelect(std::vector<Expression>* into);
    SelectItem ReadSelectItem();
    std::vector<TableReference> ReadFrom();
    std::optional<TableReference::Join> ReadJoin();
    TableReference ReadTableOrView();
    QString ReadSetOperator();
    std::vector<SortKey> ReadOrderBy();
    std::shared_ptr<const Query> ReadSubquery();

    Expression ReadChain(Expression::Kind kind, std::string_view separator, Expression (QueryParser::*readOperand)());
    Expression ReadConjunction();
    Expression ReadNegation();
    Expression ReadPredicate();
    bool ReadTest(Expression& test);
    Expression ReadSum();
    Expression ReadProduct();
    Expression ReadSigned();
    Expression ReadBracketed();
    Expression ReadCase();
    Expression ReadNameOrCall();
    void ReadArguments(Expression& call);
    bool AtOuterMark() const;

    Tokens& tokens;
    bool sawRownum = false; ///< in the select that is being read
};

} // namespace workbench::dialect
