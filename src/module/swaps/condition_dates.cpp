/*
 * Finds the smallest and largest positive number of a list, and applies this to the values that a
 * condition string gives for chosen fields.
 */
#include "module/swaps/condition_dates.h"

#include "module/frame/conditions/condition_string.h"
#include "module/instruction/trading/flags.h"
#include "platform/base/numbers.h"

#include <algorithm>

namespace swaps {

Extremes GetPositiveMaxMin(QList<int> numbers)
{
    // Works on its own copy of the list. From 0, 7, -1 and 3 remain 7 and 3, giving 3 and 7.
    numbers.removeIf([](int number) { return number <= 0; });
    if (numbers.isEmpty())
        return {};
    const auto [smallest, largest] = std::minmax_element(numbers.cbegin(), numbers.cend());
    return {*smallest, *largest};
}

Extremes GetCondDateRange(const QString& conditions, const QString& fields)
{
    QList<int> dates;
    // Several items on one field all count.
    for (const ConditionItem& item : ParseConditions(conditions.trimmed()))
        if (InCommaList(item.field, fields))
            dates << StrToIntNE(item.value);
    return GetPositiveMaxMin(dates);
}

} // namespace swaps
