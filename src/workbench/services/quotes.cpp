// Quotes and drafts. The stand-in market accepts a quote at once. From the moment it is stored until it is cancelled, a
// quote or draft counts as entrusted on its instructions.

#include "platform/host/calendar.h"
#include "platform/host/clock.h"
#include "workbench/services/instruction_figures.h"

namespace workbench {
namespace {

constexpr double faceValue = 100; ///< of one 张

namespace status {
constexpr const char* Reported = "4";
constexpr const char* Rejected = "5";
constexpr const char* PartlyCancelled = "8";
constexpr const char* Cancelled = "9";
constexpr const char* Draft = "b";
constexpr const char* Replaced = "e";
constexpr const char* Expired = "f";
} // namespace status

namespace operation {
constexpr const char* Send = "0";
constexpr const char* Modify = "1";
constexpr const char* SaveDraft = "5";
constexpr const char* SaveDraftAgain = "6";
} // namespace operation

enum ReplyCode { TrialPassed = 499997, RiskStop = 499998, RiskWarning = 499999 };

/// A part of a quote. Without an instruction, the row's number is 0.
struct Share
{
    InstructionRow row;
    int fundId = 0;
    int combiId = 0;
    QString investType;
    double balance = 0; ///< the face value

    double Quantity() const { return balance / faceValue; }
    bool HasInstruction() const { return row.number > 0; }
};

RawSql KeyOf(const Record& quote)
{
    return {
        Sql("l_date = {} and l_entrust_serial_no = {}", quote.Integer("l_date"), quote.Integer("l_entrust_serial_no"))};
}

QString MarketIdOf(int date, int serialNo)
{
    return Text("XBF{}{}", date, FormatFloatEx("000000", serialNo));
}

Record FindQuote(const ServiceCall& call, int serialNo)
{
    const Record quote =
        call.First(Sql("select * from tbankentrust where l_entrust_serial_no = {} order by l_date desc", serialNo));
    if (!quote)
        throw Refusal(Text("报价[{}]不存在", serialNo));
    return quote;
}

Record FindOwnDraft(const ServiceCall& call, int serialNo)
{
    const Record draft = FindQuote(call, serialNo);
    if (draft.String("c_entrust_status") != status::Draft)
        throw Refusal(Text("报价[{}]已不是草稿", serialNo));
    if (draft.Integer("l_operator_no") != call.request.Integer("l_operator_no"))
        throw Refusal(Text("草稿[{}]属于其他操作员", serialNo));
    return draft;
}

QList<Share> StoredShares(const ServiceCall& call, const Record& quote)
{
    QList<Share> shares;
    for (const Record& row :
         call.All(Sql("select * from tbankconfirm where {} order by l_daily_instruction_no", KeyOf(quote)))) {
        shares << Share{.row = {row.Integer("l_date"), row.Integer("l_daily_instruction_no"),
                                row.Integer("l_index_daily_modify"), std::max(1, row.Integer("l_stock_serial_no"))},
                        .balance = row.Number("en_balance")};
    }
    return shares;
}

QList<Share> RequestedShares(const TvxPackage& request)
{
    QList<Share> shares;
    double total = 0;
    for (int index = 0; index < request.Integer("l_count"); ++index) {
        const auto integer = [&](const char* item) { return request.Integer(item + ToText(index)); };
        const Share share{{vxGetInitDate(), integer("instno_"), integer("instmd_"), integer("inststk_")},
                          integer("fund_"),
                          integer("combi_"),
                          request.String(Text("inv_{}", index)),
                          request.Number(Text("bal_{}", index))};
        if (share.balance <= 0)
            throw Refusal("报价数量必须大于0");
        shares << share;
        total += share.balance;
    }
    if (shares.isEmpty() || !FEqual(total, request.Number("en_balance")))
        throw Refusal("报价的券面总额与各指令的分配数量不符");
    return shares;
}

/// Takes the quote out of the market and gives its instructions back what was not filled. Fills count towards the
/// shares in the order of their instructions.
void Retire(const ServiceCall& call, const Record& quote, const char* newStatus = nullptr)
{
    using namespace status;
    double filled =
        call.First(Sql("select sum(l_deal_amount) from tbankentrustdeal where {}", KeyOf(quote))).At(0).AsFloat();
    if (IsOneOf(quote.String("c_entrust_status"), {Rejected, PartlyCancelled, Cancelled, Replaced, Expired})
        || FMoreEqual(filled, quote.Number("en_balance")))
        throw Refusal(Text("报价[{}]已失效或已全部成交", quote.Integer("l_entrust_serial_no")));

    if (!newStatus)
        newStatus = filled > 0 ? PartlyCancelled : Cancelled;
    call.db.Execute(Sql("update tbankentrust set c_entrust_status = {} where {}", newStatus, KeyOf(quote)));
    if (filled == 0)
        call.db.Execute(Sql("update tbankconfirm set c_status = '0' where {}", KeyOf(quote)));

    for (const Share& share : StoredShares(call, quote)) {
        const double kept = std::min(filled, share.balance);
        filled -= kept;
        if (share.HasInstruction())
            AddToFigures(
                call, share.row,
                {.entrusted = (kept - share.balance) / faceValue, .price = quote.Number("en_first_net_price")});
    }
}

void Reserve(const ServiceCall& call, const QList<Share>& shares)
{
    for (const Share& share : shares) {
        if (!share.HasInstruction())
            continue;
        RequireRoom(call, share.row, share.Quantity());
        AddToFigures(call, share.row,
                     {.entrusted = share.Quantity(), .price = call.request.Number("en_first_net_price")});
    }
}

/// The dealer can waive a warning, but never a limit that forbids.
std::optional<ServiceReply> RiskObjection(const ServiceCall& call, const QList<Share>& shares)
{
    QMap<int, double> quantityOfFund;
    for (const Share& share : shares)
        quantityOfFund[share.fundId] += share.Quantity();

    TvxPackage findings;
    bool forbids = false;
    for (const auto [fundId, quantity] : quantityOfFund.asKeyValueRange()) {
        for (const Record& limit : call.All(Sql(R"(select c_forbid_flag, vc_message from trisklimit
                                                    where l_fund_id in (-1, {}) and l_max_amount < {}
                                                      and nvl(vc_inter_code, {}) = {} order by l_max_amount)",
                                                fundId, quantity, call.request.String("vc_inter_code"),
                                                call.request.String("vc_inter_code")))) {
            findings.Add(Text("Risk{}", findings.Count()), limit.String("vc_message"));
            forbids |= limit.String("c_forbid_flag") == "1";
        }
    }
    if (findings.Count() == 0 || (!forbids && call.request.String("c_risk_judge_flag") == "0"))
        return std::nullopt;

    findings.Add("RiskCount", findings.Count()).Add("RiskForbid", forbids ? "1" : "0");
    ServiceReply reply = ServiceReply::Failure(forbids ? RiskStop : RiskWarning, "触犯风控");
    reply.text = reply.Packet().Add("RiskMsg", findings).GetText();
    return reply;
}

FieldValues AccountOf(const Share& share)
{
    return {{"l_fund_id", share.fundId}, {"l_basecombi_id", share.combiId}, {"c_invest_type", share.investType}};
}

void Store(const ServiceCall& call, int serialNo, int originalSerialNo, const QList<Share>& shares)
{
    const TvxPackage& request = call.request;
    const bool draft = IsOneOf(request.String("c_optype"), {operation::SaveDraft, operation::SaveDraftAgain});
    FieldValues common = {
        {"l_date", vxGetInitDate()},
        {"l_entrust_serial_no", serialNo},
        {"vc_busin_class", request.String("c_busin_class")},
        {"vc_quote_id", draft ? QString() : MarketIdOf(vxGetInitDate(), serialNo)},
        {"vc_original_quote_id", request.String("orgquoteid")},
        {"en_first_net_price", request.Number("en_first_net_price")},
    };
    for (const char* item : {"vc_inter_code", "c_entrust_direction", "vc_trader_code", "vc_remark"})
        common.append({item, request.String(item)});

    FieldValues quote = {
        {"l_time", vxGetTime()},
        {"l_original_serial_no", originalSerialNo},
        {"c_entrust_status", draft ? status::Draft : status::Reported},
        {"c_op_type", request.String("c_optype")},
    };
    for (const char* item : {"c_quote_type", "c_price_type", "vc_trader_name"})
        quote.append({item, request.String(item)});
    for (const char* item : {"l_operator_no", "l_valid_time", "en_balance"})
        quote.append({item, request.Number(item)});
    call.Insert("tbankentrust", common + quote + AccountOf(shares.first()));

    for (const Share& share : shares) {
        const FieldValues part = {
            {"l_daily_instruction_no", share.row.number},
            {"l_index_daily_modify", share.row.modifyNumber},
            {"l_stock_serial_no", share.row.stockSerialNo},
            {"en_balance", share.balance},
        };
        call.Insert("tbankconfirm", common + part + AccountOf(share));
    }
}

void DropDraft(const ServiceCall& call, int serialNo)
{
    const Record draft = FindOwnDraft(call, serialNo);
    Retire(call, draft);
    for (const char* table : {"tbankconfirm", "tbankentrust"})
        call.db.Execute(Sql("delete from {} where {}", RawSql{table}, KeyOf(draft)));
}

/// A trial takes the same road as far as the storing; its reply is negative, which undoes it.
ServiceReply EnterQuote(const ServiceCall& call)
{
    using namespace operation;
    const QString kind = call.request.String("c_optype");
    const int formerSerialNo = call.request.Integer("orgserialno");
    const QList<Share> shares = RequestedShares(call.request);
    if (kind == SaveDraftAgain)
        DropDraft(call, formerSerialNo);
    else if (kind == Modify)
        Retire(call, FindQuote(call, formerSerialNo), status::Replaced);
    else if (!IsOneOf(kind, {Send, SaveDraft}))
        throw Refusal(Text("不支持的报价操作[{}]", kind));

    Reserve(call, shares);
    if (const auto objection = RiskObjection(call, shares))
        return *objection;
    if (call.request.Integer("l_isriskwrite", 1) == 0)
        return ServiceReply::Failure(TrialPassed, "试算通过");

    const int serialNo = kind == SaveDraftAgain ? formerSerialNo : call.NextValue("seqentrustno");
    Store(call, serialNo, kind == Modify ? formerSerialNo : 0, shares);
    return Success(TvxPackage().Add("l_entrust_serial_no", serialNo));
}

/// All of the drafts or none.
ServiceReply SendDrafts(const ServiceCall& call)
{
    const QStringList serialNos = call.request.String("vc_entrust_ids").split(u'|', Qt::SkipEmptyParts);
    if (serialNos.isEmpty() || serialNos.size() != call.request.Integer("l_count"))
        throw Refusal("草稿的条数与序号不符");

    for (const QString& serialNo : serialNos) {
        const Record draft = FindOwnDraft(call, StrToInt(serialNo));
        // Its quantity is reserved already, but the instruction may have been cancelled since.
        for (const Share& share : StoredShares(call, draft))
            if (share.HasInstruction())
                RequireRoom(call, share.row, 0);

        const QString id = MarketIdOf(draft.Integer("l_date"), draft.Integer("l_entrust_serial_no"));
        call.db.Execute(
            Sql(R"(update tbankentrust set c_entrust_status = {}, c_op_type = {}, vc_quote_id = {}, l_time = {}
                                where {})",
                status::Reported, operation::Send, id, vxGetTime(), KeyOf(draft)));
        call.db.Execute(Sql("update tbankconfirm set vc_quote_id = {} where {}", id, KeyOf(draft)));
    }
    return Success();
}

ServiceReply Withdraw(const ServiceCall& call)
{
    Retire(call, FindQuote(call, call.request.Integer("l_serial_no")));
    return Success();
}

/// With no market to wait for, an abnormal and a forced cancel come to the same.
ServiceReply Cancel(const ServiceCall& call)
{
    Retire(call, FindQuote(call, call.request.Integer("l_entrustserial_no")));
    return Success();
}

const ServiceTable services = {
    {"svc_entr_swap", EnterQuote},  {"svc_entr_bk", EnterQuote},  {"svc_bila_entr", EnterQuote},
    {"svc_batent_ysp", SendDrafts}, {"svc_entrwd_ysp", Withdraw}, {"svc_expbk_ysp", Cancel},
};

} // namespace
} // namespace workbench
