#pragma once

// How the texts of cells are read and written.

#include "module/reportgrid/model/cell.h"

#include <QDateTime>

#include <optional>

namespace reportgrid {

/// Begins with "=", but not with "==", which escapes a plain text that begins with "=".
bool IsFormulaText(const QString& text);
QString UnescapeText(const QString& text);

QString RemoveThousandSeparators(const QString& text);

/// A number as the cell's number fields ask; nothing when the text is no number. "0", "0." and "-" give an empty
/// text whatever ZeroNull says.
std::optional<QString> FormatNumberText(const QString& text, const TCellInfo& format);

/// The fore text for a value by the cell's data style; nothing when the value is not of that style.
std::optional<QString> FormatCellValue(const QString& value, const TCellInfo& format);

/// Formats by a cell's FormatString: y, m, d, h, n (minutes), s and AM/PM in either case, with literals in quotes.
QString FormatDateTime(const QString& format, const QDateTime& moment);

/// What a cell draws: its shown text with its prefix or in its display format. A date or time that cannot be read
/// is drawn as it stands.
QString DisplayText(const TCellInfo& cell);

} // namespace reportgrid
