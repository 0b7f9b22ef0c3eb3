#pragma once

#include "module/cashtransfer/account_info.h"
#include "module/cashtransfer/channels/channels.h"

class IPacker;

namespace cashtransfer {

/// The channel's own copy of an instruction, which it reshapes into the platform's codes, and what it derives.
struct TCmdTALVEN2Info : TCmdTotalInfo
{
    int businFlagNo = 0;
    QString businClass;
    QString bondFlag = "0"; ///< "1": an offline subscription for a bond
    QString billNames;      ///< of the attachments, joined by "|" like their paths in BillPath
    BankAccount selfAccount;
    BankAccount rivalAccount;
};

/// Puts the attachments on the platform's file server, and their places there into the record. A failure is logged
/// and stops nothing: the payment matters more than its papers.
void UploadAttachments(TCmdTALVEN2Info& info);

/// Packs the request of the platform's transfer function.
void Cmdinfo2IFPack(const TCmdTALVEN2Info& info, IPacker& packer);

/// Calls the function on the first of the listed servers that can be reached, or without a list through the host.
SendResult CallTALVEN2Function(int function, const TCmdTALVEN2Info& info);

} // namespace cashtransfer
