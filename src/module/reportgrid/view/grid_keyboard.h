#pragma once

// What the keys do in a grid.

#include "module/reportgrid/model/sheet.h"

#include <QKeyEvent>

namespace reportgrid {

class TCustomZTGrid;

/// Where an arrow leads: past the cell's block, over what is hidden, and in line with a shown line of the block. Where
/// all beyond is hidden, it stays.
TGridCoord ArrowStep(const Sheet& sheet, TGridCoord from, Axis axis, int sign);

/// Moves, selects, scrolls, clears, and opens or closes the editor. Gives whether the key was used.
bool KeyDown(TCustomZTGrid& grid, int key, Qt::KeyboardModifiers modifiers);

/// Opens the editor and types into it; "\b" is Backspace.
bool TypeInto(TCustomZTGrid& grid, const QString& text);

/// A character rather than a command.
bool IsTypedText(const QKeyEvent& event);

} // namespace reportgrid
