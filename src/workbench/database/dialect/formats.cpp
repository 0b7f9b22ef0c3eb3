/*
 * Turns dates and numbers into text, and text back into dates, by masks. Both date directions walk
 * the mask from left to right and ask FieldAt at each step, so a mask is split the same way for
 * reading as for writing. FormatNumber works apart from them: it rewrites its mask for
 * FormatFloatEx, then checks and pads the text that comes back.
 */
#include "workbench/database/dialect/formats.h"

#include "platform/base/error.h"
#include "platform/base/text.h"

#include <QRegularExpression>

#include <array>

namespace workbench::dialect {
namespace {

constexpr auto storedMask = "yyyy-mm-dd hh24:mi:ss";

struct DateField
{
    QStringView name;
    int digits;
};

// FormatDate and ReadDate list their values in this same order and share the index, so a
// reordering here must be made there too.
constexpr std::array<DateField, 6> dateFields = {
    {{u"yyyy", 4}, {u"mm", 2}, {u"dd", 2}, {u"hh24", 2}, {u"mi", 2}, {u"ss", 2}}};

/// The index of the field with which the rest of a mask begins; nothing for punctuation.
std::optional<std::size_t> FieldAt(const QString& mask, qsizetype at)
{
    for (std::size_t i = 0; i < dateFields.size(); ++i)
        if (QStringView(mask).mid(at).startsWith(dateFields[i].name, Qt::CaseInsensitive))
            return i;
    // A letter or digit that begins no field raises, so "mon" is refused rather than copied out as
    // punctuation.
    if (mask[at].isLetterOrNumber())
        throw Error(Text("date format '{}' is not supported", mask));
    return std::nullopt;
}

} // namespace

QString StoredDate(const QDateTime& moment)
{
    return FormatDate(moment, storedMask);
}

QDateTime ReadStoredDate(const QString& text)
{
    return ReadDate(text, storedMask);
}

QString FormatDate(const QDateTime& moment, const QString& mask)
{
    const QDate date = moment.date();
    const QTime time = moment.time();
    if (!moment.isValid() || date.year() < 1 || date.year() > 9999)
        throw Error("date out of range");
    const int values[] = {date.year(), date.month(), date.day(), time.hour(), time.minute(), time.second()};
    QString text;
    for (qsizetype at = 0; at < mask.size();) {
        if (const auto field = FieldAt(mask, at)) {
            text += QString::number(values[*field]).rightJustified(dateFields[*field].digits, u'0');
            at += dateFields[*field].name.size();
        } else {
            text += mask[at++];
        }
    }
    return text;
}

QDateTime ReadDate(const QString& text, const QString& mask)
{
    // These defaults serve only fields that the mask lacks. Without yyyy the year stays 0, which
    // QDate rejects.
    int values[] = {0, 1, 1, 0, 0, 0};
    qsizetype read = 0;
    bool complete = true;
    for (qsizetype at = 0; at < mask.size();) {
        const auto field = FieldAt(mask, at);
        if (!field) {
            ++at;
            // A separator in the text is optional and need not be the mask's own: "20240131" and
            // "2024/01/31" both fit yyyy-mm-dd.
            read += read < text.size() && !text[read].isLetterOrNumber();
            continue;
        }
        const qsizetype start = read;
        while (read < text.size() && read - start < dateFields[*field].digits && text[read].isDigit())
            ++read;
        values[*field] = QStringView(text).mid(start, read - start).toInt();
        // A field may lack digits only once the text has ended. It then reads as 0, which suits a
        // time but makes a missing month or day invalid.
        complete &= read > start || read == text.size();
        at += dateFields[*field].name.size();
    }
    const QDate date(values[0], values[1], values[2]);
    const QTime time(values[3], values[4], values[5]);
    if (!complete || read < text.size() || !date.isValid() || !time.isValid())
        throw Error(Text("'{}' is no date of the format '{}'", text, mask));
    return QDateTime(date, time, Qt::UTC);
}

QString FormatNumber(double number, const QString& mask)
{
    static const QRegularExpression form(R"(\A(fm)?([90,]*)(\.[90]*)?\z)", QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(mask);
    if (!match.hasMatch())
        throw Error(Text("number format '{}' is not supported", mask));

    const bool padded = match.captured(1).isEmpty();
    QString whole = match.captured(2).replace(u'9', u'#');
    const QString fraction = match.captured(3).replace(u'9', padded ? u'0' : u'#');
    // One place more than the mask is kept for the sign: "999" gives a width of 4.
    const qsizetype width = whole.size() + fraction.size() + 1;
    // Without a fraction the last place must show a digit, or zero would have none.
    if (fraction.isEmpty() && whole.endsWith(u'#'))
        whole.back() = u'0';

    QString text = FormatFloatEx(whole + fraction, number);
    // A whole part that outgrows the mask gives only "#": 1234 under "999" becomes "####".
    if (text.section(u'.', 0, 0).remove(u'-').size() > whole.size())
        return QString(width, u'#');
    if (!fraction.isEmpty() && !text.contains(u'.'))
        text += u'.';
    return padded ? text.rightJustified(width) : text;
}

} // namespace workbench::dialect
