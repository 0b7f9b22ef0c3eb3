// The services that all deal screens share: availability, and setting an instruction complete.

#include "workbench/services/service.h"

namespace workbench {
namespace {

// Turns an amount in units into face value: 5,000 units are reported as 500,000.
constexpr int yuanPerUnit = 100;

ServiceReply OneRecord(const QString& record)
{
    return Success(TvxPackage().Add("l_return_count", 1).Add("l_out_other_count", 0).Add("record0", record));
}

/// The stand-in keeps one figure for every day and currency, so all kinds of available cash are equal.
ServiceReply QueryBalance(const ServiceCall& call)
{
    const QString query = call.request.String("record0");
    const int fundId = StrToInt(vxGetCol(query, 0));
    const int assetId = StrToInt(vxGetCol(query, 1));
    // Asset id 0 matches each row of the fund, so the sum covers all its asset units; another id
    // matches only its own rows.
    const Value cash = call.First(Sql(R"(select sum(en_available_balance) from tasset
                                          where l_fund_id = {} and {} in (0, l_asset_id))",
                                      fundId, assetId))
                           .At(0);
    // A sum over no rows still returns one row, holding null, so null rather than a missing record
    // shows that the fund and asset unit do not match.
    if (cash.IsNull())
        throw Refusal(Text("基金[{}]没有资产单元[{}]", fundId, assetId));
    // The same two-decimal figure fills nine columns after the ids and the sixth column of the
    // query.
    return OneRecord(
        Join("|", fundId, assetId, vxGetCol(query, 5), QStringList(9, FormatFixed(cash.AsFloat(), 2)).join(u'|')));
}

RawSql IsPosition(const QString& combiId, const QString& interCode, const QString& investType)
{
    // Returned as raw SQL so that it can be set into a larger statement without being quoted as a
    // string.
    return {Sql("l_basecombi_id = {} and vc_inter_code = {} and c_invest_type = {}", SqlNumber(combiId), interCode,
                investType)};
}

ServiceReply QueryAmount(const ServiceCall& call)
{
    const QStringList query = call.request.String("record0").split(u'|');
    const QString combiId = query.value(3);
    const QString interCode = query.value(4);
    const QString investType = query.value(7);
    const RawSql position = IsPosition(combiId, interCode, investType);

    // Closing a short position draws on the holding with position flag 2, and other requests on
    // flag 1.
    const bool closesShort = query.value(0) == "Y";
    const double held = call.First(Sql("select sum(l_current_amount) from tunitstock where {} and c_position_flag = {}",
                                       position, closesShort ? "2" : "1"))
                            .At(0)
                            .AsFloat();
    // l_today counts just the decreases with settle speed 0, while l_ever counts them all. With
    // 1,000 held and decreases of 300 at speed 0 and 200 at speed 1, the reply gives 700 and 500
    // as available.
    const Record taken =
        call.First(Sql(R"(select sum(decode(l_settle_speed, 0, l_amount, 0)) l_today, sum(l_amount) l_ever
                                             from tstockdecrease where {})",
                       position));
    return OneRecord(Join("|", combiId, interCode, held - taken.Number("l_today"), held - taken.Number("l_ever"), held,
                          held, query.value(5), query.value(6), investType, 0));
}

ServiceReply QueryDecreases(const ServiceCall& call)
{
    TvxPackage details;
    for (int i = 0; i < call.request.Integer("l_count"); ++i) {
        const QString bond = call.request.String(Text("bond{}", i));
        const RawSql position = IsPosition(vxGetCol(bond, 0), vxGetCol(bond, 1), vxGetCol(bond, 2));
        for (const Record& row :
             call.All(Sql("select * from tstockdecrease where {} order by l_serial_no", position))) {
            // The number comes from the items collected so far, so it runs on from one bond to the
            // next and no detail replaces another. The bond text is echoed whole and takes up as
            // many columns as it has itself.
            details.Add(Text("Detail{}", details.Count()),
                        Join("|", row.Integer("l_serial_no"), bond, row.Integer("l_settle_speed"),
                             row.Integer("l_operation_type"), row.Number("l_amount") * yuanPerUnit,
                             row.Integer("l_operator_no")));
        }
    }
    return Success(details);
}

ServiceReply CompleteInstruction(const ServiceCall& call)
{
    const int number = call.request.Integer("l_daily_instruction_no");
    const int modifyNumber = call.request.Integer("l_index_daily_modify");
    // Gives the number of rows updated, which is how a missing instruction is noticed below.
    const auto complete = [&](const char* table) {
        return call.db.Execute(Sql(R"(update {} set c_entrust_execute_status = '3', c_deal_execute_status = '3'
                                       where l_daily_instruction_no = {} and l_index_daily_modify = {})",
                                   RawSql{table}, number, modifyNumber));
    };
    // This table decides whether the instruction exists; the row count of the stock table after it
    // is not looked at.
    if (complete("tinstruction") == 0)
        throw Refusal(Text("指令[{}-{}]不存在", number, modifyNumber));
    complete("tinstructionstock");
    return Success();
}

const ServiceTable services = {
    {"svc_qry_balance", QueryBalance},
    {"svc_qry_amount", QueryAmount},
    {"svc_qry_amountd", QueryDecreases},
    {"svc_deal_Ins", CompleteInstruction},
};

} // namespace
} // namespace workbench
