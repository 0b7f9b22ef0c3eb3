#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace reportgrid {

/// A text with its caret.
struct EditState
{
    QString text;
    int caret = 0;

    bool operator==(const EditState&) const = default;
};

/// The fixed shape of what may be typed: "pattern;keep literals (0 or 1);blank character". In the pattern "0" is a
/// digit, "L" a letter, "A" either and "C" anything; "9", "l", "a" and "c" are the same but may stay blank, and "#"
/// also takes a sign. ">" and "<" turn the case until "<>", "/" is the date separator and "\" makes a literal.
class EditMask
{
public:
    explicit EditMask(const QString& mask);

    /// A value as the editor shows it: one character for each place.
    QString Shown(const QString& value) const;

    /// The value of a shown text; empty when nothing is filled in, and nothing when a required place is blank.
    std::optional<QString> Value(const QString& shown) const;

    /// Overwrites the next place; a separator skips to the group after it. Nothing when the character is refused.
    std::optional<EditState> Typed(EditState state, QChar typed) const;

    /// Blanks the places from `from` up to `to`.
    QString Erased(QString shown, int from, int to) const;

private:
    struct Place
    {
        QChar symbol;
        bool literal = false;
        QChar letterCase; ///< ">", "<" or null.
    };

    int NextInput(int from) const;
    int Count() const { return int(places.size()); }

    std::vector<Place> places;
    bool keepsLiterals = true;
    QChar blank = u'_';
};

} // namespace reportgrid
