/*
 * Stores a quote as one row in tbankentrust and one row in tbankconfirm for each of its
 * instructions.
 */
#pragma once

#include "support/desk.h"

/// A bond forward quote of the dealer's, of 30,000,000 on known::Contract at 100.5, and the instructions it is for.
struct TestQuote
{
    int serial = 1;
    QString status = "4"; ///< offered and valid
    // The default still gives one confirmation row, with number 0; two numbers give two rows, an
    // empty list none.
    QList<int> instructions = {0};
    FieldValues more = {};
};

inline void AddQuote(Desk& desk, const TestQuote& quote)
{
    // Both tables get these fields, so their rows agree. `more` reaches the quote's row only.
    const FieldValues common = {
        {"l_date", Desk::today},
        {"l_entrust_serial_no", quote.serial},
        {"l_fund_id", known::Fund},
        {"l_basecombi_id", known::Combi},
        {"vc_inter_code", known::Contract},
        {"c_entrust_direction", "V"},
        {"en_balance", 30'000'000},
        {"en_first_net_price", 100.5},
        {"vc_trader_code", known::Trader},
        {"vc_quote_id", Text("Q{}", quote.serial)},
    };
    const FieldValues own = {{"l_operator_no", known::Dealer},
                             {"c_entrust_status", quote.status},
                             {"c_op_type", quote.status == "b" ? "5" : "0"}};
    desk.Insert("tbankentrust", common + own + quote.more);
    for (const int number : quote.instructions)
        desk.Insert("tbankconfirm", common + FieldValues{{"l_daily_instruction_no", number}});
}
