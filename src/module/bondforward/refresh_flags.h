#pragma once

#include <QString>

/// What the host reads through the MsgIsDeal exports: for each type of notice, whether the dealer has refreshed the
/// confirmation list himself since the last one arrived. The flags outlive the screen.
namespace bondforward::refresh_flags {

void SetAll(bool refreshed);

/// A type that has no flag is ignored.
void Set(const QString& noticeType, bool refreshed);

} // namespace bondforward::refresh_flags
