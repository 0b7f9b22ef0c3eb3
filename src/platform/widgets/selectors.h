#pragma once

// The selectors over the host's reference data. Set the public limits, then Refresh(). Lists are joined by ",", and an
// empty limit limits nothing. A selector has no caption of its own: the form that it stands in gives it one.

#include "platform/host/rights.h"
#include "platform/widgets/search_combo.h"

/// Keys are fund ids.
class TFundCombox : public TVxSearchCombox
{
    Q_OBJECT

public:
    QString rightKinds = right::Query;
    QString marketLimit;

protected:
    QList<Entry> LoadEntries() const override;
};

/// Keys are portfolio ids.
class TCombiCombox : public TVxSearchCombox
{
    Q_OBJECT

public:
    QString rightKinds = right::Query;
    QString fundIds;
    QString marketLimit;
    bool includeExpired = false;

protected:
    QList<Entry> LoadEntries() const override;
};

/// Keys are asset unit ids.
class TAssetCombox : public TVxSearchCombox
{
    Q_OBJECT

public:
    QString rightKinds = right::Query;
    QString fundIds;

protected:
    QList<Entry> LoadEntries() const override;
};

/// Keys are counterparty ids.
class TTradeRivalCombox : public TVxSearchCombox
{
    Q_OBJECT

public:
    QString marketType;
    bool outsideOnly = false; ///< leaves out the company's own funds

protected:
    QList<Entry> LoadEntries() const override;
};

/// Keys are issuer ids.
class TIssuerCombox : public TVxSearchCombox
{
    Q_OBJECT

protected:
    QList<Entry> LoadEntries() const override;
};

class TSeatCombox : public TVxSearchCombox
{
    Q_OBJECT

public:
    QString GetSeatID() const { return GetID(); }

protected:
    QList<Entry> LoadEntries() const override;
};

class TStockHolderCombox : public TVxSearchCombox
{
    Q_OBJECT

public:
    QString GetStockHolderId() const { return GetID(); }

protected:
    QList<Entry> LoadEntries() const override;
};

/// Keys are report codes.
class TStockCodeCombox : public TVxSearchCombox
{
    Q_OBJECT

public:
    QString marketLimit;
    QString stockTypeLimit;

    /// The selection by internal code.
    QString InterCodes() const;
    void SetInterCodes(const QString& interCodes);

protected:
    QList<Entry> LoadEntries() const override;
};

/// Keys are the codes of a dictionary or, when `sql` is set, the first column of its rows, named by the second.
class TDictionaryCombox : public TVxSearchCombox
{
    Q_OBJECT

public:
    explicit TDictionaryCombox(int dictionary = 0) : dictionary(dictionary) {}

    int dictionary;
    QString sql;
    QString codeLimit;

protected:
    QList<Entry> LoadEntries() const override;
};

/// Keys are investment type codes.
class TInvestTypeCombox : public TVxSearchCombox
{
    Q_OBJECT

protected:
    QList<Entry> LoadEntries() const override;
};

/// Keys are the entrust directions of one market.
class TEntrustDirectionCombox : public TVxSearchCombox
{
    Q_OBJECT

public:
    QString market;
    QString directionLimit;

protected:
    QList<Entry> LoadEntries() const override;
};
