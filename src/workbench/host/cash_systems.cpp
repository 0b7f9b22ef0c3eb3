/*
 * Records each delivery and answers it from a queue, first in, first out; an empty queue gives a
 * default Answer.
 */
#include "workbench/host/cash_systems.h"

namespace workbench {

Value CashSystems::Delivery::operator[](const QString& field) const
{
    const auto found = std::ranges::find(fields, field, &FieldValues::value_type::first);
    return found == fields.end() ? Value() : found->second;
}

CashSystems::Answer CashSystems::Deliver(const QString& system, const FieldValues& fields)
{
    deliveries << Delivery{system, fields};
    return answers.isEmpty() ? Answer() : answers.takeFirst();
}

int CashSystems::DeliverByBridge(const QString& library, const FieldValues& fields, QString& error)
{
    const Answer answer = Deliver(library, fields);
    error = answer.text;
    // An answer without a code counts as -1.
    return answer.code.value_or(-1);
}

CashSystems& OutsideCashSystems()
{
    // One instance, made on first use and shared by all callers.
    static CashSystems systems;
    return systems;
}

} // namespace workbench
