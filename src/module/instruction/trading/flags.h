#pragma once

#include "platform/base/text.h"

/// Only "1" is true.
inline bool FlagToBool(const QString& flag)
{
    return flag == u"1";
}

inline QString BoolToFlag(bool on)
{
    return on ? "1" : "0";
}

inline bool InCommaList(const QString& value, const QString& list, QChar separator = u',')
{
    return vxposex(value, list, separator);
}

/// Whether the value is any part of the text, not only a whole item. An empty value is part of none.
inline bool OccursIn(const QString& value, const QString& text)
{
    return !value.isEmpty() && text.contains(value);
}
