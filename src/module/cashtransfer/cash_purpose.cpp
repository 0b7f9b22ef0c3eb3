/*
 * Composes the purpose wording of a cash transfer from a template in tcashpurpose. GetPurpose
 * finds the organisation of the fund, lets GetPurposeTag pick the best matching template, and
 * replaces the macros in it with values from the tag or from lookups. Most lookups pass through
 * Find, which turns an exception into a log entry and nullopt; GetStockCodeName handles its own
 * failures. Statements run through the OnOpenQuery callback into the one data set given to the
 * constructor, so a row's values are read before the next query. Both callbacks must be set before
 * GetPurpose is called.
 */
#include "module/cashtransfer/cash_purpose.h"

#include "module/cashtransfer/codes.h"
#include "platform/base/sql.h"
#include "platform/data/query.h"
#include "platform/host/reference.h"

namespace cashtransfer {
namespace {

struct Macro
{
    const char* name;
    std::function<std::optional<QString>()> value; ///< asked only when the template has the macro
};

// The lambda keeps its own copy, because some arguments, such as the parts cut from SettleDate,
// are temporaries that are gone before the macro is replaced.
auto Given(const QString& value)
{
    return [value] { return value; };
}

/// The organisation's own templates go first; among them the more specific, by the weight of each column that is not
/// "any".
QString TemplatesSql(const PurposeKey& key, const QString& securityKey, const QString& organisation)
{
    // The weights are powers of two, so one column outranks all those below it together: a
    // template that fixes only l_busin_flag scores 128, one that fixes the other seven scores 127.
    // The sum decides only within the same l_org_id, which is sorted first. vc_inter_code may
    // match either securityKey or interCode, with the same weight.
    return Sql(R"(
        select aa.* from
          (select (decode(t.l_busin_flag,0,0,128)+
                   decode(t.c_busin_class,'!',0,64)+
                   decode(t.c_entrust_direction,'!',0,32)+
                   decode(t.vc_inter_code,'!',0,16)+
                   decode(t.c_dvp,'!',0,8)+
                   decode(t.c_market_no,'!',0,4)+
                   decode(t.c_stock_type,'!',0,2)+
                   decode(t.L_LOCAL_CUSTODIAN,0,0,1) ) sum1,t.vc_purpose,l_org_id
             from tcashpurpose t
            where (t.l_busin_flag = 0 or t.l_busin_flag = {})
              and (t.L_LOCAL_CUSTODIAN = 0 or t.L_LOCAL_CUSTODIAN = {})
              and (t.c_busin_class = '!' or t.c_busin_class = {} )
              and (t.c_entrust_direction = '!' or t.c_entrust_direction ={} )
              and (t.vc_inter_code = '!' or t.vc_inter_code ={} or t.vc_inter_code ={})
              and (t.c_market_no = '!' or t.c_market_no ={} )
              and (t.c_stock_type = '!' or t.c_stock_type ={} )
              and (t.l_org_id = '0' or t.l_org_id= {})
              and (t.c_dvp = '!' or t.c_dvp = {}))aa
         order by l_org_id desc,aa.sum1 desc )",
               key.businFlag, key.custodian, key.businClass, key.direction, securityKey, key.interCode, key.market,
               key.stockType, organisation, key.dvp);
}

} // namespace

/// How a lookup's result and its failure begin in the log.
struct TCashPurposeBase::Lookup
{
    const char* found;
    const char* failed;
};

QString PurposeKey::Description() const
{
    return Text("业务类别为[{}]委托方向[{}]业务分类[{}]证券内码[{}]是否DVP[{}]市场[{}]证券类别[{}]", businFlag,
                direction, businClass, interCode, dvp, market, stockType);
}

TCashPurposeBase::TCashPurposeBase(TVXQuery* dataSet) : dataSet(dataSet)
{
    if (!dataSet)
        throw Error("DataSetArr未创建");
}

std::optional<QString> TCashPurposeBase::GetPurpose(const PurposeKey& key, const QString& serialNo,
                                                    const TCashPurposeTag& tag) const
{
    Log(Text(
        "获得划款用途：传入参数{}托管行[{}]利率[{}]存款期限[{}]成交数量[{}]回购天数[{}]基金序号[{}]债券托管账号[{}]"
        "成交编号[{}]股东账号[{}]交收日期[{}]期限单位[{}]资产单元ID[{}]合同名称[{}]交收备注[{}]转入基金名称[{}]"
        "转入资产单元名称[{}]金融产品代码[{}]金融产品名称[{}]基金账号[{}]",
        key.Description(), key.custodian, tag.Rate, tag.LimitTime, tag.Amount, tag.HgDays, tag.FundID, tag.BondTgAcc,
        tag.DealNo, tag.Stockholder, tag.SettleDate, tag.LimitTimeUnit, tag.AssetID, tag.ContractName, tag.SettleRemark,
        tag.InFundID, tag.InAssetID, tag.StockCode1, tag.StockName1, tag.FundAccount));
    std::optional<QString> purpose = GetPurposeTag(key, GetFundOrgId(tag.FundID));
    // Tells the caller that no template matched or that its query failed; a template whose macros
    // all come out empty still returns a text.
    if (!purpose)
        return std::nullopt;

    // The lambdas refer to key, tag and serialNo, so the table must not outlive this call.
    // #STOCKNAME and #REPORTCODE each call GetStockCodeName, so a template with both runs its
    // queries twice; an exception from there ends GetPurpose. The settlement date is cut by
    // position: 20240315 gives 2024, 03 and 15.
    const Macro macros[] = {
        {"#STOCKNAME", [&] { return GetStockCodeName(key).name; }},
        {"#ENTRUSTDIR", [&] { return GetEntrustDirName(key); }},
        {"#FUNDNAME", [&] { return GetFundName(tag.FundID); }},
        {"#REPORTCODE", [&] { return GetStockCodeName(key).code; }},
        {"#BUSINCLASS", [&] { return GetBusinClassName(key.businClass); }},
        {"#DEPOSITRATE", Given(tag.Rate)},
        {"#LIMITTIMEUNIT", Given(tag.LimitTimeUnit)}, // before the macro that its name begins with
        {"#LIMITTIME", Given(tag.LimitTime)},
        {"#AMOUNT", Given(tag.Amount)},
        {"#HGDAYS", Given(tag.HgDays)},
        {"#HGRATE", Given(tag.Rate)},
        {"#DEALNO", Given(tag.DealNo)},
        {"#SETTLEYEAR", Given(tag.SettleDate.mid(0, 4))},
        {"#SETTLEMONTH", Given(tag.SettleDate.mid(4, 2))},
        {"#SETTLEDAY", Given(tag.SettleDate.mid(6, 2))},
        {"#STOCKHOLDER", Given(tag.Stockholder)},
        {"#CONTRACTNAME", Given(tag.ContractName)},
        {"#STOCK_CODE1", Given(tag.StockCode1)},
        {"#STOCK_NAME1", Given(tag.StockName1)},
        {"#FUNDACCOUNT", Given(tag.FundAccount)},
        {"#BUSINNAME", [&] { return GetBusinName(key.businFlag); }},
        {"#ASSETNAME", [&] { return GetAssetName(tag.AssetID); }},
        {"#INFUNDNAME", [&] { return GetFundName(tag.InFundID); }},
        {"#INASSETNAME", [&] { return GetAssetName(tag.InAssetID); }},
        {"#DEAL2NO", [&] { return GetDealNo2(serialNo); }},
        {"#BONDTGACC", Given(tag.BondTgAcc)},
        {"#SETTLEREMARK", Given(tag.SettleRemark)},
        {"#CASHACCOUNT", [&] { return GetCapitalAccount(tag.AssetID); }},
        {"#CASH2ACCOUNT", [&] { return GetCapitalAccount(tag.InAssetID); }},
    };
    // contains() respects case, which suffices because GetPurposeTag returns the template in
    // capitals. A failed lookup is replaced by an empty text, so the macro's name does not stay in
    // the wording.
    for (const auto& [name, value] : macros) {
        if (purpose->contains(name))
            purpose->replace(name, value().value_or(""), Qt::CaseInsensitive);
    }
    Log("标签替换后的还款用途为：" + *purpose);
    return purpose;
}

std::optional<QString> TCashPurposeBase::GetPurposeTag(const PurposeKey& key,
                                                       const std::optional<QString>& organisation) const
{
    // Checked here, as the lookups would take it for a query that failed.
    Assigned(OnOpenQuery, "OnOpenQuery接口没有实现,无法执行sql！");

    const StockInfo security = StockInfoA(key.interCode);
    // An unknown security passes its internal code twice. The organisation from the environment is
    // used only when the fund had no id or its query failed; a fund without a row gives an empty
    // text, which counts as a value here.
    const QString sql = TemplatesSql(key, security ? security.reportCode : key.interCode,
                                     organisation.value_or(qEnvironmentVariable("l_org_id").trimmed()));
    Log("取划款用途标签的的sql：" + sql);
    try {
        // The sort in the statement puts the best template first, so one row is enough. An
        // exception is logged and then ends like no match.
        if (const Record best = Query(sql)) {
            const QString pattern = best.String("vc_purpose").toUpper();
            Log("从Tcashpurpose表中取得的带有标签的用途为：" + pattern);
            return pattern;
        }
    } catch (const std::exception& error) {
        Log("GetPurposeTag error:" + ErrorText(error));
    }
    return std::nullopt;
}

void TCashPurposeBase::Log(const QString& text) const
{
    Assigned(OnWriteLog, "OnWriteLog接口没有实现，无法执行写日志!")(5, text);
}

Record TCashPurposeBase::Query(const QString& sql) const
{
    // A false result becomes an empty Record, so callers test the record and not the callback.
    return OnOpenQuery(sql, *dataSet) ? dataSet->At(0) : Record();
}

// Returns the first column of the first row. No row gives an empty text, while nullopt means that
// an exception occurred. The statement comes as a function so that it is built inside the try
// block, and an exception from building it is logged like one from the query.
std::optional<QString> TCashPurposeBase::Find(const Lookup& lookup, const std::function<QString()>& sql) const
{
    try {
        const Record row = Query(sql());
        const QString value = row ? row.At(0).AsString() : QString();
        Log(lookup.found + value);
        return value;
    } catch (const std::exception& error) {
        Log(lookup.failed + ErrorText(error));
        return std::nullopt;
    }
}

std::optional<QString> TCashPurposeBase::FindById(const Lookup& lookup, const QString& select, const QString& id) const
{
    return Find(lookup, [&] { return Sql(select, SqlNumber(id)); });
}

std::optional<QString> TCashPurposeBase::FindOfFund(const Lookup& lookup, const QString& column,
                                                    const QString& fundId) const
{
    // The column name is joined into the statement as it stands, so callers pass a constant; the
    // id goes in through the placeholder. An empty id is not queried and gives nullopt, like a
    // failure.
    if (!fundId.isEmpty())
        return FindById(lookup, "select t." + column + " from tfundinfo t where t.l_fund_id ={}", fundId);
    Log("TCashPurposeBase.GetFundName传入参数sFundId为空！");
    return std::nullopt;
}

StockDescription TCashPurposeBase::GetStockCodeName(const PurposeKey& key) const
{
    try {
        // What is subscribed for offline is a stand-in; the payment names the share itself.
        QString interCode = key.interCode;
        if (key.businClass == businclass::OfflineSubscription) {
            const Record standIn = Query(Sql(R"(select a.vc_mixed_type, a.vc_assign_code, a.VC_ASSET_RELATIVE_CODE
                                                  from tstockinfo a where a.vc_inter_code = {})",
                                             interCode));
            // A mixed type of 7 takes vc_assign_code, any other value VC_ASSET_RELATIVE_CODE. If
            // the chosen one is empty, the throw below lands in this function's own catch, which
            // logs it and raises it again for this class.
            interCode =
                standIn.String(standIn.String("vc_mixed_type") == "7" ? "vc_assign_code" : "VC_ASSET_RELATIVE_CODE");
            Log("网下申购，取风控关联代码或者资产关联代码:" + interCode);
            if (interCode.isEmpty())
                throw Error("没有维护风控关联代码或资产关联代码！");
        }
        const Record stock = Query(
            Sql("select a.VC_REPORT_CODE, a.vc_stock_name from tstockinfo a where a.vc_inter_code = {}", interCode));
        const StockDescription found{stock.String("VC_REPORT_CODE"), stock.String("vc_stock_name")};
        Log(Text("查询证券内码{}的证券代码为:{}，证券名称为{}", key.interCode, found.code, found.name));
        return found;
    } catch (const std::exception& error) {
        const QString text = "取股票代码和名称出错:" + ErrorText(error);
        Log(text);
        // An offline subscription's payment must name the share that it buys; for any other business the name is
        // only wording, and the transfer is not held back for it.
        if (key.businClass == businclass::OfflineSubscription)
            throw Error(text);
        return {};
    }
}

std::optional<QString> TCashPurposeBase::GetFundOrgId(const QString& fundId) const
{
    return FindOfFund({"查询的基金所属公司为:", "取基金所属公司出错:"}, "L_ORG_ID", fundId);
}

std::optional<QString> TCashPurposeBase::GetFundName(const QString& fundId) const
{
    return FindOfFund({"查询的基金名称为:", "取基金名称出错:"}, "vc_fund_name", fundId);
}

std::optional<QString> TCashPurposeBase::GetEntrustDirName(const PurposeKey& key) const
{
    // The direction code is matched together with a market, which is taken from the security, so
    // the same code can have another name elsewhere.
    return Find({"查询的委托方向名称为:", "取委托方向出错:"}, [&] {
        return Sql(R"(select e.vc_entrustdir_name from tstockinfo t ,tentrustdirection e
                       where t.c_market_no = e.c_market_no and t.vc_inter_code ={} and e.c_entrust_direction ={})",
                   key.interCode, key.direction);
    });
}

std::optional<QString> TCashPurposeBase::GetAssetName(const QString& assetId) const
{
    return FindById({"查询的资产单元名称为:", "取资产单元名称出错:"},
                    "select t.vc_asset_name from tasset t where t.l_asset_id ={}", assetId);
}

std::optional<QString> TCashPurposeBase::GetCapitalAccount(const QString& assetId) const
{
    return FindById({"查询的资产单元资金账号为:", "取资产单元资金账号出错:"},
                    "select t.vc_capital_account_qh from tasset t where t.l_asset_id ={}", assetId);
}

std::optional<QString> TCashPurposeBase::GetBusinName(int businFlag) const
{
    return FindById({"查询的业务名称为:", "取业务名称出错:"},
                    "select t.vc_busin_caption from tbusinflag t where t.l_busin_flag={}", ToText(businFlag));
}

std::optional<QString> TCashPurposeBase::GetBusinClassName(const QString& businClass) const
{
    // The class is compared as text, so it does not go through FindById, which passes its id to
    // SqlNumber.
    return Find({"查询的业务分类名称为:", "取业务分类名称出错:"}, [&] {
        return Sql("select t.vc_item_name from tdictionary t where t.l_dictionary_no = 40396 and t.c_lemma_item = {}",
                   businClass);
    });
}

std::optional<QString> TCashPurposeBase::GetDealNo2(const QString& serialNo) const
{
    return Find({"查询到的成交编号2为:", "取成交编号2出错:"}, [&] {
        // Goes from the pending settlement to its deal d, then to another deal o of the same
        // instruction, modification, entrust and business class whose direction is 17 or 18. The
        // serial numbers must differ, or d could match itself. Such a deal without a number gives
        // 0; no such deal gives an empty text, so #DEAL2NO vanishes from the wording.
        const QString sql = Sql(R"(
            select nvl(o.vc_deal_no, '0') vc_deal_no
              from tpendsettle p, trealdeal d, trealdeal o
             where p.l_serial_no = {} and p.vc_original_no = d.l_realdeal_serial_no
               and o.l_daily_instruction_no = d.l_daily_instruction_no
               and o.l_index_daily_modify = d.l_index_daily_modify
               and o.l_entrust_serial_no = d.l_entrust_serial_no and o.c_busin_class = d.c_busin_class
               and o.l_realdeal_serial_no <> d.l_realdeal_serial_no and o.c_entrust_direction in ('17', '18')
               and d.C_VALID = '1' and o.C_VALID = '1' and d.C_HGXZ = '1' and o.C_HGXZ = '1')",
                                SqlNumber(serialNo));
        Log("GetDealNo2.sql=" + sql);
        return sql;
    });
}

} // namespace cashtransfer
