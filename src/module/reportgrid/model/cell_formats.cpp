#include "module/reportgrid/model/cell_formats.h"

#include "platform/base/dates.h"
#include "platform/base/text.h"

#include <QLocale>
#include <QRegularExpression>

namespace reportgrid {
namespace {

/// Year first. Beside the process's separator "-" always serves, since stored values are written with it.
std::optional<QDate> ParseDate(QString text)
{
    static const QRegularExpression pattern(R"(^\s*(\d{1,4})\s*-\s*(\d{1,2})\s*-\s*(\d{1,2})\s*$)");
    const QRegularExpressionMatch match = pattern.match(text.replace(ProcessFormats().dateSeparator, u'-'));
    if (!match.hasMatch())
        return std::nullopt;
    const int century = match.capturedLength(1) <= 2 ? 2000 : 0;
    const QDate date(century + match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    return date.isValid() ? std::optional(date) : std::nullopt;
}

std::optional<QTime> ParseTime(const QString& text)
{
    static const QRegularExpression pattern(R"(^\s*(\d{1,2})(?::(\d{1,2})(?::(\d{1,2}))?)?\s*(?:([AP])M)?\s*$)");
    const QRegularExpressionMatch match = pattern.match(text.toUpper());
    if (!match.hasMatch())
        return std::nullopt;
    int hour = match.captured(1).toInt();
    if (match.hasCaptured(4) && hour <= 12)
        hour = hour % 12 + (match.captured(4) == "P" ? 12 : 0);
    const QTime time(hour, match.captured(2).toInt(), match.captured(3).toInt());
    return time.isValid() ? std::optional(time) : std::nullopt;
}

/// A date, a time, or both with a blank between them.
std::optional<QDateTime> ParseDateTime(const QString& text)
{
    const auto moment = [](QDate date, QTime time) { return QDateTime(date, time, Qt::UTC); };
    if (const auto date = ParseDate(text))
        return moment(*date, QTime(0, 0));
    if (const auto time = ParseTime(text))
        return moment(QDate(1899, 12, 30), *time);
    const auto date = ParseDate(text.section(u' ', 0, 0));
    const auto time = ParseTime(text.section(u' ', 1));
    return date && time ? std::optional(moment(*date, *time)) : std::nullopt;
}

/// The value of one run of a format's letters.
QString FormatPart(QChar letter, qsizetype length, const QDateTime& moment, bool twelveHours)
{
    const auto number = [&](int value) { return QString::number(value).rightJustified(length > 1 ? 2 : 1, u'0'); };
    const QLocale chinese(QLocale::Chinese);
    const QLocale::FormatType names = length == 3 ? QLocale::ShortFormat : QLocale::LongFormat;
    const QDate date = moment.date();
    const QTime time = moment.time();
    switch (letter.unicode()) {
    case u'y':
        return date.toString(length > 2 ? "yyyy" : "yy");
    case u'm':
        return length > 2 ? chinese.monthName(date.month(), names) : number(date.month());
    case u'd':
        return length > 2 ? chinese.dayName(date.dayOfWeek(), names) : number(date.day());
    case u'h':
        return number(twelveHours ? (time.hour() + 11) % 12 + 1 : time.hour());
    case u'n':
        return number(time.minute());
    default:
        return number(time.second());
    }
}

} // namespace

bool IsFormulaText(const QString& text)
{
    return text.startsWith(u'=') && !text.startsWith(u"==");
}

QString UnescapeText(const QString& text)
{
    return text.startsWith(u"==") ? text.mid(1) : text;
}

QString RemoveThousandSeparators(const QString& text)
{
    return vxCommaTrim(text).trimmed();
}

std::optional<QString> FormatNumberText(const QString& text, const TCellInfo& format)
{
    const QString plain = RemoveThousandSeparators(text);
    if (IsOneOf(plain, {"", "-", "0.", "0"}))
        return QString();
    const std::optional<double> value = ParseNumber(plain);
    if (!value)
        return std::nullopt;
    if (format.ZeroNull && *value == 0)
        return QString();

    QString mask = format.ThousandSep ? "#,##0" : "0";
    if (format.DecLength > 0)
        mask += u'.' + QString(format.DecLength, format.TrailingZero ? u'0' : u'#');
    return FormatFloatEx(mask, *value);
}

std::optional<QString> FormatCellValue(const QString& value, const TCellInfo& format)
{
    if (value.isEmpty())
        return value;
    switch (format.DataStyle) {
    case dsNumber:
        return FormatNumberText(value, format);
    case dsDate:
        if (const auto date = ParseDate(value))
            return date->toString("yyyy-MM-dd");
        return std::nullopt;
    case dsTime:
        if (const auto time = ParseTime(value))
            return time->toString("HH:mm:ss");
        return std::nullopt;
    default:
        return value;
    }
}

QString FormatDateTime(const QString& format, const QDateTime& moment)
{
    static const QRegularExpression token(R"(am/pm|'([^']*)'?|"([^"]*)\"?|([ymdhns])\3*|.)",
                                          QRegularExpression::CaseInsensitiveOption);
    const bool twelveHours = format.contains(u"am/pm", Qt::CaseInsensitive);
    QString result;
    QChar previous;
    for (const QRegularExpressionMatch& match : token.globalMatch(format)) {
        const QString text = match.captured();
        if (match.hasCaptured(3)) {
            const QChar letter = text[0].toLower();
            const bool minutes = letter == u'm' && previous == u'h';
            result += FormatPart(minutes ? QChar(u'n') : letter, text.size(), moment, twelveHours);
            previous = letter;
        } else if (match.hasCaptured(1) || match.hasCaptured(2)) {
            result += match.captured(1) + match.captured(2);
        } else if (text.compare(u"am/pm", Qt::CaseInsensitive) == 0) {
            result += moment.time().hour() < 12 ? text.left(2) : text.right(2);
        } else {
            result += text == "/" ? QString(ProcessFormats().dateSeparator) : text;
        }
    }
    return result;
}

QString DisplayText(const TCellInfo& cell)
{
    const QString& text = cell.ShownText();
    if (cell.DataStyle == dsNumber && !text.isEmpty())
        return cell.PreFixed + text;
    if ((cell.DataStyle == dsDate || cell.DataStyle == dsTime) && !cell.FormatString.isEmpty()) {
        if (const auto moment = ParseDateTime(text))
            return FormatDateTime(cell.FormatString, *moment);
    }
    return text;
}

} // namespace reportgrid
