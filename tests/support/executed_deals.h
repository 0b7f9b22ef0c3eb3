/*
 * Builds the rows of struck deals and of the instructions they may belong to, and reads back what
 * an import made of them. A deal takes two rows, the deal itself and the row with its own party,
 * joined by vc_deal_no. The defaults of a deal and of an instruction agree, so a test states just
 * the fields in which they should differ.
 */
#pragma once

#include "support/desk.h"

/// A desk to which the interface imports deals. Deal n is numbered "Dn", and was struck under known::Fund's party id.
class ExecutedDealsTest : public DeskTest
{
protected:
    using DeskTest::DeskTest;

    // The fields by which a deal row points at an instruction, at modify number 1.
    static FieldValues MatchedTo(int instruction, int fund = known::Fund, int combi = known::Combi)
    {
        return {{"l_daily_instruction_no", instruction},
                {"l_index_daily_modify", 1},
                {"l_fund_id", fund},
                {"l_basecombi_id", combi}};
    }

    /// A purchase of 500 张 at 100.4, which fits a TestInstruction twice.
    void AddBond(int serialNo, const QString& status, const FieldValues& more = {},
                 const QString& table = "tbankrealdeal")
    {
        // The time falls as the serial number rises: 1 gives 90000 (9:00:00), 2 gives 80000.
        // Sorting by time therefore reverses the order by number, and from 10 on no valid time of
        // day is left. The clear balance is 500 × 100.4 = 50,200.
        desk.Insert(table, FieldValues{{"l_date", today},
                                       {"l_serial_no", serialNo},
                                       {"l_time", 100000 - serialNo * 10000},
                                       {"vc_deal_no", Text("D{}", serialNo)},
                                       {"c_status", status},
                                       {"vc_inter_code", known::Contract},
                                       {"c_entrust_direction", "V"},
                                       {"en_balance", 50'000},
                                       {"en_first_net_price", 100.4},
                                       {"en_first_clear_balance", 50'200}}
                               + more);
        // Goes to the same table whatever `table` the deal went to, and carries the same deal
        // number.
        desk.Insert("tbankselforder", {{"vc_deal_no", Text("D{}", serialNo)}, {"vc_self_party_id", known::FundBankId}});
    }

    /// A cap on 10,000,000, unless `more` says otherwise.
    void AddOption(int confirmNo, const QString& status, const FieldValues& more = {})
    {
        // `more` is added last, after the terms, so that it can replace them too.
        desk.Insert("tswaptionreceipt", FieldValues{{"l_trade_date", today},
                                                    {"l_confirm_no", confirmNo},
                                                    {"vc_deal_no", Text("D{}", confirmNo)},
                                                    {"c_deal_status", status},
                                                    {"l_trade_rival_no", known::Rival}}
                                            + CapTerms() + more);
        desk.Insert("tbankswapsorder",
                    {{"vc_deal_no", Text("D{}", confirmNo)}, {"vc_self_partyid", known::FundBankId}});
    }

    void AddOptionInstruction(int number, const FieldValues& terms = {}, const FieldValues& stock = {})
    {
        // The instruction takes two inserts under one number: `stock` goes with the general part,
        // `terms` into the option's own row.
        desk.AddInstruction({.number = number,
                             .amount = 100'000,
                             .price = 100,
                             .direction = "1f",
                             .businClass = "24",
                             .interCode = known::CapFloor,
                             .stock = stock});
        desk.Insert("tinstructionswaption",
                    FieldValues{{"l_date", today}, {"l_daily_instruction_no", number}} + CapTerms() + terms);
    }

    /// The values of a select's first column.
    QStringList Values(const QString& sql)
    {
        // Keeps the order of the select, so a caller that compares lists needs an "order by"; no
        // rows give an empty list.
        QStringList values;
        for (const Record& row : desk.Select(sql))
            values << row.At(0).AsString();
        return values;
    }

    QStringList BondFlags() { return Values("select c_lock_flag from tbankrealdeal order by l_serial_no"); }
    QStringList OperationLog() { return Values("select vc_title from toperatelog"); }
    // A total over the whole table: with several instructions it does not tell which of them was
    // dealt.
    double Dealt() { return desk.Fetch("select sum(l_today_deal_amount) from tinstructionstock").AsFloat(); }

private:
    // Shared by the deal and the instruction, so that they match until one side is given other
    // terms.
    static FieldValues CapTerms()
    {
        return {{"c_option_type", "3"},     {"c_entrust_direction", "1f"}, {"vc_inter_code", known::CapFloor},
                {"en_balance", 10'000'000}, {"en_price", 0.032},           {"vc_option_time", "6M"},
                {"c_rate_type", "4"},       {"l_begin_date", today},       {"en_fee_price", 0.0012}};
    }
};
