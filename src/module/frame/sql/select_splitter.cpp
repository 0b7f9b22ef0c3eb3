/*
 * Cuts a select into its list, clauses and from items by searching a masked copy in which quoted
 * and bracketed text cannot match. Text and outline have equal length, so a position found in the
 * outline cuts the text at the same place. SplitSelectSQL finds the keywords and gives the lists
 * to SplitList, which passes each item to ParseSelectItem; that masks the item again to part
 * expression from alias.
 */
#include "module/frame/sql/select_splitter.h"

#include <QRegularExpression>

namespace {

constexpr QChar hidden = u'\x1';

/// A statement, and beside it a copy of equal length in which only its outermost level can be read.
struct Masked
{
    QString text;
    QString outline;

    Masked Mid(qsizetype begin, qsizetype end) const
    {
        return {text.mid(begin, end - begin), outline.mid(begin, end - begin)};
    }
};

Masked Mask(const QString& sql)
{
    Masked masked{sql, sql};
    QChar quote;
    int depth = 0;
    for (qsizetype at = 0; at < sql.size(); ++at) {
        const QChar c = sql[at];
        const bool quoted = !quote.isNull() || c == u'\'' || c == u'"';
        // Only the kind of quote that opened a literal closes it; the other kind inside is data.
        // The closing quote itself still counts as quoted.
        if (quoted)
            quote = quote.isNull() ? c : c == quote ? QChar() : quote;
        else
            depth += int(c == u'(') - int(c == u')');
        masked.text[at] = quoted ? c : c.toUpper();
        // The depth has already fallen at an outermost ")", so that bracket stays readable while
        // its "(" is hidden. ParseSelectItem relies on it as a boundary.
        masked.outline[at] = quoted || depth > 0 ? hidden : c.toUpper();
    }
    return masked;
}

QRegularExpressionMatch FindKeyword(const Masked& sql, const QString& keyword, qsizetype from)
{
    // The guards on both sides keep names such as FROM_DATE or T.FROM from passing for the
    // keyword.
    return QRegularExpression(R"((?<![\w$#.]))" + keyword + R"((?![\w$#]))").match(sql.outline, from);
}

QStringList SplitList(const Masked& list, ItemMode mode)
{
    QStringList items;
    qsizetype begin = 0;
    // Commas in brackets or quotes are hidden here, so `nvl(a,0), b` gives two items. The extra 1
    // below steps over the comma.
    for (const QString& item : list.outline.split(u',')) {
        ParseSelectItem(list.text.mid(begin, item.size()), items, mode);
        begin += item.size() + 1;
    }
    return items;
}

} // namespace

void ParseSelectItem(const QString& item, QStringList& list, ItemMode mode)
{
    static const QRegularExpression boundary(R"([\s)])");
    static const QRegularExpression trailingAs(R"((?<=[\s)'])AS$)", QRegularExpression::CaseInsensitiveOption);

    const QString text = item.trimmed();
    if (text.isEmpty())
        return;
    QString expression = text;
    QString alias = text;
    // `A.X AS B` is cut at its last blank into `A.X AS` and `B`, and then loses the AS. `MAX(X)`
    // is cut behind its bracket, which leaves the alias empty. The lookbehind in the pattern
    // spares names that merely end in AS.
    if (const qsizetype at = Mask(text).outline.lastIndexOf(boundary); at >= 0) {
        expression = text.left(at + 1).trimmed().remove(trailingAs).trimmed();
        alias = text.mid(at + 1);
    }
    list << (mode == ItemMode::Alias ? alias : mode == ItemMode::Expression ? expression : expression + "|" + alias);
}

std::optional<SelectParts> SplitSelectSQL(const QString& sql, ItemMode mode)
{
    const Masked whole = Mask(sql.trimmed());
    const auto head = FindKeyword(whole, R"(SELECT(\s+DISTINCT)?)", 0);
    // The start is -1 when nothing matched, so this refuses both a text without SELECT and one
    // where it comes later.
    if (head.capturedStart() != 0)
        return std::nullopt;

    SelectParts parts;
    parts.distinct = head.hasCaptured(1);
    const auto from = FindKeyword(whole, "FROM", head.capturedEnd());
    qsizetype end = whole.text.size();
    if (from.hasMatch()) {
        // From the last clause to the first, each ending where the one behind it begins.
        const std::pair<const char*, QString*> clauses[] = {
            {R"(ORDER\s+BY)", &parts.orderBy}, {R"(GROUP\s+BY)", &parts.groupBy}, {"WHERE", &parts.where}};
        for (const auto& [keyword, clause] : clauses) {
            const qsizetype begin = FindKeyword(whole, keyword, from.capturedEnd()).capturedStart();
            // The exchange gives the old end to this clause and makes its beginning the end for
            // the next. A keyword found behind a clause already cut is ignored.
            if (begin >= 0 && begin < end)
                *clause = whole.Mid(begin, std::exchange(end, begin)).text.trimmed();
        }
        parts.from = whole.Mid(from.capturedStart(), end).text.trimmed();
        parts.fromItems = SplitList(whole.Mid(from.capturedEnd(), end), ItemMode::Both);
        end = from.capturedStart();
    }
    parts.items = SplitList(whole.Mid(head.capturedEnd(), end), mode);
    return parts;
}

int GetSelectColumnCount(const QString& sql)
{
    const auto parts = SplitSelectSQL(sql, ItemMode::Alias);
    return parts ? int(parts->items.size()) : -1;
}
