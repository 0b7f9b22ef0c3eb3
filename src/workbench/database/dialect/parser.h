#pragma once

// Text to syntax tree. What is not understood raises a Fault.

#include "workbench/database/dialect/syntax.h"

namespace workbench::dialect {

/// One statement or one anonymous block.
Statement ParseStatement(const QString& source);

/// Statements separated by ";".
Statements ParseScript(const QString& source);

} // namespace workbench::dialect
