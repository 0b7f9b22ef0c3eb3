#pragma once

// Lines that go through the separate log library, filtered by [common] LogLevel.

#include <QString>

/// VxServerInfo.ini for the main trading executable and the "PROC" processes, else the executable's own ini file.
/// Worked out once.
QString GetLogIniFileName();

/// Read afresh each time; 0 when it is not set.
int GetLogLevel();

/// Writes the text when the configured level is at least `level`. Raises when the log library cannot be had.
void WriteLevelLog(int level, const QString& text);

/// Forgets what the bridge has looked up. The log library itself stays loaded.
void ResetLogBridge();
