#pragma once

#include "module/cashtransfer/events.h"

#include <QStringList>

#include <array>

namespace cashtransfer {

/// Turns settlements into cash-transfer instructions and sends them. One object serves one run: create it, assign
/// the events, call DirectCashTransfer.
class TSendCmdInfoBase : public Events
{
public:
    /// The first data set carries the rows to send and the second serves the lookups. Both stay the caller's; a null
    /// one raises.
    TSendCmdInfoBase(std::array<TVXQuery*, 2> DataSetArr, QString operatorNo, QString operatorName);

    /// Sends the pending settlement records of the original numbers (joined by ",") when `sInstrNo` is "0", else the
    /// distribution of that multi-day deposit instruction. `bCashStatusZero` selects the records of cash status "0"
    /// instead of those of "1" and "4".
    ///
    /// Returns the number of rows sent, and leaves a line in `Results` for each that was refused or failed. When it
    /// raises, the rows before the failing one stay sent.
    int DirectCashTransfer(const QString& sOriginalNo, const QString& sBusinClass, QStringList& Results,
                           const QString& sBillPath, const QString& sInstrNo, bool bCashStatusZero);

private:
    std::array<TVXQuery*, 2> DataSetArr;
    QString operatorNo;
    QString operatorName;
};

} // namespace cashtransfer
