#pragma once

#include "module/reportgrid/formula/scanner.h"

#include <memory>

namespace reportgrid {

/// Checks and evaluates numbers, 'strings', names, brackets and function calls joined by + - * /. It knows no
/// function itself, and every name is 0. No entry point raises: each leaves its outcome in Failure().
class TFormulaBase
{
public:
    /// Wider than the 15 digits that are shown, so that 100.1 - 100 reads 0.1.
    using Number = long double;

    enum class ValueType { Number, String, Undecided, Conflict };

    virtual ~TFormulaBase() = default;

    /// Syntax and types only. Gives whether they are right.
    bool CheckExpression(const QString& text);
    bool IsStringExpression(const QString& text);

    /// 0 after a failure.
    Number CalcNumber(const QString& text);

    /// "#ERROR!" after a failure.
    QString CalcString(const QString& text);

    /// As the last check found it.
    ValueType Type() const { return type; }

    bool Failed() const { return failure.code != FormulaErrorCode::None; }
    const FormulaFailure& Failure() const { return failure; }

protected:
    /// A further engine of the same class, for a sub-expression or an argument.
    virtual std::unique_ptr<TFormulaBase> NewEngine() const { return std::make_unique<TFormulaBase>(); }

    // Names come in upper case. These fail by raising, be it a FormulaFailure or an Error.
    virtual ValueType CheckFunction(const QString& /*name*/) const { return ValueType::Undecided; }
    virtual Number FunctionValue(const QString& /*name*/, const QString& /*arguments*/) const { return 0; }
    virtual QString FunctionText(const QString& /*name*/) const { return {}; }

    /// Raises on a text that is no number.
    static Number ToNumber(const QString& text);

private:
    template <class Work>
    void Run(const QString& text, Work work);

    void CheckOperand(const Operand& operand);
    void SetType(ValueType found, int position);
    Number OperandValue(const Operand& operand) const;
    QString OperandText(const Operand& operand) const;

    ValueType type = ValueType::Undecided;
    FormulaFailure failure;
};

/// Up to 15 significant digits, in a text that reads back as a double: a result nearer to zero than any of them is 0.
QString NumberText(TFormulaBase::Number value);

} // namespace reportgrid
