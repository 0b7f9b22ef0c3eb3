#pragma once

// Reading texts that hold SQL literals. What stands between quotes is data, whatever it looks like.

#include <QStringList>

/// Splits at the separators that stand outside quoted literals; the parts keep their quotes.
QStringList SplitOutsideQuotes(const QString& text, QChar separator);

/// Column `index` (from 0) of that split; empty when the text has fewer.
QString ColumnOutsideQuotes(const QString& text, int index, QChar separator);

/// The text that a literal stands for; anything but a literal comes back as it is.
QString Unquoted(const QString& literal);

/// 'a','b' as a,b
QString UnquotedList(const QString& literals);

/// Whether the text is one number, or several joined by ",": all that may enter a statement without quotes.
bool IsNumberList(const QString& text);
