#pragma once

// The records of the host's reference data. The record of an unknown key is empty, and false.

#include <QString>

/// A security or contract.
struct StockInfo
{
    QString interCode;  ///< the key that the database uses
    QString reportCode; ///< the code that people see
    QString name;
    QString market; ///< "5" is the interbank market
    QString stockType;
    QString stockKind;         ///< the class above the type: "3" bond, "4" fund, ...
    QString relatedCode;       ///< internal code of the security that this one stands for or freezes
    QString secondRelatedCode; ///< internal code of the security that it converts into
    int issuerId = 0;
    double buyUnit = 0; ///< quantities are whole multiples of the side's unit
    double sellUnit = 0;
    double upLimitRatio = 0; ///< the limit prices apply only when a ratio is not 0
    double downLimitRatio = 0;
    double upLimitPrice = 0;
    double downLimitPrice = 0;
    QString bondCodeClass;
    QString bondPriceFlag;  ///< "1": an order without a price is valued at its protective price
    QString bondParameters; ///< one character for each special trading rule
    QString intervalCode;   ///< selects the security's price steps

    explicit operator bool() const { return !interCode.isEmpty(); }
};

/// A type of security on one market.
struct StockTypeInfo
{
    QString market;
    QString stockType;
    QString name;
    double priceCeiling = 0; ///< 0: none
    double priceStep = 0;

    explicit operator bool() const { return !stockType.isEmpty(); }
};

/// What replaces a bond's own units and price step for one way of settlement.
struct BondTradingInfo
{
    QString interCode;
    double buyUnit = 0;
    double sellUnit = 0;
    double priceStep = 0;

    explicit operator bool() const { return !interCode.isEmpty(); }
};

struct MarketInfo
{
    QString market;
    QString name;
    bool usesCalendarDate = false; ///< its orders are dated today, not with the fund's business date
    QString virtualSeat;
    QString virtualStockHolder;

    explicit operator bool() const { return !market.isEmpty(); }
};

struct FundInfo
{
    int id = 0;
    QString code;
    QString name;
    QString fullName;
    QString currency;
    int defaultCombiId = 0;
    int bankId = 0;     ///< its party number on the interbank market
    QString buyChecks;  ///< the kinds of availability check that may not be overridden on a purchase, a character each
    QString sellChecks; ///< the same on a sale
    bool cancelled = false;

    explicit operator bool() const { return id != 0; }
};

/// An asset unit: a part of a fund with its own cash.
struct AssetInfo
{
    int id = 0;
    int fundId = 0;
    QString code;
    QString name;
    QString uncheckedBusinClasses; ///< the business classes whose purchases may exceed the available cash

    explicit operator bool() const { return id != 0; }
};

/// A portfolio: a part of an asset unit with its own positions.
struct CombiInfo
{
    int id = 0;
    int fundId = 0;
    int assetId = 0;
    QString code;
    QString name;
    QString markets; ///< those it may trade on, joined by ","; empty: all
    bool expired = false;

    explicit operator bool() const { return id != 0; }
};

struct OperatorInfo
{
    int number = 0;
    QString name;
    int orgId = 0;
    int deptId = 0;

    explicit operator bool() const { return number != 0; }
};

/// A counterparty.
struct TradeRivalInfo
{
    int id = 0;
    QString code;
    QString name;
    QString fullName;
    QString marketType;  ///< "2" is the interbank market
    int bankId = 0;      ///< its party number there
    bool inside = false; ///< one of the company's own funds
    bool valid = true;

    explicit operator bool() const { return id != 0; }
};

struct IssuerInfo
{
    int id = 0;
    QString name;

    explicit operator bool() const { return id != 0; }
};

/// A fund's securities account on one market.
struct StockHolderInfo
{
    QString code;
    QString market;
    QString name;
    int fundId = 0;

    explicit operator bool() const { return !code.isEmpty(); }
};

struct SeatInfo
{
    QString code;
    QString market;
    QString name;

    explicit operator bool() const { return !code.isEmpty(); }
};

/// A kind of booking.
struct BusinFlagInfo
{
    int flag = 0;
    QString name;
    QString caption; ///< its second text: the business that it belongs to

    explicit operator bool() const { return flag != 0; }
};

struct CurrencyInfo
{
    QString code;
    QString name;

    explicit operator bool() const { return !code.isEmpty(); }
};

struct EntrustDirectionInfo
{
    QString market;
    QString direction;
    QString name;
    QString side;         ///< "1" buy, "2" sell
    QString protectSide;  ///< "1": its protective price lies below the last price, "2": above
    QString businClasses; ///< those in which it is used, joined by ","

    explicit operator bool() const { return !direction.isEmpty(); }
};

struct DictionaryEntry
{
    QString code;
    QString text;
};

/// Which available figure a deal is checked against: "N" none, "0" today's, anything else the settlement day's.
struct BusinessDealConfig
{
    QString cashControlType;
    QString stockControlType;
};

/// A deal whose fees are asked for.
struct TFareYH
{
    int fundId = 0;
    double quantity = 0;
    QString market;
    QString stockType;
    QString interCode;
    double price = 0;
    int settleSpeed = 0;
    double contractValue = 0;
    QString businClass;
    QString direction;
    QString fixedFlag;
    int combiId = 0;
};

/// In yuan.
struct FareDetail
{
    double serviceFee = 0;  ///< for settlement
    double handlingFee = 0; ///< for trading
};
