/*
 * Groups the keyed tables from which reference data is answered. Stocks are held under two keys,
 * and those in the former tables are looked up after the listed ones.
 */
#pragma once

#include "platform/host/reference_records.h"
#include "workbench/reference/reference_table.h"

namespace workbench {

/// Where each kind of reference record is stored, and by which key it is found.
struct ReferenceTables
{
    ReferenceTables();

    ReferenceTable<StockInfo> stocks;
    // Found by report code and market, whereas stocks is found by inter code alone.
    ReferenceTable<StockInfo> stocksByCode;
    ReferenceTable<StockInfo> formerStocks;
    ReferenceTable<StockInfo> formerStocksByCode;
    ReferenceTable<StockTypeInfo> stockTypes;
    ReferenceTable<BondTradingInfo> bondTrading;
    ReferenceTable<MarketInfo> markets;
    ReferenceTable<FundInfo> funds;
    ReferenceTable<AssetInfo> assets;
    ReferenceTable<CombiInfo> combis;
    ReferenceTable<OperatorInfo> operators;
    ReferenceTable<TradeRivalInfo> rivals;
    ReferenceTable<IssuerInfo> issuers;
    // The key is the market, then the code.
    ReferenceTable<StockHolderInfo> stockHolders;
    ReferenceTable<SeatInfo> seats;
    ReferenceTable<BusinFlagInfo> businFlags;
    ReferenceTable<CurrencyInfo> currencies;
    ReferenceTable<EntrustDirectionInfo> directions;
    ReferenceTable<BusinessDealConfig> dealConfigs;
    // One key holds several entries, so it is read with FindAll.
    ReferenceTable<DictionaryEntry> dictionaries;
};

} // namespace workbench
