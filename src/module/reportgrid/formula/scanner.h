#pragma once

// Cuts an expression into operands and the operators between them.

#include <QString>
#include <QStringList>

#include <optional>

namespace reportgrid {

enum class FormulaErrorCode {
    None = 0,
    BadOperand = 1,
    MissingPart = 2, ///< An operator or an operand.
    Unmatched = 3,   ///< A bracket or a quote.
    UnknownFunction = 4,
    Evaluation = 6,
    Unsupported = 7, ///< An operator or a value type.
};

/// Thrown inside the engine; its entry points catch it and keep it for the caller.
struct FormulaFailure
{
    FormulaErrorCode code = FormulaErrorCode::None;
    int position = 0; ///< From 0, in the text after the "=".
    QString text;     ///< What is shown: the offending token or a description.
    QString detail;
};

struct Operand
{
    enum class Kind { Number, Name, SubExpression, Function, String };

    Kind kind = Kind::Number;
    int position = 0;
    QString token;  ///< A number with its sign, or the name of a variable or a function.
    QString inside; ///< What stands between the brackets or the quotes.
    int insidePosition = 0;
    bool negated = false; ///< Never of a number.
};

class Scanner
{
public:
    explicit Scanner(QString text) : text(std::move(text)) {}

    /// How many characters have been consumed.
    int Offset() const { return offset; }

    Operand ReadOperand();

    /// The next character that is not a blank, be it an operator or not; nothing at the end.
    std::optional<QChar> ReadOperator();

private:
    void ReadBrackets(Operand& operand);
    void ReadQuotes(Operand& operand);
    void TakeInside(Operand& operand, int closing);

    QString text;
    int offset = 0;
};

bool IsOperator(QChar c);

/// Splits at the commas outside brackets. An empty text has no arguments.
QStringList SplitArguments(const QString& text);

} // namespace reportgrid
