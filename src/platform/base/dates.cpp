/*
 * Converts between packed integers and Qt's dates and times, and writes them as text. The integer
 * conversions check their input and raise, and the other integer helpers build on them.
 */
#include "platform/base/dates.h"

#include "platform/base/error.h"
#include "platform/base/text.h"

bool IsValidDate(int date)
{
    // 20260309 splits into 2026, 3 and 9; the range check keeps the year at four digits.
    return date >= 1000'01'01 && date <= 9999'12'31 && QDate::isValid(date / 10000, date / 100 % 100, date % 100);
}

QDate IntToDateTime(int date)
{
    if (!IsValidDate(date))
        throw Error(Text("'{}'不是有效的日期", date));
    return {date / 10000, date / 100 % 100, date % 100};
}

int DateTimeToInt(QDate date)
{
    if (!date.isValid())
        throw Error("日期无效");
    return date.year() * 10000 + date.month() * 100 + date.day();
}

QTime IntToTime(int time)
{
    // 93000 splits into 9, 30 and 0; zero is midnight.
    const QTime result(time / 10000, time / 100 % 100, time % 100);
    if (!result.isValid())
        throw Error(Text("'{}'不是有效的时间", time));
    return result;
}

int TimeToInt(QTime time)
{
    if (!time.isValid())
        throw Error("时间无效");
    return time.hour() * 10000 + time.minute() * 100 + time.second();
}

int IncIntDate(int date, int days)
{
    // Goes through QDate so that months carry over: 20260228 plus 1 is 20260301.
    return DateTimeToInt(IntToDateTime(date).addDays(days));
}

QString GetFormatedDate(int date)
{
    return IntToDateTime(date).toString(Qt::ISODate);
}

QString GetFormatedTime(int time)
{
    return IntToTime(time).toString(Qt::ISODate);
}

FormatSettings& ProcessFormats()
{
    static FormatSettings settings;
    return settings;
}

QString DateToStr(QDate date)
{
    // An invalid date gives an empty text here and does not raise.
    return date.toString(QString(ProcessFormats().shortDateFormat).replace(u'/', ProcessFormats().dateSeparator));
}

QString TimeToStr(QTime time)
{
    return time.toString(ProcessFormats().longTimeFormat);
}
