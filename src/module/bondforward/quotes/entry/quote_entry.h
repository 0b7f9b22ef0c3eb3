#pragma once

#include "module/bondforward/quotes/entry/allocation.h"
#include "module/bondforward/quotes/entry/contract.h"

namespace bondforward::quotes {

/// What the dealer may still do with an existing quote.
enum class EditMode {
    Live = 0,  ///< withdraw only
    Draft = 1, ///< change, save, send, withdraw
    View = 2,
};

enum class QuoteSide { None, Buy, Sell };

/// c_price_type
namespace PriceType {
constexpr const char* FillAndKill = "b";
constexpr const char* Limit = "2";
} // namespace PriceType

/// The quote that is being entered, without its window.
struct QuoteEntry
{
    bool onInstructions = true;
    std::optional<int> serialNo; ///< of an existing quote; a copy has none
    QString quoteId;
    EditMode mode = EditMode::Live;

    QString interCode;
    Contract contract;
    QuoteSide side = QuoteSide::None;
    bool opens = true; ///< a position, rather than closing one
    bool fillAndKill = false;
    double price = 0;
    double lots = 0;
    int validTime = 0;
    QString traderCode;
    QString traderName;

    // Only without instruction.
    QString fundId;
    QString combiId;
    QString investType = "1";

    Allocation allocation;

    bool IsNew() const { return !serialNo; }
    bool IsDraft() const { return mode == EditMode::Draft; }

    /// The entrust direction of the side and of opening or closing; empty without a side.
    QString EntrustDir() const;
    void SetEntrustDir(const QString& direction);
};

} // namespace bondforward::quotes
