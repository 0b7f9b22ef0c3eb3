/*
 * Fills the two pages under a deal list from the deal that is current there. ShowDeal() remembers
 * the deal, closes both queries and then opens them again through the two refresh methods, which
 * read the remembered deal and leave their grid empty when it lacks the number they search by.
 */
#include "module/realdeal/windows/deal_panes.h"

#include "platform/data/query.h"
#include "platform/host/log.h"
#include "platform/widgets/control.h"
#include "platform/widgets/grid/data_grid.h"
#include "platform/widgets/layout.h"

namespace realdeal {
namespace {

constexpr int evenRowColor = 16315631;

} // namespace

// The grids take the queries and the page takes a grid, so the members must stay declared in this
// order in the class.
DealPanes::DealPanes(const ScreenDesign& design)
    : design(design), vxqryInstrInfo(new TVXQuery(this, "vxqryInstrInfo")),
      vxqryAutoMatchInfo(new TVXQuery(this, "vxqryAutoMatchInfo")),
      dbgdInstrInfo(Make<TDBGridEh>("dbgdInstrInfo", vxqryInstrInfo, design.columns.instruction)),
      dbgdAutoMatchInfo(Make<TDBGridEh>("dbgdAutoMatchInfo", vxqryAutoMatchInfo, design.columns.matchHistory)),
      tsInstruction(AddPage("tsInstruction", "指令信息", Column({dbgdInstrInfo})))
{
    setObjectName("PageControl");
    AddPage("tsAutoMatchInfo", "自动匹配信息", Column({dbgdAutoMatchInfo}));
    for (TDBGridEh* grid : Grids()) {
        grid->SetMultiSelect(true);
        grid->SetEvenRowColor(FromBgr(evenRowColor));
    }
}

void DealPanes::ShowDeal(const Record& deal)
{
    if (deal == shownDeal)
        return;
    // Set before the refresh methods run, because they take the deal from here.
    shownDeal = deal;
    // Whatever follows, nothing of the last deal may stay under this one.
    vxqryInstrInfo->Close();
    vxqryAutoMatchInfo->Close();
    if (!deal)
        return;
    RefreshInstrinfo();
    vxWriteLog(5, "刷新【指令信息】信息");
    RefreshAutoMatchInfo();
    vxWriteLog(5, "刷新【自动匹配信息】信息");
}

void DealPanes::RefreshInstrinfo()
{
    // A hidden instruction page costs no query, and a deal without an instruction number has
    // nothing to look up.
    if (!IsPageVisible(tsInstruction) || shownDeal.IsNull("l_daily_instruction_no"))
        return;
    const QString sql = design.instructionSql(shownDeal);
    vxWriteLog(5, design.instructionSqlLog + sql);
    vxqryInstrInfo->Open(sql);
}

void DealPanes::RefreshAutoMatchInfo()
{
    if (shownDeal.IsNull("vc_deal_no"))
        return;
    const QString sql = MatchHistorySql(shownDeal.Integer(design.product.dateField), shownDeal.String("vc_deal_no"));
    vxWriteLog(5, "自动匹配结果：" + sql);
    vxqryAutoMatchInfo->Open(sql);
}

} // namespace realdeal
