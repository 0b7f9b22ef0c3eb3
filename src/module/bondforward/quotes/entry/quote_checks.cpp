/*
 * Decides whether a quote may go to the server and, if not, why and in which field the dealer can
 * mend it. CheckQuoteEntry runs the tests in a fixed order and stops at the first refusal: valid
 * time, contract, side and price, account, trader, and last the instructions. Account checks apply
 * to quotes without instruction, instruction checks to the others. The checks read the QuoteEntry
 * and not the controls, so the entry must be filled in before the call.
 */
#include "module/bondforward/quotes/entry/quote_checks.h"

#include "platform/base/dates.h"
#include "platform/base/text.h"
#include "platform/host/calendar.h"
#include "platform/host/clock.h"
#include "platform/host/settings.h"

namespace bondforward::quotes {
namespace {

using Field = QuoteRefusal::Field;

/// How a quote's quantity or price must relate to its instruction's. Any other value checks nothing.
namespace rule {
constexpr const char* Equal = "2";
// For a quantity this means no more than instructed; for a price, no higher when buying and no
// lower when selling.
constexpr const char* NoWorse = "3";
} // namespace rule

std::optional<QString> QuantityRefusal(const QString& wanted, const Record& row, double instructed)
{
    const double quoted = row.Number(Allocation::shareField);
    // What other quotes have taken from the instruction. With 10 lots instructed and 4 free, 6 are
    // used, so a share of 5 makes 11 and is refused under NoWorse. Equal asks for an untouched
    // instruction and a share of all 10.
    const double used = row.Number("l_instr_amount") - row.Number("en_unEntrustbalance");
    if (wanted == rule::Equal && !(FEqual(instructed, quoted) && FEqual(used, 0)))
        return "指令与报价数量需要一致";
    if (wanted == rule::NoWorse && FMoreThan(quoted + used, instructed))
        return "报价数量不能超过指令数量";
    return std::nullopt;
}

std::optional<QString> PriceRefusal(const QString& wanted, const QuoteEntry& entry, double instructed)
{
    // An instructed price of zero sets no limit. Otherwise, under NoWorse, buying at 100.2 against
    // an instructed 100.1 is refused, while selling at 100.2 passes.
    if (FEqual(instructed, 0) || FEqual(entry.price, instructed))
        return std::nullopt;
    if (wanted == rule::Equal)
        return "指令与报价价格需要一致";
    if (wanted == rule::NoWorse && (entry.side == QuoteSide::Buy ? entry.price > instructed : entry.price < instructed))
        return "报价价格需要优于指令的价格";
    return std::nullopt;
}

/// Against the instructions as they are now, which may have been modified since the dialog opened.
std::optional<QuoteRefusal> CheckAgainstInstructions(const QuoteEntry& entry)
{
    // Where no rule has been set, both quantity and price may be no worse than instructed.
    const QString quantityRule = vxGetOpConfig("CDBSwapParam", "XQBalance_Cdb", rule::NoWorse);
    const QString priceRule = vxGetOpConfig("CDBSwapParam", "XQPrice_Cdb", rule::NoWorse);
    TVXQuery instruction;
    instruction.SetSQL(R"(select (b.l_amount*100/c.en_balance) en_balance, b.en_price1
                            from tinstruction a, tinstructionstock b, tcdbinfo c
                           where a.l_daily_instruction_no = b.l_daily_instruction_no
                             and a.l_index_daily_modify = b.l_index_daily_modify and b.vc_inter_code = c.vc_inter_code
                             and a.c_instruction_status = '1' and a.l_daily_instruction_no = :InstrNo)");
    for (const Record& row : entry.allocation) {
        const int number = row.Integer("l_daily_instruction_no");
        // One query serves all rows: it is opened again with each row's instruction number, which
        // reads the amount and price afresh.
        instruction.ParamByName("InstrNo") = number;
        instruction.Open();
        auto refusal = QuantityRefusal(quantityRule, row, instruction.Number("en_balance"));
        if (!refusal)
            refusal = PriceRefusal(priceRule, entry, instruction.Number("en_price1"));
        // The number tells the dealer which instruction is meant; no field is named, so no control
        // is singled out.
        if (refusal)
            return QuoteRefusal{Text("{}(指令序号:{})", *refusal, number)};
    }
    return std::nullopt;
}

std::optional<QuoteRefusal> CheckAgainstContract(const QuoteEntry& entry)
{
    const Contract& contract = entry.contract;
    const int date = vxGetInitDate();
    // A contract that was not found is a default Contract with an empty status, so it is refused
    // here as not trading.
    if (const auto refusal = contract.RefusalOn(date))
        return QuoteRefusal{*refusal, Field::Security};
    // The time counts on the last trading day only, and a quote at exactly the last time still
    // passes.
    if (date == contract.lastTradeDate && vxGetTime() > contract.lastTradeTime)
        return QuoteRefusal{"标债远期合约最后交易日期当天,不能超过最后交易时间", Field::Security};
    if (FMoreThan(entry.lots, contract.maxLots))
        return QuoteRefusal{Text("当前标债远期合约最大报价量为{}手", contract.maxLots), Field::Amount};
    if (FLessThan(entry.lots, contract.minLots))
        return QuoteRefusal{Text("当前标债远期合约最小报价量为{}手", contract.minLots), Field::Amount};
    if (const auto refusal = WholeLotsRefusal(entry.lots))
        return QuoteRefusal{*refusal, Field::Amount};
    return std::nullopt;
}

std::optional<QuoteRefusal> CheckAccount(const QuoteEntry& entry)
{
    // The fund comes first because the list of portfolios depends on it.
    if (const auto refusal = FundRefusal(entry.fundId))
        return QuoteRefusal{*refusal, Field::Fund};
    if (const auto refusal = PortfolioRefusal(entry.combiId))
        return QuoteRefusal{*refusal, Field::Portfolio};
    return std::nullopt;
}

} // namespace

std::optional<QuoteRefusal> CheckQuoteEntry(const QuoteEntry& entry)
{
    if (entry.validTime < vxGetTime())
        return QuoteRefusal{"有效时间不能小于当前系统时间！", Field::ValidTime};
    if (const auto refusal = CheckAgainstContract(entry))
        return refusal;
    // An empty message refuses without a word: the dialog stays open and shows no box.
    if (entry.onInstructions && entry.allocation.IsEmpty())
        return QuoteRefusal{};
    if (entry.side == QuoteSide::None)
        return QuoteRefusal{"请先选择交易方向"};
    // Zero is a multiple of any step and passes this test, hence the separate one below.
    if (const auto refusal = PriceStepRefusal(entry.price))
        return QuoteRefusal{*refusal, Field::Price};
    if (FLessEqual(entry.price, 0))
        return QuoteRefusal{"报价价格不能小于等于零！"};
    // Before the trader, who cannot be chosen until the fund is.
    if (const auto refusal = entry.onInstructions ? std::nullopt : CheckAccount(entry))
        return refusal;
    if (entry.traderCode.isEmpty())
        return QuoteRefusal{"本方交易员不能为空", Field::Trader};
    return entry.onInstructions ? CheckAgainstInstructions(entry) : std::nullopt;
}

std::optional<QString> FundRefusal(const QString& fundId)
{
    // An empty box and a list such as "12,15" both fail to parse as one integer and are refused
    // alike.
    return ParseInteger(fundId) ? std::nullopt : std::optional<QString>("请选择基金！");
}

std::optional<QString> PortfolioRefusal(const QString& combiId)
{
    return ParseInteger(combiId) ? std::nullopt : std::optional<QString>("请选择组合！");
}

int FirstValidTime(int now)
{
    constexpr int marketClose = 16'30'00;
    constexpr int endOfDay = 23'59'59;
    constexpr int secondsToEnterIt = 30 * 60;
    // Times are integers in the form HHMMSS. At 10:00:00 the result is 163000, the market's close;
    // at 16:20:00 it is 165000. At 23:45:00 the half hour wraps past midnight to 001500, which is
    // less than now, so the day's last second is taken.
    const int later = TimeToInt(IntToTime(now).addSecs(secondsToEnterIt));
    return later < now ? endOfDay : std::max(later, marketClose);
}

} // namespace bondforward::quotes
