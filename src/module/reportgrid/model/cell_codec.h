#pragma once

// The cell record of report images and of the clipboard.

#include "module/reportgrid/model/cell.h"
#include "module/reportgrid/model/image_stream.h"

namespace reportgrid {

/// The size of a record whose five texts are empty.
inline constexpr int bareCellRecordSize = 101;

inline constexpr TFontStyles allFontStyles = fsBold | fsItalic | fsUnderline | fsStrikeOut;

QByteArray EncodeCell(const TCellInfo& cell);

/// Reads one record. Whether its MergeRect agrees with its neighbours is for the caller to check.
TCellInfo DecodeCell(ImageReader& reader);

} // namespace reportgrid
