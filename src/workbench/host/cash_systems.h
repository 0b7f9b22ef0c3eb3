#pragma once

#include "platform/data/record.h"

#include <QSet>

#include <optional>

namespace workbench {

/// The outside cash systems behind the bridge libraries, the middleware bus and the cash management service. They
/// keep what they are given and accept it, unless whoever runs the workbench answers in their place.
struct CashSystems
{
    struct Delivery
    {
        QString system; ///< a bridge library's base name, a bus server's address, or "vesk"
        FieldValues fields;

        Value operator[](const QString& field) const;
    };

    struct Answer
    {
        std::optional<int> code = 0; ///< a bus server may leave it out
        QString text;
        bool lost = false; ///< a bus server took the request, and its answer never comes
    };

    QList<Delivery> deliveries;
    QList<Answer> answers;     ///< for the next deliveries
    QSet<QString> downServers; ///< of the bus

    Answer Deliver(const QString& system, const FieldValues& fields);

    /// What a bridge library's function does.
    int DeliverByBridge(const QString& library, const FieldValues& fields, QString& error);
};

/// Starts afresh with each workbench.
CashSystems& OutsideCashSystems();

} // namespace workbench
