#pragma once

// Rounding, comparison and number formats. All of them work on the decimal that a double stands for (1.005 rounds
// to 1.01), round halves away from zero, never write an exponent and never look at the locale.

#include <QString>

#include <optional>

// Comparisons that forgive the noise of binary arithmetic: 1e-8, or the last bits of a large amount.
bool FEqual(double a, double b);
bool FMoreThan(double a, double b);
bool FLessThan(double a, double b);
bool FLessEqual(double a, double b);
bool FMoreEqual(double a, double b);

/// Rounds to a power of ten: -2 keeps two decimals, 2 rounds to hundreds.
double RoundToex(double value, int power);

/// Rounds to a number of decimals.
double RoundExA(double value, int decimals = 0);

/// Cuts after a number of decimals, towards zero.
double TruncEx(double value, int decimals = 0);

double vxDivDef(double dividend, double divisor, double whenZero = 0);

/// Formats by a mask of "0" (a digit), "#" (a digit when significant), "," (thousands) and ".", such as "#,##0.00".
/// Text before and after the digits is kept. A result of zero has no sign.
QString FormatFloatEx(const QString& mask, double value);

/// Exactly so many decimals, without thousands separators.
QString FormatFixed(double value, int decimals);

/// The shortest plain text of the value, to 15 significant digits: "1100", "0.0001". From 13 whole digits on, the
/// cents are kept as the double holds them, so that an amount read back is the same double.
QString FloatToStr(double value);

/// Rounded to so many significant digits, trailing zeros dropped: to 15, 1e14 / 3 is "33333333333333.3". The value's
/// exact binary expansion is rounded once, so the 15 digits of a long double are its own and not those of a double
/// near it. Fewer than 15 round the decimal of 15 digits that the value stands for: 1.005 to 3 digits is "1.01".
QString FormatSignificant(long double value, int digits);

// Blanks around a number are ignored; thousands separators, "inf" and "nan" are not numbers.
std::optional<qint64> ParseInteger(const QString& text);
std::optional<double> ParseNumber(const QString& text);
bool IsANumber(const QString& text);

// These raise on a text that is no such number...
int StrToInt(const QString& text);
double StrToFloat(const QString& text);

// ...and these give the fallback.
int StrToIntNE(const QString& text, int fallback = 0);
double StrToFloatNE(const QString& text, double fallback = 0);
