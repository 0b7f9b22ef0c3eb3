#pragma once

// What the selects of both pages' instruction lists share. Their tables are the instruction a, its security row b and
// the security c.

#include <QString>

namespace bondforward {

/// "select" and the fields that both lists have.
extern const char* const selectInstructionFields;

/// "where" with the joins of the three tables, for the instructions that can be dealt on their date.
extern const char* const whereDispensedBondForward;

// Each is led by "and", or is empty when the operator's rights set no limit.
QString OwnInstructionsClause();
QString PortfolioRightsClause(const QString& rightKinds);

} // namespace bondforward
