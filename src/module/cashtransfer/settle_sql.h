#pragma once

#include <QString>

namespace cashtransfer {

/// The rows to send: the pending settlement records of the original numbers, or the stock rows of a deposit
/// instruction under the same column names. Raises when neither is named.
QString GetSettleSQL(const QString& originalNos, const QString& businClass, const QString& instrNo,
                     bool cashStatusZero);

} // namespace cashtransfer
