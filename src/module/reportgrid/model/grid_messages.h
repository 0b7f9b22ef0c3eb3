#pragma once

// How the grid tells the user of a refused edit.

#include <QString>

namespace reportgrid {

void ShowInfoBox(const QString& text);
void ShowErrorBox(const QString& text);

/// True on OK. Cancel is the default button.
bool AskOkCancel(const QString& text);

} // namespace reportgrid
