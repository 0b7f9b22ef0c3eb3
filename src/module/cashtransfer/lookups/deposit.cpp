/*
 * Classifies a deposit settlement, then adds the terms of its instruction and its rate and receipt
 * number to the shared cmd. The order in GetDepositInfo matters: FillTerms may derive the
 * investment type from the deposit type, which must be set by then. The queries on the instruction
 * use cmd.iInstrNo and cmd.iInstrModify, so GetInstrModifyNo has to run first. A lookup without a
 * row leaves the fields it would fill untouched.
 */
#include "module/cashtransfer/lookups/steps.h"
#include "module/cashtransfer/params.h"
#include "platform/base/sql.h"
#include "platform/host/settings.h"

namespace cashtransfer {
namespace {

namespace deposit {
constexpr const char* Agreement = "1";
constexpr const char* Interbank = "2";
constexpr const char* Fixed = "3";
constexpr const char* Notice = "4";
constexpr const char* Demand = "5";
} // namespace deposit

// Type L is interbank whatever its code, type E is split by code, and anything else gets an empty
// type, as does an E code with no known prefix.
QString DepositTypeOf(const QString& stockType, const QString& code)
{
    if (stockType == "L")
        return deposit::Interbank;
    if (stockType != "E")
        return {};
    if (code.startsWith("890"))
        return deposit::Agreement;
    // 870 counts at the start only, 871 anywhere. The order of the tests therefore matters: 890871
    // is already an agreement deposit, while 850871 is caught here as fixed before the 850 test.
    if (code.startsWith("870") || code.contains("871"))
        return deposit::Fixed;
    if (code.startsWith("850"))
        return deposit::Demand;
    return code.startsWith("860") ? deposit::Notice : "";
}

/// Some cash systems read the kind of deposit from the investment type.
QString DepositInvestType(const TCmdTotalInfo& cmd, const QString& instructedType)
{
    // These two types share a pair of letters and are told apart by the type on the instruction:
    // "3" gives z, anything else x.
    if (IsOneOf(cmd.DepositType, {deposit::Agreement, deposit::Interbank}))
        return instructedType == "3" ? "z" : "x";
    static const QHash<QString, QString> others = {
        {deposit::Fixed, "w"}, {deposit::Notice, "y"}, {deposit::Demand, "v"}};
    // A deposit type outside the table, the empty one included, keeps the investment type it came
    // with.
    return others.value(cmd.DepositType, cmd.InvestType);
}

// The name is a nicety: with no dictionary entry, or on a failed query, the unit's code stands in
// for it and the deposit goes on.
QString LimitUnitName(const Run& run, const QString& unit)
{
    try {
        const Record item = run.Query(Sql(
            "select d.vc_item_name from tdictionary d where d.l_dictionary_no = 60137 and d.c_lemma_item={}", unit));
        return item ? item.String("vc_item_name") : unit;
    } catch (const std::exception&) {
        return unit;
    }
}

void FillTerms(const Run& run, TCmdTotalInfo& cmd)
{
    // An interest start date of 0 means none was given, and the instruction's own date takes its
    // place. Instruction number, modification index and date must all agree between the two
    // tables.
    const Record terms = run.Query("取存款指令信息SQL：", Sql(R"(
        select u.vc_inter_code, u.en_balance,
               decode(v.l_interest_start_date, 0, v.l_date, v.l_interest_start_date) l_deposit_date,
               v.C_AUTO_REDEPOSIT, v.C_INTEREST_DEPOSIT, v.C_ADVANCE_LIMIT_FLAG, v.L_DRAW_DATE, v.l_NOTIFY_DATE,
               v.L_LIMIT_TIME, v.C_LIMIT_UNIT, v.C_DEPOSIT_TYPE
          from tinstructionstock u, tinstructiondepositdetail v
         where u.l_daily_instruction_no = v.l_daily_instruction_no and u.l_index_daily_modify = v.l_index_daily_modify
           and u.l_date = v.l_date and u.l_daily_instruction_no = {} and u.l_index_daily_modify = {})",
                                                              cmd.iInstrNo, cmd.iInstrModify));
    if (!terms)
        return;
    if (IsOneOf(GetSysParameter(param::Channel), {channel::Orvel, channel::Talven2}))
        cmd.InvestType = DepositInvestType(cmd, terms.String("C_DEPOSIT_TYPE"));
    cmd.DepositDate = terms.String("l_deposit_date");
    cmd.DepositBala = terms.Number("en_balance");
    cmd.AutoRedeposit = terms.String("C_AUTO_REDEPOSIT");
    cmd.InterestRedeposit = terms.String("C_INTEREST_DEPOSIT");
    cmd.AdvanceLimitFlag = terms.String("C_ADVANCE_LIMIT_FLAG");
    cmd.DrawDate = terms.String("L_DRAW_DATE");
    cmd.NotifyDate = terms.String("l_NOTIFY_DATE");
    cmd.LimitTime = terms.String("L_LIMIT_TIME");
    cmd.LimitTimeUnit = LimitUnitName(run, terms.String("C_LIMIT_UNIT"));
}

// The original number holds the confirmation number alone for flag 40227. For other flags it is
// that number times 100 plus the deposit confirmation number: 1234 and 5 make 123405. Both are
// compared as text.
Record RateOfReceipt(const Run& run, const TCmdTotalInfo& cmd)
{
    return run.Query("取利率类型和利率sql:", Sql(R"(
        select d.VC_RECEIPT_NO, d.c_rate_type,d.EN_RATE from tdepositreceipt d , tpendsettle p
         where case when p.l_busin_flag = 40227 then to_char(d.l_confirm_no)
                    else to_char(d.l_confirm_no * 100 +d.l_deposit_confirm_no) end = p.vc_original_no
           and p.l_serial_no = {})",
                                                 SqlNumber(cmd.SerialNo)));
}

// Returns the same columns as RateOfReceipt, so the caller reads either alike, with an empty
// receipt number. The left join keeps the rate of an instruction that has no contract.
Record RateOfInstruction(const Run& run, const TCmdTotalInfo& cmd)
{
    return run.Query("存款多日取利率类型和利率sql:", Sql(R"(
        select '' vc_receipt_no, i.en_rate, nvl(d.c_rate_type,'') c_rate_type
          from tinstructiondepositdetail i left join tdepositcontract d on i.vc_inter_no = d.vc_inter_no
         where i.l_daily_instruction_no = {} and i.l_index_daily_modify = {})",
                                                         cmd.iInstrNo, cmd.iInstrModify));
}

} // namespace

void GetDepositInfo(Transfer& transfer)
{
    auto& [run, row, cmd, custodian] = transfer;
    cmd.DepositType = DepositTypeOf(cmd.StockType, cmd.StockCode);
    FillTerms(run, cmd);
    if (const Record rate = run.IsDistribution() ? RateOfInstruction(run, cmd) : RateOfReceipt(run, cmd)) {
        cmd.RateType = rate.String("c_rate_type");
        // FillRateAndDays falls back on this price when the deal has no rate of its own.
        cmd.Price = rate.Number("en_rate");
        cmd.ReceiptNo = rate.String("vc_receipt_no");
    }
    run.Log(5, Text("[GetDepositInfo]获取到[RateType:Price]为：[{}:{}]", cmd.RateType, cmd.Price));
}

} // namespace cashtransfer
