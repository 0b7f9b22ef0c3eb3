#pragma once

// What a user does to a grid, and sees in it. Rows are counted from 0.

#include "platform/widgets/grid/data_grid.h"
#include "support/user.h"

// Without a field, in the first visible column that cannot be edited.
void ClickRow(TDBGridEh* grid, int row, Qt::KeyboardModifiers modifiers = {});
void DoubleClickRow(TDBGridEh* grid, int row, const QString& field = {});

/// Clicks the row, then presses Enter on it.
void EnterOnRow(TDBGridEh* grid, int row);

/// Ticks or clears a check box, for one.
void ClickCell(TDBGridEh* grid, int row, const QString& field);

QString CellText(const TDBGridEh* grid, int row, const QString& field);
QStringList ColumnTexts(const TDBGridEh* grid, const QString& field);

/// The first row that shows this text in that column; raises when there is none.
int RowWith(const TDBGridEh* grid, const QString& field, const QString& text);
