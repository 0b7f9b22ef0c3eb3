#pragma once

#include "platform/data/record.h"

#include <QColor>
#include <QHash>

namespace bondforward::quotes {

/// The interbank trading screens, each of which has its own colours and options.
enum class ScreenKind { Dialogue = 1, Request = 2, Click = 3, RateSwap = 4, BondForward = 5 };

/// One colour that the operator can choose.
struct RColorConfigure
{
    QString section;
    QString key;
    int fallback = 0; ///< 0x00BBGGRR
    QString caption;

    QString Stored() const;
};

QString ColourSection(ScreenKind kind);
QList<RColorConfigure> InstructionColours(ScreenKind kind);
QList<RColorConfigure> DirectionColours(ScreenKind kind);
QList<RColorConfigure> StatusColours(ScreenKind kind);

/// The key, in the same section, that says which colours quotes get: "0" those of directions, "1" those of statuses.
inline constexpr const char* colourBasisKey = "EntrustItem";

/// The text colours of the quote page's rows. Black, and a name without a colour, give an invalid one: the default.
class ListColours
{
public:
    void Load();

    QColor Named(const QString& name) const { return colours.value(name.toLower()); }
    QColor OfInstruction(const Record& instruction) const;
    QColor OfQuote(const Record& quote) const;

private:
    QHash<QString, QColor> colours;
    bool byStatus = false;
};

} // namespace bondforward::quotes
