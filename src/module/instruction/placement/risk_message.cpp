/*
 * Rebuilds the whole risk text from its old entries followed by those of a further reply, numbered
 * afresh from 1. Merged returns a new string that MergeInsRiskMsg assigns when it is complete,
 * which is why an exception on the way leaves the old text intact.
 */
#include "module/instruction/placement/risk_message.h"

#include "platform/base/text.h"
#include "platform/host/log.h"

#include <QRegularExpression>

namespace placement {
namespace {

constexpr const char* noRisk = "<RiskCount>0</RiskCount><RiskSendMessage>0</RiskSendMessage>";

/// The findings are the risk-control library's, and pass through as they are.
QString Item(const QString& name, const QString& content)
{
    return Text("<{}>{}</{}>", name, content, name);
}

// The count in "instcount" decides how many entries are read: 2 reads inst1 and inst2.
QStringList Entries(const QString& text)
{
    const int count = StrToInt(text.section("<instcount>", 1).section("</instcount>", 0, 0));
    const TvxPackage message = TvxPackage(text).Nested("InsRiskMsg");
    QStringList entries;
    for (int i = 1; i <= count; ++i)
        entries << message.String(Text("inst{}", i));
    return entries;
}

QString WithoutErrorItems(QString findings)
{
    // The lazy match with its back reference ends at the first closing tag of the same name, and
    // the option lets a message run over several lines.
    static const QRegularExpression errorItem("<(ErrCode|ErrMsg)>.*?</\\1>",
                                              QRegularExpression::DotMatchesEverythingOption);
    return findings.remove(errorItem);
}

QString Merged(const QString& reply, const TBatchOutputDirect& parsed, const QString& riskText)
{
    QStringList entries = riskText.isEmpty() ? QStringList() : Entries(riskText);
    TvxPackage status(reply);
    if (reply.contains("<inst1>")) {
        entries << Entries(reply);
        // From here on the closing items come from inside InsRiskMsg; in the other cases they come
        // from the top level of the reply.
        status = status.Nested("InsRiskMsg");
    } else if (HasRiskInformation(parsed.results.value(0))) {
        entries << WithoutErrorItems(status.String("InsRiskMsg"));
    }

    QString content;
    // With two old entries and one new one, the new one becomes inst3. An empty entry is written
    // as one without risk, so the numbering has no gap.
    for (qsizetype i = 0; i < entries.size(); ++i)
        content += Item(Text("inst{}", i + 1), entries[i].isEmpty() ? noRisk : entries[i]);
    content += Item("instcount", ToText(entries.size()));
    // These describe the latest reply; those of the earlier text are not carried over.
    for (const char* name : {"RiskTime", "ErrCode", "ErrMsg"})
        content += Item(name, status.String(name));
    return Item("InsRiskMsg", content);
}

} // namespace

bool MergeInsRiskMsg(const QString& reply, const TBatchOutputDirect& parsed, QString& riskText)
{
    try {
        riskText = Merged(reply, parsed, riskText);
        return true;
    } catch (const std::exception& error) {
        vxWriteLog(0, "解析风控返回串发生异常：" + ErrorText(error));
        return false;
    }
}

} // namespace placement
