#pragma once

#include "module/frame/conditions/query_dialog_result.h"
#include "module/swaps/product.h"

namespace swaps {

/// The product's pending instructions that were dispensed to the desk, of the portfolios that the operator may operate.
QString InstructionListSql(const Product& product, const QueryDialogResult& query, bool withDealt);

/// The condition that the table of this alias belongs to the instruction `a`; `outer` keeps one that has no such row.
QString JoinedToInstruction(const QString& alias, bool outer = false);

/// " and ", and what limits the column to the portfolios that the operator may operate; empty when that is all.
QString OperableCombis(const QString& column);

bool IsDealt(const Record& instruction);

} // namespace swaps
