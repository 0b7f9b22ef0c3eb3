#pragma once

// Both operations make one attempt, and raise when it fails.

#include <QString>

namespace cashtransfer {

/// Fetches a file from the attachment server into a local folder that nobody else uses; returns its path there.
QString DownloadAttachment(const QString& serverFolder, const QString& name, const QString& privateFolder);

/// Puts a local file on the TALVEN2.0 platform's file server under that name; returns its path there.
QString UploadAttachment(const QString& localFile, const QString& name);

} // namespace cashtransfer
