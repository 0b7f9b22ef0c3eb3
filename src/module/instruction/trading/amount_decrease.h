#pragma once

// What has reduced the bonds that a portfolio can deliver: pledges, locks and freezes.

#include <QList>
#include <QString>

struct BondPosition
{
    int combiId = 0;
    QString interCode;
    QString investType;
};

struct AmountDecrease
{
    QString serialNo; ///< of the entrust, deal, instruction, freeze or settlement
    BondPosition position;
    int settleSpeed = 0;
    int operation = 0;
    double faceAmount = 0; ///< yuan
    int operatorNo = 0;
};

struct AmountDecreases
{
    int code = 0; ///< other than 0 when the query failed, which the dealer has been told
    QList<AmountDecrease> details;
};

AmountDecreases QueryAmountDecreaseDetail(const QList<BondPosition>& bonds);

/// Shows the message over the decreases of these bonds. True only when it is to `ask` and the dealer says yes.
bool ShowAmountDecreaseDetail(const QString& message, const QList<BondPosition>& bonds, bool ask);
