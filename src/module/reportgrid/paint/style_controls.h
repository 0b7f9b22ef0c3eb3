#pragma once

// What the grid's dialogs share for choosing and showing a look.

#include "module/reportgrid/model/page_info.h"

class QComboBox;
class QWidget;

namespace reportgrid {

/// A drop-down list with these items.
QComboBox* Choice(const QString& name, const QStringList& items);

/// Its items are in the order of TPenStyle.
QComboBox* PenStyleChoice(const QString& name);

/// Shows the control's text in this font and colour.
void ShowIn(QWidget* control, const TextFont& font);

} // namespace reportgrid
