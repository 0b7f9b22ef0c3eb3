#pragma once

#include "platform/base/package.h"

class TVxDataSet;

/// c_optype of a request to the entrust services.
namespace QuoteOperation {
constexpr const char* Send = "0";
constexpr const char* Modify = "1";
constexpr const char* ConfirmDeal = "2";
constexpr const char* SaveDraft = "5";
constexpr const char* SaveDraftAgain = "6";
} // namespace QuoteOperation

/// One quote on its way to the server.
struct TCallsvc_entr_bk_Info
{
    /// Completes the request, which holds the items of each instruction already, and sends it. Each warning of the
    /// server is put to the dealer, and the request is sent again when he goes on. True when it was accepted; he has
    /// been told of any failure.
    ///
    /// `instructions` has l_fund_id, l_basecombi_id and c_invest_type. Where it has b_check_flag, only the checked
    /// rows count.
    bool CallEntrustService(const TVxDataSet& instructions, TvxPackage& request) const;

    /// The side and the kind of booking of the entrust direction.
    QString sStockDirection() const;
    int iBusinFlag() const;

    QString sQuoteType;
    QString cOpType;
    bool bTryRisk = false; ///< only try it against risk control
    QString sEntrustDirection;
    QString sOriQuoteId;
    QString sOriEntrustSerialNo;
    QString sBusinClass;
    bool bShowMsg = true; ///< also tell of success
    QString sOriQuoteReqId;
    int iType = 0;
    int iSettleSpeed = 0;
    QString sInterCode;
    QString sQuoteChatType = "0";
};
