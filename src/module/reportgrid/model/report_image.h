#pragma once

// The binary image in which a report template is stored.

#include "module/reportgrid/model/sheet.h"

#include <QByteArray>

namespace reportgrid {

/// Raises EInvalidGridOperation on anything but a sound image. Whatever follows the last cell is ignored.
/// `frozen` is what the grid read into has frozen now: it stays where the image's own count cannot be taken.
Sheet ReadReportImage(QByteArrayView image, TGridCoord frozen = {});

QByteArray WriteReportImage(const Sheet& sheet);

/// The report that a grid without a template file starts from.
Sheet BlankReport();

} // namespace reportgrid
