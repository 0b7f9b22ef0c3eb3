#pragma once

// How the values that both products' lists have in common read.

#include "platform/widgets/grid/column.h"

namespace realdeal::shown {

constexpr const char* notApplicable = "N/A";

/// Null shows nothing.
CellDisplay UnlessNull(const CellDisplay& text);

/// "1-名称"; an id below `least` stands for none.
CellDisplay NumberedFund(int least = 0);
CellDisplay NumberedCombi(int least = 0);

/// A negative number stands for none.
CellDisplay Serial();
CellDisplay InvestType();
CellDisplay DealSource();
CellDisplay MatchSource();
CellDisplay InstructionSource();

/// In 万元, summed in the footer.
GridColumn FaceValueColumn(const QString& caption);
GridColumn DealDateColumn(const QString& field);
GridColumn DealNoColumn();

/// The columns that say where a deal is matched to.
Columns MatchColumns();

/// The first columns of an instruction pane.
Columns InstructionKeyColumns();
Columns InstructionDateColumns();

/// The first columns of a match dialog's list.
Columns CandidateKeyColumns();
Columns MatchHistoryColumns(const CellDisplay& direction);

} // namespace realdeal::shown
