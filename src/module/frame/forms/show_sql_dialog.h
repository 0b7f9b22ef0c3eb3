#pragma once

#include <QString>

/// Shows the text in the modal viewer.
void ShowSQLText(const QString& sql);
