// The bridge to the MERRIN cash system.

#include "platform/host/cash_bridge.h"
#include "workbench/host/cash_systems.h"

extern "C" cash_bridge::Merrin SendTransferCmdmerrin;

int SendTransferCmdmerrin(TCmdInfo record, QString& error, const QString& extra)
{
    // The extra text travels as one more field named "extra", because DeliverByBridge is given
    // nothing but the fields.
    record.fields.append({"extra", extra});
    return workbench::OutsideCashSystems().DeliverByBridge("drossmere", record.fields, error);
}
