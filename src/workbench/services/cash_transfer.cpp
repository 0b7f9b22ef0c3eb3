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
    return {0, TvxPackage().Add("RespNo", answer.code.value_or(-1)).Add("RespInfo", answer.text).GetText()};
}

TvxPackage Accounts(const ServiceCall& call, const QString& type)
{
    TvxPackage rows;
    for (const Record& account : call.All(Sql(R"(select vc_bank_no, vc_account_no, vc_account_name, vc_bank_name
                                                   from tselfbankaccount where c_status = '1' and c_account_type = {})",
                                              type))) {
        QStringList values;
        for (int column = 0; column < 4; ++column)
            values << account.At(column).AsString();
        rows.Add(Text("data{}", rows.Count() + 1), values.join(u'|'));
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
    SettlementOf(call);
    return Success(TvxPackage().Add(
        "PrintData", TvxPackage().Add("SelfAccoInfo", Accounts(call, "1")).Add("RivalAccoInfo", Accounts(call, "2"))));
}

ServiceReply UpdateCashStatus(const ServiceCall& call)
{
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
