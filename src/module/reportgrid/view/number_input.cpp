/*
 * Judges a number while it is still being typed, so unfinished text such as "", "-" or "12."
 * passes as long as the cell's limits allow it.
 */
#include "module/reportgrid/view/number_input.h"

#include <QRegularExpression>

namespace reportgrid {

std::optional<EditState> CheckNumberInput(EditState input, const TCellInfo& cell)
{
    static const QRegularExpression shape(R"(\A(-?)([0-9]*)(?:\.([0-9]*))?\z)");
    const QRegularExpressionMatch match = shape.match(input.text);
    if (!match.hasMatch() || input.text.size() > cell.MaxLength)
        return std::nullopt;

    const qsizetype signLength = match.capturedLength(1);
    const QString whole = match.captured(2);
    const bool hasPoint = match.hasCaptured(3);
    // A lone 0 may start the whole part, as in 0.5, but 00 may not.
    if ((signLength > 0 && !cell.AllowNegative) || whole.size() > cell.IntLength || whole.startsWith(u"00"))
        return std::nullopt;
    if (hasPoint && (cell.DecLength == 0 || match.capturedLength(3) > cell.DecLength))
        return std::nullopt;

    // ".5" becomes "0.5" and "-.5" becomes "-0.5"; the caret moves one place with the text behind
    // the new 0.
    if (hasPoint && whole.isEmpty()) {
        input.text.insert(signLength, u'0');
        ++input.caret;
    }
    return input;
}

} // namespace reportgrid
