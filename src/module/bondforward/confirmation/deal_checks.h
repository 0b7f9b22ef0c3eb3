#pragma once

// What a deal must satisfy before it is booked. Each check tells the dealer why it fails.

#include "module/bondforward/confirmation/confirm_context.h"

#include <optional>

namespace bondforward {

/// Why the price is worse than the instruction's; nothing when it is acceptable.
std::optional<QString> PriceRefusal(const QString& direction, double limit, double price);

/// The security's price ceiling and the price step.
bool CheckDealPrice(const QString& interCode, double price);

/// Those two, and the instruction's price. An instruction without a price accepts any.
bool CheckEnteredPrice(const ConfirmContext& context, double price);

bool CheckTradeUnit(const ConfirmContext& context, double amount);

/// That the quantity, with what is entrusted or dealt already, is no more than the instruction's.
bool CheckUnDealAmount(const ConfirmContext& context, double amount);

/// The same with the installation's tolerance, which may leave it to the reviewer.
bool CheckTolerance(const ConfirmContext& context, double amount);

bool CheckDealNoUnused(const QString& dealNo);

/// `code` is the security's internal or report code.
bool CheckPortfolioMayTrade(int combiId, const QString& code, const QString& direction);

/// An instruction's statuses as the database has them now.
struct InstructionState
{
    QString FsInstrStatus;
    QString FsDealStatus;

    static InstructionState Read(const InstructionKey& key);
    bool IsOpen() const;
};

bool CheckInstructionOpen(const InstructionKey& key);

} // namespace bondforward
