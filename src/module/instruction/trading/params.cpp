/*
 * Reads trading parameters from the host's settings and tests whether a fund is listed in one, by
 * whole items.
 */
#include "module/instruction/trading/params.h"

#include "platform/base/text.h"

bool IsFundInParameter(int fundId, int number, const QString& fallback)
{
    const QString funds = GetSysParameter(number, fallback);
    return vxposex("-1", funds) || vxposex(ToText(fundId), funds);
}

QString GetSysParameter60254(const QString& fallback)
{
    return GetSysParameter(tradingparam::OperatorOptions, fallback);
}
