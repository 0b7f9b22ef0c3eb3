/*
 * Builds SQL literals from texts and numbers, and joins statements into one block.
 */
#include "platform/base/sql.h"

#include "platform/base/error.h"

QString QuotedStr(const QString& text)
{
    return u'\'' + QString(text).replace(u'\'', "''") + u'\'';
}

RawSql SqlNumber(const QString& text)
{
    // Integers go first because a double would round long ids: 9007199254740993 would lose its
    // last digit.
    if (const auto integer = ParseInteger(text))
        return {SqlLiteral(*integer)};
    return {SqlLiteral(StrToFloat(text))};
}

RawSql SqlNumberList(const QString& list)
{
    QList<RawSql> numbers;
    for (const QString& item : list.trimmed().split(u',', Qt::SkipEmptyParts))
        numbers << SqlNumber(item);
    return {SqlLiteral(numbers)};
}

QString SqlBlock(const QStringList& statements)
{
    QString block = " begin ";
    for (const QString& statement : statements)
        block += statement + "; ";
    // The rollback undoes the earlier statements, and raise still passes the error to the caller.
    return block + "commit; exception when others then rollback; raise; end; ";
}
