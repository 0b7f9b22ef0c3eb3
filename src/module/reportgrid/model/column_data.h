#pragma once

#include <QString>

#include <vector>

namespace reportgrid {

/// The description of a data column.
struct TZTColumnData
{
    bool AutoSize = false;
    QString Caption; ///< Drawn in the title row.
    int Width = 0;   ///< 0 takes the column's width.
    int MaxWidth = 0;
    int MinWidth = 0;
    int ImageIndex = -1;
    int Tag = 0;
    QString ColData;

    /// Keeps within MinWidth and a positive MaxWidth. A negative width, which hides the column, passes.
    void SetWidth(int value);

    /// Copies everything but Tag.
    void Assign(const TZTColumnData& source);
};

/// Item i describes column i + 1.
using TZTColumnDatas = std::vector<TZTColumnData>;

} // namespace reportgrid
