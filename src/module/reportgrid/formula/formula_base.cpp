#include "module/reportgrid/formula/formula_base.h"

#include "module/reportgrid/model/coordinates.h"
#include "platform/base/text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace reportgrid {
namespace {

using Number = TFormulaBase::Number;
using enum FormulaErrorCode;

/// A result is read back from its text as a double. This is the largest value whose 15 digits still read back as one:
/// it lies just below 1.797693134862315e308, and the next value up rounds to 1.79769313486232e308, past them all.
constexpr Number lastShown = 1.797693134862315e308L;

/// With two levels of precedence and left association, nothing ever waits more than three deep.
template <class Item>
class PendingStack
{
public:
    PendingStack(const char* whenFull, const char* whenEmpty) : whenFull(whenFull), whenEmpty(whenEmpty) {}

    bool IsEmpty() const { return count == 0; }
    Item Top() const { return items[count - 1]; }

    void Push(Item item)
    {
        if (count == items.size())
            throw EInvalidGridOperation(whenFull);
        items[count++] = item;
    }

    Item Pop()
    {
        if (IsEmpty())
            throw EInvalidGridOperation(whenEmpty);
        return items[--count];
    }

private:
    std::array<Item, 3> items{};
    size_t count = 0;
    const char* whenFull;
    const char* whenEmpty;
};

/// Whether the waiting operator is applied before the next one is taken up.
bool Reduces(QChar top, QChar next)
{
    return !((top == u'+' || top == u'-') && (next == u'*' || next == u'/'));
}

Number Apply(QChar op, Number right, Number left, int position)
{
    if (op == u'/' && right == 0)
        throw FormulaFailure{Evaluation, position, "#DIV/0!"};
    return op == u'+' ? left + right : op == u'-' ? left - right : op == u'*' ? left * right : left / right;
}

FormulaFailure StringOperator(QChar op, int position)
{
    return {Unsupported, position, Text("字符串表达式不支持操作符：[{}]", QString(op))};
}

/// The operator after an operand; nothing at the end.
std::optional<QChar> NextOperator(Scanner& scanner, FormulaErrorCode whenOther)
{
    const std::optional<QChar> op = scanner.ReadOperator();
    if (op && !IsOperator(*op))
        throw FormulaFailure{whenOther, scanner.Offset() - 1, Text("表达式尚不支持操作符：[{}]", QString(*op))};
    return op;
}

/// Makes the failure of a sub-expression that of the expression around it.
void PassOnFailure(const TFormulaBase& inner, const Operand& operand, std::optional<FormulaErrorCode> code = {})
{
    if (!inner.Failed())
        return;
    FormulaFailure failure = inner.Failure();
    failure.position += operand.insidePosition;
    failure.code = code.value_or(failure.code);
    throw failure;
}

} // namespace

template <class Work>
void TFormulaBase::Run(const QString& text, Work work)
{
    type = ValueType::Undecided;
    failure = {};
    Scanner scanner(text);
    try {
        work(scanner);
    } catch (const FormulaFailure& raised) {
        failure = raised;
    } catch (const Error& error) {
        failure = {Evaluation, scanner.Offset(), error.Message()};
    }
}

bool TFormulaBase::CheckExpression(const QString& text)
{
    Run(text.toUpper(), [&](Scanner& scanner) {
        CheckOperand(scanner.ReadOperand());
        while (const auto op = NextOperator(scanner, Unsupported)) {
            if (type == ValueType::String && *op != u'+')
                throw StringOperator(*op, scanner.Offset() - 1);
            CheckOperand(scanner.ReadOperand());
        }
    });
    return !Failed();
}

bool TFormulaBase::IsStringExpression(const QString& text)
{
    CheckExpression(text);
    return type == ValueType::String;
}

void TFormulaBase::CheckOperand(const Operand& operand)
{
    switch (operand.kind) {
    case Operand::Kind::Number:
        if (!IsANumber(operand.token))
            throw FormulaFailure{BadOperand, operand.position, operand.token};
        SetType(ValueType::Number, operand.position);
        break;
    case Operand::Kind::Name:
        break;
    case Operand::Kind::SubExpression: {
        const auto inner = NewEngine();
        if (!inner->CheckExpression(operand.inside))
            type = inner->type;
        PassOnFailure(*inner, operand);
        SetType(inner->type, operand.position);
        break;
    }
    case Operand::Kind::Function:
        SetType(CheckFunction(operand.token), operand.position);
        break;
    case Operand::Kind::String:
        SetType(ValueType::String, operand.position);
        break;
    }
    if (operand.negated && type == ValueType::String)
        throw StringOperator(u'-', operand.position);
}

void TFormulaBase::SetType(ValueType found, int position)
{
    if (found == ValueType::Undecided || found == type)
        return;
    type = type == ValueType::Undecided ? found : ValueType::Conflict;
    if (type == ValueType::Conflict)
        throw FormulaFailure{Unsupported, position, "无法确定表达式的值类型！"};
}

Number TFormulaBase::CalcNumber(const QString& text)
{
    Number result = 0;
    Run(text.toUpper(), [&](Scanner& scanner) {
        PendingStack<Number> values("Digit heap up overflow!", "Digit heap down overflow!");
        PendingStack<QChar> operators("Operator heap up overflow!", "Operator heap down overflow!");
        for (;;) {
            const Operand operand = scanner.ReadOperand();
            values.Push(operand.negated ? -OperandValue(operand) : OperandValue(operand));
            const auto op = NextOperator(scanner, MissingPart);
            while (!operators.IsEmpty() && (!op || Reduces(operators.Top(), *op))) {
                const Number right = values.Pop();
                values.Push(Apply(operators.Pop(), right, values.Pop(), operand.position));
            }
            if (!op)
                break;
            operators.Push(*op);
        }
        if (!(std::abs(values.Top()) <= lastShown))
            throw FormulaFailure{Evaluation, scanner.Offset(), "#ERROR!"};
        result = values.Pop();
    });
    return result;
}

Number TFormulaBase::OperandValue(const Operand& operand) const
{
    switch (operand.kind) {
    case Operand::Kind::Number:
        return ToNumber(operand.token);
    case Operand::Kind::Name:
        return 0; // A1 too: only a range reads cells, and stored templates count on that.
    case Operand::Kind::SubExpression: {
        const auto inner = NewEngine();
        const Number value = inner->CalcNumber(operand.inside);
        PassOnFailure(*inner, operand, Evaluation);
        return value;
    }
    case Operand::Kind::Function:
        return FunctionValue(operand.token, operand.inside);
    default:
        throw FormulaFailure{Unsupported, operand.position, "算术表达式中包含字符串!"};
    }
}

QString TFormulaBase::CalcString(const QString& text)
{
    QString result;
    Run(text, [&](Scanner& scanner) {
        result = OperandText(scanner.ReadOperand());
        while (const auto op = NextOperator(scanner, MissingPart)) {
            if (*op != u'+')
                throw StringOperator(*op, scanner.Offset() - 1);
            result += OperandText(scanner.ReadOperand());
        }
    });
    return Failed() ? "#ERROR!" : result;
}

QString TFormulaBase::OperandText(const Operand& operand) const
{
    switch (operand.kind) {
    case Operand::Kind::Number:
        return operand.token;
    case Operand::Kind::Name:
        throw FormulaFailure{BadOperand, operand.position, "基础类不支持变量！"};
    case Operand::Kind::SubExpression: {
        const auto inner = NewEngine();
        const QString text = inner->CalcString(operand.inside);
        PassOnFailure(*inner, operand);
        return text;
    }
    case Operand::Kind::Function:
        return FunctionText(operand.token.toUpper());
    default:
        return operand.inside;
    }
}

Number TFormulaBase::ToNumber(const QString& text)
{
    Number value = StrToFloat(text);
    // Read again for the digits that a double drops; the value stays where this stricter reader declines.
    const QByteArray digits = text.trimmed().toLatin1();
    std::from_chars(digits.constBegin(), digits.constEnd(), value);
    return value;
}

QString NumberText(Number value)
{
    const QString text = FormatSignificant(value, 15);
    // Cells and the functions over them read this text as a double, so a result nearer to zero than the smallest of
    // them shows as the 0 that it would be read as.
    return std::abs(value) >= 1e-300L || IsANumber(text) ? text : "0";
}

} // namespace reportgrid
