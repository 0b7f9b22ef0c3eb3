// The stand-in risk-control library. A trial holds each record against trisklimit. A service's risk message is a packet
// with RiskCount, findings "Risk0", "Risk1", ..., and RiskForbid "1" when they forbid; such packets may be nested.

#include "platform/base/package.h"
#include "platform/base/sql.h"
#include "platform/data/query.h"
#include "platform/host/prompts.h"
#include "workbench/host/risk_hook.h"

#include <QRegularExpression>

#include <algorithm>

using workbench::RiskAnswer;
using workbench::RiskCall;

namespace {

// Results given to the caller: 0 goes on, 1 means the dealer declined, -1 means a limit forbids.
constexpr int cancelled = 1;
constexpr int forbidden = -1;

struct Findings
{
    QStringList texts;
    bool warns = false;
    bool forbids = false;
};

// The records of the running trial: emptied by JudgeRiskStart, filled by doSingleRisk and taken by
// JudgeRiskEnd. There is one list for the whole library, so trials cannot overlap.
QList<IN_RISK> collected;

// A limit with fund -1 holds for every fund, and one without a security code for every security.
// The amount must exceed the limit: with a limit of 1000, an amount of 1000 passes and 1001 is a
// finding.
Findings Judge(const IN_RISK& record)
{
    const QString sql = Sql(R"(select c_forbid_flag, vc_message from trisklimit
                                where l_fund_id in (-1, {}) and (vc_inter_code is null or vc_inter_code = {})
                                  and l_max_amount < {} order by l_max_amount)",
                            record.l_fund_id, record.vc_inter_code, record.l_amount);
    Findings findings;
    // Flag "1" forbids and another value warns, so one record that breaks several limits can set
    // both.
    for (const Record& limit : SelectAll(sql)) {
        findings.texts << limit.String("vc_message");
        (limit.String("c_forbid_flag") == "1" ? findings.forbids : findings.warns) = true;
    }
    return findings;
}

// Flags are only ever added, so a nested packet cannot clear what an outer one has set. Each item
// not named like "Risk0" is itself read as a packet, RiskCount included; the recursion ends where
// a value yields no items.
void Collect(const TvxPackage& packet, Findings& findings)
{
    static const QRegularExpression findingName("^Risk\\d+$");
    findings.warns |= packet.Integer("RiskCount") > 0;
    findings.forbids |= packet.String("RiskForbid") == "1";
    for (const auto& [name, value] : packet.Items()) {
        if (findingName.match(name).hasMatch())
            findings.texts << value;
        else
            Collect(TvxPackage(value), findings);
    }
}

Findings ReadMessage(const QString& message)
{
    const TvxPackage packet(message);
    // Text that is not a packet is shown as a warning in its own right, while an empty message
    // gives no findings.
    if (packet.Count() == 0 && !message.isEmpty())
        return {.texts = {message}, .warns = true};
    Findings findings;
    Collect(packet, findings);
    return findings;
}

// A prohibition outranks a warning and leaves the dealer no choice. With neither, no prompt
// appears and the result is 0.
RiskAnswer PutToDealer(Findings findings, int defaultButton = 1)
{
    findings.texts.removeDuplicates();
    const QString text = findings.texts.join("；");
    if (findings.forbids) {
        AppMsgStop("触犯风控禁止：" + text);
        return {.result = forbidden, .text = text};
    }
    const bool goOn = !findings.warns || AppMsgYesNo(defaultButton, Text("触犯风控预警：{}\n是否继续？", text));
    return {.result = goOn ? 0 : cancelled, .text = text};
}

/// Forbidden records drop out, and the dealer decides on the others together.
RiskAnswer JudgeTogether(const QList<IN_RISK>& records)
{
    Findings refusals;
    Findings warnings;
    QList<bool> refused;
    // Keeps one flag per record, in the order of the records, because the codes below are matched
    // by position. All texts of a forbidden record go to the refusals, its warnings too.
    for (const IN_RISK& record : records) {
        const Findings findings = Judge(record);
        refused << findings.forbids;
        (findings.forbids ? refusals : warnings).texts << findings.texts;
    }
    refusals.forbids = refused.contains(true);
    warnings.warns = !warnings.texts.isEmpty();

    // The stop message comes first and the question about the remaining records second. Without
    // refusals or warnings the respective call shows nothing.
    const QString refusal = PutToDealer(refusals).text;
    RiskAnswer answer = PutToDealer(warnings);
    // If the first of three records is forbidden, the second warned about and the third free of
    // findings, a "no" gives Forbidden, NotSelected, NotSelected and a "yes" gives Forbidden,
    // Allowed, Allowed. The result follows the dealer's answer alone, so it is 0 even when every
    // record was refused.
    for (const bool isRefused : refused)
        answer.codes << (isRefused            ? risk::line::Forbidden
                         : answer.result == 0 ? risk::line::Allowed
                                              : risk::line::NotSelected);
    if (refusals.forbids)
        answer.text = refusal;
    return answer;
}

/// A service's findings do not say which record they are about, so they hold for all.
RiskAnswer PutMessageToDealer(const QString& message)
{
    RiskAnswer answer = PutToDealer(ReadMessage(message));
    // The result becomes 1 instead of -1, and the single code Forbidden is repeated by Lines for
    // each record.
    if (answer.result == forbidden)
        return {.result = cancelled, .codes = {risk::line::Forbidden}, .text = answer.text};
    return answer;
}

// The hook is asked first and may replace the whole judgement; own, with its prompts, runs only
// when there is no hook or it returns nothing.
RiskAnswer Answer(
    const RiskCall& call, const std::function<RiskAnswer()>& own = [] { return RiskAnswer(); })
{
    const auto& hook = workbench::RiskHook();
    const auto scripted = hook ? hook(call) : std::nullopt;
    return scripted ? *scripted : own();
}

QStringList Lines(const RiskAnswer& answer, const QList<IN_RISK>& records)
{
    const QString implied = answer.result == 0           ? risk::line::Allowed
                            : answer.result == cancelled ? risk::line::NotSelected
                                                         : risk::line::Forbidden;
    // A separator inside the text would shift the fields after it.
    const QString text = QString(answer.text).remove(risk::line::separator);
    QStringList lines;
    for (const IN_RISK& record : records) {
        // lines.size() is the position of the current record. When there are fewer codes than
        // records the last one repeats: one code and three records give index 0 each time. With no
        // codes the index is -1, and value() falls back to the implied code.
        const QString code = answer.codes.value(std::min(lines.size(), answer.codes.size() - 1), implied);
        lines << Join(risk::line::separator, record.l_temp_no, text, record.vc_inter_code, code);
    }
    return lines;
}

} // namespace

extern "C" {

// Declared by their types, so that a definition that differs from what the module calls does not compile.
risk::JudgeRiskStart JudgeRiskStart;
risk::doSingleRisk doSingleRisk;
risk::JudgeRiskEnd JudgeRiskEnd;
risk::ShowInsRiskRet ShowInsRiskRet;
risk::DoJudgeRiskD DoJudgeRiskD;
risk::ShowRiskServRet ShowRiskServRet;

int JudgeRiskStart()
{
    collected.clear();
    return Answer({"JudgeRiskStart"}).result;
}

int doSingleRisk(const IN_RISK& record)
{
    collected << record;
    return Answer({"doSingleRisk", {record}}).result;
}

int JudgeRiskEnd(QStringList& lines, int promptParam, int judgement, int flag, int mode)
{
    // Empties the shared list before any prompt or hook runs, so the records cannot leak into the
    // next trial.
    const QList<IN_RISK> records = std::exchange(collected, {});
    const RiskAnswer answer = Answer({"JudgeRiskEnd", records, {}, {promptParam, judgement, flag, mode}},
                                     [&] { return JudgeTogether(records); });
    lines = Lines(answer, records);
    return answer.result;
}

int ShowInsRiskRet(const QList<IN_RISK>& records, const QString& riskMessage, QObject* caller, int promptParam,
                   QStringList& lines, QString& resultText, int mode)
{
    const RiskAnswer answer = Answer({"ShowInsRiskRet", records, riskMessage, {promptParam, mode}, caller},
                                     [&] { return PutMessageToDealer(riskMessage); });
    lines = Lines(answer, records);
    resultText = answer.text;
    return answer.result;
}

// The result goes out twice, as value and as the return value, and can be -1 here. Any
// focusedButton other than 1 is taken as 2.
int DoJudgeRiskD(const IN_RISK& record, int& value, QString& text, int promptParam, int focusedButton, int mode)
{
    const RiskAnswer answer = Answer({"DoJudgeRiskD", {record}, {}, {promptParam, focusedButton, mode}},
                                     [&] { return PutToDealer(Judge(record), focusedButton == 1 ? 1 : 2); });
    value = answer.result;
    text = answer.text;
    return answer.result;
}

int ShowRiskServRet(const IN_RISK& record, const QString& riskMessage, int count)
{
    return Answer({"ShowRiskServRet", {record}, riskMessage, {count}},
                  [&] { return PutToDealer(ReadMessage(riskMessage)); })
        .result;
}
}
