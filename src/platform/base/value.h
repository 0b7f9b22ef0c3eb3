#pragma once

#include <QString>

#include <compare>
#include <variant>

/// What a database cell or a bind holds: null, an integer, a decimal or a text. As in the database, the empty text
/// is null. A date-time is the text "yyyy-MM-dd HH:mm:ss".
class Value
{
public:
    Value() = default;
    Value(int integer) : held(qint64(integer)) {}
    Value(qint64 integer) : held(integer) {}
    Value(bool flag) : held(qint64(flag)) {}
    Value(double number) : held(number) {}
    Value(const char* text) : Value(QString::fromUtf8(text)) {}
    Value(QString text);

    bool IsNull() const { return std::holds_alternative<std::monostate>(held); }
    bool IsInteger() const { return std::holds_alternative<qint64>(held); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(held); }
    bool IsText() const { return std::holds_alternative<QString>(held); }

    // None of these raises: null, and a text that is no number, read as empty or 0. Integers are rounded.
    QString AsString() const;
    int AsInteger() const;
    qint64 AsInt64() const;
    double AsFloat() const;

    /// A number other than 0, or the text "true" in any case.
    bool AsBoolean() const;

    /// A text that is a number equals that number.
    bool operator==(const Value& other) const;

    /// The order of a sorted list: numbers, then texts, then null.
    std::weak_ordering Compare(const Value& other) const;

private:
    std::variant<std::monostate, qint64, double, QString> held;
};
