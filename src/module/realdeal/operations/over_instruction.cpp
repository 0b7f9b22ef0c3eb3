/*
 * Measures a bond forward deal against its instruction and turns the installation's setting into a
 * yes or no. One check uses the stock row of a single portfolio, the other sums the deals that
 * already sit on the instruction; both answer true when the deal fits, and neither asks the
 * dealer. The permission function does not look at amounts, so its answer says nothing about
 * whether a deal fits.
 */
#include "module/realdeal/operations/over_instruction.h"

#include "module/instruction/trading/codes.h"
#include "module/realdeal/params.h"
#include "platform/base/sql.h"
#include "platform/data/query.h"
#include "platform/host/database.h"
#include "platform/host/log.h"
#include "platform/host/prompts.h"
#include "platform/host/settings.h"

namespace realdeal {
namespace {

constexpr double faceValue = 100; ///< of one 张

enum OverInstructionPolicy { Allow = 1, Ask = 2, Refuse = 3 };

} // namespace

double DealAmount(const Record& deal)
{
    // A balance of 1,000,000 comes out as 10,000 张.
    return deal.Number("en_balance") / faceValue;
}

bool CheckOverIns(int instructionNo, int combiId, double amount)
{
    const QString sql = Sql(R"(select (1*t.l_amount - t.l_today_deal_amount - t.l_total_deal_amount) l_undeal_amount
                                 from tinstructionstock t, tinstruction tt
                                where t.l_daily_instruction_no = {}
                                  and t.l_index_daily_modify = tt.l_index_daily_modify
                                  and t.l_daily_instruction_no = tt.l_daily_instruction_no
                                  and tt.c_instruction_status = '1' and tt.c_dispense_status = '2'
                                  and t.l_date >= t.l_begin_date and t.l_date <= t.l_end_date
                                  and t.l_basecombi_id = {} and rownum = 1)",
                            instructionNo, combiId);
    // A row dealt beyond its amount counts as having nothing left: 500 less 300 today and 250
    // before gives -50, which becomes 0.
    const double undealt = std::max(0.0, FetchSQL(sql).AsFloat());
    vxWriteLog(5, Text("[CheckOverIns] 比较dClinchAmount,dUndealAmount：{},{}", amount, undealt));
    return !FMoreThan(amount, undealt);
}

bool CheckCanOverIns(const Record& deal, const MatchChoice& choice)
{
    const double amount = DealAmount(deal);
    vxWriteLog(5, Text("[CheckCanOverIns] dClinchAmount,dInsAmount,sStockTargetType:{},{},{}", amount, choice.amount,
                       choice.targetType));

    // The deal itself and the rows that name it as their original are left out, so that it is not
    // counted twice. The '***' stands in for a null original number, because null not in (...) is
    // not true in SQL and such rows would drop out of the sum.
    const QString sql =
        Sql(R"(select nvl(sum(a.en_balance), 0) en_balance, nvl(sum(a.en_first_clear_balance), 0) en_clinchbalance
                 from tinstruction b, tbankrealdeal a
                where a.l_date between b.l_begin_date and b.l_end_date
                  and a.l_daily_instruction_no = b.l_daily_instruction_no
                  and a.l_index_daily_modify = b.l_index_daily_modify
                  and a.c_status in ('2','3') and a.c_cancel_flag = '0'
                  and a.l_serial_no not in ({}) and nvl(a.vc_original_deal_no, '***') not in ({})
                  and a.vc_inter_code = {} and a.l_daily_instruction_no = {} and a.l_index_daily_modify = {})",
            deal.Integer("l_serial_no"), deal.String("vc_deal_no"), deal.String("vc_inter_code"), choice.instructionNo,
            choice.modifyNo);
    vxWriteLog(5, "CheckCanOverIns标准债券远期匹配时进行校验超指令：" + sql);
    const Record others = SelectFirst(sql);

    const double amountLeft = std::max(0.0, choice.amount - DealAmount(others));
    const double balanceLeft = std::max(0.0, choice.balance - others.Number("en_clinchbalance"));
    vxWriteLog(5, Text("[CheckCanOverIns] 比较dClinchAmount,iUndealAmount：{},{}", amount, amountLeft));
    // An instruction given by amount is compared in 张, any other in money: 10,000 张 at a net price
    // of 99.5 need 995,000 of the balance left.
    return choice.targetType == StockTarget::Amount
               ? !FMoreThan(amount, amountLeft)
               : !FMoreThan(amount * deal.Number("en_first_net_price"), balanceLeft);
}

bool MayExceedInstruction(const QString& question, const QString& refusal)
{
    switch (GetSysParameterInt(dealparam::OverInstruction, Allow)) {
    case Refuse:
        if (!refusal.isEmpty())
            AppMsgStop(refusal);
        return false;
    case Ask:
        return AppMsgYesNo(1, question);
    default:
        return true;
    }
}

} // namespace realdeal
