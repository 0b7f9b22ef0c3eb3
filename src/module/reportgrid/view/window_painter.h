#pragma once

class QPainter;

namespace reportgrid {

class TCustomZTGrid;

/// Paints the grid's whole viewport: cells, selection frame and the outline of a running gesture.
void PaintGridWindow(QPainter& painter, TCustomZTGrid& grid);

} // namespace reportgrid
