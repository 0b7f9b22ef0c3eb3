#pragma once

#include "module/frame/query/base_view_data.h"
#include "module/realdeal/windows/screen_design.h"
#include "platform/data/query.h"

namespace realdeal {

/// A product's deal list. It begins with the business date, and reads the history tables when the dates ask for it.
class DealView : public TfmBaseViewData
{
public:
    explicit DealView(const ScreenDesign& design);

    TVXQuery& Deals() const { return *deals; }

private:
    void PrepareConditions(QString& package, TQueryParams& params) override;
    void AfterRefresh() override;
    void SetDealInfoSQL(const DealPeriod& period);

    const ScreenDesign design;
    TVXQuery* deals;
};

} // namespace realdeal
