#pragma once

#include <QCursor>

namespace reportgrid {

/// The thick cross over the cells.
QCursor CellCursor();

// The magnifying glasses of the preview.
QCursor ZoomInCursor();
QCursor ZoomOutCursor();

} // namespace reportgrid
