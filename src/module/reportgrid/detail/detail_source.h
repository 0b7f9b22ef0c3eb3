#pragma once

#include "module/instruction/trading/codes.h"
#include "platform/base/sql.h"
#include "platform/data/record.h"

namespace reportgrid {

/// What a figure, a date or a speed reads as when the security rows of an instruction differ in it.
inline constexpr int mixedNumber = -1;

/// Reads one version of an instruction, from the current or the history tables. In the further columns that the
/// two main queries are given, `a` is the instruction, `b` a security row and `c` its security.
class DetailSource
{
public:
    DetailSource(bool history, InstructionKey key) : history(history), key(key) {}

    /// All security rows in one. Where they differ a column holds its mixed marker: 0 for the fund, asset unit and
    /// portfolio, '0' for the investment type and the settlement types, '-' for the direction, "混合" for names and
    /// codes, null for the internal code, and otherwise mixedNumber. No row when there is no such instruction.
    Record Aggregate(const QString& logText, const QStringList& columns) const;

    enum class StockRows { All, CashLegs };

    /// The first security row as it is.
    Record Plain(const QString& logText, StockRows rows, const QStringList& columns = {}) const;

    // An empty log text writes no line of its own.
    QList<Record> Margins() const;
    QList<Record> PledgedBonds(const QString& logText = {}) const;
    QList<Record> UnderlyingBonds(const QString& logText = {}) const;
    Record BondTerms(const QString& interCode, const QString& logText = {}) const;
    Record ReferenceObligation(const QString& interCode) const;

private:
    RawSql Table(const char* name) const;
    RawSql OfInstruction(const char* alias) const;
    RawSql Joined() const;
    QList<Record> PledgeRows(const QString& logText, const char* columns, const char* order) const;

    bool history;
    InstructionKey key;
};

/// An aggregate column: the expression where all rows agree, otherwise the marker.
QString Agreed(const QString& expression, const QString& marker, const QString& name);

/// The calendar days between two expressions for dates.
QString DaysBetween(const QString& from, const QString& to);

} // namespace reportgrid
