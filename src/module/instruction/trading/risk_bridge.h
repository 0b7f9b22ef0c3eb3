#pragma once

// The module's only road to the risk-control library. Results pass through unchanged. A missing library or function
// raises: it is never a silent pass.

#include "platform/host/risk_library.h"

struct RiskVerdict
{
    int result = 0;    ///< 0: go ahead
    QStringList lines; ///< one for each record; see risk::line
    QString text;

    // Of the record at that position; empty when it has no line.
    QString Code(qsizetype record) const;
    QString Finding(qsizetype record) const;
};

struct RiskTrial
{
    int result = 0; ///< 0: passed
    int value = 0;
    QString text;
};

int CallJudgeRiskStart();

/// Like CallDoJudgeRiskD, it first gives the record of a special business its trade platform and remittance flag.
int CallDoSingleRisk(IN_RISK& record);
RiskVerdict CallJudgeRiskEnd(int promptParam, int judgement, int flag, int mode);
RiskVerdict CallShowInsRiskRet(const QList<IN_RISK>& records, const QString& riskMessage, QObject* caller,
                               int promptParam, int mode);
RiskTrial CallDoJudgeRiskD(IN_RISK& record, int promptParam, int focusedButton, int mode);

/// 0 when the dealer goes on. Without a risk text he is asked plainly, and the library is not needed.
int CallShowRiskServRet(const IN_RISK& record, const QString& riskText, int count);

/// -1 for an unknown market.
int TradePlatformId(const QString& market, const QString& businClass);

/// "1" or "0"
QString RemitFlag(int fundId);
