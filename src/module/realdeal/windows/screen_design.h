#pragma once

#include "module/frame/query/query_params.h"
#include "module/realdeal/lists/columns.h"
#include "module/realdeal/lists/deal_sql.h"
#include "module/realdeal/operations/deal_operations.h"

namespace realdeal {

/// What tells the two executed-deal screens apart.
struct ScreenDesign
{
    const Product& product;
    QString formName;
    QString section; ///< of the operator's settings and layouts
    QString listName;
    ProductColumns columns;

    QString (*dealsSql)(const DealPeriod& period);
    QString (*instructionSql)(const Record& deal);
    QString dealsSqlLog; ///< this and the next lead their statements in the log
    QString instructionSqlLog;

    QueryFunc queryDialog;
    ChooseInstruction matchDialog;

    bool (*isLive)(const Record& deal);       ///< listed also without 显示已回溯
    bool (*isRolledBack)(const Record& deal); ///< drawn grey
    QStringList matchable;                    ///< the statuses for which the buttons are offered
    QStringList bookable;
};

} // namespace realdeal
