// The bridge to the bank's asset management system.

#include "platform/host/cash_bridge.h"
#include "workbench/host/cash_systems.h"

extern "C" cash_bridge::Treval SendTransferTrevalCmdEx;

int SendTransferTrevalCmdEx(TCmdTrevalInfo record, QString& error)
{
    return workbench::OutsideCashSystems().DeliverByBridge("trevalSendCashInstr", record.fields, error);
}
