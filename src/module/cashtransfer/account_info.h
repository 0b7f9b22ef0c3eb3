#pragma once

// An account-information text is a packet of "count" and the rows "data1", "data2", ... A row is one bank account:
// the values of AccountColumn joined by "|".

#include <QStringList>

namespace cashtransfer {

enum class AccountColumn {
    BankNo,
    AccountNo,
    AccountName,
    BankName,
    IntrabankNo,
    OrganisationNo,
    Province,
    City,
    AreaNo,
    PayNo,
    MarginAccount,
    ActualAccount,
    Linkman,
    Phone,
    Fax,
    Email,
    Bic,
};

/// Each account is its values in the order of AccountColumn. They are trimmed, and a "|" or a tag in one is widened
/// so that it cannot shift the others.
QString AccountInfoText(const QList<QStringList>& accounts);

/// Drops rows from the end until the text has at most `limit` bytes or no rows.
QString GetLimitedAccInfo(const QString& text, int limit);

/// What the channels that take only one account of each side know of it.
struct BankAccount
{
    QString number, name, bankName, province, city, payNo, linkman, phone, fax, email, bic;

    /// The values joined by "|"; empty for no account.
    QString Row() const;
};

/// The first account of the text, all empty when there is none. A row without the BIC column has it looked up, and
/// raises when it names no bank.
BankAccount ConvertAccoRow(const QString& text);

} // namespace cashtransfer
