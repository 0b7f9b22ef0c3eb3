#pragma once

#include <QString>

class TDBGridEh;

namespace datagrid {

/// Writes the grid to a workbook or a text file, by the path's extension. False when the user stopped it or the grid
/// went meanwhile, or when it failed, which he is told; a file that was there is then as it was. A false export does
/// not touch the grid again.
bool Export(TDBGridEh& grid, const QString& path);

} // namespace datagrid
