/*
 * Lets a dealer place, modify and cancel bond forward instructions in one modal dialog. A query
 * lists the live instructions, and its current row fills the entry fields. The buttons check the
 * fields, build a row and then a header from them, and pass both to functions that the module
 * exports. After a success the query is opened again, so the list shows what is stored rather than
 * what was typed.
 */
#include "workbench/app/instruction_dialog.h"

#include "module/exports.h"
#include "platform/base/numbers.h"
#include "platform/base/sql.h"
#include "platform/data/query.h"
#include "platform/host/calendar.h"
#include "platform/host/frame.h"
#include "platform/host/prompts.h"
#include "platform/host/reference.h"
#include "platform/host/session.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/edits.h"
#include "platform/widgets/grid/data_grid.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/selectors.h"
#include "workbench/host/module.h"

#include <QDialog>

namespace workbench {
namespace {

constexpr const char* bondForwardClass = "26";
constexpr const char* bondForwardType = "41";
constexpr const char* interbank = "5";
// A time of day as one decimal number, hours, minutes and seconds in pairs: 235959.
constexpr int endOfDay = 23'59'59;
constexpr int priceDecimals = 4; ///< as the screens show an instruction's price

// The names are those that LiveInstructionsSql() selects, L_DEAL_AMOUNT being an alias there. A
// column added here has to be added to the query too.
Columns InstructionColumns()
{
    return {
        {"L_DAILY_INSTRUCTION_NO", "指令序号"},
        {"L_INDEX_DAILY_MODIFY", "修改次序"},
        {"L_BASECOMBI_ID", "组合", display::CombiName},
        {"VC_INTER_CODE", "合约", [](const Value& code) { return StockInfoA(code.AsString()).reportCode; }},
        {"C_ENTRUST_DIRECTION", "委托方向", display::Direction(interbank)},
        {"L_AMOUNT", "数量(张)", display::Number("#,##0")},
        {"EN_PRICE1", "价格", display::Number("0.0000")},
        {"L_DEAL_AMOUNT", "已成交(张)", display::Number("#,##0")},
        {"L_OPERATOR_NO", "交易员", display::OperatorName},
        {"VC_SUMMARY", "备注"},
    };
}

// The join takes the modification index along with date and number, so each version of an
// instruction meets only its own stock rows. The dealt amount is today's plus that of earlier
// days. The combis are those with the right to operate, the same right that the combi selector
// asks for.
QString LiveInstructionsSql()
{
    return Sql(R"(select a.l_daily_instruction_no, a.l_index_daily_modify, a.l_operator_no, a.vc_summary,
                         b.l_basecombi_id, b.vc_inter_code, b.c_entrust_direction, b.l_amount, b.en_price1,
                         b.l_today_deal_amount + b.l_total_deal_amount l_deal_amount
                    from tinstruction a, tinstructionstock b
                   where a.c_busin_class = {} and a.c_instruction_status = '1' and a.l_date = b.l_date
                     and a.l_daily_instruction_no = b.l_daily_instruction_no
                     and a.l_index_daily_modify = b.l_index_daily_modify and b.l_basecombi_id in ({})
                   order by a.l_daily_instruction_no desc)",
               bondForwardClass, vxGetFundCombiList(right::Operate));
}

class InstructionDialog : public QDialog
{
public:
    InstructionDialog(const Module& module, QWidget* owner) : QDialog(owner), module(module)
    {
        setObjectName("frmPlaceInstruction");
        setWindowTitle("标准债券远期指令");
        cbbCombi->rightKinds = right::Operate;
        // One market for all three selectors, so that combi, contract and direction fit together.
        cbbCombi->marketLimit = cbbContract->marketLimit = cbbDirection->market = interbank;
        cbbContract->stockTypeLimit = bondForwardType;
        cbbDirection->directionLimit = "V,W,X,Y";

        // The fields are made without a parent. Setting the layout makes them children of the
        // dialog, which then deletes them; a field left out here would have no owner.
        setLayout(Column({Grow(dbgdLive),
                          Form({{"组合", cbbCombi},
                                {"合约", cbbContract},
                                {"委托方向", cbbDirection},
                                {"数量(张)", edtAmount},
                                {"价格", edtPrice},
                                {"备注", edtSummary}},
                               3),
                          Row({Stretch, btnPlace, btnModify, btnCancelInstr, btnClose})}));
        TabInLayoutOrder(this);
        resize(940, 520);

        // Connected before the query is opened at the end, so that nothing signalled by the first
        // load is missed.
        Connect(&live, &TVxDataSet::DataChanged, this, &InstructionDialog::ShowCurrent);
        // Shows the price as it will be sent, rounded to four decimals, once the field is left.
        // Text that is no number stays as typed.
        Connect(edtPrice, &QLineEdit::editingFinished, this, [this] {
            if (ParseNumber(edtPrice->AsString()))
                edtPrice->SetNumber(Price());
        });
        // An empty record stands for a new instruction; the modify button passes the current row
        // as the one to replace.
        OnClick(btnPlace, this, [this] { Send({}); });
        OnClick(btnModify, this, [this] { Send(live.Current()); });
        OnClick(btnCancelInstr, this, [this] { Cancel(live.Current()); });
        OnClick(btnClose, this, [this] { reject(); });
        live.Open(LiveInstructionsSql());
    }

private:
    // Overwrites whatever was typed with the current row. Without a row the fields keep their
    // content, from which a new instruction can still be placed, but there is nothing to modify or
    // cancel.
    void ShowCurrent()
    {
        const Record row = live.Current();
        btnModify->setEnabled(bool(row));
        btnCancelInstr->setEnabled(bool(row));
        if (!row)
            return;
        cbbCombi->SetID(row.String("l_basecombi_id"));
        // The row holds the internal code while the selector's keys are report codes, hence the
        // translation. EnteredRow() goes the opposite way.
        cbbContract->SetInterCodes(row.String("vc_inter_code"));
        cbbDirection->SetID(row.String("c_entrust_direction"));
        edtAmount->SetNumber(row.Number("l_amount"));
        edtPrice->SetNumber(row.Number("en_price1"));
        edtSummary->setText(row.String("vc_summary"));
    }

    // Stops at the first rule that is broken. The selections come first because the last check
    // looks up the chosen contract.
    bool IsComplete() const
    {
        if (cbbCombi->GetID().isEmpty() || cbbContract->GetID().isEmpty() || cbbDirection->GetID().isEmpty())
            return Refuse("请选择组合、合约和委托方向");
        if (edtAmount->AsInteger() <= 0 || Price() <= 0)
            return Refuse("数量和价格必须大于0");
        const qint64 unit = qRound64(StockInfoA(cbbContract->InterCodes()).buyUnit);
        // With a unit of 10, an amount of 30 passes and 25 is refused for the remainder of 5. A
        // unit that rounds to 0 or less sets no rule, and testing that first also prevents a
        // division by zero.
        return unit <= 0 || edtAmount->AsInteger() % unit == 0 || Refuse(Text("数量必须是{}张的整数倍", unit));
    }

    // The dealer confirms at the price that he is shown, which is checked against the stored one.
    double Price() const { return RoundExA(edtPrice->AsFloat(), priceDecimals); }

    // Call it only after IsComplete(): the selections are converted and looked up here without
    // another check.
    IN_DAILYSTOCK EnteredRow() const
    {
        IN_DAILYSTOCK row;
        row.l_basecombi_id = StrToInt(cbbCombi->GetID());
        // The dialog has no field for the fund; it follows from the combi.
        row.l_fund_id = CombiA(row.l_basecombi_id).fundId;
        row.vc_inter_code = cbbContract->InterCodes();
        row.c_market_no = interbank;
        row.c_entrust_direction = cbbDirection->GetID();
        row.c_invest_type = "1";
        row.l_amount = edtAmount->AsFloat();
        row.en_price1 = Price();
        // Computed from the rounded price, so that balance and price agree: 3 at 33.3333 make
        // 99.9999, which becomes 100.00.
        row.en_balance = RoundExA(row.l_amount * row.en_price1, 2);
        // Looked up by the internal code, which therefore has to be set in the row before this.
        row.l_first_settle_date =
            SelectFirst(Sql("select l_disable_date from tcdbinfo where vc_inter_code = {}", row.vc_inter_code))
                .Integer("l_disable_date");
        return row;
    }

    // Takes fund, combi and settle date from the finished row, so that header and row cannot
    // differ in them. `replaced` supplies the number and version of the instruction to modify.
    IN_DIRECT HeaderFor(const IN_DAILYSTOCK& row, const Record& replaced) const
    {
        IN_DIRECT header;
        header.l_temp_no = 1;
        header.l_daily_instruction_no = replaced.Integer("l_daily_instruction_no");
        header.l_index_daily_modify = replaced.Integer("l_index_daily_modify");
        header.c_busin_class = bondForwardClass;
        header.c_instruction_type = "1";
        header.l_fund_id = row.l_fund_id;
        header.l_basecombi_id = row.l_basecombi_id;
        header.l_first_settle_date = row.l_first_settle_date;
        // Valid on a single day, the fund's business date, until its last second.
        header.l_begin_date = header.l_end_date = GetBusinessDate(row.l_fund_id);
        header.l_end_time = endOfDay;
        header.l_direct_operator = vxGetOperatorNo();
        // 0 marks a new instruction, which nobody has modified.
        header.l_modify_operator = replaced ? vxGetOperatorNo() : 0;
        header.vc_summary = edtSummary->text();
        return header;
    }

    /// A new instruction, or the next version of `replaced`.
    void Send(const Record& replaced)
    {
        if (!IsComplete())
            return;
        IN_DAILYSTOCK row = EnteredRow();
        IN_DIRECT header = HeaderFor(row, replaced);
        OUT_INSTRUCTION output;
        // The type comes from the function's declaration and the function itself is found by its
        // name, so the two must always name the same one. Modifying and placing take different
        // arguments after the shared first six.
        const int result =
            replaced ? module.Export<decltype(InstrModify)>("InstrModify")(header, {&row, 1}, {}, output, true, this, 0,
                                                                           0, true, nullptr, 0)
                     : module.Export<decltype(InstrDirect)>("InstrDirect")(header, {&row, 1}, {}, output, true, this,
                                                                           false, 0, 0, true, nullptr, nullptr, false,
                                                                           nullptr, "1", nullptr);
        // Only -1 with a text brings up a warning here; other negative results, and -1 without a
        // text, end without a message and leave list and fields as they are.
        if (result >= 0) {
            // Opens the same query again, then goes to the instruction by the number that the
            // module returned, since a new one has no row before that.
            live.Open();
            live.Locate({{"l_daily_instruction_no", output.l_daily_instruction_no}});
        } else if (result == -1 && !output.ErrMsg.isEmpty()) {
            AppMsgWarn((replaced ? "修改指令失败：" : "下达指令失败：") + output.ErrMsg);
        }
    }

    void Cancel(const Record& row)
    {
        // Filled by position, the number first and then the version, so the order must follow the
        // fields of the struct.
        IN_DAILYCANCEL cancel = {row.Integer("l_daily_instruction_no"), row.Integer("l_index_daily_modify")};
        if (!AppMsgYesNo(2, Text("是否撤销序号为{}的指令？", cancel.l_daily_instruction_no)))
            return;
        OUT_DAILYCANCEL output;
        // The message can carry text after a success as well. It is then shown on a second line,
        // and trimmed() removes the line break when there is none.
        if (module.Export<decltype(InstrCancel)>("InstrCancel")(cancel, output) < 0)
            AppMsgWarn("撤销指令失败：" + output.ErrMsg);
        else
            AppMsgBox(("撤销指令成功\n" + output.ErrMsg).trimmed());
        // After a failure too, since the list may no longer match what is stored. Only a declined
        // question leaves it alone.
        live.Open();
    }

    // Only referred to, so the module has to outlive the dialog.
    const Module& module;
    // Declared before dbgdLive, whose initializer takes its address: members are initialized in
    // the order of their declaration.
    TVXQuery live;
    TDBGridEh* dbgdLive = Make<TDBGridEh>("dbgdLive", &live, InstructionColumns());
    TCombiCombox* cbbCombi = Make<TCombiCombox>("cbbCombi");
    TStockCodeCombox* cbbContract = Make<TStockCodeCombox>("cbbContract");
    TEntrustDirectionCombox* cbbDirection = Make<TEntrustDirectionCombox>("cbbDirection");
    TVxEdit* edtAmount = Edit("edtAmount", {.kind = EditKind::Integer});
    TVxEdit* edtPrice = Edit("edtPrice", {.kind = EditKind::Float, .decimals = priceDecimals});
    TVxEdit* edtSummary = Edit("edtSummary");
    TVxButton* btnPlace = Button("btnPlace", "下达新指令");
    TVxButton* btnModify = Button("btnModify", "修改所选指令");
    TVxButton* btnCancelInstr = CancelButton("btnCancelInstr", "撤销所选指令");
    TVxButton* btnClose = CancelButton("btnClose", "关闭");
};

} // namespace

// Returns when the dialog is closed. What NewDialog returns is a temporary that lives to the end
// of the statement, and so through the whole of exec().
void ShowInstructionDialog(const Module& module, QWidget* owner)
{
    NewDialog<InstructionDialog>(module, owner)->exec();
}

} // namespace workbench
