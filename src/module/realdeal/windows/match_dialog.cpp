/*
 * Shows the instructions that one deal can be matched to and returns the row picked. RefreshInstr
 * loads the rows into the grid and the combo box, and ApplyCandidate copies the current row into
 * the selectors and into preferred. Grid, combo box and selectors all drive the same query cursor,
 * so whichever the dealer uses, the others follow. The derived dialogs supply only the candidate
 * statement and the look of the selectors.
 */
#include "module/realdeal/windows/match_dialog.h"

#include "module/frame/conditions/title_panel.h"
#include "module/instruction/trading/screen_helpers.h"
#include "module/realdeal/lists/candidate_sql.h"
#include "module/realdeal/lists/columns.h"
#include "platform/base/dates.h"
#include "platform/base/text.h"
#include "platform/data/query.h"
#include "platform/host/log.h"
#include "platform/host/prompts.h"
#include "platform/host/settings.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/combos.h"
#include "platform/widgets/grid/data_grid.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/selectors.h"

#include <QLabel>

namespace realdeal {
namespace {

constexpr Qt::GlobalColor hasDealsColor = Qt::red;
constexpr Qt::GlobalColor noDealsColor = Qt::blue;
constexpr const char* interbankRivals = "2";

// Plain format keeps Qt from reading markup into a text that comes from data, such as a deal
// number.
QLabel* PlainLabel(const QString& name, const QString& text)
{
    auto* label = Make<QLabel>(name, text);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QLabel* Legend(const QString& name, const QString& text, const QColor& color)
{
    QLabel* legend = PlainLabel(name, text);
    SetTextColor(legend, color);
    return legend;
}

// Gives -1 when the selector holds no number; btnOkClick relies on that value to refuse an empty
// choice.
int SelectedId(const TVxSearchCombox* selector)
{
    return StrToIntNE(selector->GetID(), -1);
}

} // namespace

// The candidates are not loaded here, because CandidatesSql is pure virtual and the derived part
// does not exist yet; FormCreate does it. Only a reference to the product is kept, so it must
// outlive the dialog, while the deal is copied.
MatchDialog::MatchDialog(const QString& name, const Product& product, const Columns& columns, const Record& deal,
                         const MatchTarget& present)
    : TVXForm(nullptr, name, "匹配"), deal(deal), TradeRivalNo(ToText(deal.Integer("l_trade_rival_no"))),
      cboInstruction(Make<TVxComboBox>("cboInstruction")), fmFund(Make<TFundCombox>("fmFund")),
      fmCombi(Make<TCombiCombox>("fmCombi")), product(product), fmTradeRival(Make<TTradeRivalCombox>("fmTradeRival")),
      qryInstruction(new TVXQuery(this, "qryInstruction")), preferred(present)
{
    BuildUi(columns);
    fmTradeRival->marketType = interbankRivals;
    fmTradeRival->outsideOnly = true;
    // Set before the Changed handler is connected, so filling in the deal's own counterparty
    // starts no reload.
    fmTradeRival->SetID(TradeRivalNo);
    cboInstruction->setToolTip("[指令序号] - [组合编号]");
    cboInstruction->OnValidate = [this] { return cboInstructionValidate(); };

    Connect(qryInstruction, &TVXQuery::AfterScroll, this, &MatchDialog::ApplyCandidate);
    Connect(cboInstruction, &QComboBox::currentIndexChanged, this, &MatchDialog::cboInstructionChange);
    Connect(fmFund, &TFundCombox::Changed, this, &MatchDialog::fmFundChange);
    Connect(fmTradeRival, &TTradeRivalCombox::Changed, this, &MatchDialog::fmTradeRivalChange);
    // The fund goes before the portfolio: fmFundChange refills the portfolio list and picks its
    // first entry, which would replace one set earlier.
    fmFund->SetID(ToText(present.fundId));
    fmCombi->SetID(ToText(present.combiId));
}

void MatchDialog::BuildUi(const Columns& columns)
{
    const QString dealNo = deal.String("vc_deal_no");
    auto* grdInstruction = Make<TDBGridEh>("grdInstruction", qryInstruction, columns);
    grdInstruction->setMinimumSize(960, 220);
    grdInstruction->OnCellStyle = [](const Record& row, const QString&) {
        return CellStyle{.text = row.String("c_match_flag") == "1" ? hasDealsColor : noDealsColor};
    };
    TVxButton* btnOk = Button("btnOk", "确定(&O)");
    TVxButton* btnCancel = CancelButton("btnCancel", "取消(&C)");

    setLayout(Column({
        TitlePanel(PlainLabel("lblTitleDetail", Text("匹配成交回报[{}]", dealNo)),
                   PlainLabel("lbl1", "提示：单击【->】打开指令选择页面进行指令匹配操作 (双击选中)。")),
        Panel("pnlWorkArea",
              Form({{"成交日期:", PlainLabel("stxDate", GetFormatedDate(deal.Integer(product.dateField)))},
                    {"成交编号:", PlainLabel("stxDealNo", dealNo)},
                    {"对应指令:", cboInstruction},
                    {"@JJ@编号:", fmFund},
                    {"组合编号:", fmCombi},
                    {"交易对手:", fmTradeRival}},
                   3)),
        Grow(grdInstruction),
        Row({Legend("Label3", "红色表示已匹配指令记录", hasDealsColor),
             Legend("Label4", "蓝色表示未匹配指令记录", noDealsColor), Stretch, btnOk, btnCancel}),
    }));
    grdInstruction->setFocus();
    Connect(grdInstruction, &TDBGridEh::SelectionChanged, this, &MatchDialog::ApplyCandidate);
    OnClick(btnOk, this, &MatchDialog::btnOkClick);
    OnClick(btnCancel, this, &MatchDialog::reject);
}

std::optional<MatchChoice> MatchDialog::Choose()
{
    if (!ShowModal())
        return std::nullopt;
    // btnOkClick has just run ApplyCandidate, so this row, preferred and both selectors describe
    // the same instruction.
    const Record row = qryInstruction->Current();
    return MatchChoice{{preferred.instructionNo, preferred.modifyNo, SelectedId(fmFund), SelectedId(fmCombi)},
                       row.String("c_stock_target_type"),
                       row.Number("l_amount"),
                       row.Number("en_balance"),
                       row.String("c_entrust_direction"),
                       row.String("c_invest_type")};
}

void MatchDialog::RefreshInstr()
{
    const DisableControls loading(*qryInstruction);
    // Clearing and refilling the box would otherwise run cboInstructionChange and move the query
    // while the lists are half built. The block lasts until the end of the method, so it also
    // covers the index set by ApplyCandidate.
    const QSignalBlocker quiet(cboInstruction);
    // Both lists are emptied before the query runs; if it fails, they still agree with each other.
    candidates.clear();
    cboInstruction->clear();

    const QString sql = CandidatesSql();
    vxWriteLog(5, Text("[RefreshInstr] {}获取刷新指令信息SQL: {}", product.name, sql));
    qryInstruction->Open(sql);
    // Entry i of the box is candidates[i]. Sorting the grid does not disturb that, since the
    // snapshot keeps its own order.
    candidates = qryInstruction->Snapshot();
    QStringList numbers;
    for (const Record& row : candidates)
        numbers << row.String("l_daily_instruction_no");
    cboInstruction->SetItems(numbers);
    qryInstruction->GoTo(Preselected());
    ApplyCandidate();
}

// Prefers the row with the same instruction and portfolio, then settles for the instruction alone.
// With instruction 12 and portfolio 7 preferred, a list that has 12 only for portfolio 5 gives
// that row; a list without 12 gives an empty record.
Record MatchDialog::Preselected() const
{
    const std::pair<QString, Value> instruction{"l_daily_instruction_no", preferred.instructionNo};
    const Record sameRow = qryInstruction->Find({instruction, {"l_basecombi_id", preferred.combiId}});
    return sameRow ? sameRow : qryInstruction->Find({instruction});
}

void MatchDialog::ApplyCandidate()
{
    const Record row = qryInstruction->Current();
    // With no current row preferred stays as it was, so after a reload that finds nothing, the
    // next one can still look for the earlier choice.
    if (!row)
        return;
    preferred = {row.Integer("l_daily_instruction_no"), row.Integer("l_index_daily_modify"), row.Integer("l_fund_id"),
                 row.Integer("l_basecombi_id")};
    // A row that is not in the snapshot gives index -1, which leaves the box without a choice.
    cboInstruction->setCurrentIndex(int(candidates.indexOf(row)));
    fmFund->SetID(row.String("l_fund_id"));
    fmCombi->SetID(row.String("l_basecombi_id"));
}

void MatchDialog::cboInstructionChange()
{
    // An index of -1 yields an empty record here instead of reading outside the list.
    qryInstruction->GoTo(candidates.value(cboInstruction->currentIndex()));
}

bool MatchDialog::cboInstructionValidate()
{
    if (cboInstruction->currentIndex() < 0) {
        AppMsgStop("请将当前成交回报匹配到对应的指令上！");
        return false;
    }
    ApplyCandidate();
    return true;
}

void MatchDialog::fmFundChange()
{
    fmCombi->fundIds = fmFund->GetID();
    fmCombi->Refresh();
    // A fund without portfolios gives an empty key, and btnOkClick then asks for a portfolio.
    fmCombi->SetID(fmCombi->fundIds.isEmpty() ? QString() : fmCombi->Entries().value(0).key);
}

void MatchDialog::fmTradeRivalChange()
{
    if (fmTradeRival->GetID() == TradeRivalNo)
        return;
    // Stored before the reload, because TfrmSwaptionMatch builds its statement from this value.
    // The comparison above keeps an unchanged counterparty from reloading the list.
    TradeRivalNo = fmTradeRival->GetID();
    RefreshInstr();
}

void MatchDialog::btnOkClick()
{
    if (cboInstruction->currentIndex() < 0)
        return AppMsgWarn("请匹配对应的【指令】！");
    if (SelectedId(fmFund) == -1)
        return AppMsgWarn(Text("请选择对应的【{}】！", GetRepFundStr()));
    if (SelectedId(fmCombi) == -1)
        return AppMsgWarn("请选择对应的【组合】！");
    // Whatever the selectors were changed to, the deal goes to the instruction's own fund and portfolio.
    ApplyCandidate();
    accept();
}

TfrmCDBMatch::TfrmCDBMatch(const Record& deal, const MatchTarget& present)
    : MatchDialog("frmCDBMatch", BondForward(), BondForwardColumns().candidates, deal, present)
{
}

QString TfrmCDBMatch::CandidatesSql() const
{
    // The parameter is read again for each load, and counts as "0" when it is not set.
    return BondForwardCandidatesSql(deal, GetSysParameter(param::ClickQuotes, "0") == "1");
}

// The fund and portfolio are only displayed here; they follow the chosen instruction.
TfrmSwaptionMatch::TfrmSwaptionMatch(const Record& deal, const MatchTarget& present)
    : MatchDialog("frmSwaptionMatch", RateOption(), RateOptionColumns().candidates, deal, present)
{
    SetupSearchCombox(cboInstruction, false);
    fmFund->SetReadOnly(true);
    fmCombi->SetReadOnly(true);
}

QString TfrmSwaptionMatch::CandidatesSql() const
{
    return RateOptionCandidatesSql(deal, TradeRivalNo);
}

} // namespace realdeal
