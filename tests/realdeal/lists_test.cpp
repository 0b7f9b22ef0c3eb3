/*
 * Checks the SQL that lists executed bond forward and rate option deals, the SQL that finds
 * instructions they could be matched to, and the text shown in the option columns. The tests fill
 * the tables with deals and instructions that differ in some respect, run the statement as a
 * subquery and compare what remains. Operator, parameters and linked records are then changed to
 * see which rows come or go.
 */
#include "module/realdeal/lists/candidate_sql.h"
#include "module/realdeal/lists/columns.h"
#include "module/realdeal/lists/deal_sql.h"
#include "support/executed_deals.h"

namespace realdeal {
namespace {

class Lists : public ExecutedDealsTest
{
protected:
    QStringList Column(const QString& field, const QString& sql)
    {
        return Values(Text("select {} from ({}) order by 1", field, sql));
    }
    QStringList Instructions(const QString& sql) { return Column("l_daily_instruction_no", sql); }
    Record Option(int confirmNo)
    {
        return desk.First(Text("select * from ({}) where l_confirm_no = {}", RateOptionDealsSql({}), confirmNo));
    }
};

TEST_F(Lists, ALimitedOperatorSeesHisPortfoliosAndTheDealsWithoutOne)
{
    AddBond(1, "1");
    AddBond(2, "2", MatchedTo(7));
    AddBond(3, "2", MatchedTo(7, known::SecondFund, known::SecondCombi));
    AddBond(4, "2", MatchedTo(7, known::ThirdFund, known::ThirdCombi));
    EXPECT_THAT(Column("vc_deal_no || sOpRight", BondForwardDealsSql({})), ElementsAre("D11", "D21", "D31", "D41"));
    // The last digit is sOpRight. The junior dealer loses deal 4 with its third fund, still sees
    // deal 3 but without the right, and has the right to the unmatched deal 1.
    desk.LogIn(known::JuniorDealer);
    EXPECT_THAT(Column("vc_deal_no || sOpRight", BondForwardDealsSql({})), ElementsAre("D11", "D21", "D30"));
}

TEST_F(Lists, WorkgroupsHideOnlyOtherTradersUnmatchedDeals)
{
    AddOption(1, "0", {{"vc_operator_name", known::DealerName}});
    AddOption(2, "0", {{"vc_operator_name", known::SecondDealerName}});
    AddOption(3, "1", {{"vc_operator_name", known::SecondDealerName}});
    AddOption(4, "0", {{"vc_operator_name", "无人"}});
    const auto listed = [&] { return Column("l_confirm_no", RateOptionDealsSql({})).join(""); };
    EXPECT_EQ(listed(), "1234");
    // The parameter hides deal 2 alone: it is unmatched and another trader's. Deal 3 is that
    // trader's too but already matched, and deal 4 bears a name that is neither dealer's.
    desk.SetParameter(61913, "1");
    EXPECT_EQ(listed(), "134");

    desk.Insert("tworkgroup", {{"l_workgroup_id", 1}, {"c_workgroup_type", "f"}});
    for (const int member : {known::Dealer, known::SecondDealer})
        desk.Insert("topworkgroup", {{"l_workgroup_id", 1}, {"l_operator_no", member}});
    EXPECT_EQ(listed(), "1234");
    // A membership that ended yesterday no longer counts, so deal 2 is hidden again.
    desk.Execute(Sql("update topworkgroup set l_end_date = {}", today - 1));
    EXPECT_EQ(listed(), "134");
}

TEST_F(Lists, BondCandidatesFollowTheDirectionGroupOrTheQuote)
{
    desk.AddInstruction({.number = 1, .amount = 500, .direction = "W"});
    desk.AddInstruction({.number = 2, .direction = "X"});
    desk.AddInstruction({.number = 3, .direction = "V"});
    desk.AddInstruction({.number = 4, .amount = 490, .direction = "W"});
    desk.AddInstruction({.number = 5, .direction = "W", .interCode = known::SecondContract});
    desk.AddInstruction({.number = 6, .dealt = 1000, .direction = "W"});
    AddBond(1, "1", {{"c_entrust_direction", "W"}});
    const auto candidates = [&](bool byQuote) {
        return Instructions(BondForwardCandidatesSql(desk.First(BondForwardDealsSql({})), byQuote)).join("");
    };
    // The deal is for 500 in direction W, and X counts as the same group, so 1 and 2 fit. 3 has
    // another direction, 4 is for just 490, 5 is for another contract and 6 is dealt in full.
    EXPECT_EQ(candidates(true), "12");
    // A forced close needs the very direction W, which drops instruction 2 with its X.
    desk.Execute("update tbankrealdeal set c_is_force = '1'");
    EXPECT_EQ(candidates(true), "1");

    // Quote 3 ties D1 to instruction 5, and by quote that link decides alone, in spite of the
    // other contract; without byQuote the direction decides as before.
    desk.Insert("tbankconfirm",
                {{"l_entrust_serial_no", 3}, {"l_daily_instruction_no", 5}, {"c_entrust_direction", "W"}});
    desk.Insert("tbankentrustdeal", {{"l_entrust_serial_no", 3}, {"vc_deal_no", "D1"}});
    EXPECT_EQ(candidates(true), "5");
    EXPECT_EQ(candidates(false), "1");
}

TEST_F(Lists, OptionCandidatesShareTheTermsAndHaveThisCounterpartyOrNone)
{
    AddOptionInstruction(1, {}, {{"l_trade_rival_no", Value()}});
    AddOptionInstruction(2, {}, {{"l_trade_rival_no", known::Rival}});
    AddOptionInstruction(3, {}, {{"l_trade_rival_no", known::SecondRival}});
    AddOptionInstruction(4, {{"en_balance", 9'999'999}});
    AddOptionInstruction(5, {{"vc_option_time", "3M"}});
    AddOption(1, "0");
    // With 1 as second argument an instruction qualifies if it names this counterparty or none;
    // with an empty one, instruction 3 joins them. 4 and 5 stay out both times, as their balance
    // or option time differs.
    EXPECT_EQ(Instructions(RateOptionCandidatesSql(Option(1), "1")).join(""), "12");
    EXPECT_EQ(Instructions(RateOptionCandidatesSql(Option(1), "")).join(""), "123");

    const FieldValues swaption = {{"c_option_type", "1"}, {"c_rate_type", Value()}};
    for (const auto& [number, term] : {std::pair{6, "1Y"}, {7, "5Y"}}) {
        AddOptionInstruction(number, swaption);
        desk.Insert("trateexchange", {{"l_date", today}, {"l_daily_instruction_no", number}, {"vc_limit_time", term}});
    }
    AddOption(2, "1", swaption + MatchedTo(7));
    desk.Insert("tswaptionreceiptdetail", {{"l_trade_date", today}, {"l_confirm_no", 2}, {"vc_limit_time", "5Y"}});
    // A swaption's term lies in a separate table on either side, so 5Y pairs the deal with
    // instruction 7 and not with 6. The result 71 is that number followed by the match flag 1, as
    // the deal is matched to it.
    EXPECT_THAT(Column("l_daily_instruction_no || c_match_flag", RateOptionCandidatesSql(Option(2), "1")),
                ElementsAre("71"));
}

TEST_F(Lists, ABondForwardWithoutATargetIsCompleteByAmountAndAnOptionNotAtAll)
{
    desk.AddInstruction({.number = 7, .dealt = 200});
    AddOptionInstruction(8, {}, {{"l_today_deal_amount", 25'000}});
    desk.Execute("update tinstruction set c_stock_target_type = null");
    AddBond(1, "2", MatchedTo(7));
    AddOption(2, "2", {{"l_daily_instruction_no", 8}, {"l_index_daily_modify", 1}});
    const auto percent = [&](const QString& sql) { return desk.Fetch("select d_deal_percent from (" + sql + ")"); };
    // 200 of 1000 are dealt, hence 20. The option's instruction has 25000 dealt and still shows 0.
    EXPECT_EQ(percent(BondForwardInstructionSql(desk.First(BondForwardDealsSql({})))).AsFloat(), 20);
    EXPECT_EQ(percent(RateOptionInstructionSql(Option(2))).AsFloat(), 0);
}

TEST_F(Lists, AnOptionShowsOnlyTheTermsOfItsKind)
{
    AddOption(1, "0");
    AddOption(2, "0", {{"c_option_type", "1"}});
    desk.Insert("tswaptionreceiptdetail", {{"l_trade_date", today},
                                           {"l_confirm_no", 2},
                                           {"c_owner_rate_type", "0"},
                                           {"en_owner_rate", 0.0305},
                                           {"c_owner_calc_method", "1"},
                                           {"c_rival_rate_type", "4"},
                                           {"en_rival_rate", 0.0005},
                                           {"c_rival_calc_method", "1"}});
    const Columns columns = RateOptionColumns().deals;
    // Beside each field stand the texts expected for the cap and for the swaption. 0.0305 becomes
    // 3.0500%, while 0.0005 under rate type 4 becomes 5BPS. Both sides store calculation method 1,
    // yet it shows just for the rival side. The price belongs to both kinds, and neither deal
    // shows a fund, as both are unmatched.
    for (const auto& [field, cap, swaption] : {std::tuple{"EN_OWNER_RATE", "N/A", "3.0500%"},
                                               {"EN_RIVAL_RATE", "N/A", "5BPS"},
                                               {"C_OWNER_CALC_METHOD", "N/A", "N/A"},
                                               {"C_RIVAL_CALC_METHOD", "N/A", "单利"},
                                               {"C_RATE_TYPE", "LPR1Y", "N/A"},
                                               {"EN_PRICE", "3.20", "3.20"},
                                               {"L_FUND_ID", "N/A", "N/A"}}) {
        const CellDisplay text = std::ranges::find(columns, QString(field), &GridColumn::field)->display;
        EXPECT_EQ(text(Option(1)[field], Option(1)), cap) << field;
        EXPECT_EQ(text(Option(2)[field], Option(2)), swaption) << field;
    }
}

} // namespace
} // namespace realdeal
