#pragma once

#include "platform/host/services.h"

#include <QString>

#include <functional>

class TVXQuery;

namespace cashtransfer {

struct HolderAndSeat
{
    QString stockholderName;
    QString seatCode;
    QString seatName;
};

/// A portfolio with the asset unit and the fund that it belongs to. Ids are decimal texts.
struct CombiDescription
{
    QString combiCode;
    QString combiName;
    QString assetId;
    QString assetCode;
    QString assetName;
    QString fundId;
    QString fundCode;
    QString fundName;
    QString fundFullName;
};

struct StockDescription
{
    QString code; ///< as traded
    QString name;
    QString type;
};

struct BusinFlagDescription
{
    QString caption;
    QString name;
};

using OpenQueryEvent = std::function<bool(const QString& sql, TVXQuery& dataSet)>;
using WriteLogEvent = std::function<void(int level, const QString& text)>;

/// How the generation reaches its surroundings. One that is needed and was not assigned raises an error naming it.
struct Events
{
    OpenQueryEvent OnOpenQuery;
    std::function<bool(const QString& sql)> OnExecuteSQL;
    WriteLogEvent OnWriteLog;
    std::function<HolderAndSeat(const QString& market, const QString& stockholder, const QString& seat)>
        OnGetStockHolderAndSeat;
    std::function<CombiDescription(int combiId)> OnGetCombiInfo;
    std::function<StockDescription(const QString& interCode, const QString& businClass)> OnGetStockInfo;
    std::function<QString(const QString& direction, const QString& market)> OnGetEntrustDirName;
    std::function<BusinFlagDescription(int businFlag)> OnGetBusinFlagInfo;
    std::function<QString(int number, const QString& fallback)> OnGetSysParam;

    /// `parameter` and `content` are the notice's MsgParameter and MsgContent. True when it was sent.
    std::function<bool(const QString& type, const QString& subType, const QString& receiver, const QString& parameter,
                       const QString& content)>
        OnSendMsgToVorn;
    std::function<ServiceReply(const QString& service, const QString& request)> onCallService;
};

/// The event, ready to be called; raises the text when it is not assigned.
template <class Event>
const Event& Assigned(const Event& event, const char* missing)
{
    if (!event)
        throw Error(missing);
    return event;
}

} // namespace cashtransfer
