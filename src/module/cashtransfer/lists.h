#pragma once

#include <QStringList>

namespace cashtransfer {

/// Cuts a separated text into pieces of at most `maximum` bytes, at a separator wherever a piece holds one.
QStringList SplitText(QString text, QChar separator, int maximum);

/// The items of a setting that are separated by commas or blanks. An item in double quotes may hold both, and a
/// doubled quote stands for one.
QStringList SplitCommaText(const QString& text);

/// The reverse, with quotes only where they are needed.
QString JoinCommaText(QStringList items);

} // namespace cashtransfer
