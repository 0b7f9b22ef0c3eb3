/*
 * Parses, joins and translates condition strings. GetConditionSQL splits the string into items and
 * each item into columns, ignoring separators inside quotes, and Clause then picks the SQL form by
 * the item's logic. Field and value mostly go into the SQL unchanged, so they must be valid SQL
 * beforehand.
 */
#include "module/frame/conditions/condition_string.h"

#include "module/frame/sql/literals.h"
#include "platform/base/sql.h"

namespace {

constexpr int maxInListEntries = 1000;

/// One test for each alternative, any of which may hold.
template <class Test>
QString AnyOf(const QStringList& alternatives, Test test)
{
    QStringList tests;
    for (const QString& alternative : alternatives)
        tests << test(alternative);
    // The brackets are needed because AND binds more tightly than OR; without them one alternative
    // could bypass the other conditions.
    return Text(" and ( {} ) ", tests.join(" or "));
}

QStringList Characters(const QString& text)
{
    QStringList characters;
    // Going by code points keeps a character outside the basic plane whole, where QChar would
    // split it in two.
    for (const char32_t character : text.toUcs4())
        characters << QString::fromUcs4(&character, 1);
    return characters;
}

QString Clause(const ConditionItem& item)
{
    const QString logic = item.logic.toUpper();
    if (logic == "IN")
        return Text(" and {} {} ({}) ", item.field, item.logic, item.value);
    // The outer quotes are cut off and each part between asterisks is tried: `'ab*cd'` matches a
    // field that contains ab or cd. The lower bound of 0 matters for an empty value, as mid takes
    // a negative length to mean the whole rest.
    if (logic == "LIKE") {
        // The quotes inside the literal are doubled already.
        return AnyOf(item.value.mid(1, std::max(item.value.size() - 2, qsizetype(0))).split(u'*'),
                     [&](const QString& part) { return Text("{} like '%'||'{}'||'%' ", item.field, part); });
    }
    // Commas around both sides make whole entries match: 12 is found in `5,12` but not in `112`.
    if (logic == "FULLLIKE")
        return Text(" and ','||{}||',' like '%,'||{}||',%' ", item.field, item.value);
    if (logic == "LEFTLIKE")
        return Text(" and {} like '%'||{} ", item.field, item.value);
    if (logic == "RIGHTLIKE")
        return Text(" and {} like {}||'%' ", item.field, item.value);
    if (logic == "INSTRC") {
        return AnyOf(UnquotedList(item.value).split(u','), [&](const QString& element) {
            return Sql("instr(','||{}||',',{}) > 0 ", RawSql{item.field}, "," + element + ",");
        });
    }
    // Here one shared character is enough: `'AB'` matches a field that contains A or B.
    if (logic == "INSTR") {
        return AnyOf(Characters(UnquotedList(item.value)),
                     [&](const QString& character) { return Sql("instr({},{}) > 0 ", RawSql{item.field}, character); });
    }
    if (logic == "INSTRS") {
        return AnyOf(SplitOutsideQuotes(item.value, u','), [&](const QString& element) {
            return Text("instr(','||{}||',',','||{}||',') > 0 ", item.field, element);
        });
    }
    return Text(" and {} {} {} ", item.field, item.logic, item.value);
}

} // namespace

bool ConditionItem::IsTooLarge() const
{
    // Exactly 1000 entries still pass, and a comma inside a quoted literal does not count as a
    // separator.
    return logic.toUpper() == "IN" && SplitOutsideQuotes(value, u',').size() > maxInListEntries;
}

QList<ConditionItem> ParseConditions(const QString& conditions)
{
    QList<ConditionItem> items;
    for (const QString& item : SplitOutsideQuotes(conditions, u'^')) {
        if (item.trimmed().isEmpty())
            continue;
        const QStringList columns = SplitOutsideQuotes(item, u'|');
        items << ConditionItem{columns.value(0), columns.value(1), columns.value(2)};
    }
    return items;
}

QString JoinConditions(const QList<ConditionItem>& items)
{
    QStringList texts;
    for (const ConditionItem& item : items)
        texts << Join("|", item.field, item.logic, item.value);
    return texts.join(u'^');
}

QString GetConditionSQL(const QString& conditions)
{
    if (conditions.trimmed().isEmpty())
        return {};
    QString sql;
    // Items after an oversized list still append their clauses, so a caller has to search for the
    // marker and not compare the whole text with it.
    for (const ConditionItem& item : ParseConditions(conditions))
        sql = item.IsTooLarge() ? tooLarge : sql + Clause(item);
    return " " + sql + " ";
}
