/*
 * Builds the ready-made displays that turn a column's value into text. A bare function converts to
 * a CellDisplay of kind Label; those that need another kind name it. The functions capture their
 * settings by value, since they outlive the call that made them.
 */
#include "platform/widgets/grid/display.h"

#include "platform/base/dates.h"
#include "platform/base/numbers.h"
#include "platform/host/reference.h"

namespace display {
namespace {

// Null is caught before the lookup, as it would otherwise be looked up as a number.
CellDisplay NameOfId(QString (*name)(int))
{
    return [name](const Value& id) { return id.IsNull() ? QString() : name(id.AsInteger()); };
}

} // namespace

const CellDisplay Date = [](const Value& date) {
    return date.AsInteger() ? GetFormatedDate(date.AsInteger()) : QString();
};
// Only null is blank here: unlike in a date, 0 is a value to be formatted.
const CellDisplay Time = [](const Value& time) {
    return time.IsNull() ? QString() : GetFormatedTime(time.AsInteger());
};
const CellDisplay FundName = NameOfId(vxGetFundName);
const CellDisplay CombiName = NameOfId(vxGetCombiName);
const CellDisplay OperatorName = NameOfId(vxGetOperatorName);
const CellDisplay RivalName = NameOfId([](int id) { return TradeRivalA(id).name; });
const CellDisplay CheckBox(CellDisplay::Kind::CheckBox, [](const Value& flag, const Record&) {
    return flag.AsBoolean() ? QString("√") : QString();
});

CellDisplay Number(const QString& mask, double unit)
{
    // With a unit of 10000, the value 25000 is formatted as 2.5.
    return Numeric([mask, unit](const Value& number) { return FormatFloatEx(mask, number.AsFloat() / unit); });
}

CellDisplay Numeric(const CellDisplay& text)
{
    // Keeps the text of the given display but replaces its kind, so it is right-aligned.
    return {CellDisplay::Kind::Number, text};
}

CellDisplay Dictionary(int dictionary)
{
    return [dictionary](const Value& code) { return DictionaryA(dictionary, code.AsString()); };
}

CellDisplay Direction(const QString& market)
{
    return [market](const Value& direction) { return EntrustDirectionA(market, direction.AsString()).name; };
}

CellDisplay Codes(const QList<std::pair<QString, QString>>& texts, const QString& otherwise)
{
    return [texts, otherwise](const Value& code) {
        // When a code is listed twice, the first entry wins.
        const auto found = std::ranges::find(texts, code.AsString(), &std::pair<QString, QString>::first);
        return found == texts.end() ? otherwise : found->second;
    };
}

} // namespace display
