#pragma once

#include "platform/base/package.h"
#include "platform/data/record.h"

#include <QStringList>

namespace realdeal {

class TAutoMatch;

/// c_source of a deal that came through the interface. Any other was entered by hand.
constexpr const char* importedSource = "1";

/// c_status of tbankrealdeal
namespace BondStatus {
constexpr const char* Unmatched = "1";
constexpr const char* Matched = "2";
constexpr const char* Booked = "3";
constexpr const char* Split = "4";
} // namespace BondStatus

/// c_deal_status of tswaptionreceipt
namespace OptionStatus {
constexpr const char* Unmatched = "0";
constexpr const char* Matched = "1";
constexpr const char* Booked = "2";
constexpr const char* RolledBack = "3";
constexpr const char* Void = "4";
} // namespace OptionStatus

/// c_match_type of an option deal
namespace MatchType {
constexpr const char* Swaption = "1";
constexpr const char* CapOrFloor = "2";
} // namespace MatchType

enum class DealState { Booked, Matched, Unmatched, Withdrawn, Invalid };

/// The instruction row that a deal is matched to; -1 or 0 where there is none.
struct MatchTarget
{
    int instructionNo = -1;
    int modifyNo = -1;
    int fundId = -1;
    int combiId = -1;
};

/// What the dealer chose in a match dialog.
struct MatchChoice : MatchTarget
{
    QString targetType;
    double amount = 0;
    double balance = 0;
    QString direction;
    QString investType;
};

/// All that the operations on executed deals need to know of one product.
struct Product
{
    QString name;    ///< in messages and in the operation log
    QString rightNo; ///< of the function right
    QString table;
    QString dateField; ///< with serialField, the key
    QString serialField;
    QString statusField;
    QString ownStateColumns; ///< read afresh before an operation, beside those that both products have
    QString stateOrder;

    QString unmatched;
    QString matched;
    QString booked;
    QStringList withdrawn;

    QString bookService;
    QString rollBackService;
    TvxPackage (*bookingItems)(const Record& deal, const QString& direction); ///< the first items of the requests
    TvxPackage (*rollBackItems)(const Record& deal);
    int (TAutoMatch::*runAutoMatch)(QStringList& lines) const;
    bool checksOverInstruction = false;

    QString (*matchAssignments)(const Record& deal, const MatchChoice& choice);
    QString unmatchAssignments;
    QString (*partyIdSql)(const QString& dealNo);

    QString notBookableText;
    QString withdrawnText; ///< why such a deal cannot be matched

    DealState StateOf(const QString& status) const;
    bool MayMatch() const;
    bool MayBook() const;
};

const Product& BondForward();
const Product& RateOption();

bool IsImported(const Record& deal);

/// Whether the operator may operate the portfolio of this row of a deal list.
bool IsOperable(const Record& deal);

QString GetOptionDirectionText(const QString& direction);

} // namespace realdeal
