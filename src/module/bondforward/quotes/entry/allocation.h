#pragma once

#include "platform/data/query.h"

namespace bondforward::quotes {

/// One modification of an instruction that a new quote draws on.
struct QuotedInstruction
{
    int number = 0;
    int modification = 0;
};

/// How the lots of a quote are shared out: a row for each security line of its instructions. In lots, a row has
/// l_instr_amount, en_unEntrustbalance (free for this quote), en_calc_balance (its share of this quote) and
/// en_cur_unEntrustbalance (free after it).
class Allocation : public TVXQuery
{
public:
    static constexpr const char* shareField = "en_calc_balance";

    Allocation() : TVXQuery(nullptr, "vxqryInstrDealInfo") {}

    /// Offers all that the instructions have left.
    void LoadInstructions(const QList<QuotedInstruction>& instructions);

    /// What a draft has reserved is free for the draft itself.
    void LoadStored(int date, int serialNo, bool draft);

    /// Spreads the lots like those of the stored quote, over the current modifications of its instructions.
    void LoadCopy(int date, int serialNo, double lots);

    /// The one row of a quote without instruction.
    void LoadSingleAllocation(const QString& interCode, int fundId, int combiId, const QString& investType,
                              double lots);

    double Lots() const;

    /// Of the rows, joined by ",".
    QString FundIds() const;

    /// Why the dealer may not give the row this share; nothing when he may.
    std::optional<QString> ShareRefusal(const Record& row, const Value& share) const;
    void UpdateRemainder(const Record& row);

private:
    void OpenLogged(const QString& label, const QString& select);
};

/// Shares may be fractions, but the market deals in whole lots.
std::optional<QString> WholeLotsRefusal(double lots);

} // namespace bondforward::quotes
