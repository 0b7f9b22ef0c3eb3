// Booking and rolling back standard bond forward deals, be they confirmed by hand or imported.

#include "platform/host/clock.h"
#include "platform/host/reference.h"
#include "workbench/services/instruction_figures.h"

namespace workbench {
namespace {

constexpr double faceValue = 100; ///< of one 张

// A serial number is taken together with its date. The result is raw SQL, to be put into a
// statement as it stands and not as a quoted text.
RawSql KeyOf(const Record& deal)
{
    return {Sql("l_date = {} and l_serial_no = {}", deal.Integer("l_date"), deal.Integer("l_serial_no"))};
}

// Finds the deals of the request's l_date that are not cancelled. The condition goes in as raw
// SQL, so its values must already have been put in by Sql().
QList<Record> LiveDeals(const ServiceCall& call, const QString& condition)
{
    return call.All(Sql(R"(select * from tbankrealdeal
                            where l_date = {} and c_busin_class = '26' and c_cancel_flag = '0' and {})",
                        call.request.Integer("l_date"), RawSql{condition}));
}

/// `sign` is 1 to count the deal towards its instruction, -1 to take it back.
void Count(const ServiceCall& call, const Record& deal, int sign)
{
    // Balances are face amounts, the figures are pieces: 1,000,000 makes 10,000, or -10,000 when
    // the deal is taken back.
    const double quantity = sign * deal.Number("en_balance") / faceValue;
    const bool fillsQuote = deal.Integer("l_entrust_serial_no") > 0; // which was counted as entrusted when it was sent
    // A row number below 1 falls to row 1. For a deal that fills a quote the entrusted quantity is
    // left alone both on booking and on rollback, so the two cancel out.
    AddToFigures(
        call,
        {deal.Integer("l_date"), deal.Integer("l_daily_instruction_no"), deal.Integer("l_index_daily_modify"),
         std::max(1, deal.Integer("l_stock_serial_no"))},
        {.entrusted = fillsQuote ? 0 : quantity, .dealt = quantity, .price = deal.Number("en_first_net_price")});
}

/// A row of tbusinflag.
int BookingKind(const QString& direction)
{
    static const QMap<QString, int> kinds = {{"V", 73828}, {"Y", 73829}, {"X", 73830}, {"W", 73831}};
    // A direction outside the map gives 0, the default of QMap::value for an int.
    return kinds.value(direction);
}

// Writes the pending settlement of a booked deal. vc_original_no takes the deal's serial number,
// by which RollBackDeals finds the row again, so the two must be kept in step.
void AddSettlement(const ServiceCall& call, const Record& deal)
{
    const double quantity = deal.Number("en_balance") / faceValue;
    // A balance of 1,000,000 at a net price of 101.25 is 10,000 pieces worth 1,012,500.00. This
    // value fills the settle, net and full balances alike; the fee stands apart in en_fee_total.
    const double value = RoundExA(quantity * deal.Number("en_first_net_price"), 2);
    const QString direction = deal.String("c_entrust_direction");
    const StockInfo contract = StockInfoA(deal.String("vc_inter_code"));
    FieldValues settlement = {
        {"l_serial_no", call.NextValue("seqgeneral")},
        {"vc_original_no", deal.String("l_serial_no")},
        {"vc_confirm_no", deal["vc_deal_no"]},
        {"c_status", "1"},
        {"c_cash_status", "1"},
        {"c_cash_direction", IsOneOf(direction, {"V", "Y"}) ? "2" : "1"},
        {"l_busin_flag", BookingKind(direction)},
        {"c_market_no", contract.market},
        {"vc_stockholder_id", GetVirtualStockHolder(contract.market)},
        {"vc_bind_seat", GetVirtualSeat(contract.market)},
        {"c_clear_speed", deal.String("l_settle_speed")},
        {"c_stock_type", contract.stockType},
        {"l_trade_date", deal["l_date"]},
        {"l_settle_date", deal["l_first_settle_date"]},
        {"l_settle_amount", quantity},
        {"en_price", deal["en_first_net_price"]},
        {"en_settle_balance", value},
        {"en_net_balance", value},
        {"en_full_balance", value},
        {"en_fee_total", deal["en_fee"]},
    };
    // These columns have the same name in both tables and pass over unchanged.
    for (const char* field : {"l_date", "c_busin_class", "l_fund_id", "l_basecombi_id", "c_invest_type",
                              "vc_inter_code", "c_entrust_direction", "l_trade_rival_no", "en_fee_js2", "en_fee_jg"})
        settlement.append({field, deal[field]});
    call.Insert("tpendsettle", settlement);
}

/// A reviewed confirmation is booked under the serial number that its review record has.
int SerialNoOfNewDeal(const ServiceCall& call, const InstructionRow& row)
{
    const Record review = call.First(Sql(R"(select l_serial_no from tcheckbankrealdeal
                                             where l_date = {} and l_daily_instruction_no = {} and vc_deal_no = {}
                                               and c_check_status in ('1', '5'))",
                                         row.date, row.number, call.request.String("vc_deal_no")));
    // A number is drawn from the sequence only when there is no such review.
    return review ? review.Integer("l_serial_no") : call.NextValue("seqrealdealno");
}

// Enters a deal given in the request. Quantity, price and room are checked before the insert, and
// the deal is stored at once with status 3, the state in which RollBackDeals looks for it.
Record EnterDeal(const ServiceCall& call)
{
    const TvxPackage& request = call.request;
    // The room is checked with l_deal_amount, while Count and AddSettlement work from en_balance.
    // The request has to carry the two in step, say 500 and 50,000.
    const double quantity = request.Number("l_deal_amount");
    if (quantity <= 0)
        throw Refusal("成交数量必须大于0");
    RequirePrice(request.Number("en_first_net_price"));

    InstructionRow row{request.Integer("l_date"), request.Integer("l_daily_instruction_no"),
                       request.Integer("l_index_daily_modify")};
    // The security row is found by l_basecombi_id, contract and direction within this very version
    // of the instruction.
    row.stockSerialNo = call.First(Sql(R"(select l_stock_serial_no from tinstructionstock
                                           where l_date = {} and l_daily_instruction_no = {}
                                             and l_index_daily_modify = {} and l_basecombi_id = {}
                                             and vc_inter_code = {} and c_entrust_direction = {})",
                                       row.date, row.number, row.modifyNumber, request.Integer("l_basecombi_id"),
                                       request.String("vc_inter_code"), request.String("c_entrust_direction")))
                            .Integer("l_stock_serial_no");
    RequireRoom(call, row, quantity);

    const int serialNo = SerialNoOfNewDeal(call, row);
    // The request's en_fee_jy is stored as en_fee_jg, and en_fee is the sum of both fees: 2.50 and
    // 1.50 give 4.00. The full price is set to the net price.
    FieldValues deal = {
        {"l_serial_no", serialNo},
        {"l_time", vxGetTime()},
        {"c_busin_class", "26"},
        {"c_status", "3"},
        {"c_source", "2"},
        {"l_stock_serial_no", row.stockSerialNo},
        {"en_first_full_price", request.Number("en_first_net_price")},
        {"en_first_clear_balance", request.Number("en_first_net_balance")},
        {"l_first_settle_date", request.Integer("l_settle_date")},
        {"en_fee_jg", request.Number("en_fee_jy")},
        {"en_fee", request.Number("en_fee_jy") + request.Number("en_fee_js2")},
    };
    // Texts are copied with String and, further down, numbers with Number, so a new field belongs
    // in the list of its kind.
    for (const char* item : {"c_invest_type", "vc_inter_code", "c_entrust_direction", "vc_deal_no", "vc_remark"})
        deal.append({item, request.String(item)});
    for (const char* item :
         {"l_date", "l_daily_instruction_no", "l_index_daily_modify", "l_fund_id", "l_basecombi_id", "l_trade_rival_no",
          "l_settle_speed", "l_operator_no", "en_balance", "en_first_net_price", "en_fee_js2"})
        deal.append({item, request.Number(item)});
    call.Insert("tbankrealdeal", deal);
    // Reading the row back gives the later steps the same columns as an imported deal has.
    // LiveDeals asks for c_cancel_flag 0, which is not among the fields above, so the stored row
    // must get it elsewhere for first() to have an element.
    return LiveDeals(call, Sql("l_serial_no = {}", serialNo)).first();
}

/// Whether an imported deal may exceed its instruction is the dealer's decision: the market has executed it already.
Record AcceptImportedDeal(const ServiceCall& call)
{
    const QString dealNo = call.request.String("vc_deal_no");
    // Status 2 is what the matching sets, so a deal that is unmatched or already booked is not
    // found. For an empty list, value(0) gives an empty record, which is refused below.
    const Record deal = LiveDeals(call, Sql("vc_deal_no = {} and c_entrust_direction = {} and c_status = '2'", dealNo,
                                            call.request.String("c_entrust_direction")))
                            .value(0);
    if (!deal)
        throw Refusal(Text("没有编号为[{}]的待处理成交", dealNo));
    RequirePrice(deal.Number("en_first_net_price"));
    call.db.Execute(Sql("update tbankrealdeal set c_status = '3', l_operator_no = {}, l_stock_serial_no = {} where {}",
                        call.request.Integer("l_operator_no"),
                        RowOfDeal(call, deal.Integer("l_date"), deal).stockSerialNo, KeyOf(deal)));
    // The record in hand still has the old security row number, and Count needs the one just
    // stored, so the deal is read again.
    return LiveDeals(call, KeyOf(deal).text).first();
}

ServiceReply BookDeal(const ServiceCall& call)
{
    // Both ways end in a stored deal of status 3, from which the figures and the settlement are
    // then derived. That is why the deal comes first.
    const Record deal = call.request.Integer("BankIO") == 1 ? AcceptImportedDeal(call) : EnterDeal(call);
    Count(call, deal, 1);
    AddSettlement(call, deal);
    return Success(TvxPackage().Add("l_serial_no", deal.Integer("l_serial_no")));
}

ServiceReply RollBackDeals(const ServiceCall& call)
{
    const int serialNo = call.request.Integer("l_realdeal_serial_no", -1);
    // Only an explicit 0 selects the deals of a whole instruction. A missing serial number becomes
    // -1 and is looked up as such, so an incomplete request does not sweep up other deals.
    const QString which = serialNo == 0
                              ? Sql("l_daily_instruction_no = {}", call.request.Integer("l_daily_instruction_no", -1))
                              : Sql("l_serial_no = {}", serialNo);
    // Only booked deals qualify, so rolling back the same deal a second time is refused.
    const QList<Record> deals = LiveDeals(call, "c_status = '3' and " + which);
    if (deals.isEmpty())
        throw Refusal("没有可回溯的成交记录");

    for (const Record& deal : deals) {
        const bool imported = deal.String("c_source") == "1";
        // An imported deal returns to status 2 and can be accepted again; one entered by hand is
        // cancelled and drops out of LiveDeals.
        call.db.Execute(Sql("update tbankrealdeal set {} where {}",
                            RawSql{imported ? "c_status = '2'" : "c_cancel_flag = '1'"}, KeyOf(deal)));
        // The settlement row is kept and marked 0. A deal that is booked again gets a new row
        // under the same vc_original_no.
        call.db.Execute(Sql(R"(update tpendsettle set c_status = '0'
                                where l_date = {} and c_busin_class = '26' and vc_original_no = {})",
                            deal.Integer("l_date"), deal.String("l_serial_no")));
        Count(call, deal, -1);
    }
    return Success();
}

const ServiceTable services = {
    {"svc_cdb_deal", BookDeal},
    {"svc_cdb_dealRB", RollBackDeals},
};

} // namespace
} // namespace workbench
