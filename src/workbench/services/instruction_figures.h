#pragma once

#include "workbench/services/service.h"

namespace workbench {

/// A security row of one version of an instruction.
struct InstructionRow
{
    int date = 0;
    int number = 0;
    int modifyNumber = 0;
    int stockSerialNo = 1;
};

/// The row of its instruction that a deal of that date counts towards: the one of its portfolio and security. A match
/// by hand names the instruction, but not the row.
InstructionRow RowOfDeal(const ServiceCall& call, int date, const Record& deal);

/// Quantities in 张, negative to take them back, at one price.
struct FigureChange
{
    double entrusted = 0;
    double dealt = 0;
    double price = 0;
};

/// Adds to the row's running figures and sets the execute statuses by them. A modification carries the figures on, so
/// the later versions of the instruction change too.
void AddToFigures(const ServiceCall& call, const InstructionRow& row, const FigureChange& change);

/// Refuses unless that version is live and the row has this much left to entrust.
void RequireRoom(const ServiceCall& call, const InstructionRow& row, double quantity);

/// Refuses a deal at 0 or less, which would book a position worth nothing. `price` names it to the dealer.
void RequirePrice(double value, const QString& price = "成交价格");

} // namespace workbench
