// The bridge to the TALVEN cash system.

#include "platform/host/cash_bridge.h"
#include "workbench/host/cash_systems.h"

extern "C" cash_bridge::Talven SendTransferCmd;

int SendTransferCmd(TCmdTALVENInfo record, QString& error)
{
    return workbench::OutsideCashSystems().DeliverByBridge("hollinwick", record.fields, error);
}
