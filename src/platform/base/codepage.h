#pragma once

// Code page 936, for the places where bytes matter: column widths, fixed-size buffers, stored images.

#include <QByteArray>
#include <QString>

/// A character that the code page lacks becomes "?".
QByteArray ToCp936(const QString& text);
QString FromCp936(QByteArrayView bytes);

int Cp936Length(const QString& text);

/// The longest start of the text that fits so many bytes; a character is never split.
QString LeftCp936(const QString& text, int bytes);
