/*
 * Connects the run to the event handlers that its host assigned; a call whose event has no handler
 * raises the text given with it. The lookups share one data set, and each query replaces the rows
 * of the one before, so results are handed out as records.
 */
#include "module/cashtransfer/surroundings.h"

#include "platform/data/query.h"

namespace cashtransfer {

void Surroundings::Log(int level, const QString& text) const
{
    // Logging is not optional: DirectCashTransfer logs before its first query, so without this
    // handler it raises there.
    Assigned(events.OnWriteLog, "接口OnWriteLog接口未实现！")(level, text);
}

void Surroundings::Open(const QString& sql, TVXQuery& dataSet) const
{
    // Stands outside the try, so a missing handler raises its own text and is not reported as
    // failed SQL.
    const OpenQueryEvent& open = Assigned(events.OnOpenQuery, "接口OnOpenQuery未实现！");
    try {
        // Otherwise the rows of the query before would be read as this one's.
        if (!open(sql, dataSet))
            throw Error("查询未能打开");
    } catch (const std::exception& error) {
        // A handler that returns false and one that raises both end here. The whole statement goes
        // to the log, while the error passed on carries just the reason.
        Log(0, "执行SQL失败,SQL=" + sql);
        throw Error("执行SQL失败," + ErrorText(error));
    }
}

QList<Record> Surroundings::QueryAll(const QString& sql) const
{
    Open(sql, lookups);
    return lookups.Snapshot();
}

Record Surroundings::Query(const QString& sql) const
{
    Open(sql, lookups);
    return lookups.At(0);
}

Record Surroundings::Query(const QString& label, const QString& sql, int level) const
{
    // Logged before the query opens, so the label and the SQL are on record even if it fails.
    Log(level, label + sql);
    return Query(sql);
}

HolderAndSeat Surroundings::StockHolderAndSeat(const QString& market, const QString& stockholder,
                                               const QString& seat) const
{
    return Assigned(events.OnGetStockHolderAndSeat, "接口OnGetStockHolderAndSeat未实现")(market, stockholder, seat);
}

CombiDescription Surroundings::Combi(int combiId) const
{
    return Assigned(events.OnGetCombiInfo, "接口OnGetCombiInfo未实现")(combiId);
}

StockDescription Surroundings::Stock(const QString& interCode, const QString& businClass) const
{
    return Assigned(events.OnGetStockInfo, "接口OnGetStockInfo未实现")(interCode, businClass);
}

QString Surroundings::EntrustDirName(const QString& direction, const QString& market) const
{
    return Assigned(events.OnGetEntrustDirName, "接口OnGetEntrustDirName未实现")(direction, market);
}

BusinFlagDescription Surroundings::BusinFlag(int flag) const
{
    return Assigned(events.OnGetBusinFlagInfo, "接口OnGetBusinFlagInfo未实现")(flag);
}

QString Surroundings::SysParam(int number, const QString& fallback) const
{
    return Assigned(events.OnGetSysParam, "接口OnGetSysParam未实现")(number, fallback);
}

bool Surroundings::SendNotice(const QString& type, const QString& subType, const QString& receiver,
                              const QString& text) const
{
    return Assigned(events.OnSendMsgToVorn, "接口OnSendMsgToVorn未实现SQL！")(type, subType, receiver, {}, text);
}

ServiceReply Surroundings::CallService(const QString& service, const TvxPackage& request) const
{
    return Assigned(events.onCallService, "接口onCallService未实现")(service, request.GetText());
}

} // namespace cashtransfer
