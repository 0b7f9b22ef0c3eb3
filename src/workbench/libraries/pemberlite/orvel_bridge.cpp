// The bridge to the ORVEL cash system.

#include "platform/host/cash_bridge.h"
#include "workbench/host/cash_systems.h"

extern "C" cash_bridge::Orvel SendTransferCmd;

int SendTransferCmd(TCmdInfo record, QString& error)
{
    return workbench::OutsideCashSystems().DeliverByBridge("pemberlite", record.fields, error);
}
