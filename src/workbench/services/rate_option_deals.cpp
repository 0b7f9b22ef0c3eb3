// Booking and rolling back interest rate option deals.

#include "workbench/services/hand_entry.h"

namespace workbench {
namespace {

constexpr double faceValue = 100; ///< the notional of one unit of an instruction's amount

RawSql RequestedDeal(const ServiceCall& call)
{
    return {Sql("l_trade_date = {} and l_confirm_no = {}", call.request.Integer("l_trade_date"),
                call.request.Integer("l_confirm_no"))};
}

Record DealInStatus(const ServiceCall& call, const QString& status)
{
    return call.First(
        Sql("select * from tswaptionreceipt where {} and c_deal_status = {}", RequestedDeal(call), status));
}

/// `sign` is 1 to count the deal towards its instruction, -1 to take it back.
void Count(const ServiceCall& call, const Record& deal, int sign)
{
    const double quantity = sign * deal.Number("en_balance") / faceValue;
    AddToFigures(call, RowOfDeal(call, deal.Integer("l_trade_date"), deal),
                 {.entrusted = quantity, .dealt = quantity, .price = faceValue});
}

ServiceReply BookDeal(const ServiceCall& call)
{
    const Record deal = DealInStatus(call, "1");
    if (!deal)
        throw Refusal(Text("没有编号为[{}]的待处理成交", call.request.String("vc_deal_no")));
    RequirePrice(deal.Number("en_fee_price"), optionPrice);
    call.db.Execute(Sql("update tswaptionreceipt set c_deal_status = '2', l_operator_no = {} where {}",
                        call.request.Integer("l_operator_no"), RequestedDeal(call)));
    Count(call, deal, 1);
    return Success();
}

/// The confirmation screens name only the deal, and mean its last step: the exercise, if there is one. The list of
/// executed deals also names its operator, and means the deal itself.
ServiceReply RollBackDeal(const ServiceCall& call)
{
    const Record deal = DealInStatus(call, "2");
    if (!deal)
        throw Refusal("没有可回溯的成交记录");
    if (deal.String("c_exercise_status") == "1") {
        if (call.request.Has("l_operator_no"))
            throw Refusal("该成交已行权，请先回溯行权");
        RollBackExercise(call, deal);
        return Success();
    }

    // An imported deal stays a fact of the market; one that was entered by hand becomes void.
    const auto status = deal.String("c_source") == "1" ? "3" : "4";
    call.db.Execute(Sql("update tswaptionreceipt set c_deal_status = {} where {}", status, RequestedDeal(call)));
    Count(call, deal, -1);
    return Success();
}

const ServiceTable services = {
    {"svc_IRO_deal", BookDeal},
    {"svc_IRO_dealRB", RollBackDeal},
};

} // namespace
} // namespace workbench
