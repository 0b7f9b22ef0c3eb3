/*
 * Builds Expression trees from tokens by recursive descent. ReadExpression starts at "or", and
 * control sinks through "and", "not", tests, sums, products and signs to ReadPrimary, so what is
 * read deeper binds tighter. Brackets, arguments and "case" climb back to ReadExpression, and a
 * select in brackets goes to ReadSubquery. Methods take from the shared tokens what they recognise
 * and leave the rest for the caller to judge. Names set sawRownum on the way, for the select that
 * is being read.
 */
#include "workbench/database/dialect/numeric.h"
#include "workbench/database/dialect/query_parser.h"

namespace workbench::dialect {
namespace {

using Kind = Expression::Kind;

/// A node whose first operand is the given one.
Expression Around(Kind kind, Expression operand)
{
    Expression node{.kind = kind, .offset = operand.offset};
    node.operands.push_back(std::move(operand));
    return node;
}

} // namespace

Expression QueryParser::ReadExpression()
{
    const Tokens::Nesting nesting(tokens);
    // Most of a script is lists of plain literals, which need not descend through every precedence.
    const Token::Kind first = tokens.Peek().kind;
    // A literal with a comma or closing bracket after it cannot start anything longer. In "(1, 2)"
    // both numbers go straight to ReadPrimary, while in "(1 + 2, 3)" the first one takes the long
    // way.
    if ((first == Token::Kind::Number || first == Token::Kind::String) && (tokens.At(",", 1) || tokens.At(")", 1)))
        return ReadPrimary();
    return ReadChain(Kind::Or, "or", &QueryParser::ReadConjunction);
}

std::vector<Expression> QueryParser::ReadExpressions()
{
    std::vector<Expression> list;
    do
        list.push_back(ReadExpression());
    while (tokens.Accept(","));
    return list;
}

// Returns a lone operand unwrapped, so a node made here has at least two operands: "a or b or c"
// becomes one flat Or of three, not a nested pair.
Expression QueryParser::ReadChain(Kind kind, std::string_view separator, Expression (QueryParser::*readOperand)())
{
    Expression first = (this->*readOperand)();
    if (!tokens.At(separator))
        return first;
    Expression chain = Around(kind, std::move(first));
    while (tokens.Accept(separator))
        chain.operands.push_back((this->*readOperand)());
    return chain;
}

Expression QueryParser::ReadConjunction()
{
    return ReadChain(Kind::And, "and", &QueryParser::ReadNegation);
}

Expression QueryParser::ReadNegation()
{
    if (!tokens.Accept("not"))
        return ReadPredicate();
    const Tokens::Nesting nesting(tokens);
    return Around(Kind::Not, ReadNegation());
}

Expression QueryParser::ReadPredicate()
{
    if (tokens.At("exists"))
        return {.kind = Kind::Exists, .offset = tokens.Take().offset, .query = ReadSubquery()};

    // The node is made before it is known whether a test follows. If none does, its only operand
    // is handed back at the end.
    Expression test = Around(Kind::Comparison, ReadSum());
    for (const char* comparison : {"=", "<>", "<", "<=", ">", ">="}) {
        if (tokens.At(comparison)) {
            test.text = tokens.Take().text;
            test.operands.push_back(ReadSum());
            return test;
        }
    }

    const bool isNull = tokens.Accept("is");
    // Serves "is not null" as well as "not in", "not like" and "not between"; the positive test is
    // built first and then wrapped in Not.
    const bool negated = tokens.Accept("not");
    if (isNull) {
        tokens.Expect("null");
        test.kind = Kind::IsNull;
    } else if (!ReadTest(test)) {
        if (negated)
            tokens.Fail("\"in\", \"like\" or \"between\" expected");
        return std::move(test.operands[0]);
    }
    return negated ? Around(Kind::Not, std::move(test)) : std::move(test);
}

/// Completes a test of its first operand by like, between or in; false when none of them follows.
bool QueryParser::ReadTest(Expression& test)
{
    if (tokens.Accept("like")) {
        test.kind = Kind::Like;
        test.operands.push_back(ReadSum());
        if (tokens.Accept("escape"))
            test.operands.push_back(ReadSum());
    } else if (tokens.Accept("between")) {
        test.kind = Kind::Between;
        // The bounds are read by ReadSum, which stops at "and". In "x between 1 and 5 and y = 2"
        // the first "and" is taken here, the operands are x, 1 and 5, and the second "and" is left
        // for ReadChain.
        test.operands.push_back(ReadSum());
        tokens.Expect("and");
        test.operands.push_back(ReadSum());
    } else if (tokens.Accept("in")) {
        test.kind = Kind::In;
        if (!tokens.At("(")) {
            test.operands.push_back(ReadSum());
        } else if (tokens.At("select", 1)) {
            test.query = ReadSubquery();
        } else {
            tokens.Expect("(");
            std::ranges::move(ReadExpressions(), std::back_inserter(test.operands));
            tokens.Expect(")");
        }
        // Doubled brackets around a subquery change nothing.
        if (test.operands.size() == 2 && test.operands[1].kind == Kind::Subquery) {
            // Two operands are the tested value and a single list element. In "x in ((select a
            // from t), 3)" there are three, and the subquery stays one value of the list.
            test.query = test.operands[1].query;
            test.operands.pop_back();
        }
    } else {
        return false;
    }
    return true;
}

/// "+", "-" and "||" share one precedence, and apply from left to right.
Expression QueryParser::ReadSum()
{
    // A switch between arithmetic and "||" puts the tree so far under a new node and so deepens
    // it, while a run of one sort stays flat. "a + b - c || d" is two runs: a Concatenation of d
    // with an Arithmetic of a, b and c whose text is "+-". Eight runs pass, a ninth fails.
    constexpr int mostAlternations = 8;
    Expression sum = ReadProduct();
    for (int alternations = 0; tokens.At("+") || tokens.At("-") || tokens.At("||"); ++alternations) {
        if (alternations == mostAlternations)
            tokens.Fail("sums and concatenations alternate too often");
        const bool joining = tokens.At("||");
        sum = Around(joining ? Kind::Concatenation : Kind::Arithmetic, std::move(sum));
        while (joining ? tokens.At("||") : tokens.At("+") || tokens.At("-")) {
            sum.text += tokens.Take().text;
            sum.operands.push_back(ReadProduct());
        }
    }
    return sum;
}

Expression QueryParser::ReadProduct()
{
    Expression first = ReadSigned();
    if (!tokens.At("*") && !tokens.At("/"))
        return first;
    Expression product = Around(Kind::Arithmetic, std::move(first));
    while (tokens.At("*") || tokens.At("/")) {
        product.text += tokens.Take().text;
        product.operands.push_back(ReadSigned());
    }
    return product;
}

// A sign binds tighter than "*". It is folded into a number at once, so "- -5" becomes the literal
// 5; before anything else it becomes arithmetic on zero, so "-x" is read as 0 - x.
Expression QueryParser::ReadSigned()
{
    if (!tokens.At("-") && !tokens.At("+"))
        return ReadPrimary();
    const Tokens::Nesting nesting(tokens);
    const Token& sign = tokens.Take();
    Expression operand = ReadSigned();
    if (operand.kind == Kind::Literal && operand.value.IsNumber()) {
        if (sign.text == u"-")
            operand.value = Negated(operand.value);
        operand.offset = sign.offset;
        return operand;
    }
    Expression fromZero = Around(Kind::Arithmetic, {.offset = sign.offset, .value = 0});
    fromZero.text = sign.text;
    fromZero.operands.push_back(std::move(operand));
    return fromZero;
}

Expression QueryParser::ReadPrimary()
{
    const int offset = tokens.Offset();
    switch (tokens.Peek().kind) {
    case Token::Kind::Number:
        if (const auto number = ReadNumber(tokens.Peek().text))
            return {.offset = tokens.Take().offset, .value = *number};
        tokens.Fail("invalid number");
    case Token::Kind::String:
        return {.offset = offset, .value = tokens.Take().text};
    case Token::Kind::Bind:
        return {.kind = Kind::Bind, .offset = offset, .text = tokens.Take().text};
    default:
        break;
    }
    if (tokens.Accept("null"))
        return {.offset = offset};
    if (tokens.At("("))
        return ReadBracketed();
    if (tokens.At("case"))
        return ReadCase();
    // The "%" is looked for first, so that a column named sql is still read as a name.
    if (tokens.At("%", 1) && tokens.Accept("sql")) {
        tokens.Expect("%");
        tokens.Expect("rowcount");
        return {.kind = Kind::RowCount, .offset = offset};
    }
    if (!tokens.AtName())
        tokens.Fail("expression expected");
    return ReadNameOrCall();
}

Expression QueryParser::ReadBracketed()
{
    const int offset = tokens.Offset();
    if (tokens.At("select", 1))
        return {.kind = Kind::Subquery, .offset = offset, .query = ReadSubquery()};
    tokens.Expect("(");
    std::vector<Expression> list = ReadExpressions();
    tokens.Expect(")");
    if (list.size() == 1)
        return std::move(list[0]);
    return {.kind = Kind::Tuple, .offset = offset, .operands = std::move(list)};
}

Expression QueryParser::ReadCase()
{
    // Operands are pairs of "when" and "then", with the value of "else" last. A SimpleCase has its
    // selector in front, so the count tells whether there is an "else": an odd one in a Case, an
    // even one in a SimpleCase. "case x when 1 then 2 else 3 end" gives x, 1, 2, 3.
    Expression choice{.kind = Kind::Case, .offset = tokens.Take().offset};
    if (!tokens.At("when")) {
        choice.kind = Kind::SimpleCase;
        choice.operands.push_back(ReadExpression());
    }
    do {
        tokens.Expect("when");
        choice.operands.push_back(ReadExpression());
        tokens.Expect("then");
        choice.operands.push_back(ReadExpression());
    } while (tokens.At("when"));
    if (tokens.Accept("else"))
        choice.operands.push_back(ReadExpression());
    tokens.Expect("end");
    return choice;
}

// Tells "a(+)" from a call such as "f(+1)", which differs only in the third token.
bool QueryParser::AtOuterMark() const
{
    return tokens.At("(") && tokens.At("+", 1) && tokens.At(")", 2);
}

Expression QueryParser::ReadNameOrCall()
{
    Expression name{.kind = Kind::Name, .offset = tokens.Offset(), .text = tokens.TakeName()};
    if (tokens.Accept(".")) {
        name.qualifier = name.text;
        name.text = tokens.TakeAnyName();
    } else if (tokens.At("(") && !AtOuterMark()) {
        name.kind = Kind::Call;
        ReadArguments(name);
        return name;
    }
    name.outerMark = AtOuterMark() && tokens.Accept("(") && tokens.Accept("+") && tokens.Accept(")");
    sawRownum |= name.IsRownum();
    return name;
}

void QueryParser::ReadArguments(Expression& call)
{
    tokens.Expect("(");
    call.distinct = tokens.Accept("distinct");
    if (tokens.At("*"))
        call.operands.push_back({.kind = Kind::Star, .offset = tokens.Take().offset});
    else if (!tokens.At(")"))
        call.operands = ReadExpressions();
    tokens.Expect(")");

    // Without a bracket after it, "over" is not taken, and can still be the alias of a select
    // item.
    if (!tokens.At("(", 1) || !tokens.Accept("over"))
        return;
    Window window;
    tokens.Expect("(");
    if (tokens.Accept("partition")) {
        tokens.Expect("by");
        window.partition = ReadExpressions();
    }
    if (tokens.At("order"))
        window.order = ReadOrderBy();
    tokens.Expect(")");
    // Set even for "over ()", so that a null window means a plain call.
    call.window = std::make_shared<Window>(std::move(window));
}

} // namespace workbench::dialect
