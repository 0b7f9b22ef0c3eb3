#pragma once

#include "module/frame/conditions/base_mgnt_qry_template.h"

namespace bondforward::quotes {

/// Asks which quotes to list. On OK `conditions` becomes the new condition string and 1 is returned; otherwise 0.
int ExecCdbTradeQueryDlg(QString& conditions, const TQueryDlgParams& params);

} // namespace bondforward::quotes
