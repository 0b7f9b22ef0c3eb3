#pragma once

// The masks of to_char and to_date. Everything here raises on a mask or a value that does not fit.

#include <QDateTime>
#include <QString>

namespace workbench::dialect {

/// A date as it is stored: "yyyy-MM-dd HH:mm:ss".
QString StoredDate(const QDateTime& moment);

/// Reads that form; the time may be left out. The result is in UTC, so that every day has 24 hours.
QDateTime ReadStoredDate(const QString& text);

// Date masks are made of yyyy, mm, dd, hh24, mi, ss and punctuation.
QString FormatDate(const QDateTime& moment, const QString& mask);
QDateTime ReadDate(const QString& text, const QString& mask);

/// Number masks are made of 9, 0, "," and ".", after an optional "fm" that turns padding off.
QString FormatNumber(double number, const QString& mask);

} // namespace workbench::dialect
