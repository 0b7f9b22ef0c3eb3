#pragma once

#include "module/bondforward/confirmation/reload.h"
#include "module/bondforward/confirmation/screen_options.h"
#include "platform/data/record.h"

namespace bondforward {

/// A reviewer's operations on rows of the review list, which belong to a row of the instruction list.
class Review
{
public:
    explicit Review(const ScreenOptions& options);

    /// Books the deal.
    Reload Pass(const Record& instruction, const Record& review, bool history) const;
    Reload Reject(const Record& instruction, const Record& review) const;
    static Reload RollBack(const Record& instruction, const QList<Record>& reviews);

private:
    bool MayDecide(const Record& instruction, const Record& review, const QString& question,
                   const QString& decidedAlready) const;

    ScreenOptions options;
    bool FbSelfCheck; ///< he may review what he entered himself
};

} // namespace bondforward
