#pragma once

#include <QString>

#include <array>

/// The comparisons of a condition package, which names them by their index here.
inline constexpr std::array<const char*, 9> OperatorList = {"=", "<>", ">", ">=", "<", "<=", "like", "in", "not in"};

/// Ignores case and surrounding blanks; -1 for any other text.
int GetOperatorIndex(const QString& text);

/// Empty for an index outside the list.
QString GetOperatorText(int index);

/// Whether it is "in" or "not in", in any case.
bool TakesList(const QString& comparison);

/// What a user entered, as the right side of the comparison (a list without its brackets). It goes unquoted only
/// when the field holds no text and it is a number.
QString OperandSQL(const QString& comparison, const QString& value, bool textField);
