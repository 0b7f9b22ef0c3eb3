#pragma once

#include "module/cashtransfer/events.h"
#include "platform/data/record.h"

#include <optional>

namespace cashtransfer {

/// What a purpose template is chosen by, the weightiest first.
struct PurposeKey
{
    int businFlag = 0;
    QString businClass;
    QString direction;
    QString interCode;
    QString dvp; ///< "1": delivery versus payment
    QString market;
    QString stockType;
    int custodian = 0;

    /// For the log; without the custodian.
    QString Description() const;
};

/// The values behind a template's macros.
struct TCashPurposeTag
{
    QString Rate;
    QString LimitTime;
    QString Amount;
    QString HgDays;
    QString FundID;    ///< also chooses the organisation whose templates go first
    QString BondTgAcc; ///< the bond custody account
    QString DealNo;
    QString SettleDate;
    QString Stockholder;
    QString LimitTimeUnit;
    QString ContractName;
    QString AssetID;
    QString InFundID;
    QString InAssetID;
    QString SettleRemark;
    QString StockCode1; ///< of a financial product
    QString StockName1;
    QString FundAccount;
};

/// Words the purpose of a transfer from the best-matching template.
class TCashPurposeBase
{
public:
    /// The data set stays the caller's; a null one raises.
    explicit TCashPurposeBase(TVXQuery* dataSet);

    /// The template with its macros replaced; nothing when none matches. A macro whose lookup fails becomes empty,
    /// except the code and name of the security of an offline subscription, which raise.
    std::optional<QString> GetPurpose(const PurposeKey& key, const QString& serialNo, const TCashPurposeTag& tag) const;

    /// The template in upper case. Without an organisation, that of the process's environment counts.
    std::optional<QString> GetPurposeTag(const PurposeKey& key, const std::optional<QString>& organisation) const;

    OpenQueryEvent OnOpenQuery;
    WriteLogEvent OnWriteLog;

private:
    struct Lookup;

    void Log(const QString& text) const;
    Record Query(const QString& sql) const;

    /// Nothing when the lookup failed.
    std::optional<QString> Find(const Lookup& lookup, const std::function<QString()>& sql) const;
    std::optional<QString> FindById(const Lookup& lookup, const QString& select, const QString& id) const;
    std::optional<QString> FindOfFund(const Lookup& lookup, const QString& column, const QString& fundId) const;

    StockDescription GetStockCodeName(const PurposeKey& key) const;
    std::optional<QString> GetFundOrgId(const QString& fundId) const;
    std::optional<QString> GetEntrustDirName(const PurposeKey& key) const;
    std::optional<QString> GetFundName(const QString& fundId) const;
    std::optional<QString> GetAssetName(const QString& assetId) const;
    std::optional<QString> GetBusinName(int businFlag) const;
    std::optional<QString> GetBusinClassName(const QString& businClass) const;
    std::optional<QString> GetCapitalAccount(const QString& assetId) const;
    std::optional<QString> GetDealNo2(const QString& serialNo) const;

    TVXQuery* dataSet;
};

} // namespace cashtransfer
