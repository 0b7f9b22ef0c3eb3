#pragma once

// What passes between the module and the bridge libraries, each of which talks to one outside cash system.
//
// A record is its fields in their fixed order: texts (null when empty), integers and numbers. A library function
// returns 0 on success, and may set the error text.

#include "platform/data/record.h"

struct TCmdInfo
{
    FieldValues fields;
};

struct TCmdTALVENInfo
{
    FieldValues fields;
};

struct TCmdTrevalInfo
{
    FieldValues fields;
};

namespace cash_bridge {

using Orvel = int(TCmdInfo record, QString& error);
using Merrin = int(TCmdInfo record, QString& error, const QString& extra);
using Talven = int(TCmdTALVENInfo record, QString& error);
using Treval = int(TCmdTrevalInfo record, QString& error);

} // namespace cash_bridge
