/*
 * Cuts separated texts by their length in code page 936 bytes, and reads and writes quoted comma
 * lists.
 */
#include "module/cashtransfer/lists.h"

#include "platform/base/codepage.h"

#include <QRegularExpression>

namespace cashtransfer {

QStringList SplitText(QString text, QChar separator, int maximum)
{
    if (text.startsWith(separator))
        text.remove(0, 1);
    if (text.endsWith(separator))
        text.chop(1);

    QStringList pieces;
    while (maximum > 0 && !text.isEmpty()) {
        // At least one character is taken, so the loop also ends when a two-byte character exceeds
        // the limit.
        const qsizetype fitting = std::max<qsizetype>(LeftCp936(text, maximum).size(), 1);
        // The search starts just behind the fitting part: "ab,cd,ef" with a limit of 5 gives
        // "ab,cd" and "ef".
        const qsizetype cut = fitting < text.size() ? text.lastIndexOf(separator, fitting) : -1;
        pieces << text.left(cut >= 0 ? cut : fitting);
        text.remove(0, cut >= 0 ? cut + 1 : fitting);
    }
    return pieces;
}

QStringList SplitCommaText(const QString& text)
{
    static const QRegularExpression item(R"re((?:"((?:[^"]|"")*)"?|([^,\s]*))\s*(?:,\s*)?)re");
    const QString trimmed = text.trimmed();
    QStringList items;
    // The pattern also matches emptily at the end, which counts as an item only after a final
    // comma: "a," gives two items, "a" one.
    for (const QRegularExpressionMatch& match : item.globalMatch(trimmed)) {
        if (match.capturedLength() > 0 || trimmed.endsWith(u','))
            items << match.captured(1).replace("\"\"", "\"") + match.captured(2);
    }
    return items;
}

QString JoinCommaText(QStringList items)
{
    static const QRegularExpression special(R"([,"\s])");
    for (QString& item : items) {
        if (item.contains(special))
            item = u'"' + item.replace("\"", "\"\"") + u'"';
    }
    return items.join(u',');
}

} // namespace cashtransfer
