/*
 * Describes the two products, bond forwards and rate options, as tables of names, status codes,
 * SQL fragments and function pointers, so that the operations and screens can run the same code
 * for both. The functions at the top build the parts that depend on a deal: the first items of the
 * service requests, the assignments of a match and the query for the own party. They are reached
 * through the Product that holds them, and each product is built once and handed out by reference.
 */
#include "module/realdeal/operations/product.h"

#include "module/instruction/trading/codes.h"
#include "module/realdeal/operations/auto_match.h"
#include "platform/base/sql.h"
#include "platform/host/rights.h"

namespace realdeal {
namespace {

constexpr const char* matchSubRight = "1";
constexpr const char* dealSubRight = "2";

TvxPackage BondBookingItems(const Record& deal, const QString& direction)
{
    return TvxPackage()
        .Add("BankIO", 1)
        .Add("l_date", deal.Integer("l_date"))
        .Add("c_entrust_direction", direction)
        .Add("vc_deal_no", deal.String("vc_deal_no"));
}

// The instruction goes out as 0 and 0, the same values that unmatching writes into a bond row.
TvxPackage BondRollBackItems(const Record& deal)
{
    return TvxPackage()
        .Add("l_date", deal.Integer("l_date"))
        .Add("l_daily_instruction_no", 0)
        .Add("l_index_daily_modify", 0)
        .Add("l_realdeal_serial_no", deal.Integer("l_serial_no"));
}

/// The market does not say whether a deal opens or closes, so the instruction decides, except for a forced close.
QString BondMatchAssignments(const Record& deal, const MatchChoice& choice)
{
    // The fragment carries its own trailing comma, so the statement stays valid with or without
    // it. For a forced close it is empty, and the row keeps the direction it already has.
    const QString direction =
        deal.String("c_is_force") == "1" ? QString() : Sql("c_entrust_direction = {}, ", choice.direction);
    return Sql("c_invest_type = {}, {}c_status = '2'", choice.investType, RawSql{direction});
}

QString BondPartyIdSql(const QString& dealNo)
{
    // The deal number may stand in either order table; union also folds equal party ids into one
    // row.
    return Sql(R"(select vc_self_party_id from TBankSelfOrder where vc_deal_no = {}
                  union
                  select vc_self_party_id from TBankAffiliatesOrder where vc_deal_no = {})",
               dealNo, dealNo);
}

// The trade date and confirm number, which together are the key of an option row, go along with
// the deal number.
TvxPackage OptionBookingItems(const Record& deal, const QString& direction)
{
    return TvxPackage()
        .Add("BankIO", 2)
        .Add("l_trade_date", deal.Integer("l_trade_date"))
        .Add("c_entrust_direction", direction)
        .Add("vc_deal_no", deal.String("vc_deal_no"))
        .Add("l_confirm_no", deal.Integer("l_confirm_no"));
}

TvxPackage OptionRollBackItems(const Record& deal)
{
    return TvxPackage()
        .Add("l_trade_date", deal.Integer("l_trade_date"))
        .Add("l_confirm_no", deal.Integer("l_confirm_no"));
}

QString OptionPartyIdSql(const QString& dealNo)
{
    return Sql("select vc_self_partyid from tbankswapsorder where vc_deal_no = {}", dealNo);
}

} // namespace

// The codes mean different things per product: "1" is unmatched for a bond but matched for an
// option, so a status must be put to the product it came from. An empty or unknown code ends as
// Invalid.
DealState Product::StateOf(const QString& status) const
{
    if (status == unmatched)
        return DealState::Unmatched;
    if (status == matched)
        return DealState::Matched;
    if (status == booked)
        return DealState::Booked;
    return withdrawn.contains(status) ? DealState::Withdrawn : DealState::Invalid;
}

// Matching and booking are two sub-rights of the same function right, so an operator can hold one
// without the other.
bool Product::MayMatch() const
{
    return HaveRights(rightNo, matchSubRight);
}

bool Product::MayBook() const
{
    return HaveRights(rightNo, dealSubRight);
}

const Product& BondForward()
{
    // Static, because operations keep a reference to the product and not a copy. The code in
    // unmatchAssignments has to stay equal to BondStatus::Unmatched, since it is written out as
    // text.
    static const Product product{
        .name = "标准债券远期",
        .rightNo = "9645",
        .table = "tbankrealdeal",
        .dateField = "l_date",
        .serialField = "l_serial_no",
        .statusField = "c_status",
        .ownStateColumns = "a.c_cancel_flag, a.c_status",
        .stateOrder = "a.l_date DESC, a.l_time DESC",
        .unmatched = BondStatus::Unmatched,
        .matched = BondStatus::Matched,
        .booked = BondStatus::Booked,
        .withdrawn = {BondStatus::Split},
        .bookService = "svc_cdb_deal",
        .rollBackService = "svc_cdb_dealRB",
        .bookingItems = BondBookingItems,
        .rollBackItems = BondRollBackItems,
        .runAutoMatch = &TAutoMatch::RunCDBAutoMatch,
        .checksOverInstruction = true,
        .matchAssignments = BondMatchAssignments,
        .unmatchAssignments = R"(l_daily_instruction_no = 0, l_index_daily_modify = 0, l_stock_serial_no = 0,
                                 l_fund_id = 0, l_basecombi_id = 0, c_invest_type = 0, vc_match_info = '',
                                 c_status = '1', l_fuzzy_daily_instruction_no = 0, l_fuzzy_index_daily_modify = 0)",
        .partyIdSql = BondPartyIdSql,
        .notBookableText = "该成交记录已做成交处理,不能重复操作！",
        .withdrawnText = "成交回报已经撤单,无法匹配！",
    };
    return product;
}

const Product& RateOption()
{
    // checksOverInstruction keeps its default of false here. A match sets just the status and
    // needs nothing from the deal or the choice, and an unmatched row gets -1 as its instruction
    // where a bond gets 0.
    static const Product product{
        .name = "利率期权",
        .rightNo = "9664",
        .table = "tswaptionreceipt",
        .dateField = "l_trade_date",
        .serialField = "l_confirm_no",
        .statusField = "c_deal_status",
        .ownStateColumns = "a.c_deal_status",
        .stateOrder = "a.l_trade_date DESC",
        .unmatched = OptionStatus::Unmatched,
        .matched = OptionStatus::Matched,
        .booked = OptionStatus::Booked,
        .withdrawn = {OptionStatus::RolledBack, OptionStatus::Void},
        .bookService = "svc_IRO_deal",
        .rollBackService = "svc_IRO_dealRB",
        .bookingItems = OptionBookingItems,
        .rollBackItems = OptionRollBackItems,
        .runAutoMatch = &TAutoMatch::RunOptionAutoMatch,
        .matchAssignments = [](const Record&, const MatchChoice&) { return QString("c_deal_status = '1'"); },
        .unmatchAssignments = R"(l_daily_instruction_no = -1, l_index_daily_modify = -1, l_fund_id = -1,
                                 l_basecombi_id = -1, c_match_source = '0', c_deal_status = '0')",
        .partyIdSql = OptionPartyIdSql,
        .notBookableText = "该成交记录已做成交处理或无效！",
        .withdrawnText = "成交回报已经成交回溯或作废,无法匹配！",
    };
    return product;
}

bool IsImported(const Record& deal)
{
    return deal.String("c_source") == importedSource;
}

bool IsOperable(const Record& deal)
{
    // A row without the value "1" counts as not operable, an empty one included.
    return deal.String("sOpRight") == "1";
}

QString GetOptionDirectionText(const QString& direction)
{
    if (direction == Direction::BuyRateOption)
        return "买入利率期权";
    return direction == Direction::SellRateOption ? "卖出利率期权" : "N/A";
}

} // namespace realdeal
