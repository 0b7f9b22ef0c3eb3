#pragma once

// The request texts of the instruction services.

#include "module/instruction/records/record_text.h"
#include "platform/host/services.h"

#include <memory>

/// A request is packed whole or not at all.
class RequestPacket
{
public:
    virtual ~RequestPacket() = default;

    /// Packs the records as they are now. A failure is logged, and leaves the text empty.
    bool Pack();

    /// Packs, and returns the text.
    QString GetPackageText();

    /// Sends the text that was last packed. When packing failed nothing is sent, and the reply is a failure with
    /// ErrCode -1 and the reason.
    ServiceReply SendPacked(const QString& service) const;

    /// Why the last packing failed; empty when it did not.
    const QString& PackError() const { return packError; }

    /// The request's items; raises when a value cannot be sent.
    virtual TvxPackage Items() const = 0;

protected:
    explicit RequestPacket(const char* failurePrefix = "打包批量指令数据包发生异常：") : failurePrefix(failurePrefix) {}
    RequestPacket(const RequestPacket&) = default;
    RequestPacket& operator=(const RequestPacket&) = default;

private:
    const char* failurePrefix;
    QString text;
    QString packError;
};

/// One instruction. It points at its caller's records, so what is changed through it is changed in them, and they must
/// outlive it. A list may hold null, which is sent as an empty item.
class TInInstrDirect : public RequestPacket
{
public:
    TInInstrDirect() : RequestPacket("打包单条指令数据发生异常：") {}

    /// Gives the target copies of all records, which it keeps alive itself. Null entries are left out.
    void CopyTo(TInInstrDirect* target) const;

    TvxPackage Items() const override;

    IN_DIRECT* main = nullptr;
    QList<IN_DAILYSTOCK*> stock;
    QList<IN_DAILYBOND*> bond;
    QList<IN_DAILYDEPOSIT*> deposit;
    QList<IN_DAILYRATEEXCHANGE*> rateexchange;
    QList<IN_TREATYHGDETAIL*> treatyhg;
    QList<IN_FUTUREPLUSCOF*> futurepluscof;
    QList<IN_DAILYINCOMESWAP*> instructionprofitswap;
    QList<IN_SWAPTION*> swaption;
    QList<IN_PROFITSWAPSTOCK*> profitswapstock;

private:
    QList<std::shared_ptr<void>> copies;
};

/// For the services that place, modify and enable instructions.
class TInBatchInstrDirect : public RequestPacket
{
public:
    TvxPackage Items() const override;

    IN_BATCH_DIRECT header;
    QList<TInInstrDirect> instructions;
};

class TInBatchInstrCancel : public RequestPacket
{
public:
    TvxPackage Items() const override;

    IN_BATCH_DIRECT header;
    QList<IN_DAILYCANCEL> cancels;
};

class TInBatchInstrAPP : public RequestPacket
{
public:
    TvxPackage Items() const override;

    IN_BATCH_DIRECT header;
    QList<IN_APPROVE> approvals;
};

/// The stored instructions that are to take effect, or to be discarded, after the risk prompt.
class TInBatchInstrInteraction : public RequestPacket
{
public:
    TInBatchInstrInteraction() : RequestPacket("打包批量指令交互数据包发生异常：") {}

    /// Adds the instruction that `risk` is a row of, and brings the header up to date. A failure is logged.
    bool AddInteraction(const TInBatchInstrDirect& batch, const IN_RISK& risk, const QString& source,
                        bool isModification);

    TvxPackage Items() const override;

    IN_BATCH_DIRECT header;
    QList<IN_INSTR_INTERACTION> interactions;
};

/// The instruction's header; raises when it has none.
const IN_DIRECT& MainRecord(const TInInstrDirect& instruction);

/// Positional items `name`0, `name`1, ... of a list of records or of pointers; an empty list has one empty item.
template <class Entry>
TvxPackage PackRecordList(const QString& name, const QList<Entry>& records)
{
    TvxPackage list;
    for (const Entry& entry : records) {
        const QString item = name + QString::number(list.Count());
        if constexpr (std::is_pointer_v<Entry>)
            list.Add(item, entry ? ObjectToRecordText(*entry) : QString());
        else
            list.Add(item, ObjectToRecordText(entry));
    }
    return records.isEmpty() ? list.Add(name + "0", QString()) : list;
}
