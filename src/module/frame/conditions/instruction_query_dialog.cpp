/*
 * Runs the part that the query dialogs over instructions share, with each control carrying its own
 * condition as a keyword. A choice of funds narrows the portfolios, and a click on either date
 * gives the other the same checked state. Funds and dates meet in DecideTables, which is asked
 * twice: by the end date's validation, for a warning, and by OK, for the history flag. OK then
 * wraps the conditions in a QueryDialogResult with that flag and both dates.
 */
#include "module/frame/conditions/instruction_query_dialog.h"

#include "module/frame/conditions/query_dialog_result.h"
#include "platform/host/prompts.h"
#include "platform/widgets/date_time_picker.h"
#include "platform/widgets/edits.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/selectors.h"

namespace {

TVxDateTimePicker* OptionalDate(const QString& name, const QString& keyword)
{
    return WithCondition(Make<TVxDateTimePicker>(name, TVxDateTimePicker::Kind::Date, true), keyword);
}

// Keeps the two dates checked or unchecked together, since DecideTables looks at the range only
// when both are checked.
void Follow(TVxDateTimePicker* follower, const TVxDateTimePicker* leader)
{
    follower->SetChecked(leader->Checked());
    follower->Reset();
}

} // namespace

TfrmInstructionQueryDlg::TfrmInstructionQueryDlg(const QString& name, const QString& combiKeyword)
    : TfrmBaseMgntQryTemplate(name),
      edtInstrDailyNo(WithCondition(
          Edit("edtInstrDailyNo", {.kind = EditKind::Integer, .minimum = 1, .maximum = 1e9, .caption = "指令序号"}),
          "a.l_daily_instruction_no")),
      fmFundID(WithCondition(Make<TFundCombox>("fmFundID"), "a.l_fund_id")),
      fmCombiID(WithCondition(Make<TCombiCombox>("fmCombiID"), combiKeyword)),
      vxdtpDateFrom(OptionalDate("vxdtpDateFrom", "a.l_date|>=")),
      vxdtpDateTo(OptionalDate("vxdtpDateTo", "a.l_date|<="))
{
    fmFundID->SetMultiSelect(true);
    fmCombiID->SetMultiSelect(true);

    // Also on a change, or the funds of one favourite would keep the portfolios of the next from being restored.
    Connect(fmFundID, &TVxSearchCombox::Changed, this, &TfrmInstructionQueryDlg::fmFundIDValidate);
    // The comma runs the void method and then yields true, so this validation never holds the user
    // back.
    fmFundID->OnValidate = [this] { return fmFundIDValidate(), true; };

    Connect(vxdtpDateFrom, &TVxDateTimePicker::Clicked, this, [this] { Follow(vxdtpDateTo, vxdtpDateFrom); });
    Connect(vxdtpDateTo, &TVxDateTimePicker::Clicked, this, [this] { Follow(vxdtpDateFrom, vxdtpDateTo); });
    Connect(vxdtpDateFrom, &TVxDateTimePicker::Changed, this, [this] {
        if (!Initialising())
            vxdtpDateTo->Reset();
    });
    vxdtpDateTo->OnValidate = [this] { return vxdtpDateToValidate(); };
}

void TfrmInstructionQueryDlg::InitDefaults()
{
    fmFundID->Refresh();
    fmCombiID->Refresh();
    for (TVxDateTimePicker* picker : {vxdtpDateFrom, vxdtpDateTo}) {
        picker->SetAsInteger(vxGetInitDate());
        picker->SetChecked(false);
    }
}

void TfrmInstructionQueryDlg::btnOkClick()
{
    // Asked first: should it fail, the dialog must not have closed with half a result.
    const bool history = DecideTables().history;
    TfrmBaseMgntQryTemplate::btnOkClick();
    // ResultText on the right is still what the base class's click left there, so that call has to
    // come first.
    ResultText = QueryDialogResult{ResultText, history, vxdtpDateFrom->AsInteger(), vxdtpDateTo->AsInteger()}.AsText();
}

void TfrmInstructionQueryDlg::fmFundIDValidate()
{
    if (Initialising())
        return;
    // The ids go in before the refresh, which would otherwise work with the previous funds.
    fmCombiID->fundIds = fmFundID->GetID();
    fmCombiID->Refresh();
}

bool TfrmInstructionQueryDlg::vxdtpDateToValidate()
{
    // While the dialog initialises nothing is asked, so no warning can pop up before the user has
    // chosen anything.
    const QString warning = Initialising() ? QString() : DecideTables().warning;
    if (warning.trimmed().isEmpty())
        return true;
    AppMsgWarn("警告：" + warning);
    return false;
}

HistoryDecision TfrmInstructionQueryDlg::DecideTables() const
{
    if (!vxdtpDateFrom->Checked() || !vxdtpDateTo->Checked())
        return {};
    return IsQueryHisTable(fmFundID->GetID(), vxdtpDateFrom->AsInteger(), vxdtpDateTo->AsInteger());
}
