#pragma once

#include <QString>

namespace workbench {

/// The user's file of trusted SSH host keys.
QString KnownHostsPath();

/// Whether that file has a key for the server, under its plain or its hashed name.
bool IsKnownSshHost(const QString& host, int port);

} // namespace workbench
