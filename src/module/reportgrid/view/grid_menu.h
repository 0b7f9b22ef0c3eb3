#pragma once

#include <QPoint>

namespace reportgrid {

class TCustomZTGrid;

/// Opens the right-click menu, whose items work on the selection.
void PopUpGridMenu(TCustomZTGrid& grid, QPoint onScreen);

} // namespace reportgrid
