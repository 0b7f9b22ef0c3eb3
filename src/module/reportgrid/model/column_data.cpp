/*
 * Limits a column's width and copies column descriptions.
 */
#include "module/reportgrid/model/column_data.h"

namespace reportgrid {

void TZTColumnData::SetWidth(int value)
{
    if (value == Width)
        return;
    // With a MinWidth of 20, 0 becomes 20 but -1 stays.
    if (value >= 0 && value < MinWidth)
        value = MinWidth;
    else if (MaxWidth > 0 && value > MaxWidth)
        value = MaxWidth;
    Width = value;
}

void TZTColumnData::Assign(const TZTColumnData& source)
{
    const int ownTag = Tag;
    *this = source;
    Tag = ownTag;
}

} // namespace reportgrid
