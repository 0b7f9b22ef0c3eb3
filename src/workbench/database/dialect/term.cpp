/*
 * Builds SQLite expressions as text, each with its type, and adds the conversions between texts,
 * numbers and dates. Constant makes a term from a value; Apply and Arithmetic bring operands to
 * the types they need through Convert and join their SQL. A constant is converted during
 * translation, so a bad one raises a Fault there, while other terms are wrapped in a function call
 * that runs with the statement. Long chains and lists are split into groups.
 */
#include "workbench/database/dialect/term.h"

#include "platform/base/sql.h"
#include "workbench/database/dialect/fault.h"
#include "workbench/database/dialect/functions.h"

#include <cmath>

namespace workbench::dialect {
namespace {

/// SQLite takes 127 arguments to a function, and expressions 1000 deep.
constexpr int groupSize = 100;

/// SQLite's reading of decimals can be one bit off, but its division of two exact numbers cannot.
QString RealLiteral(double number)
{
    // 1e22 is the largest power of ten that a double holds exactly.
    constexpr int mostDecimals = 22;
    // Just below 2^53, up to which a double holds every whole number.
    constexpr double largestExact = 9e15;
    double scale = 1;
    for (int decimals = 0; decimals <= mostDecimals && std::abs(number * scale) < largestExact;
         ++decimals, scale *= 10) {
        // 0.25 fails with no decimals and with one, then gives (25/1e2). The divisor is written as
        // a real, so SQLite does not divide as integers.
        if (const double digits = std::rint(number * scale); digits / scale == number)
            return u'(' + QString::number(qint64(digits)) + "/1e" + QString::number(decimals) + u')';
    }
    return u'(' + QString::number(number, 'e', 17) + u')';
}

Term DateArithmetic(Term left, QChar operation, Term right)
{
    const int offset = left.offset;
    if (left.type != Type::Date && right.type != Type::Date)
        return Arithmetic(operation, {left, right});
    // The date goes first, whichever side of the plus it stood on.
    if (operation == u'+')
        return Apply("_date_plus", left.type == Type::Date ? Terms{left, right} : Terms{right, left}, offset);
    if (operation != u'-')
        throw Fault(offset, "a date cannot be multiplied or divided");
    if (right.type == Type::Date)
        return Apply("_date_minus", {left, right}, offset);
    // Only `left` can be the date here. Taking 3 days off adds (0-3).
    return Apply("_date_plus", {left, Arithmetic("-", {Constant(0, offset), right})}, offset);
}

} // namespace

bool IsNumeric(Type type)
{
    return type == Type::Integer || type == Type::Number;
}

Term Constant(const Value& value, int offset)
{
    Term term{.offset = offset, .notNull = !value.IsNull(), .constant = value};
    if (value.IsInteger()) {
        term.type = Type::Integer;
        // Without the brackets, subtracting -1 would write `--1`, which SQL reads as a comment.
        term.sql = value.AsInt64() < 0 ? u'(' + value.AsString() + u')' : value.AsString();
    } else if (value.IsNumber()) {
        if (!std::isfinite(value.AsFloat()))
            throw Fault(offset, "invalid number");
        term.type = Type::Number;
        term.sql = RealLiteral(value.AsFloat());
    } else if (value.IsText()) {
        term.type = Type::Text;
        term.sql = QuotedStr(value.AsString());
        // SQLite would take a null character for the end of the statement.
        if (term.sql.contains(QChar()))
            throw Fault(offset, "invalid character in a value");
    } else {
        term.sql = "null";
    }
    return term;
}

Term Convert(Term term, Type type)
{
    if (type == Type::Null || term.type == Type::Null || term.type == type || (IsNumeric(term.type) && IsNumeric(type)))
        return term;
    if (term.type != Type::Text && type != Type::Text)
        throw Fault(term.offset, type == Type::Date ? "date expected, not a number" : "number expected, not a date");

    // A date that becomes a text keeps its SQL and changes only its type.
    if (term.type != Type::Date) {
        const Function& conversion = *FindFunction(type == Type::Text   ? "to_char"
                                                   : type == Type::Date ? "to_date"
                                                                        : "to_number");
        if (!term.constant) {
            term.sql = conversion.SqliteName() + u'(' + term.sql + u')';
        } else if (!term.constant->IsNull()) {
            try {
                term = Constant(conversion.compute({&*term.constant, 1}), term.offset);
            } catch (const Error& error) {
                throw Fault(term.offset, error.Message(), Fault::Kind::Failed);
            }
        }
    }
    // Constant never gives Type::Date, so a converted date gets its type here. Likewise a text
    // converted to a number counts as Number even if it holds a whole one.
    term.type = IsNumeric(type) ? Type::Number : type;
    return term;
}

Type ComparisonType(Type a, Type b)
{
    // Text with Integer gives Integer in either order. Date with Integer gives whichever came
    // first, and Convert then rejects the other.
    return a == Type::Null || (a == Type::Text && b != Type::Null) ? b : a;
}

Term ConvertForEquality(Term term, Type type)
{
    // Constants still go through Convert, so a constant text that is no number raises during
    // translation.
    if (term.type == Type::Text && IsNumeric(type) && !term.constant)
        return Apply("_number_or_text", {term}, term.offset);
    return Convert(std::move(term), type);
}

void MakeComparable(Terms& terms, Term (*convert)(Term, Type))
{
    Type type = Type::Null;
    for (const Term& term : terms)
        type = ComparisonType(type, term.type);
    for (Term& term : terms)
        term = convert(std::move(term), type);
}

Type MakeAlike(Terms& terms)
{
    Type type = Type::Null;
    for (Term& term : terms) {
        term = Convert(std::move(term), type);
        // Null, Integer, Number ends as Number: the first term with a type sets it, and a later
        // Number widens an Integer. After a Text or a Date, later terms have already been
        // converted to that type.
        if (type == Type::Null || term.type == Type::Number)
            type = term.type;
    }
    return type;
}

Term Apply(const QString& name, Terms arguments, int offset)
{
    const Function* function = FindFunction(name);
    if (!function)
        throw Fault(offset, Text("function {} is not known", name));
    if (arguments.size() < function->required || arguments.size() > function->parameters.size())
        throw Fault(offset, Text("wrong number of arguments for {}", name));
    // A parameter of Type::Null takes its argument as it is.
    for (std::size_t i = 0; i < arguments.size(); ++i)
        arguments[i] = Convert(std::move(arguments[i]), function->parameters[i]);
    return {function->SqliteName() + u'(' + SqlOf(arguments).join(u',') + u')', function->result, offset};
}

Term Arithmetic(const QString& operations, Terms operands)
{
    // There must be one operand more than there are operators.
    Term result = operands[0];
    if (std::ranges::any_of(operands, [](const Term& term) { return term.type == Type::Date; })) {
        // Each step puts another call around the one before, so the chain's length is also its
        // depth.
        if (operations.size() > groupSize)
            throw Fault(result.offset, "too many operations on a date");
        // Goes one pair at a time from the left, since the type of each result decides how the
        // next step is computed.
        for (qsizetype i = 0; i < operations.size(); ++i)
            result = DateArithmetic(result, operations[i], operands[i + 1]);
        return result;
    }

    // Division is kept out because SQLite drops the fraction between integers: 7/2 would give 3.
    if (operations.size() < groupSize && !operations.contains(u'/')
        && std::ranges::all_of(operands, [](const Term& term) { return term.type == Type::Integer; })) {
        for (qsizetype i = 0; i < operations.size(); ++i)
            result.sql += operations[i] + operands[i + 1].sql;
        return {u'(' + result.sql + u')', Type::Integer, result.offset};
    }

    for (Term& operand : operands)
        operand = Convert(std::move(operand), Type::Number);
    const QStringList parts = SqlOf(operands);
    QString sql = parts[0];
    // 250 operators make three nested calls of 100, 100 and 50, the innermost computed first. A
    // full call has 102 arguments: the operators, the value so far and 100 operands.
    for (qsizetype i = 0; i < operations.size(); i += groupSize)
        sql = Text("calculate('{}',{},{})", operations.mid(i, groupSize), sql, parts.mid(i + 1, groupSize).join(u','));
    return {sql, Type::Number, result.offset};
}

QStringList SqlOf(const Terms& terms)
{
    QStringList parts;
    parts.reserve(terms.size());
    for (const Term& term : terms)
        parts << term.sql;
    return parts;
}

QString Grouped(QStringList parts, const QString& open, const QString& separator, const QString& close)
{
    // 250 parts become groups of 100, 100 and 50, which are then joined as three parts. The
    // separator must be associative, as `and` is, or the grouping would change the result.
    while (parts.size() > groupSize) {
        QStringList groups;
        for (qsizetype i = 0; i < parts.size(); i += groupSize)
            groups << open + parts.mid(i, groupSize).join(separator) + close;
        parts = groups;
    }
    return open + parts.join(separator) + close;
}

} // namespace workbench::dialect
