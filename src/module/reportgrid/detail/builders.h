#pragma once

// Each reads one kind of instruction into its form. False when there is nothing to print.

#include "module/reportgrid/detail/detail_source.h"
#include "module/reportgrid/detail/detail_values.h"

namespace reportgrid {

bool BuildBondTrade(const DetailSource& source, DetailValues& values);
bool BuildBondForward(const DetailSource& source, DetailValues& values);
bool BuildWarrant(const DetailSource& source, DetailValues& values);

bool BuildPledgedRepo(const DetailSource& source, DetailValues& values);
bool BuildAgreementRepo(const DetailSource& source, DetailValues& values);
bool BuildCreditLending(const DetailSource& source, DetailValues& values);
bool BuildBuyOutRepo(const DetailSource& source, DetailValues& values);
bool BuildBondLending(const DetailSource& source, DetailValues& values);

} // namespace reportgrid
