#pragma once

// The exports of the risk-control library, which the module loads by name. Each returns 0 when the operation may go
// ahead. A verdict on several records is 1 when the operation was stopped, its lines saying why, and -1 when its
// lines cannot be relied on.

#include "platform/host/risk_record.h"

#include <QList>
#include <QStringList>

class QObject;

namespace risk {

constexpr const char* libraryName = "oskarine.dll";

/// A verdict has one line for each record, in their order, with fields joined by "#".
namespace line {
constexpr QChar separator = u'#';
constexpr int TextField = 1;
constexpr int CodeField = 3;

constexpr const char* Allowed = "0";
constexpr const char* Forbidden = "-1";
constexpr const char* NotSelected = "1"; ///< or cancelled
constexpr const char* SystemError = "2";
} // namespace line

// A trial of several records: start, hand over each, and end to have them judged together.
using JudgeRiskStart = int();
using doSingleRisk = int(const IN_RISK& record);
using JudgeRiskEnd = int(QStringList& lines, int promptParam, int judgement, int flag, int mode);

/// Puts the findings that a service returned before the dealer.
using ShowInsRiskRet = int(const QList<IN_RISK>& records, const QString& riskMessage, QObject* caller, int promptParam,
                           QStringList& lines, QString& resultText, int mode);

/// A trial of one record; the library shows what it finds.
using DoJudgeRiskD = int(const IN_RISK& record, int& value, QString& text, int promptParam, int focusedButton,
                         int mode);

/// Asks whether to go on after a deal service's warning.
using ShowRiskServRet = int(const IN_RISK& record, const QString& riskMessage, int count);

} // namespace risk
