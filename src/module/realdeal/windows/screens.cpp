// The two executed-deal screens, and their exports.

#include "module/exports.h"
#include "module/realdeal/windows/deal_query_dialog.h"
#include "module/realdeal/windows/deal_screen.h"
#include "module/realdeal/windows/match_dialog.h"
#include "platform/base/text.h"

namespace realdeal {
namespace {

// The lambdas capture nothing, so they convert to the plain function pointers that ScreenDesign
// holds. The product is kept by reference, so BondForward() must hand out an object that outlives
// the screen. For bonds, live and rolled back are exact opposites: any cancel flag other than "0"
// is rolled back. A split deal can be matched again but is not offered for booking.
ScreenDesign BondForwardScreen()
{
    return {
        .product = BondForward(),
        .formName = "frmCDBRealDeal",
        .section = "ViewCDBRealDeal",
        .listName = "vxqryCDBRealDeal",
        .columns = BondForwardColumns(),
        .dealsSql = BondForwardDealsSql,
        .instructionSql = BondForwardInstructionSql,
        .dealsSqlLog = "[SetDealInfoSQL] 成交信息sql:",
        .instructionSqlLog = "RefreshInstrinfo:",
        .queryDialog = ExecViewCDBQueryDlg,
        .matchDialog = ChooseIn<TfrmCDBMatch>,
        .isLive = [](const Record& deal) { return deal.String("c_cancel_flag") == "0"; },
        .isRolledBack = [](const Record& deal) { return deal.String("c_cancel_flag") != "0"; },
        .matchable = {BondStatus::Unmatched, BondStatus::Matched, BondStatus::Split},
        .bookable = {BondStatus::Unmatched, BondStatus::Matched},
    };
}

// A status outside these three is not live, yet only RolledBack is drawn grey, so unlike for bonds
// the two tests are not opposites.
bool IsLiveOption(const Record& deal)
{
    return IsOneOf(deal.String("c_deal_status"),
                   {OptionStatus::Unmatched, OptionStatus::Matched, OptionStatus::Booked});
}

// Booking is offered only after matching, whereas the bond screen offers it for unmatched deals
// too.
ScreenDesign RateOptionScreen()
{
    return {
        .product = RateOption(),
        .formName = "frmSwaptionRealDeal",
        .section = "ViewSwaptionRealDeal",
        .listName = "vxqrySwaptionRealDeal",
        .columns = RateOptionColumns(),
        .dealsSql = RateOptionDealsSql,
        .instructionSql = RateOptionInstructionSql,
        .dealsSqlLog = "[SetDealInfoSQL] 利率期权成交信息sql:",
        .instructionSqlLog = "[RefreshInstrinfo] 指令信息SQL: ",
        .queryDialog = ExecViewSwaptionQueryDlg,
        .matchDialog = ChooseIn<TfrmSwaptionMatch>,
        .isLive = IsLiveOption,
        .isRolledBack = [](const Record& deal) { return deal.String("c_deal_status") == OptionStatus::RolledBack; },
        .matchable = {OptionStatus::Unmatched, OptionStatus::Matched},
        .bookable = {OptionStatus::Matched},
    };
}

} // namespace

// The design is a temporary; DealScreen keeps its own copy.
TfrmCDBRealDeal::TfrmCDBRealDeal(QWidget* owner) : DealScreen(owner, BondForwardScreen()) {}

TfrmSwaptionRealDeal::TfrmSwaptionRealDeal(QWidget* owner) : DealScreen(owner, RateOptionScreen()) {}

} // namespace realdeal

// The second argument is ignored, so whatever text the caller passes, the same screen opens.
QWidget* DoViewCDBRealDeal(QWidget* owner, const QString&)
{
    return OpenScreen<realdeal::TfrmCDBRealDeal>(owner);
}

QWidget* DoViewSwaptionRealDeal(QWidget* owner, const QString&)
{
    return OpenScreen<realdeal::TfrmSwaptionRealDeal>(owner);
}
