#pragma once

// The field table of each record, through which conversion and copying work on any of them.

#include "module/instruction/records/availability_records.h"
#include "module/instruction/records/batch_records.h"
#include "module/instruction/records/instruction_records.h"
#include "module/instruction/records/leg_records.h"
#include "platform/host/risk_record.h"

#include <QList>

#include <cstddef>

struct RecordField
{
    enum class Kind { Integer, Number, Text };

    QString name;
    Kind kind;
    std::size_t offset;
};

struct RecordType
{
    QString name;
    QList<RecordField> fields; ///< in the order of their declaration
    QList<int> byName;         ///< their indexes, sorted by name without regard to case
};

const RecordType& TypeOf(const IN_DIRECT&);
const RecordType& TypeOf(const IN_DAILYSTOCK&);
const RecordType& TypeOf(const IN_DAILYBOND&);
const RecordType& TypeOf(const OUT_INSTRUCTION&);
const RecordType& TypeOf(const IN_DAILYCANCEL&);
const RecordType& TypeOf(const OUT_DAILYCANCEL&);
const RecordType& TypeOf(const IN_DAILYDEPOSIT&);
const RecordType& TypeOf(const IN_DAILYRATEEXCHANGE&);
const RecordType& TypeOf(const IN_TREATYHGDETAIL&);
const RecordType& TypeOf(const IN_FUTUREPLUSCOF&);
const RecordType& TypeOf(const IN_DAILYINCOMESWAP&);
const RecordType& TypeOf(const IN_SWAPTION&);
const RecordType& TypeOf(const IN_PROFITSWAPSTOCK&);
const RecordType& TypeOf(const IN_BATCH_DIRECT&);
const RecordType& TypeOf(const IN_INSTR_INTERACTION&);
const RecordType& TypeOf(const IN_APPROVE&);
const RecordType& TypeOf(const OUT_BATCH_DAILYDIRECT&);
const RecordType& TypeOf(const OUT_DAILYRECODE&);
const RecordType& TypeOf(const QIN_PUBLIC_NEW&);
const RecordType& TypeOf(const QOUT_PUBLIC_NEW&);
const RecordType& TypeOf(const QIN_BALANCE_NEW&);
const RecordType& TypeOf(const QOUT_BALANCE_NEW&);
const RecordType& TypeOf(const QIN_AMOUNT_NEW&);
const RecordType& TypeOf(const QOUT_AMOUNT_NEW&);
const RecordType& TypeOf(const IN_RISK&);

template <class R>
concept InterfaceRecord = requires(const R& record)
{
    TypeOf(record);
};

/// Any record, to be read.
struct RecordView
{
    template <InterfaceRecord R>
    RecordView(const R& record) : RecordView(TypeOf(record), &record)
    {
    }
    RecordView(const RecordType& type, const void* address) : type(type), address(address) {}

    template <class Member>
    const Member& At(const RecordField& field) const
    {
        return *reinterpret_cast<const Member*>(static_cast<const std::byte*>(address) + field.offset);
    }

    const RecordType& type;
    const void* address;
};

/// Any record, to be written.
struct RecordRef
{
    template <InterfaceRecord R>
    RecordRef(R& record) : type(TypeOf(record)), address(&record)
    {
    }

    operator RecordView() const { return {type, address}; }

    template <class Member>
    Member& At(const RecordField& field) const
    {
        return *reinterpret_cast<Member*>(static_cast<std::byte*>(address) + field.offset);
    }

    const RecordType& type;
    void* address;
};
