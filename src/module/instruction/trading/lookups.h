#pragma once

// Small lookups in the reference data and in the installation's tables.

#include <QString>

/// StockTarget::Balance or StockTarget::Amount.
QString GetStockTargetType(const QString& instructionType, const QString& entrustRestriction,
                           const QString& targetType);

/// "1" to "6"; empty for a security that has no such code.
QString GetBondTypeCode(const QString& interCode);

enum class BondDetail { InterCode = 0, ReportCode = 1, Name = 2 };

/// Finds a bond, listed or not, by its internal code or by its interbank code; empty when there is none.
QString GetBondCodeInfo(const QString& code, BondDetail wanted);

enum class IdKind { Fund = 1, Portfolio = 2, FundFullName = 3, TradeRival = 4 };

/// How ids joined by "," read in a cell: "(2):1-名称,2-名称".
QString GetIdNameList(const QString& ids, IdKind kind);

/// The select of the traders (user, name) whom the operator may quote as, for all of these funds joined by ",".
QString GetLocalTraderSQL(const QString& fundIds);

struct InterfacePath
{
    QString directory;
    QString stem; ///< the file's name from the last "\" on, without its extensions
};

InterfacePath GetInterfacePath(const QString& type, const QString& subType);
