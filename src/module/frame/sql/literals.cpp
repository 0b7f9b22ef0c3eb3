/*
 * Splits and unquotes texts that hold SQL literals, with SplitOutsideQuotes as the scan the column
 * and list readers build on. Nothing is validated: after an unclosed quote the rest of the text is
 * one part.
 */
#include "module/frame/sql/literals.h"

#include "platform/base/numbers.h"

QStringList SplitOutsideQuotes(const QString& text, QChar separator)
{
    QStringList parts;
    qsizetype start = 0;
    bool quoted = false;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] == u'\'') {
            // A doubled quote flips the state twice, so `'a'',b',c` splits into `'a'',b'` and `c`.
            quoted = !quoted;
        } else if (text[at] == separator && !quoted) {
            parts << text.mid(start, at - start);
            start = at + 1;
        }
    }
    return parts << text.mid(start);
}

QString ColumnOutsideQuotes(const QString& text, int index, QChar separator)
{
    return SplitOutsideQuotes(text, separator).value(index);
}

QString Unquoted(const QString& literal)
{
    // A lone quote both starts and ends with one, hence the size test.
    if (literal.size() < 2 || !literal.startsWith(u'\'') || !literal.endsWith(u'\''))
        return literal;
    return literal.mid(1, literal.size() - 2).replace("''", "'");
}

QString UnquotedList(const QString& literals)
{
    QStringList items = SplitOutsideQuotes(literals, u',');
    std::ranges::transform(items, items.begin(), Unquoted);
    return items.join(u',');
}

bool IsNumberList(const QString& text)
{
    return std::ranges::all_of(text.split(u','), IsANumber);
}
