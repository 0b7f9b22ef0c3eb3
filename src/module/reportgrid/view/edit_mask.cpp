/*
 * Turns a mask into a row of places and fills, reads and blanks a text laid over them. Typed puts
 * a single character in, and Shown replays a stored value through it, so loading obeys the same
 * checks as typing. Value is the way back, and only there do required places differ from optional
 * ones.
 */
#include "module/reportgrid/view/edit_mask.h"

#include "platform/base/dates.h"

namespace reportgrid {
namespace {

bool Accepts(QChar symbol, QChar typed)
{
    const bool digit = typed >= u'0' && typed <= u'9';
    switch (symbol.toLower().unicode()) {
    case u'l':
        return typed.isLetter();
    case u'a':
        return digit || typed.isLetter();
    case u'c':
        return true;
    case u'#':
        return digit || typed == u'+' || typed == u'-';
    default:
        return digit;
    }
}

} // namespace

EditMask::EditMask(const QString& mask)
{
    const QStringList parts = mask.split(u';');
    // A mask without a second part keeps its literals, since a missing part is not "0".
    keepsLiterals = parts.value(1) != "0";
    if (!parts.value(2).isEmpty())
        blank = parts[2][0];

    const QString& pattern = parts[0];
    // Holds for the places that follow. Only a ">" directly after "<" clears it, so "<L>A" lowers
    // the first letter and raises the second.
    QChar letterCase;
    for (qsizetype index = 0; index < pattern.size(); ++index) {
        const QChar c = pattern[index];
        if (c == u'\\' && index + 1 < pattern.size())
            places.push_back({pattern[++index], true});
        else if (c == u'<' || c == u'>')
            letterCase = c == u'>' && index > 0 && pattern[index - 1] == u'<' ? QChar() : c;
        else if (c == u'/')
            places.push_back({ProcessFormats().dateSeparator, true});
        else if (c != u'!')
            places.push_back({c, !QStringView(u"09#LlAaCc").contains(c), letterCase});
    }
}

int EditMask::NextInput(int from) const
{
    while (from < Count() && places[from].literal)
        ++from;
    return from;
}

QString EditMask::Shown(const QString& value) const
{
    EditState state;
    for (const Place& place : places)
        state.text += place.literal ? place.symbol : blank;
    // Refused characters are dropped. "12-34" and "1234" fill "00-00" alike, as the "-" merely
    // moves the caret on.
    for (QChar c : value)
        state = Typed(state, c).value_or(state);
    return state.text;
}

std::optional<QString> EditMask::Value(const QString& shown) const
{
    // Tested before the required places, so an untouched text is an empty value and not an
    // incomplete one.
    if (shown == Shown({}))
        return QString();
    QString value;
    for (int index = 0; index < Count(); ++index) {
        const Place& place = places[index];
        const bool isBlank = !place.literal && shown[index] == blank;
        if (isBlank && QStringView(u"0LAC").contains(place.symbol))
            return std::nullopt;
        // A blank becomes a space to keep later characters in position: "1_-34" under "99-99"
        // gives "1 -34", which Shown turns back into "1_-34".
        if (keepsLiterals || !place.literal)
            value += isBlank ? QChar(u' ') : shown[index];
    }
    return value;
}

std::optional<EditState> EditMask::Typed(EditState state, QChar typed) const
{
    const int at = NextInput(state.caret);
    if (at < Count() && (typed == u' ' || Accepts(places[at].symbol, typed))) {
        const QChar letterCase = places[at].letterCase;
        state.text[at] = typed == u' '        ? blank
                         : letterCase == u'>' ? typed.toUpper()
                         : letterCase == u'<' ? typed.toLower()
                                              : typed;
        return EditState{state.text, at + 1};
    }
    // Only the nearest literal from the caret on counts: in "1_-__" with the caret at 1, "-" moves
    // it to 3 and leaves the second place blank.
    const auto separator = std::find_if(places.begin() + std::min(state.caret, Count()), places.end(),
                                        [](const Place& place) { return place.literal; });
    if (separator == places.end() || separator->symbol != typed)
        return std::nullopt;
    return EditState{state.text, int(separator - places.begin()) + 1};
}

QString EditMask::Erased(QString shown, int from, int to) const
{
    for (int index = std::max(0, from); index < std::min(to, Count()); ++index) {
        if (!places[index].literal)
            shown[index] = blank;
    }
    return shown;
}

} // namespace reportgrid
