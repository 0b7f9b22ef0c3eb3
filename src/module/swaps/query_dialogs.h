#pragma once

// Which instructions to list. On OK the conditions become the text of a QueryDialogResult, and 1 is returned; otherwise
// 0. The title in `params` decides which kinds of swap or option are offered.

#include "module/frame/conditions/base_mgnt_qry_template.h"

namespace swaps {

int ShowSwapQryDlg(QString& conditions, const TQueryDlgParams& params, const TSQLParams& sqlParams);
int ShowSwaptionQryDlg(QString& conditions, const TQueryDlgParams& params, const TSQLParams& sqlParams);

} // namespace swaps
