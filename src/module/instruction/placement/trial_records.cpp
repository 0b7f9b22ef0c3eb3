/*
 * Turns an instruction into the records on which its risk is judged before it is placed. Each
 * security row gives one record, filled by CommonRecord and then by one step for each kind of
 * business; an agreement repo instead gives a single record based on its repo detail. Later steps
 * overwrite fields of earlier ones, dates above all, so their order is part of the result. The
 * pledged bonds go as one text into the first record. Building the records can also change the
 * instruction, whose deposits receive their expiry date.
 */
#include "module/instruction/placement/trial_records.h"

#include "module/instruction/placement/header_completion.h"
#include "module/instruction/placement/params.h"
#include "module/instruction/placement/stock_sql.h"
#include "module/instruction/trading/codes.h"
#include "module/instruction/trading/flags.h"
#include "module/instruction/trading/lookups.h"
#include "platform/base/dates.h"
#include "platform/base/sql.h"
#include "platform/data/query.h"
#include "platform/host/calendar.h"
#include "platform/host/log.h"
#include "platform/host/reference.h"
#include "platform/host/settings.h"

#include <algorithm>

namespace placement {
namespace {

// Price of a pledged bond where the current face price is not asked for, and the fallback where
// none is found.
constexpr double par = 100;
constexpr const char* bondKind = "3";
constexpr const char* fundKind = "4";

/// The function of the external risk control that judges open-end fund orders.
constexpr int fundOrderFunction = 5826521;

/// The entrust directions that continue a contract, whose dates are in the row.
constexpr const char* contractDirections = "15,16,17,18,30,31,50,51,54,55,56,57,?,-,*,+,2a,2b,2c,2d,2e,2f,2g,2h";

// Packs a count and one entry for each bond, under the keys mortgage0, mortgage1 and so on. An
// entry holds its fields by position, so a new one may not be put in between.
QString MortgageInfo(std::span<const IN_DAILYBOND> bonds, bool byFacePrice)
{
    TvxPackage info;
    info.Add("l_mortgage_count", bonds.size());
    for (int i = 0; const IN_DAILYBOND& bond : bonds) {
        const double price = byFacePrice ? GetCurrentFacePrice(bond.vc_inter_code) : par;
        // The value is amount times price times ratio: 10 bonds at 100 with a ratio of 0.9 give
        // 900.
        const QString item =
            Join("|", bond.l_fund_id, bond.l_basecombi_id, bond.c_invest_type, bond.en_ratio, bond.vc_inter_code,
                 bond.l_mortagage_amount, bond.l_mortagage_amount * price * bond.en_ratio, "1", bond.c_bail_type,
                 bond.c_mortagage_side);
        // The form by face price has two more empty fields and then the effect status.
        info.Add(Text("mortgage{}", i++), byFacePrice ? item + "|||" + bond.c_effect_status : item);
    }
    return info.GetText();
}

QString PledgesOf(const TInstrDirect& instruction)
{
    const QString& businClass = instruction.header->c_busin_class;
    if (instruction.bonds.empty())
        return {};
    // The business decides the valuation: par for interbank and "O", the current face price for
    // "I", "E" and "23". Bonds of any other business are left out of the records.
    if (IsOneOf(businClass, {BusinClass::Interbank, "O"}))
        return BuildMortgageInfo(instruction.bonds);
    return IsOneOf(businClass, {"I", "E", "23"}) ? BuildMortgageInfoByFacePrice(instruction.bonds) : QString();
}

/// What every record has, whatever the business.
IN_RISK CommonRecord(const IN_DIRECT& header, const IN_DAILYSTOCK& row, bool isPreset)
{
    IN_RISK risk;
    risk.c_risk_type = RiskType::Instruction;
    risk.c_preinstruction_flag = BoolToFlag(isPreset);
    risk.c_businflag = "0";
    // These start as a single blank, not as empty strings. AgreementRepoRecord later puts a
    // stockholder in place of the first.
    risk.vc_stockholder_id = risk.vc_connection_id = risk.vc_computer_name = risk.vc_mac = risk.vc_volserial_no = " ";

    risk.l_instruction_no = header.l_instruction_no;
    risk.l_index_modify_instruction = header.l_index_modify_instruction;
    risk.l_daily_instruction_no = header.l_daily_instruction_no;
    risk.l_index_daily_modify = header.l_index_daily_modify;
    risk.l_temp_no = header.l_temp_no;
    risk.c_instruction_type = header.c_instruction_type;
    risk.c_busin_class = header.c_busin_class;
    risk.l_operator_no = header.l_direct_operator;
    risk.l_begin_date = header.l_begin_date;
    risk.l_end_date = header.l_end_date;
    // A starting value: AddOrder and AddSwapTerms may replace both dates.
    risk.l_currency_date = header.l_first_settle_date;
    risk.l_backcurrency_date = header.l_second_settle_date;
    risk.clear_speed = header.l_settle_speed;
    risk.c_source = header.c_source;
    if (header.c_source != "4")
        risk.vc_source_no = header.vc_source_no;

    risk.l_daily_maxamount = TruncEx(row.l_daily_maxamount);
    risk.c_risk_influence_flag = row.c_risk_influence_flag;
    risk.l_restricted_no = row.l_Restricted_No;
    risk.l_contract_no = row.l_contract_no;
    risk.c_covered_call = row.c_covered;
    risk.en_yield_ratio = row.en_profit_ratio;
    risk.c_original_direction = row.c_original_direction;
    // What the row says goes before the header, for both settle types and for the rival below,
    // where 0 means that the row names none.
    risk.c_first_settle_type = row.c_first_settle_type.isEmpty() ? header.c_first_settle_type : row.c_first_settle_type;
    risk.c_second_settle_type =
        row.c_second_settle_type.isEmpty() ? header.c_second_settle_type : row.c_second_settle_type;
    risk.l_rival_id = row.l_trade_rival_no != 0 ? row.l_trade_rival_no : header.l_trade_rival_no;
    return risk;
}

void AddOrder(IN_RISK& risk, const IN_DIRECT& header, const IN_DAILYSTOCK& row)
{
    risk.l_stock_serial_no = row.l_stock_serial_no;
    risk.c_invest_type = row.c_invest_type;
    risk.vc_inter_code = row.vc_inter_code;
    risk.c_entrust_direction = row.c_entrust_direction;
    risk.l_amount = row.l_amount;
    risk.en_balance = row.en_balance;
    risk.en_earnest_balance = row.en_earnest_balance;
    risk.en_interest = row.en_interest;
    risk.vc_other_inter_code = row.vc_other_inter_code;
    risk.l_fund_id = row.l_fund_id;
    risk.l_basecombi_id = row.l_basecombi_id;
    risk.l_asset_id = CombiA(row.l_basecombi_id).assetId;

    const bool staysInPortfolio =
        row.c_entrust_direction == "A" && GetSysParameter(param::ConvertIntoOwnPortfolio, "0") != "1";
    risk.l_other_combi_id = staysInPortfolio ? row.l_basecombi_id : row.l_other_combi_id;
    risk.c_other_invest_type = staysInPortfolio ? row.c_invest_type : row.c_other_invest_type;

    risk.l_hg_days = header.l_hg_days;
    risk.c_purpose_type = header.c_purpose_type;
    risk.vc_sfbasket_ids = header.vc_basket_no;
    risk.c_stock_target_type =
        GetStockTargetType(header.c_instruction_type, header.c_entrust_restrict, header.c_target_type);
    // Without a settle date in the header, the host's current date is used, so the record does not
    // carry a 0.
    risk.l_first_settle_date = header.l_first_settle_date != 0 ? header.l_first_settle_date : vxGetInitDate();
    if (OccursIn(header.c_busin_class, "D, G"))
        risk.c_bid_target = GetBidTarget(row.vc_inter_code);

    // Three cases: these classes have no such dates, so the header's are wiped; contract
    // directions take the dates of their own row, with the original contract's number; all others
    // keep what CommonRecord set. The class is tested first and wins over the direction.
    if (OccursIn(header.c_busin_class, "4, k, z")) {
        risk.l_currency_date = risk.l_backcurrency_date = 0;
    } else if (vxposex(row.c_entrust_direction, contractDirections)) {
        risk.l_currency_date = row.l_first_settle_date;
        risk.l_backcurrency_date = row.l_second_settle_date;
        risk.vc_mortagage_no = row.vc_origin_contract_no;
    }
}

void AddBlockTradeTerms(IN_RISK& risk, const IN_DAILYSTOCK& row)
{
    // Lets both "E" and "e" through. The price type below is for "E" alone, which is why that
    // comparison leaves the case as it is.
    if (risk.c_busin_class.toUpper() != "E")
        return;
    risk.c_bulkunderweight_flag = row.c_bulkunderweight_flag;
    if (IsOneOf(row.c_entrust_direction.toUpper(), {"L", "M"}))
        risk.zrt_is_restructed = BoolToFlag(FlagToBool(row.c_strategy_placing));
    const StockInfo stock = StockInfoA(row.vc_inter_code);
    // All four conditions must hold; otherwise c_price_type is not touched.
    if (risk.c_busin_class == "E" && row.c_price_type == "T" && stock.market == MarketNo::Shenzhen
        && stock.bondPriceFlag == "3")
        risk.c_price_type = "T";
}

void AddDepositTerms(IN_RISK& risk, const TInstrDirect& instruction)
{
    const bool isDeposit = risk.c_busin_class == BusinClass::Deposit;
    // Stands before the test for deposits, so a deposit business gets its end date worked out even
    // when the list is empty. It needs the direction, which AddOrder has set by then.
    if (isDeposit)
        risk.l_end_date = DepositEndDate(instruction, instruction.deposits, risk.c_entrust_direction);
    if (instruction.deposits.empty())
        return;

    const IN_DAILYDEPOSIT& first = instruction.deposits.front();
    // A withdrawal begins on its draw date, which replaces the header's begin date.
    if (risk.c_entrust_direction == drawDeposit) {
        risk.c_withdraw_type = first.c_draw_type;
        risk.l_begin_date = first.l_draw_date;
    }
    if (isDeposit) {
        risk.l_rival_id = first.l_bank;
        risk.c_advance_limit_flag = first.c_advance_limit_flag;
        risk.l_interest_start_date = first.l_interest_start_date;
        // Writes to the instruction's own deposits although the instruction is passed as const, so
        // the caller finds the expiry date there afterwards.
        for (IN_DAILYDEPOSIT& deposit : instruction.deposits)
            deposit.l_expire_date = risk.l_end_date;
    }
}

void AddInterbankTerms(IN_RISK& risk, const IN_DIRECT& header, const IN_DAILYSTOCK& row)
{
    const bool isOutright = IsOneOf(row.c_entrust_direction, {Direction::BondBuy, Direction::BondSell, "B"});
    const bool isRepo = IsOneOf(row.c_entrust_direction, {Direction::Repo, Direction::ReverseRepo});
    // Clearing terms need both a class and a direction that fit. Class "g" is not in this list,
    // yet it gets its clear type below whatever the direction.
    const bool isCleared = IsOneOf(header.c_busin_class, {BusinClass::Interbank, "O", "15"}) && (isOutright || isRepo);
    if (isCleared || header.c_busin_class == "g")
        risk.clear_type = row.c_clear_type;
    if (isCleared && isRepo) {
        risk.hg_rate = row.en_price1;
        risk.fee = row.en_fee;
        // Both dates must be set, or the number of days stays as it was. A repo settled on the 1st
        // and again on the 8th of a month has 7 days of use.
        if (header.l_first_settle_date > 0 && header.l_second_settle_date > 0) {
            risk.l_use_days =
                int(IntToDateTime(header.l_first_settle_date).daysTo(IntToDateTime(header.l_second_settle_date)));
        }
    }
    if (isCleared) {
        vxWriteLog(5, Text("CheckRiskBatch inRisk.l_hg_days ={} c_entrust_direction:{}", risk.l_hg_days,
                           row.c_entrust_direction));
    }
    // The classes are not those of isCleared: "K" and "g" are added here and "O" is missing, so
    // isCleared cannot stand in for this test.
    if (isOutright && IsOneOf(header.c_busin_class, {BusinClass::Interbank, "K", "g", "15"})) {
        risk.first_net_price = row.en_price1;
        // The full price is the net price plus interest, and the settle balance rests on it: 101
        // with 0.5 interest and an amount of 1000 gives 101.5 and 101500.
        risk.first_full_price = row.en_price1 + row.en_interest;
        risk.first_net_balance = row.en_balance;
        risk.first_settle_balance = risk.first_full_price * row.l_amount;
    }
}

void AddSwapTerms(IN_RISK& risk, const TInstrDirect& instruction)
{
    if (instruction.rateExchange)
        risk.c_exchange_type = instruction.rateExchange->c_exchange_type;
    // Comes second, so an income swap's exchange type wins over that of a rate exchange. Its
    // calculation dates replace the settle dates set earlier, which is why this step must follow
    // AddOrder.
    if (const IN_DAILYINCOMESWAP* swap = instruction.incomeSwap) {
        risk.c_exchange_type = swap->c_exchange_type;
        risk.l_currency_date = swap->l_begin_cal_date;
        risk.l_backcurrency_date = swap->l_end_cal_date;
        risk.c_advance_limit_flag = swap->c_advance_close_flag;
    }
}

void AddFundOrderTerms(IN_RISK& risk, const IN_DAILYSTOCK& firstRow)
{
    if (!IsOneOf(risk.c_busin_class, {BusinClass::OpenFund, "n"}))
        return;
    risk.l_direct_date = vxGetInitDate();
    risk.c_balance_type = "1";
    risk.c_call_kiv = "0";
    // The terms below are filled in only when the external risk control is switched on with "1";
    // an unset parameter counts as off.
    if (GetSysParameter(param::ExternalRiskControl, "0") != "1")
        return;

    risk.l_external_func_no = risk.c_entrust_direction == "z" ? 0 : fundOrderFunction;
    if (IsOneOf(risk.c_entrust_direction, {"E", "q"}))
        risk.c_exceed_flag = firstRow.c_exceed_flag;
    // Direction "E" moves money from one fund into another, so the record also names the portfolio
    // and the security that receive it.
    if (risk.c_entrust_direction == "E") {
        risk.l_in_combi_id = firstRow.l_other_combi_id;
        risk.vc_in_report_code = StockInfoA(firstRow.vc_other_inter_code).reportCode;
    }
}

IN_RISK AgreementRepoRecord(const TInstrDirect& instruction, bool isPreset)
{
    const IN_TREATYHGDETAIL* detail = instruction.treatyRepo;
    // The record cannot be built without the detail, so its absence is raised as an error and not
    // answered with an empty list.
    if (!detail)
        throw Error("协议回购指令缺少回购明细");
    IN_RISK risk = CommonRecord(*instruction.header, instruction.FirstRow(), isPreset);
    // The record takes the side opposite to the detail: Sell becomes BondBuy, anything else
    // becomes BondSell. The search below relies on this direction.
    risk.c_entrust_direction =
        detail->c_entrust_direction == Direction::Sell ? Direction::BondBuy : Direction::BondSell;
    const auto row =
        std::ranges::find(instruction.stocks, risk.c_entrust_direction, &IN_DAILYSTOCK::c_entrust_direction);
    // If no row has this direction, interest and price keep their initial values, and the balance
    // below is worked out from that price.
    if (row != instruction.stocks.end()) {
        risk.en_interest = row->en_interest;
        risk.en_price = row->en_price1;
    }
    risk.l_fund_id = detail->l_fund_id;
    risk.l_basecombi_id = detail->l_basecombi_id;
    risk.vc_inter_code = detail->vc_inter_code;
    risk.l_asset_id = CombiA(detail->l_basecombi_id).assetId;
    risk.vc_stockholder_id = GetVirtualStockHolder(MarketNo::Interbank);
    risk.c_invest_type = "1";
    risk.c_stock_target_type = StockTarget::Amount;
    risk.l_amount = instruction.header->en_target_value;
    // Needs the amount and the price set above: an amount of 5000 at 99 gives 495000.
    risk.en_balance = risk.l_amount * risk.en_price;
    AddSwapTerms(risk, instruction);
    return risk;
}

} // namespace

QList<IN_RISK> TrialRecords(const TInstrDirect& instruction, bool isPreset)
{
    const IN_DIRECT& header = *instruction.header;
    // Without rows there are no records, even for an agreement repo. The loop below therefore runs
    // at least once, and records.first() exists.
    if (instruction.stocks.empty())
        return {};
    if (header.c_busin_class == BusinClass::AgreementRepo)
        return {AgreementRepoRecord(instruction, isPreset)};

    // Asked once for the whole instruction, since it costs a query. If there is a bid price, it
    // replaces the price of every row.
    const auto facePrice = BidFacePriceOf(header.c_busin_class, instruction.stocks);
    QList<IN_RISK> records;
    for (const IN_DAILYSTOCK& row : instruction.stocks) {
        // The reference is used within this round only; the next emplace_back may move the list's
        // elements and leave it dangling.
        IN_RISK& risk = records.emplace_back(CommonRecord(header, row, isPreset));
        risk.en_price = facePrice.value_or(row.en_price1);
        if (instruction.rateExchange) {
            risk.en_dv01 = instruction.rateExchange->en_dv01;
            risk.l_endcal_date = instruction.rateExchange->l_end_date;
        }
        // Must come before the steps that follow: deposit and fund order terms read the direction
        // that is copied here from the row.
        AddOrder(risk, header, row);
        AddBlockTradeTerms(risk, row);
        AddDepositTerms(risk, instruction);
        AddInterbankTerms(risk, header, row);
        AddSwapTerms(risk, instruction);
        AddFundOrderTerms(risk, instruction.FirstRow());
    }
    // The pledges belong to the instruction as a whole. In every record they would be there as
    // many times as there are rows.
    records.first().vc_mortagage_info = PledgesOf(instruction);
    return records;
}

QString BuildMortgageInfo(std::span<const IN_DAILYBOND> bonds)
{
    return MortgageInfo(bonds, false);
}

QString BuildMortgageInfoByFacePrice(std::span<const IN_DAILYBOND> bonds)
{
    return MortgageInfo(bonds, true);
}

// Chooses the query by the kind of security: the stored face price for bonds, the weighted average
// price for funds in Shanghai, and for other funds the higher of yesterday's close and the face
// value, so 1.2 against 1 gives 1.2.
double GetCurrentFacePrice(const QString& interCode)
{
    const StockInfo stock = StockInfoA(interCode);
    const char* select = nullptr;
    if (stock.stockKind == bondKind) {
        select = "select t.EN_CURR_FACE_PRICE from TBONDPROPERTY t where t.VC_INTER_CODE = {}";
    } else if (stock.stockKind == fundKind && stock.market == MarketNo::Shanghai) {
        select = "select nvl(a.en_avgweighted_price,0) EN_CURR_FACE_PRICE from TSTOCKINFO a where a.VC_INTER_CODE = {}";
    } else if (stock.stockKind == fundKind) {
        select = R"(select case when nvl(a.en_yesterday_close_price,0) > nvl(a.EN_FACE_VALUES,0)
                                then nvl(a.en_yesterday_close_price,0) else nvl(a.EN_FACE_VALUES,0)
                           end EN_CURR_FACE_PRICE
                      from TSTOCKINFO a where a.VC_INTER_CODE = {})";
    }
    // Other kinds have no query and get an empty record, which ends in par just as a security that
    // is not found does. A stored price of 0 is returned as 0, because the row exists.
    const Record row = select ? SelectFirst(Sql(select, interCode)) : Record();
    return row ? row.Number("EN_CURR_FACE_PRICE") : par;
}

} // namespace placement
