#pragma once

// Translated values, and the conversions that the server makes without being asked. Types are settled here, before
// a statement runs, so SQLite only ever compares like with like and indexed columns stay bare.

#include "workbench/database/dialect/syntax.h"

namespace workbench::dialect {

/// A value in SQLite's SQL. The text needs no brackets to be an operand.
struct Term
{
    QString sql;
    Type type = Type::Null;
    int offset = 0;
    bool notNull = false;
    std::optional<Value> constant;
};

using Terms = std::vector<Term>;

bool IsNumeric(Type type);

Term Constant(const Value& value, int offset);

/// Type::Null converts nothing. A constant that does not convert raises at once, anything else when it is read.
Term Convert(Term term, Type type);

/// The type in which values of two types are compared: a text gives way to a number or a date.
Type ComparisonType(Type a, Type b);

/// Converts for a test of equality, in which a stored text that is no number simply equals no number. The order in
/// which SQLite tests conditions must not decide whether a statement fails.
Term ConvertForEquality(Term term, Type type);

/// Converts all to the type in which they are compared.
void MakeComparable(Terms& terms, Term (*convert)(Term, Type));

/// Converts alternative results to the type of the first that has one, and returns that type.
Type MakeAlike(Terms& terms);

/// A call of one of the table of functions; converts the arguments, and checks their number.
Term Apply(const QString& function, Terms arguments, int offset);

/// `operations` holds the operators between the operands, which may be numbers, numeric texts or dates.
Term Arithmetic(const QString& operations, Terms operands);

QStringList SqlOf(const Terms& terms);

/// Joins any number of parts between `open` and `close`, in nested groups that stay within SQLite's limits.
QString Grouped(QStringList parts, const QString& open, const QString& separator, const QString& close);

} // namespace workbench::dialect
