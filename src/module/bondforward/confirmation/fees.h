#pragma once

#include "module/bondforward/confirmation/confirm_context.h"

namespace bondforward {

struct DealFees
{
    bool calculated = false;
    double service = 0;
    double handling = 0;
};

/// By the host's fee routine or by the database's, as the installation chooses.
DealFees CalcDealFees(const ConfirmContext& context, double amount, double price);

} // namespace bondforward
