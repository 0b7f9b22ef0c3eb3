#pragma once

#include "module/realdeal/windows/screen_design.h"
#include "platform/widgets/page_control.h"

class TDBGridEh;
class TVXQuery;

namespace realdeal {

/// The pages under a deal list: the instruction of one deal, and what automatic matching made of it.
class DealPanes : public TPageControl
{
public:
    explicit DealPanes(const ScreenDesign& design);

    QList<TDBGridEh*> Grids() const { return {dbgdInstrInfo, dbgdAutoMatchInfo}; }

    /// Reads them once for each row of each load of the list; no row empties them.
    void ShowDeal(const Record& deal);

private:
    void RefreshInstrinfo();
    void RefreshAutoMatchInfo();

    const ScreenDesign design;
    TVXQuery* vxqryInstrInfo;
    TVXQuery* vxqryAutoMatchInfo;
    TDBGridEh* dbgdInstrInfo;
    TDBGridEh* dbgdAutoMatchInfo;
    QWidget* tsInstruction;
    Record shownDeal;
};

} // namespace realdeal
