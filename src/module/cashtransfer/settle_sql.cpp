/*
 * Builds one of two selects, for pending settlements or for a deposit instruction's distribution,
 * and the instruction number decides which. Both deliver the columns of the settlement record
 * under the same names, so the code that fills an instruction can read a row without knowing its
 * source. A column added to one for common use therefore belongs in the other too, with a constant
 * where that source has no value. The distribution has a few columns of its own, such as
 * l_stock_serial_no, which may be read for its rows only.
 */
#include "module/cashtransfer/settle_sql.h"

#include "module/cashtransfer/transfer.h"
#include "platform/base/sql.h"

namespace cashtransfer {
namespace {

// The outer join keeps a settlement without a known counterparty, whose b columns are then null.
// For direction 'i' in class 'B' the row shows the confirmation number as vc_original_no, but the
// filter still compares the real original number. The -1 fills the modification index, which is
// not taken from a settlement record.
QString PendingSettlementsSql(const QStringList& originalNos, const QString& businClass, bool cashStatusZero)
{
    // A null status counts as '0', so such a record is found when cashStatusZero is set and is
    // left out otherwise. RawSql marks the text as a piece of the statement, not a value to
    // compare with.
    const RawSql cashStatus{cashStatusZero ? "  and nvl(a.c_cash_status, '0') in ( '0') "
                                           : "  and nvl(a.c_cash_status, '0') in ( '1','4') "};
    return Sql(R"(
        select a.l_serial_no, -1 l_index_daily_modify,
               case when a.c_entrust_direction = 'i' and a.c_busin_class = 'B' then a.vc_confirm_no
                    else a.vc_original_no end vc_original_no,
               a.c_cash_direction, a.l_busin_flag, a.l_fund_id, a.l_basecombi_id, a.vc_stockholder_id, a.vc_bind_seat,
               a.c_invest_type, a.c_stock_type, a.c_market_no, a.vc_inter_code, a.c_entrust_direction,
               a.l_trade_date, a.l_settle_date, a.c_clear_speed,
               a.en_settle_balance, a.l_settle_amount, a.en_net_balance, a.en_full_balance,
               a.en_fee_total, a.en_fee_jy, a.en_fee_yh, a.en_fee_gh, a.en_fee_yj, a.en_fee_js, a.en_fee_zg,
               a.en_fee_other, a.en_fee_js2, a.en_fee_jg, a.en_hg_interest, a.en_risk_fund,
               a.vc_currency_no, a.vc_remark, a.en_price,
               b.vc_rival_code, b.vc_name, b.c_rival_type, b.vc_address, b.vc_linkman, b.vc_phone, b.vc_fax,
               a.c_settle_type, a.c_cashsettle_flag, a.c_stocksettle_flag, a.c_busin_class, a.L_RELATE_NO
          from tpendsettle a, ttraderival b
         where a.l_trade_rival_no = b.l_rival_id(+)
           {}
           and a.c_status = '1'
           and a.vc_original_no in ({})
           and a.c_busin_class  = {}
         order by a.l_serial_no)",
               cashStatus, originalNos, businClass);
}

// The amounts all come from the stock row's en_balance, and the fees are zero. Direction 'F' gives
// cash direction 2 and flag 40227; any other gives 1 and a flag by draw type, so '3' gives 40225
// and an unlisted type 0. An instruction without a detail row yields nothing, while a detail
// without a known bank still yields a row. For the stockholder, if the fund owns B1 and B2 and A1
// is shared under fund 0, B1 is taken, although A1 sorts first.
QString DistributionSql(const QString& instrNo)
{
    // A market has many stockholders, and each one joined would pay the deposit once more. So only one is: the fund's
    // own, else the one that all funds share, else the first.
    return Sql(R"(
        select i.l_fund_id, i.l_index_daily_modify, i.l_direct_instead_operator, s.l_basecombi_id, s.c_invest_type,
               w.vc_stockholder_id, w.vc_bind_seat, m.c_stock_type, s.vc_inter_code, m.c_market_no,
               to_number(to_char(sysdate,'yyyymmdd')) l_trade_date, i.l_begin_date l_settle_date, i.l_end_date,
               s.en_balance l_settle_amount, s.en_balance en_settle_balance,
               s.en_balance en_net_balance, s.en_balance en_full_balance,
               to_char(i.l_settle_speed) c_clear_speed, SeqGeneral.Nextval l_serial_no,
               decode(s.c_entrust_direction, 'F', 2, 1) c_cash_direction,
               decode(s.c_entrust_direction, 'F', 40227,
                      decode(d.c_draw_type, '1', 40224, '2', 40232, '3', 40225, '4', 40223, 0)) l_busin_flag,
               s.c_entrust_direction, 1.00 en_price,
               0.00 en_fee_total, 0.00 en_fee_jy, 0.00 en_fee_yh, 0.00 en_fee_gh, 0.00 en_fee_yj, 0.00 en_fee_js,
               0.00 en_fee_zg, 0.00 en_fee_other, 0.00 en_fee_js2, 0.00 en_fee_jg,
               0.00 en_hg_interest, 0.00 en_risk_fund,
               0 vc_original_no, '' c_settle_type, '' vc_remark, '1' c_cashsettle_flag, '0' c_stocksettle_flag,
               r.vc_rival_code, r.vc_name, r.c_rival_type, r.vc_address, r.vc_linkman, r.vc_phone, r.vc_fax,
               m.vc_currency_no, i.c_busin_class, 0 L_RELATE_NO, s.l_stock_serial_no
          from tinstruction i
          join tinstructionstock s
            on s.l_daily_instruction_no = i.l_daily_instruction_no and s.l_index_daily_modify = i.l_index_daily_modify
          join tstockmarketinfo m on m.vc_inter_code = s.vc_inter_code and s.l_date = m.l_date
          join tinstructiondepositdetail d
            on d.l_daily_instruction_no = i.l_daily_instruction_no and d.l_date = i.l_date
           and d.l_index_daily_modify = i.l_index_daily_modify
          join TSTOCKHOLDER w on m.c_market_no = w.c_market_no
          left join ttraderival r on d.l_bank = r.l_rival_id
         where i.C_INSTRUCTION_STATUS = '1'
           and i.l_daily_instruction_no = {}
           and w.vc_stockholder_id =
               (select coalesce(min(case when h.l_fund_id = i.l_fund_id then h.vc_stockholder_id end),
                                min(case when h.l_fund_id = 0 then h.vc_stockholder_id end),
                                min(h.vc_stockholder_id))
                  from TSTOCKHOLDER h
                 where h.c_market_no = m.c_market_no) )",
               SqlNumber(instrNo));
}

} // namespace

QString GetSettleSQL(const QString& originalNos, const QString& businClass, const QString& instrNo, bool cashStatusZero)
{
    // The same comparison as Run::IsDistribution, and the two must agree, because PaymentKey reads
    // l_stock_serial_no when that one is true. It compares text, so an empty number also leads
    // here. The original numbers, the class and the cash status play no part in this branch.
    if (instrNo != noInstruction)
        return DistributionSql(instrNo);
    if (originalNos.isEmpty())
        throw Error("调用DirectCashTransfer失败,sInstrNo和sOriginalNo不能都为空！");
    // "1001,1002" becomes two values of the in-list. Blanks around a comma are not trimmed and
    // would stay part of the number.
    return PendingSettlementsSql(originalNos.split(u','), businClass, cashStatusZero);
}

} // namespace cashtransfer
