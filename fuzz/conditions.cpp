/*
 * Feeds arbitrary text to the parsers of conditions and select statements. Generated SQL must keep
 * typed text inside its literals, conditions must survive being written and parsed again, and two
 * ways of counting select columns must agree. Each input goes through all three checks, which pass
 * nothing to one another.
 */
#include "module/frame/conditions/condition_package.h"
#include "module/frame/conditions/condition_string.h"
#include "module/frame/sql/literals.h"
#include "module/frame/sql/select_splitter.h"
#include "platform/base/sql.h"
#include "platform/data/data_set.h"
#include "support/target.h"

namespace {

/// The SQL without its literals, which must all be closed.
QString OutsideQuotes(const QString& sql)
{
    // Splitting at quotes puts what lies outside literals at the even indexes, and an even number
    // of parts means a literal is still open. The literal 'it''s' gives five parts, with only
    // empty ones outside, so a doubled quote needs no special case.
    const QStringList parts = sql.split(u'\'');
    Require(parts.size() % 2 == 1);
    QString outside;
    for (qsizetype i = 0; i < parts.size(); i += 2)
        outside += parts[i];
    return outside;
}

/// Whatever a dealer types stays inside literals. No clause has a "#" or a ";" of its own.
void RequireHarmless(const QString& sql)
{
    const QString outside = OutsideQuotes(sql);
    Require(!outside.contains(u'#') && !outside.contains(u';') && !outside.contains("--"));
    Require(outside.count(u'(') == outside.count(u')'));
}

void ConditionString(const QString& text)
{
    // The raw text need not be a valid condition string, so the result is not looked at.
    GetConditionSQL(text);

    static const QStringList logics = {"=", "IN", "LIKE", "FULLLIKE", "LEFTLIKE", "INSTR", "INSTRC", "INSTRS"};
    const QString typed = text.left(64);
    // The text's length picks the operator, so an input always meets the same one: 10 characters
    // give index 2, LIKE.
    const QList<ConditionItem> items = {{"a", logics[text.size() % logics.size()], QuotedStr(typed)}, {"b", "=", "1"}};
    Require(ParseConditions(JoinConditions(items)) == items);
    RequireHarmless(GetConditionSQL(JoinConditions(items)));
    Require(Unquoted(QuotedStr(typed)) == typed);
}

void ConditionPackage(const QString& text)
{
    TVxDataSet dataSet;
    dataSet.DeclareFields({{"n", FieldType::Integer}, {"s", FieldType::String}});
    RequireHarmless(ConditionsToWhere(text, dataSet));

    const QList<PackageCondition> conditions = ParseConditionPackage(text);
    QString written;
    // Conditions that cannot be written are passed over; those that can must come back equal.
    if (Accepts([&] { written = ConditionPackageText(conditions); }))
        Require(ParseConditionPackage(written) == conditions);
}

void Select(const QString& text)
{
    const auto parts = SplitSelectSQL(text, ItemMode::Both);
    // A count of -1 stands for text that cannot be split, so both functions must also agree on
    // what they refuse.
    Require(GetSelectColumnCount(text) == (parts ? parts->items.size() : -1));
}

} // namespace

QByteArrayList Seeds()
{
    return {"a.l_date|>=|20260301^vc_name|LIKE|'债*it''s'^c|IN|'1','2'^d|INSTRC|'a,b'^e|INSTR|'ab'^f|INSTRS|1,2",
            "<a>n|3|20260301</a><b>s|7|1,2</b><c>n|8|1,-2.5</c><d>s|6|a|b'c#;</d>",
            R"(select distinct a.x as y, nvl(b, ',') "z", (select 1 from t) from t a, (select * from u) v
               where a = 'from' group by a order by 1)"};
}

void Fuzz(QByteArrayView input)
{
    const QString text = QString::fromUtf8(input);
    ConditionString(text);
    ConditionPackage(text);
    Select(text);
}
