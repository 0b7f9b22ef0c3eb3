/*
 * Turns rows of the reference tables into plain records and sets up the tables that hold them. The
 * constructor gives each ReferenceTable its SQL, its key columns and one of the reader functions,
 * but runs no query. The first All, FindAll or Find on a table loads it whole, passes each row
 * through the reader and files the record under the text of its key columns. Later calls use the
 * loaded records, so changes in the database are not seen after that. A column named in a reader
 * or a key must therefore be in the result of that table's query.
 */
#include "workbench/reference/reference_tables.h"

#include "platform/base/sql.h"

namespace workbench {
namespace {

// Shared by all four security tables, so a column added here must exist in both tstockinfo and
// thisstockinfo. The stock kind is the exception: StockSql joins it in from tstocktype.
StockInfo ReadStock(const StoredRow& row)
{
    return {
        .interCode = row.String("vc_inter_code"),
        .reportCode = row.String("vc_report_code"),
        .name = row.String("vc_stock_name"),
        .market = row.String("c_market_no"),
        .stockType = row.String("c_stock_type"),
        .stockKind = row.String("c_stock_kind"),
        .relatedCode = row.String("vc_frozen_code"),
        .secondRelatedCode = row.String("vc_asset_relative_code"),
        .issuerId = row.Integer("l_company_id"),
        .buyUnit = row.Float("en_buy_unit"),
        .sellUnit = row.Float("en_sale_unit"),
        .upLimitRatio = row.Float("en_uplimited_ratio"),
        .downLimitRatio = row.Float("en_downlimited_ratio"),
        .upLimitPrice = row.Float("en_uplimited_price"),
        .downLimitPrice = row.Float("en_downlimited_price"),
        .bondCodeClass = row.String("c_bond_code_class"),
        .bondPriceFlag = row.String("c_bond_price_flag"),
        .bondParameters = row.String("vc_bond_parameters"),
        .intervalCode = row.String("vc_interval_code"),
    };
}

StockTypeInfo ReadStockType(const StoredRow& row)
{
    return {
        .market = row.String("c_market_no"),
        .stockType = row.String("c_stock_type"),
        .name = row.String("vc_stocktype_name"),
        .priceCeiling = row.Float("en_price_ceiling"),
        .priceStep = row.Float("en_price_step"),
    };
}

// The table is also keyed by l_settlement, which the record does not carry. Records from All
// cannot be told apart by settlement; Find with both key values can.
BondTradingInfo ReadBondTrading(const StoredRow& row)
{
    return {
        .interCode = row.String("vc_inter_code"),
        .buyUnit = row.Float("en_buy_unit"),
        .sellUnit = row.Float("en_sale_unit"),
        .priceStep = row.Float("en_price_step"),
    };
}

// Only "1" sets the flag; an empty or different value leaves it false.
MarketInfo ReadMarket(const StoredRow& row)
{
    return {
        .market = row.String("c_market_no"),
        .name = row.String("vc_market_name"),
        .usesCalendarDate = row.String("c_calendar_date_flag") == "1",
        .virtualSeat = row.String("vc_virtual_seat"),
        .virtualStockHolder = row.String("vc_virtual_stockholder"),
    };
}

// Cancelled funds are loaded like the others, because the query has no filter. Code that lists
// funds has to test the flag itself.
FundInfo ReadFund(const StoredRow& row)
{
    return {
        .id = row.Integer("l_fund_id"),
        .code = row.String("vc_fund_code"),
        .name = row.String("vc_fund_name"),
        .fullName = row.String("vc_fund_caption"),
        .currency = row.String("vc_currency_no"),
        .defaultCombiId = row.Integer("l_default_combi_id"),
        .bankId = row.Integer("l_bank_id"),
        .buyChecks = row.String("vc_buy_checks"),
        .sellChecks = row.String("vc_sale_checks"),
        .cancelled = row.String("c_fund_status") == "2",
    };
}

AssetInfo ReadAsset(const StoredRow& row)
{
    return {
        .id = row.Integer("l_asset_id"),
        .fundId = row.Integer("l_fund_id"),
        .code = row.String("vc_asset_no"),
        .name = row.String("vc_asset_name"),
        .uncheckedBusinClasses = row.String("vc_unchecked_busin_classes"),
    };
}

// As with funds, expired combinations stay in the table and are merely marked.
CombiInfo ReadCombi(const StoredRow& row)
{
    return {
        .id = row.Integer("l_combi_id"),
        .fundId = row.Integer("l_fund_id"),
        .assetId = row.Integer("l_asset_id"),
        .code = row.String("vc_combi_no"),
        .name = row.String("vc_combi_name"),
        .markets = row.String("vc_markets"),
        .expired = row.String("c_combi_status") == "2",
    };
}

OperatorInfo ReadOperator(const StoredRow& row)
{
    return {
        .number = row.Integer("l_operator_no"),
        .name = row.String("vc_operator_name"),
        .orgId = row.Integer("l_org_id"),
        .deptId = row.Integer("l_dept_id"),
    };
}

// Both flags need an explicit "1". A rival with an empty status is therefore not valid, whereas a
// fund with an empty status is not cancelled.
TradeRivalInfo ReadTradeRival(const StoredRow& row)
{
    return {
        .id = row.Integer("l_rival_id"),
        .code = row.String("vc_rival_code"),
        .name = row.String("vc_name"),
        .fullName = row.String("vc_full_name"),
        .marketType = row.String("c_market_type"),
        .bankId = row.Integer("l_bank_id"),
        .inside = row.String("c_inside_flag") == "1",
        .valid = row.String("c_status") == "1",
    };
}

IssuerInfo ReadIssuer(const StoredRow& row)
{
    return {
        .id = row.Integer("l_issuer_id"),
        .name = row.String("vc_issuer_name"),
    };
}

StockHolderInfo ReadStockHolder(const StoredRow& row)
{
    return {
        .code = row.String("vc_stockholder_id"),
        .market = row.String("c_market_no"),
        .name = row.String("vc_stockholder_name"),
        .fundId = row.Integer("l_fund_id"),
    };
}

SeatInfo ReadSeat(const StoredRow& row)
{
    return {
        .code = row.String("vc_seat_id"),
        .market = row.String("c_market_no"),
        .name = row.String("vc_seat_name"),
    };
}

// The name comes from vc_busin_caption and the caption from vc_busin_group, so the column names do
// not line up with the fields.
BusinFlagInfo ReadBusinFlag(const StoredRow& row)
{
    return {
        .flag = row.Integer("l_busin_flag"),
        .name = row.String("vc_busin_caption"),
        .caption = row.String("vc_busin_group"),
    };
}

CurrencyInfo ReadCurrency(const StoredRow& row)
{
    return {
        .code = row.String("vc_currency_no"),
        .name = row.String("vc_currency_name"),
    };
}

EntrustDirectionInfo ReadEntrustDirection(const StoredRow& row)
{
    return {
        .market = row.String("c_market_no"),
        .direction = row.String("c_entrust_direction"),
        .name = row.String("vc_entrustdir_name"),
        .side = row.String("c_side"),
        .protectSide = row.String("c_protect_side"),
        .businClasses = row.String("vc_busin_classes"),
    };
}

// Read from tentrustdirection, as EntrustDirectionInfo is, and with the same key. The record holds
// neither market nor direction, so it only makes sense when looked up by them.
BusinessDealConfig ReadBusinessDealConfig(const StoredRow& row)
{
    return {
        .cashControlType = row.String("c_cash_control_type"),
        .stockControlType = row.String("c_stock_control_type"),
    };
}

// Many entries share one dictionary number, which is the key. FindAll gives the whole dictionary
// in the order of its codes, while Find gives just the first entry.
DictionaryEntry ReadDictionaryEntry(const StoredRow& row)
{
    return {
        .code = row.String("c_lemma_item"),
        .text = row.String("vc_item_name"),
    };
}

/// The latest row of each security.
QString StockSql(const char* table)
{
    // The subquery picks the latest date for each security on its own: with rows of the 3rd and
    // the 5th, only the one of the 5th remains, even if other securities have later ones. The left
    // join keeps a security whose type is not in tstocktype, with an empty kind. The table name
    // goes in as RawSql because it is part of the statement and not a value.
    return Sql(R"(select s.*, t.c_stock_kind from {} s
                    left join tstocktype t on t.c_market_no = s.c_market_no and t.c_stock_type = s.c_stock_type
                   where s.l_date = (select max(d.l_date) from {} d where d.vc_inter_code = s.vc_inter_code)
                   order by s.vc_report_code, s.c_market_no)",
               RawSql{table}, RawSql{table});
}

} // namespace

// Find takes its values in the order of the key columns: code before market for stocksByCode, but
// market before code for stockHolders and seats. Swapped values match nothing and quietly give an
// empty record. When several rows share a key, Find returns the first in the query's order, which
// the database is free to choose where there is no "order by". The tables by code and by inter
// code load separately, so each holds its own copy of the securities.
ReferenceTables::ReferenceTables()
    : stocks(StockSql("tstockinfo"), {"vc_inter_code"}, ReadStock),
      stocksByCode(StockSql("tstockinfo"), {"vc_report_code", "c_market_no"}, ReadStock),
      formerStocks(StockSql("thisstockinfo"), {"vc_inter_code"}, ReadStock),
      formerStocksByCode(StockSql("thisstockinfo"), {"vc_report_code", "c_market_no"}, ReadStock),
      stockTypes("select * from tstocktype", {"c_market_no", "c_stock_type"}, ReadStockType),
      bondTrading("select * from tbondtradingparam", {"vc_inter_code", "l_settlement"}, ReadBondTrading),
      markets("select * from tmarketinfo", {"c_market_no"}, ReadMarket),
      funds("select * from tfundinfo order by l_fund_id", {"l_fund_id"}, ReadFund),
      assets("select * from tasset order by l_asset_id", {"l_asset_id"}, ReadAsset),
      combis("select * from tcombi order by l_combi_id", {"l_combi_id"}, ReadCombi),
      operators("select * from toperator order by l_operator_no", {"l_operator_no"}, ReadOperator),
      rivals("select * from ttraderival order by l_rival_id", {"l_rival_id"}, ReadTradeRival),
      issuers("select * from tissuer order by l_issuer_id", {"l_issuer_id"}, ReadIssuer),
      stockHolders("select * from tstockholder order by c_market_no, vc_stockholder_id",
                   {"c_market_no", "vc_stockholder_id"}, ReadStockHolder),
      seats("select * from tseat order by c_market_no, vc_seat_id", {"c_market_no", "vc_seat_id"}, ReadSeat),
      businFlags("select * from tbusinflag", {"l_busin_flag"}, ReadBusinFlag),
      currencies("select * from tcurrencyinfo", {"vc_currency_no"}, ReadCurrency),
      directions("select * from tentrustdirection order by c_market_no, c_entrust_direction",
                 {"c_market_no", "c_entrust_direction"}, ReadEntrustDirection),
      dealConfigs("select * from tentrustdirection", {"c_market_no", "c_entrust_direction"}, ReadBusinessDealConfig),
      dictionaries("select * from tdictionary order by c_lemma_item", {"l_dictionary_no"}, ReadDictionaryEntry)
{
}

} // namespace workbench
