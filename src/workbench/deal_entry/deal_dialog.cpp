/*
 * Lets a dealer confirm the deal on one of today's instructions, or look at it. OpenDealDialog
 * reads the instruction and its terms as one row, and the dialog keeps that row: the read-only
 * fields, the look-up of an existing deal and the booking request all draw on it. Booking goes
 * through a service, and only a reply without failure accepts the dialog, which is what makes the
 * result 1.
 */
#include "workbench/deal_entry/deal_dialog.h"

#include "platform/base/error.h"
#include "platform/base/sql.h"
#include "platform/data/query.h"
#include "platform/host/calendar.h"
#include "platform/host/deal_entry_library.h"
#include "platform/host/frame.h"
#include "platform/host/prompts.h"
#include "platform/host/services.h"
#include "platform/host/session.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/edits.h"
#include "platform/widgets/layout.h"

#include <QDialog>

namespace workbench {
namespace {

constexpr int valueWidth = 180;

/// Today's instruction with its terms, as one row.
Record ReadInstruction(const DealProduct& product, int number, int modifyNumber)
{
    // The notional is summed over the stock rows of this very modification, and is null when there
    // are none. The table name goes in as raw SQL, so it must stay a constant of the product.
    const Record instruction =
        SelectFirst(Sql(R"(select a.l_fund_id, a.l_basecombi_id, a.l_trade_rival_no, a.c_deal_execute_status,
                                  (select sum(b.en_balance) from tinstructionstock b
                                    where b.l_date = a.l_date and b.l_daily_instruction_no = a.l_daily_instruction_no
                                      and b.l_index_daily_modify = a.l_index_daily_modify) en_notional, c.*
                             from tinstruction a, {} c
                            where a.l_date = {} and a.l_daily_instruction_no = {} and a.l_index_daily_modify = {}
                              and a.c_busin_class = {} and c.l_date = a.l_date
                              and c.l_daily_instruction_no = a.l_daily_instruction_no
                              and c.l_index_daily_modify = a.l_index_daily_modify)",
                        RawSql{product.termsTable}, vxGetInitDate(), number, modifyNumber, product.businClass));
    // A number of another business class ends here too, as does an instruction without a row in
    // the terms table.
    if (!instruction)
        throw Error(Text("{}指令[{}]不存在", product.name, number));
    return instruction;
}

QGridLayout* TermsForm(const DealProduct& product, const Record& instruction)
{
    const Columns common = {
        {"l_daily_instruction_no", "指令序号"},
        {"c_deal_execute_status", "成交状态", display::Dictionary(40311)},
        {"l_fund_id", "基金", display::FundName},
        {"l_basecombi_id", "组合", display::CombiName},
        {"l_trade_rival_no", "交易对手", display::RivalName},
        {"en_notional", "名义本金(元)", display::Number("#,##0.00")},
    };
    QList<FormField> fields;
    // The common fields come first. Each name must be a column or alias of ReadInstruction's
    // query, as en_notional is.
    for (const GridColumn& term : common + product.terms) {
        TVxEdit* value = Edit(term.field, {.readOnly = true});
        value->setText(term.display(instruction[term.field], instruction));
        value->setMinimumWidth(valueWidth);
        // Tab passes these fields by, yet a click still lets their text be selected and copied.
        value->setFocusPolicy(Qt::ClickFocus);
        fields.append({term.caption, value});
    }
    return Form(fields, 2);
}

/// The deal is struck on the instruction's terms, so the dealer only adds its number and a remark.
class DealDialog : public QDialog
{
public:
    DealDialog(const DealProduct& product, const Record& instruction, bool readOnly)
        : QDialog(DialogOwner()), instruction(instruction), edtDealNo(Edit("edtDealNo", {.readOnly = readOnly})),
          edtRemark(Edit("edtRemark", {.readOnly = readOnly}))
    {
        setObjectName("frmDealEntry");
        setWindowTitle(product.name + (readOnly ? "成交查看" : "成交确认"));
        TVxButton* btnOk = Button("btnOk", "确定");
        TVxButton* btnCancel = CancelButton("btnCancel", readOnly ? "关闭" : "取消");
        setLayout(Column({Group("指令", TermsForm(product, instruction)),
                          Group("成交", Form({{"成交编号", edtDealNo}, {"备注", edtRemark}})),
                          Row({Stretch, btnOk, btnCancel})}));
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        TabInLayoutOrder(this);
        OnClick(btnOk, this, &DealDialog::Book);
        OnClick(btnCancel, this, &QDialog::reject);

        // Without this button a read-only dialog has no way to Book, and Enter closes it instead.
        btnOk->setHidden(readOnly);
        (readOnly ? btnCancel : btnOk)->setDefault(true);
        if (readOnly)
            ShowDeal(product);
        else
            edtDealNo->setPlaceholderText("留空则自动编号");
    }

private:
    void ShowDeal(const DealProduct& product)
    {
        // The arguments fill the placeholders of dealSql by position: date first, then number. The
        // modify number takes no part.
        const Record deal = SelectFirst(
            Sql(product.dealSql, instruction.Integer("l_date"), instruction.Integer("l_daily_instruction_no")));
        edtDealNo->setText(deal.String("vc_deal_no"));
        edtRemark->setText(deal.String("vc_remark"));
    }

    void Book()
    {
        TvxPackage request;
        request.Add("l_operator_no", vxGetOperatorNo());
        // All three come with c.* from the terms table, and the join makes them equal to the
        // instruction's own.
        for (const char* field : {"l_date", "l_daily_instruction_no", "l_index_daily_modify"})
            request.Add(field, instruction.Integer(field));
        request.Add("vc_deal_no", edtDealNo->text()).Add("vc_remark", edtRemark->text());

        // After a failure the dialog stays open with what was typed, so the dealer can correct it
        // and try again.
        const ServiceReply reply = CallService("svc_swap_entry", request);
        if (reply.Failed())
            AppMsgWarn("成交确认失败。失败原因：" + reply.ErrMsg());
        else
            accept();
    }

    const Record instruction;
    TVxEdit* edtDealNo;
    TVxEdit* edtRemark;
};

} // namespace

int OpenDealDialog(const DealProduct& product, const DealEntryCall& call, int numberField)
{
    // Set outside the guarded body, so a refusal by the hook or an error leaves it false and the
    // result 0.
    bool booked = false;
    Guarded([&] {
        // With no hook installed the dialog simply opens.
        if (DealEntryHook() && !DealEntryHook()(call))
            return;
        // With numberField 3, say, field 3 holds the instruction number and field 4 the modify
        // number.
        const Record instruction = ReadInstruction(product, vxGetCol(call.parameters, numberField).toInt(),
                                                   vxGetCol(call.parameters, numberField + 1).toInt());
        // Every mode but Enter opens read-only, where closing counts as rejected and so yields 0.
        booked = ExecAbove(*NewDialog<DealDialog>(product, instruction, call.mode != dealentry::mode::Enter))
                 == QDialog::Accepted;
    });
    return booked ? 1 : 0;
}

} // namespace workbench
