/*
 * Serves cash transfers of pending settlements: passing a request on to the outside cash system,
 * gathering the account data for a printed form, and recording the cash status. The last two first
 * make sure through SettlementOf that the settlement exists.
 */
#include "platform/host/clock.h"
#include "workbench/host/cash_systems.h"
#include "workbench/services/service.h"

namespace workbench {
namespace {

ServiceReply SendToCashManagement(const ServiceCall& call)
{
    FieldValues fields;
    for (const auto& [name, value] : call.request.Items())
        fields.append({name, value});
    const CashSystems::Answer answer = OutsideCashSystems().Deliver("vesk", fields);
    // The reply's own code is 0 whatever the outside system says; its verdict is in RespNo, where
    // -1 stands for an answer without a code.
    return {0, TvxPackage().Add("RespNo", answer.code.value_or(-1)).Add("RespInfo", answer.text).GetText()};
}

/// The accounts of a type, each as the 17 values of an account row. None of them can shift the others.
TvxPackage Accounts(const ServiceCall& call, const QString& type)
{
    // Must equal the number of columns selected below. The empty columns keep the later ones in
    // their places, and the left join keeps accounts without a bank record.
    constexpr int columns = 17;
    const QString sql = Sql(R"(
        select a.vc_bank_no, a.vc_account_no, a.vc_account_name, a.vc_bank_name, a.vc_interbank_no, '' vc_organ_no,
               a.vc_province_code, a.vc_city_no, '' vc_area_no, a.vc_pay_no, a.vc_margin_account, a.c_actual_account,
               a.vc_linkman, a.vc_phone, a.vc_fax, a.vc_email, b.vc_bic_code
          from tselfbankaccount a left join tbankinfo b on to_char(b.l_bank_no) = trim(a.vc_bank_no)
         where a.c_status = '1' and a.c_account_type = {})",
                            type);
    TvxPackage rows;
    for (const Record& account : call.All(sql)) {
        QStringList values;
        // A bar inside a value would count as a separator, so it becomes its full-width twin.
        for (int column = 0; column < columns; ++column)
            values << account.At(column).AsString().trimmed().replace(u'|', u'｜');
        // Rows are named from data1 upwards.
        rows.Add(Text("data{}", rows.Count() + 1), TvxPackage::Defused(values.join(u'|')));
    }
    return TvxPackage().Add("count", rows.Count()).Add(rows);
}

int SettlementOf(const ServiceCall& call)
{
    const int serialNo = call.request.Integer("l_serial_no");
    if (!call.First(Sql("select 1 from tpendsettle where l_serial_no = {}", serialNo)))
        throw Refusal(Text("待交割记录[{}]不存在", serialNo));
    return serialNo;
}

ServiceReply PrintData(const ServiceCall& call)
{
    // Called only for its refusal of an unknown settlement.
    SettlementOf(call);
    const TvxPackage data = TvxPackage()
                                .Add("SelfAccoInfo", Accounts(call, "1"))
                                .Add("RivalAccoInfo", Accounts(call, "2"))
                                .Add("MiddleAccoInfo", TvxPackage().Add("count", 0));
    return Success(TvxPackage().Add("PrintData", data));
}

ServiceReply UpdateCashStatus(const ServiceCall& call)
{
    // SettlementOf runs while the statement is being built, so an unknown record is refused before
    // any update. Date and time are joined as texts, not added, and nvl keeps the old remark where
    // the new one is null.
    call.db.Execute(
        Sql(R"(update tpendsettle set c_cash_status = {}, l_cash_datetime = {}, vc_remark = nvl({}, vc_remark)
                            where l_serial_no = {})",
            call.request.String("c_cash_status"), SqlNumber(vxGetStrDate() + vxGetStrTime()),
            call.request.String("vc_remark"), SettlementOf(call)));
    return Success();
}

const ServiceTable services = {
    {"svc_vesk_hkzl", SendToCashManagement},
    {"svc_printData", PrintData},
    {"svc_updatecashstatus", UpdateCashStatus},
};

} // namespace
} // namespace workbench
