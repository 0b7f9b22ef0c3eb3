#pragma once

#include <QString>

class TfmBaseViewData;

/// The installation's folder for today's exports, ending with a separator.
QString ExportFolder();

/// Exports the view wherever the user likes or, when it is not to show its own dialog, into that folder, with an entry
/// in the operation log.
void ExportView(TfmBaseViewData& view);
