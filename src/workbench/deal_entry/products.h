#pragma once

#include "platform/widgets/grid/column.h"

namespace workbench {

/// What the deal-entry dialog shows of one kind of instruction.
struct DealProduct
{
    QString name;
    QString businClass;
    QString termsTable;
    Columns terms; ///< of that table

    /// Selects vc_deal_no and vc_remark of the deal in force, given the instruction's date and number.
    QString dealSql;
};

DealProduct ProfitSwapProduct();
DealProduct RateSwapProduct();
DealProduct SwaptionProduct();
DealProduct CapFloorProduct();
DealProduct ExerciseProduct();

} // namespace workbench
