/*
 * Reads and writes parameters and operator configuration through the settings object of the
 * current host, keeping no copy here. The typed getters all start from the text getter and convert
 * its result.
 */
#include "platform/host/settings.h"

#include "platform/base/numbers.h"
#include "platform/base/value.h"
#include "platform/host/host.h"

QString GetSysParameter(int number, const QString& fallback)
{
    return CurrentHost().settings->Parameter(number).value_or(fallback);
}

int GetSysParameterInt(int number, int fallback)
{
    // The lookup gets no fallback of its own, so an unset parameter arrives as empty text and the
    // conversion applies the fallback.
    return StrToIntNE(GetSysParameter(number), fallback);
}

double GetSysParameterFloat(int number, double fallback)
{
    return StrToFloatNE(GetSysParameter(number), fallback);
}

bool GetSysParameterBool(int number, bool fallback)
{
    // Outer blanks go first, because the null test below decides on the fallback.
    const Value value = GetSysParameter(number).trimmed();
    return value.IsNull() ? fallback : value.AsBoolean();
}

QString vxGetOpConfig(const QString& section, const QString& key, const QString& fallback)
{
    return CurrentHost().settings->Config(section, key).value_or(fallback);
}

void vxSetOpConfig(const QString& section, const QString& key, const QString& value, ConfigScope scope)
{
    CurrentHost().settings->SetConfig(section, key, value, scope);
}

void vxDelOpConfig(const QString& section, const QString& key)
{
    CurrentHost().settings->DeleteConfig(section, key);
}

QString GetRepFundStr()
{
    return GetSysParameter(param::FundTerm, "基金");
}
