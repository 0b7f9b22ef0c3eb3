#pragma once

#include "module/reportgrid/formula/formula_base.h"
#include "module/reportgrid/model/sheet.h"

#include <QDateTime>

namespace reportgrid {

/// The engine with the built-in functions, whose arguments may be ranges of the sheet's cells ("B5:B9").
class TFormula : public TFormulaBase
{
public:
    explicit TFormula(const Sheet& sheet) : sheet(sheet) {}

protected:
    std::unique_ptr<TFormulaBase> NewEngine() const override { return std::make_unique<TFormula>(sheet); }
    ValueType CheckFunction(const QString& name) const override;
    Number FunctionValue(const QString& name, const QString& arguments) const override;
    QString FunctionText(const QString& name) const override;

private:
    QStringList Items(const QString& arguments) const;
    QString CalcArgument(const QString& argument) const;
    Number RegisteredValue(const QString& name, const QString& arguments) const;

    const Sheet& sheet;
};

/// The value of a formula text ("=1+2"); empty for any other text. Raises when the formula is malformed. One that
/// fails only while it is evaluated gives "0", or "#ERROR!" when it is a string.
QString CalcFormula(const Sheet& sheet, const QString& text);

} // namespace reportgrid
