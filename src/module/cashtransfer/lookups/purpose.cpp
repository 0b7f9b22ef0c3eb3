/*
 * Works out the purpose text of a transfer. A trust contract of type 9 supplies it directly;
 * otherwise GetPurposeInfo gathers the values for the text in a tag and the search criteria in a
 * key, and TCashPurposeBase finds the purpose from both. The values come largely from cmd, so the
 * lookups for deal number, deposit terms and fund account must have run before. Contract lookups
 * are optional: their failure is logged and the purpose is built without them.
 */
#include "module/cashtransfer/cash_purpose.h"
#include "module/cashtransfer/codes.h"
#include "module/cashtransfer/lookups/steps.h"
#include "module/cashtransfer/params.h"
#include "platform/base/sql.h"
#include "platform/host/settings.h"

namespace cashtransfer {
namespace {

/// The first row of a lookup that the purpose can do without.
Record OptionalQuery(const Run& run, const char* lookup, const QString& sql)
{
    try {
        return run.Query(Text("[{}]取数据sql：", lookup), sql, 2);
    } catch (const std::exception& error) {
        // The error ends here, so callers can't tell a failed lookup from one that found no row.
        LogLookupError(run, lookup, error);
        return {};
    }
}

/// Columns of the contract under which the confirmation's instruction was placed.
QString ContractSql(const char* columns, const char* contracts, const QString& confirmNo)
{
    // Columns and table name are spliced in as SQL, so they must be fixed text from the code; the
    // confirmation number is passed as a value. Columns have to use the aliases a, b and c.
    return Sql(R"(
        select {} from toutconfirm a, tinstructionstock b, {} c
         where a.l_daily_instruction_no = b.l_daily_instruction_no and a.l_index_daily_modify = b.l_index_daily_modify
           and a.l_stock_serial_no = b.l_stock_serial_no and b.l_contract_no = c.l_contract_id
           and a.c_status = '1' and b.c_instruction_status = '1' and a.l_confirm_no = {})",
               RawSql{columns}, RawSql{contracts}, confirmNo);
}

/// One type of trust contract states the purpose itself.
std::optional<QString> GetTrustPurpose(const Run& run, const TCmdTotalInfo& cmd)
{
    const Record contract = OptionalQuery(
        run, "GetTrustPurpose", ContractSql("c.c_contract_type, c.vc_purpose", "ttrustcontract", cmd.BusinNo));
    const QString type = contract.String("c_contract_type");
    const QString purpose = contract.String("vc_purpose");
    run.Log(2, Text("[GetTrustPurpose]:合同类型：{};用途：{}", type, purpose));
    // For type 9 even an empty purpose is returned and ends the search. Without a value the caller
    // goes on to the configured purposes.
    return type == "9" ? std::optional(purpose) : std::nullopt;
}

void GetContractName(const Run& run, TCmdTotalInfo& cmd, TCashPurposeTag& tag)
{
    const QString sql = ContractSql("c.VC_CONTRACT_NAME, b.l_contract_no", "TALTERINVESTCONTRACT", cmd.BusinNo);
    if (const Record contract = OptionalQuery(run, "GetContractName", sql)) {
        tag.ContractName = contract.String("VC_CONTRACT_NAME");
        // Replaces the deal number in cmd alone. The tag was filled before this call and keeps the
        // earlier number.
        cmd.DealNo = contract.String("l_contract_no");
        run.Log(2, "[GetContractName]:项目投资合同名称：" + tag.ContractName);
    }
}

// Starts from the pending settlement's serial number, not from the confirmation as the other
// contract lookups do. The left join allows for an application without a product.
void GetContractDetail(const Run& run, const TCmdTotalInfo& cmd, TCashPurposeTag& tag)
{
    const Record product = OptionalQuery(run, "GetContractDetail",
                                         Sql(R"(
        select C.VC_STOCK_CODE1, C.VC_STOCK_NAME1
          from TPENDSETTLE A
          join TTRUSTBUSINAPPLY B on A.L_SERIAL_NO = B.L_PS_SERIAL_NO
          left join TTRUSTINVESTPRODUCT C on B.L_PRODUCT_ID = C.L_PRODUCT_ID
         where A.L_SERIAL_NO = {})",
                                             SqlNumber(cmd.SerialNo)));
    tag.StockCode1 = product.String("VC_STOCK_CODE1");
    tag.StockName1 = product.String("VC_STOCK_NAME1");
    run.Log(2, Text("[GetContractDetail]:非标2.0 金融产品代码<{}>金融产品名称<{}>", tag.StockCode1, tag.StockName1));
}

// The deal number is looked up among interbank and exchange deals alike, the exchange price
// serving as the rate. A null rate gives way to cmd.Price.
void FillRateAndDays(const Run& run, const TCmdTotalInfo& cmd, TCashPurposeTag& tag)
{
    const QString sql = Sql(R"(
        select L_HG_DAYS, EN_RATE from TBANKREALDEAL where L_SERIAL_NO = {}
         union all
        select L_HG_DAYS, EN_DEAL_PRICE EN_RATE from TREALDEAL where L_REALDEAL_SERIAL_NO = {})",
                            SqlNumber(cmd.BusinNo), SqlNumber(cmd.BusinNo));
    const Record deal = run.Query(sql);
    const QString days = deal.String("L_HG_DAYS");
    run.Log(5, Text("划款用途取回购天数sql：{}结果：{}", sql, days));
    // A term below one day isn't passed on, so HgDays keeps its default.
    if (StrToIntNE(days) >= 1)
        tag.HgDays = days;
    tag.Rate = deal.IsNull("EN_RATE") ? ToText(cmd.Price) : deal.String("EN_RATE");
    if (StrToIntNE(tag.Rate) != 0)
        tag.Rate += "%";
}

TCashPurposeTag PurposeValues(const Run& run, TCmdTotalInfo& cmd)
{
    // LastDealNo, set for exchange deals, is the number of the deal itself and goes before DealNo,
    // which may belong to another leg. Designated initialisers must follow the order in which the
    // tag declares its fields.
    TCashPurposeTag tag{.LimitTime = cmd.LimitTime,
                        .Amount = ToText(cmd.OccurAmount),
                        .FundID = cmd.FundID,
                        .DealNo = cmd.LastDealNo.isEmpty() ? cmd.DealNo : cmd.LastDealNo,
                        .SettleDate = cmd.SettleDate,
                        .Stockholder = cmd.StockholderCode,
                        .LimitTimeUnit = cmd.LimitTimeUnit,
                        .AssetID = cmd.AssetID,
                        .SettleRemark = cmd.Explain,
                        .FundAccount = cmd.FundAccount};
    FillRateAndDays(run, cmd, tag);
    if (run.businClass == businclass::Project) {
        GetContractName(run, cmd, tag);
        if (GetSysParameterBool(param::ProjectApplications))
            GetContractDetail(run, cmd, tag);
    }
    return tag;
}

} // namespace

void GetPurposeInfo(Transfer& transfer)
{
    auto& [run, row, cmd, custodian] = transfer;
    if (run.businClass == businclass::Trust) {
        if (const auto purpose = GetTrustPurpose(run, cmd)) {
            cmd.PurposeName = *purpose;
            return;
        }
    }

    const TCashPurposeTag tag = PurposeValues(run, cmd);
    // The criteria for the search. dvp is "1" only when the market is interbank and the settlement
    // type is "3"; type "3" on another market gives "0".
    const PurposeKey key{.businFlag = StrToInt(cmd.BusinFlag),
                         .businClass = run.businClass,
                         .direction = cmd.EntrustDir,
                         .interCode = transfer.InterCode(),
                         .dvp = cmd.Market == market::Interbank && cmd.SettleType == "3" ? "1" : "0",
                         .market = cmd.Market,
                         .stockType = row.String("c_stock_type"),
                         .custodian = custodian};
    TCashPurposeBase purposes(&run.lookups);
    // The handlers have to be in place before GetPurpose is called, or its queries and messages
    // would bypass those of the run.
    purposes.OnOpenQuery = run.events.OnOpenQuery;
    purposes.OnWriteLog = run.events.OnWriteLog;

    const auto purpose = purposes.GetPurpose(key, cmd.SerialNo, tag);
    if (!purpose)
        run.Log(5, "划款用途配置表中找不到" + key.Description());
    // A missing configuration doesn't stop the transfer: it is logged, and the purpose becomes
    // empty, replacing any earlier one.
    cmd.PurposeName = purpose.value_or("");
    run.Log(5, "资金划转用途为：" + cmd.PurposeName);
}

} // namespace cashtransfer
