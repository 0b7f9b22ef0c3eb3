/*
 * Turns tagged text into a list of items and back. NextTag alone decides what counts as a tag: the
 * constructor pairs the tags it finds, while IsSafeValue and Defused use it to keep tags out of
 * leaf values. GetText writes values without escaping, so a leaf has to be checked before it goes
 * in.
 */
#include "platform/base/package.h"

#include "platform/base/text.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

bool IsNameCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'.' || c == u'-';
}

struct Tag
{
    qsizetype begin; ///< of "<"
    qsizetype end;   ///< after ">"
    QStringView name;
    bool closing;
};

// The name must be followed at once by ">". In "x<3 y" a blank follows the "3", so the search
// moves on to the next "<". The returned name is a view into the text, which must outlive it.
std::optional<Tag> NextTag(QStringView text, qsizetype from)
{
    for (qsizetype begin = text.indexOf(u'<', from); begin >= 0; begin = text.indexOf(u'<', begin + 1)) {
        const bool closing = text.mid(begin + 1).startsWith(u'/');
        const qsizetype nameBegin = begin + (closing ? 2 : 1);
        qsizetype nameEnd = nameBegin;
        while (nameEnd < text.size() && IsNameCharacter(text[nameEnd]))
            ++nameEnd;
        if (nameEnd > nameBegin && nameEnd < text.size() && text[nameEnd] == u'>')
            return Tag{begin, nameEnd + 1, text.mid(nameBegin, nameEnd - nameBegin), closing};
    }
    return std::nullopt;
}

} // namespace

TvxPackage::TvxPackage(const QString& text)
{
    // Tags are paired first, in one pass, so that an item may hold items of its own name.
    QList<Tag> openings;
    QList<std::optional<Tag>> closings;
    // Openings wait by name, the innermost last. With two nested items of one name, the first
    // closing tag takes opening 1 and the second takes opening 0.
    QHash<QStringView, QList<qsizetype>> unclosed;
    for (auto tag = NextTag(text, 0); tag; tag = NextTag(text, tag->end)) {
        QList<qsizetype>& waiting = unclosed[tag->name];
        if (!tag->closing) {
            waiting << openings.size();
            openings << *tag;
            closings << std::nullopt;
        } else if (!waiting.isEmpty()) {
            closings[waiting.takeLast()] = tag;
        }
    }

    qsizetype position = 0;
    for (qsizetype i = 0; i < openings.size(); ++i) {
        // An opening before position lies inside the item just taken and stays in its raw value.
        // One without a partner is skipped alone, so that later items are still read.
        if (openings[i].begin < position || !closings[i])
            continue;
        items << Item{openings[i].name.toString(), text.mid(openings[i].end, closings[i]->begin - openings[i].end)};
        position = closings[i]->end;
    }
}

bool TvxPackage::IsSafeValue(const QString& value)
{
    return !NextTag(value, 0);
}

QString TvxPackage::Defused(const QString& value)
{
    QString safe = value;
    // One UTF-16 unit replaces another, so positions found in value also hold in safe.
    for (auto tag = NextTag(value, 0); tag; tag = NextTag(value, tag->end))
        safe[tag->begin] = u'＜';
    return safe;
}

TvxPackage& TvxPackage::Add(const QString& name, const QString& value)
{
    if (!IsSafeValue(value))
        throw PackageError(Text("[{}]的内容不能包含形如<名称>的标记", name));
    return Append(name, value);
}

TvxPackage& TvxPackage::Add(const QString& name, double value, int decimals)
{
    return Append(name, FormatFixed(value, decimals));
}

TvxPackage& TvxPackage::Add(const QString& name, const TvxPackage& nested)
{
    return Append(name, nested.GetText());
}

TvxPackage& TvxPackage::Add(const TvxPackage& other)
{
    items += other.items;
    return *this;
}

TvxPackage& TvxPackage::Append(const QString& name, const QString& value)
{
    // The same character test as in NextTag, so that a name accepted here reads back as a tag.
    if (name.isEmpty() || !std::ranges::all_of(name, IsNameCharacter))
        throw PackageError(Text("[{}]不是有效的数据项名称", name));
    items << Item{name, value};
    return *this;
}

void TvxPackage::Delete(const QString& name)
{
    items.removeIf([&](const Item& item) { return item.name == name; });
}

std::optional<QString> TvxPackage::GetItem(const QString& name) const
{
    const auto item = std::ranges::find(items, name, &Item::name);
    return item == items.end() ? std::nullopt : std::optional(item->value);
}

QString TvxPackage::String(const QString& name, const QString& fallback) const
{
    return GetItem(name).value_or(fallback);
}

int TvxPackage::Integer(const QString& name, int fallback) const
{
    const double number = Number(name, fallback);
    // 12.5 and 3000000000 both give the fallback. The range is tested before the cast, because
    // converting a double beyond int's range is undefined.
    return number == std::trunc(number) && std::abs(number) <= std::numeric_limits<int>::max() ? int(number) : fallback;
}

double TvxPackage::Number(const QString& name, double fallback) const
{
    return StrToFloatNE(String(name), fallback);
}

QString TvxPackage::GetText() const
{
    QString text;
    for (const Item& item : items)
        text.append(u'<')
            .append(item.name)
            .append(u'>')
            .append(item.value)
            .append(u"</")
            .append(item.name)
            .append(u'>');
    return text;
}
