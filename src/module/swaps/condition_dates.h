#pragma once

#include <QList>
#include <QString>

namespace swaps {

/// Both are 0 when there was no positive number.
struct Extremes
{
    int smallest = 0;
    int largest = 0;

    bool operator==(const Extremes&) const = default;
};

Extremes GetPositiveMaxMin(QList<int> numbers);

/// Over the values of the condition string's items on these fields, which are joined by ",".
Extremes GetCondDateRange(const QString& conditions, const QString& fields);

} // namespace swaps
