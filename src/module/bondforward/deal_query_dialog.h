#pragma once

#include "module/frame/conditions/query_dialog_result.h"

#include <optional>

namespace bondforward {

/// Asks which instructions to list, starting from these conditions; nothing when the dealer cancels. His favourites
/// are kept under `caller`.
std::optional<QueryDialogResult> ExecCDBDealQryDlg(const QString& conditions, const QString& title,
                                                   const QString& caller);

} // namespace bondforward
