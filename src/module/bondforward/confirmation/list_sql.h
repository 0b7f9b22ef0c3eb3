#pragma once

// The statements behind the confirmation screen's three lists.

#include "module/bondforward/confirmation/screen_options.h"
#include "module/frame/conditions/query_dialog_result.h"
#include "module/instruction/trading/codes.h"

namespace bondforward {

/// Which instructions are listed beside the pending ones.
struct InstructionFilter
{
    bool executed = false;
    bool modified = false;
    bool cancelled = false;
    bool awaitingReview = false;
};

QString InstructionListSql(const ScreenOptions& options, const InstructionFilter& filter,
                           const QueryDialogResult& query);

struct DealListOptions
{
    bool history = false;
    bool cashStatus = false;
    bool earlierDays = false; ///< of an instruction that runs for several
};

/// The booked deals of all versions of a row of the instruction list.
QString DealListSql(const Record& instruction, const DealListOptions& options);

/// The review records of one version that have one of these statuses.
QString ReviewListSql(const InstructionKey& key, const QStringList& statuses);

} // namespace bondforward
