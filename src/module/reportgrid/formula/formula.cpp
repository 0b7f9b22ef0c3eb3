/*
 * Adds the built-in functions to the expression engine and evaluates the formula texts of cells.
 * CalcFormula checks an expression first, which also finds its type, and then evaluates it as a
 * string or a number. During that the base class calls CheckFunction for types and FunctionValue
 * or FunctionText for results. Arguments pass through Items, which flattens ranges, nested
 * expressions and plain values into a list of texts. Errors raised underneath are caught by the
 * engine running the expression and kept as its failure.
 */
#include "module/reportgrid/formula/formula.h"

#include "module/reportgrid/formula/function_registry.h"
#include "module/reportgrid/model/cell_formats.h"
#include "platform/base/dates.h"
#include "platform/base/text.h"
#include "platform/host/clock.h"

#include <map>
#include <numeric>

namespace reportgrid {
namespace {

using Number = TFormulaBase::Number;
using Numbers = std::vector<Number>;

// The highest row a cell name may give: 10240 is accepted, 10241 raises. ParseRange then still
// tests the range against the sheet's real size.
constexpr int lastRangeRow = 10240;

Number Sum(const Numbers& items)
{
    return std::accumulate(items.begin(), items.end(), Number(0));
}

const Numbers& AtLeastOne(const Numbers& items)
{
    // AVG would divide by zero and MAX and MIN would have no element to give, so they raise on an
    // empty list; SUM does not pass through here and gives 0.
    if (items.empty())
        throw EInvalidGridOperation("Calc Error!");
    return items;
}

const std::map<QString, Number (*)(const Numbers&)> aggregates = {
    {"SUM", Sum},
    {"AVG", [](const Numbers& items) { return Sum(AtLeastOne(items)) / items.size(); }},
    {"MAX", [](const Numbers& items) { return std::ranges::max(AtLeastOne(items)); }},
    {"MIN", [](const Numbers& items) { return std::ranges::min(AtLeastOne(items)); }},
};

// The clock functions are "SYS" (now) or "LOG" (the login), followed by one of these parts.
const std::map<QString, int (*)(QDate)> clockNumbers = {
    {"DAY", [](QDate date) { return date.day(); }},
    {"MONTH", [](QDate date) { return date.month(); }},
    {"YEAR", [](QDate date) { return date.year(); }},
};
const std::map<QString, QString (*)(const QDateTime&)> clockTexts = {
    {"DATE", [](const QDateTime& moment) { return DateToStr(moment.date()); }},
    {"TIME", [](const QDateTime& moment) { return TimeToStr(moment.time()); }},
};

QString ClockPart(const QString& name)
{
    // "SYSDAY" gives "DAY". Any other name gives an empty text, which is a key in neither clock
    // table, so the lookups simply miss.
    return name.startsWith(u"SYS") || name.startsWith(u"LOG") ? name.mid(3) : QString();
}

QDateTime ClockMoment(const QString& name)
{
    // No login is ever reported to a grid, so that moment stays at day zero.
    return name.startsWith(u"SYS") ? vxGetSysDateTime() : QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
}

TGridCoord ParseCellName(const QString& name)
{
    // "B5" is split at its first digit into the letters "B" and the row 5.
    const auto digits = std::ranges::find_if(name, [](QChar c) { return c.isDigit(); });
    const QStringView letters = QStringView(name).first(digits - name.begin());
    const std::optional<int> col = ColumnIndex(letters);
    if (!col)
        throw EInvalidGridOperation("Cell index error!");
    const int row = StrToInt(name.sliced(letters.size()));
    if (row > lastRangeRow)
        throw EInvalidGridOperation("Row is too large!");
    return {*col + 1, row};
}

/// "B5:B9", perhaps led by a "[name]" that means nothing here.
TGridRect ParseRange(const QString& argument, const Sheet& sheet)
{
    // What follows the last "]" is kept, or the whole argument if there is none.
    const QString range = argument.section(u']', -1).toUpper();
    // The last colon divides the two corners. United spans both, so "B9:B5" names the same cells
    // as "B5:B9".
    const TGridRect rect = TGridRect::Of(ParseCellName(range.section(u':', 0, -2).trimmed()))
                               .United(TGridRect::Of(ParseCellName(range.section(u':', -1).trimmed())));
    if (!sheet.DataCells().Encloses(rect))
        throw EInvalidGridOperation("Out of range!");
    return rect;
}

/// A sign in front does not make one.
bool IsExpression(const QString& argument)
{
    // The first character is skipped, so "-5" is a plain value while "3-5" is an expression.
    return std::ranges::any_of(QStringView(argument).mid(1),
                               [](QChar c) { return IsOperator(c) || c == u'(' || c == u')'; });
}

} // namespace

TFormula::ValueType TFormula::CheckFunction(const QString& name) const
{
    // Undecided leaves the type to the other operands. A formula of just SUM(B5:B9) thus stays
    // undecided, and CalcFormula evaluates it as a number.
    if (aggregates.contains(name) || clockNumbers.contains(ClockPart(name)))
        return ValueType::Undecided;
    return clockTexts.contains(ClockPart(name)) ? ValueType::String : ValueType::Number;
}

Number TFormula::FunctionValue(const QString& name, const QString& arguments) const
{
    if (const auto aggregate = aggregates.find(name); aggregate != aggregates.end()) {
        Numbers numbers;
        // An item that is no number raises, be it the text of a cell in a range or a lone name:
        // SUM(A1) fails, since a single cell has to be written as A1:A1.
        for (const QString& item : Items(arguments))
            numbers.push_back(ToNumber(item));
        return aggregate->second(numbers);
    }
    if (const auto part = clockNumbers.find(ClockPart(name)); part != clockNumbers.end())
        return part->second(ClockMoment(name).date());
    return RegisteredValue(name, arguments);
}

QString TFormula::FunctionText(const QString& name) const
{
    // The clock texts are the functions that can give a string; another name inside a string
    // expression fails here.
    const auto part = clockTexts.find(ClockPart(name));
    if (part == clockTexts.end())
        throw FormulaFailure{FormulaErrorCode::UnknownFunction};
    return part->second(ClockMoment(name));
}

QStringList TFormula::Items(const QString& arguments) const
{
    QStringList items;
    for (const QString& written : SplitArguments(arguments)) {
        const QString argument = written.trimmed();
        // Expressions are tested before ranges, because a nested call such as SUM(A1:A3) contains
        // a colon too. "1+2,B5:B6,7" gives "3", the texts of the two cells, and "7".
        if (IsExpression(argument)) {
            items << CalcArgument(argument);
        } else if (argument.contains(u':')) {
            for (TGridCoord cell : CellsOf(ParseRange(argument, sheet)))
                items << sheet[cell].ForeText;
        } else {
            items << argument;
        }
    }
    return items;
}

QString TFormula::CalcArgument(const QString& argument) const
{
    // A separate engine is needed because each run resets the type and failure of its engine, and
    // this one is in the middle of its own. A string result is put in double quotes, so an
    // aggregate refuses it as a number even if it consists of digits.
    TFormula inner(sheet);
    const QString item = inner.IsStringExpression(argument) ? u'"' + inner.CalcString(argument) + u'"'
                                                            : NumberText(inner.CalcNumber(argument));
    if (inner.Failed())
        throw EInvalidGridOperation("Calc Error!");
    return item;
}

/// A registered function is only checked: no procedure is called.
Number TFormula::RegisteredValue(const QString& name, const QString& arguments) const
{
    const std::optional<TFunInfo> info = TFunInfoManage::Instance().Find(name);
    // An unregistered name counts as 0 and is no failure: NOSUCH(1)+2 gives 2.
    if (!info)
        return 0;
    if (info->procedure.trimmed().isEmpty())
        throw FormulaFailure{FormulaErrorCode::Evaluation, 0, "#ERROR!", "函数对应的存储过程不存在！"};
    try {
        // The items are dropped; the call is made for the errors it raises, which are reported as
        // argument errors.
        Items(arguments);
    } catch (const Error& error) {
        throw FormulaFailure{FormulaErrorCode::Evaluation, 0, "#ERROR!", "参数错误：" + error.Message()};
    }
    return 0;
}

QString CalcFormula(const Sheet& sheet, const QString& text)
{
    const QString expression = text.mid(1);
    if (!IsFormulaText(text) || expression.isEmpty())
        return {};
    TFormula formula(sheet);
    // The check works on an upper-case copy, whereas CalcString gets the text as written, so
    // quoted text keeps its case.
    if (!formula.CheckExpression(expression))
        throw EInvalidGridOperation(Text("非法公式：{}\r\n\r\n(位置：{}   表达式：{})", expression,
                                         formula.Failure().position, formula.Failure().text));
    // The type must be read before evaluating, since either calculation resets it. Undecided goes
    // the numeric way: "=A1" gives "0".
    return formula.Type() == TFormula::ValueType::String ? formula.CalcString(expression)
                                                         : NumberText(formula.CalcNumber(expression));
}

} // namespace reportgrid
