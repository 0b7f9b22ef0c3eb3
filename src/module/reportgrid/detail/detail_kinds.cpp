/*
 * Describes the forms of the instruction kinds and finds the one that belongs to a kind. The forms
 * are put together from shared pieces: an item pairs a caption with the key of its value, a
 * section holds items or the column headings of a list, and a form is a run of sections under a
 * title. The table at the end joins each form to the builder that fills it, so a key renamed here
 * must be renamed in that builder too. FindDetailKind is the way in, and all the data behind it is
 * constant.
 */
#include "module/reportgrid/detail/detail_kinds.h"

#include "module/reportgrid/detail/builders.h"
#include "module/reportgrid/instruction_detail.h"

// The builders insert their lists at fixed rows, so a form must keep its number of rows above each list.

namespace reportgrid {
namespace {

// clang-format off
const FormSection instruction = {"指令信息", {
    {"指令序号", "L_DAILY_INSTRUCTION_NO"}, {"预置指令序号", "L_INSTRUCTION_NO"},
    {"下达人",   "L_DIRECT_OPERATOR"},      {"下达时间",     "L_DIRECT_DATETIME"},
    {"审批人",   "L_APPROVE_OPERATOR"},     {"审批时间",     "L_APPROVE_DATETIME"},
    {"分发人",   "L_DISPENSE_OPERATOR"},    {"分发时间",     "L_DISPENSE_DATETIME"},
    {"执行人",   "L_OPERATOR_NO"},          {"指令状态",     "C_INSTRUCTION_STATUS"},
    {"审批状态", "C_APPROVE_STATUS"},       {"分发状态",     "C_DISPENSE_STATUS"},
    {"成交状态", "C_DEAL_EXECUTE_STATUS"},  {"指令类型",     "VC_INSTR_TYPE"},
    {"基金",     "L_FUND_ID"},              {"资产单元",     "VC_ASSET"},
    {"组合",     "L_BASECOMBI_ID"},
}};

// Shared so that the counterparty has the same caption and key in every form.
const FormItem rival   = {"交易对手", "L_TRADE_RIVAL_NO"};
const FormItem summary = {"指令说明", "VC_SUMMARY", true};
const FormItems ratings = {{"内部评级", "C_INSIDE_APPRAISE"}, {"外部评级", "C_OUTER_APPRAISE"}};
const FormItems margins = {{"本方保证金(万元)", "EN_SELF_BAIL_BALANCE"}, {"对手方保证金(万元)", "EN_RIVAL_BAIL_BALANCE"}};
const FormItems printed = {{"打印人", "VC_PRINT_OPERATOR"}, {"打印时间", "VC_PRINT_DATETIME"}};
const FormItems investType = {{"投资类型", "C_INVEST_TYPE"}};
const FormSection closing = {.items = FormItems{summary} + printed};
const FormSection gap = {.heading = ""};

const FormSection bond = {"债券信息", FormItems{
    {"债券名称",       "VC_BOND_NAME"},    {"债券代码",    "VC_BOND_CODE"},
    {"待偿期(年)",     "EN_EXIST_LIMITE"}, {"票面利率(%)", "EN_YEAR_RATE"},
    {"利率类型",       "C_INTEREST_TYPE"}, {"付息方式",    "C_PAY_INTEREST_TYPE"},
    {"付息间隔",       "EN_PAY_INTEVAL"},  {"到期日",      "L_END_DATE"},
} + ratings};

// Bond trade and bond forward share these items and keys. Only the caption of L_SETTLE_SPEED
// differs: 清算速度 for a trade, 交易期限 for a forward.
FormItems BondDeal(const QString& speedLabel)
{
    return {
        {"委托方向",     "C_ENTRUST_DIRECTION"}, {"券面总额(万元)",             "EN_AMOUNT"},
        {speedLabel,     "L_SETTLE_SPEED"},      {"结算方式",                   "C_FIRST_SETTLE_TYPE"},
        {"应计利息(元)", "EN_INTEREST"},         {"#MCEN_PROFIT_RATIO_CAPTION", "EN_PROFIT_RATIO"},
        {"净价(元)",     "EN_PRICE1"},           {"净价金额(元)",               "EN_NET_BALANCE"},
        {"全价(元)",     "EN_FULL_PRICE"},       {"全价金额(元)",               "EN_FULL_BALANCE"},
        {"结算日",       "L_SETTLE_DATE"},       rival,
    };
}

/// `deal` is the word for the business, `due` that for what is paid at its end.
FormItems RepoDeal(const QString& deal, const QString& rate, const QString& due)
{
    // For bond lending the words 借贷, 费率 and 借贷费用 give captions such as 借贷方向, 借贷费率(%) and 借贷费用(元).
    // The words change captions alone: the keys stay the same, so a lending fee rate also goes
    // under EN_REPO_RATIO.
    return {
        {deal + "方向",      "C_REPO_DIRECTION"},         {deal + "期限(天)",   "L_REPO_DAYS"},
        {deal + "代码",      "VC_REPO_CODE"},             {"清算速度",          "L_REPO_SETTLE_SPEED"},
        {"首次结算方式",     "C_FIRST_SETTLE_TYPE"},      {"到期结算方式",      "C_SECOND_SETTLE_TYPE"},
        {deal + rate + "(%)", "EN_REPO_RATIO"},           {deal + "金额(万元)", "EN_REPO_AMOUNT"},
        {"首次结算日",       "L_FIRST_SETTLE_DATE"},      {"到期结算日",        "L_SECOND_SETTLE_DATE"},
        {due + "(元)",       "EN_SECOND_SETTLE_BALANCE"},
    };
}

const FormItems repoDeal = RepoDeal("回购", "利率", "到期结算金额");
const FormItem underlyingTotal = {"标的券汇总数量(万元)", "EN_TOTAL_BOND_AMOUNT"};
const QStringList bondColumns = {"基金", "组合", "债券名称", "债券代码", "券面总额(万元)"};
// Holds headings but no items, since the rows are inserted later. InsertList places a value by its
// column and the size of its entry, so an entry needs as many values as there are headings here,
// five, to line up with them.
const FormSection underlyingBonds = {"标的债券", {}, bondColumns};
const FormSection marginBonds = {"保证券", {}, {"提供方", "基金", "组合", "债券", "券面总额(万元)"}};

const QList<FormSection> bondTrade = {instruction, bond, {"交易要素", BondDeal("清算速度") + investType}, closing};

const QList<FormSection> bondForward = {instruction, bond, {"交易要素", BondDeal("交易期限") + margins}, marginBonds, closing};

// Pledged repo and agreement repo both use this form. Its list comes after the closing items, so
// the rows inserted for the bonds push no other section down.
const QList<FormSection> pledgedRepo = {
    instruction,
    {"交易要素", repoDeal + FormItems{{"质押券总额(万元)", "EN_TOTAL_MORT_AMOUNT"}, rival, {"对手方交易员", "VC_RIVALTRADER_NAME"}}},
    closing,
    {"质押债券", {}, bondColumns + QStringList{"折算比例(%)"}},
};

const QList<FormSection> creditLending = {
    instruction,
    {"交易要素", {
        {"拆借方向",         "C_LEND_DIRECTION"},         {"拆借期限(天)",   "L_LEND_DAYS"},
        {"拆借代码",         "VC_LEND_CODE"},             {"清算速度",       "L_LEND_SETTLE_SPEED"},
        {"拆借利率(%)",      "EN_LEND_RATIO"},            {"拆借金额(万元)", "EN_LEND_AMOUNT"},
        {"首次结算日",       "L_FIRST_SETTLE_DATE"},      {"到期结算日",     "L_SECOND_SETTLE_DATE"},
        {"到期还款金额(元)", "EN_SECOND_SETTLE_BALANCE"}, rival,
    }},
    closing,
};

// The summary stands among the deal items here, so the form ends with the printed pair instead of
// the closing section, which would show the summary twice.
const QList<FormSection> buyOutRepo = {
    instruction,
    {"交易要素", repoDeal + FormItems{rival} + margins + FormItems{summary}},
    underlyingBonds, {.items = {underlyingTotal}},
    marginBonds, {.items = printed},
};

// EN_RIVAL_BAIL_BALANCE is the total of the pledged bonds in this form, while bond forward and
// buy-out repo show the counterparty's margin under it. What the key means depends on the form.
const QList<FormSection> bondLending = {
    instruction,
    {"交易要素", RepoDeal("借贷", "费率", "借贷费用") + FormItems{rival}},
    underlyingBonds, {.items = {underlyingTotal}}, gap,
    {"质押债券", {}, bondColumns}, {.items = {{"质押券汇总数量(万元)", "EN_RIVAL_BAIL_BALANCE"}}},
    closing,
};

// The warrant itself goes under the bond keys, and the debt it refers to under VC_STOCK_NAME and
// VC_REPORT_CODE, the columns that DetailSource::ReferenceObligation reads.
const QList<FormSection> warrant = {
    instruction,
    {"凭证信息", FormItems{
        {"凭证名称",     "VC_BOND_NAME"},  {"凭证代码",     "VC_BOND_CODE"},
        {"标的债务名称", "VC_STOCK_NAME"}, {"标的债务代码", "VC_REPORT_CODE"},
    } + ratings},
    {"交易要素", FormItems{
        {"委托方向",     "C_ENTRUST_DIRECTION"}, {"名义本金(万元)", "EN_AMOUNT"},
        {"清算速度",     "L_SETTLE_SPEED"},      {"结算方式",       "C_FIRST_SETTLE_TYPE"},
        {"成交价格(元)", "EN_PRICE1"},           {"成交金额(元)",   "EN_NET_BALANCE"},
        {"结算日",       "L_SETTLE_DATE"},       rival,
    } + investType},
    closing,
};

// Block trades and fixed income trades reuse the builder and sections of a bond trade and differ
// only in kind, names and title, so a change to bondTrade shows in all three.
const DetailKindInfo kinds[] = {
    {DetailKind::BondTrade, "银行间债券买卖", "vxztgdBondInstrDetail",
     BuildBondTrade, {"银行间债券买卖指令明细", bondTrade}},
    {DetailKind::BondForward, "银行间债券远期", "vxztgLongTermInstr",
     BuildBondForward, {"银行间债券远期指令明细", bondForward}},
    {DetailKind::BlockBondTrade, "大宗交易债券买卖", "vxztgdBulkBondInstrDetail",
     BuildBondTrade, {"大宗交易债券买卖指令明细", bondTrade}},
    {DetailKind::FixedIncomeTrade, "上交所固定收益债券买卖", "vxztgdFixedIncomeBondInstrDetail",
     BuildBondTrade, {"上交所固定收益指令明细", bondTrade}},
    {DetailKind::PledgedRepo, "银行间质押式回购", "vxztgdRepoInstrDetail",
     BuildPledgedRepo, {"银行间质押式回购指令明细", pledgedRepo}},
    {DetailKind::AgreementRepo, "债券质押式协议回购", "vxztgdBondRepoInstrDetail",
     BuildAgreementRepo, {"债券质押式协议回购指令明细", pledgedRepo}},
    {DetailKind::CreditLending, "银行间信用拆借", "vxztgdLendInstrDetail",
     BuildCreditLending, {"银行间信用拆借指令明细", creditLending}},
    {DetailKind::BuyOutRepo, "银行间买断式回购", "vxztgBuyRepoInstrDetail",
     BuildBuyOutRepo, {"银行间买断式回购指令明细", buyOutRepo}},
    {DetailKind::BondLending, "银行间债券借贷", "vxztgdBondBorRepoInstrDetail",
     BuildBondLending, {"银行间债券借贷指令明细", bondLending}},
    {DetailKind::RiskMitigationWarrant, "信用风险缓释凭证", "vxztrdCRMWinstrDetail",
     BuildWarrant, {"信用风险缓释凭证指令明细", warrant}},
};
// clang-format on

} // namespace

// The result points into the constant table, so the caller must not free it and may keep it. The
// table is filled during static initialisation, so a static initialiser in another source file
// must not rely on this lookup.
const DetailKindInfo* FindDetailKind(const QString& kind)
{
    const auto found = std::ranges::find(kinds, kind, &DetailKindInfo::kind);
    // A failed search gives the position past the last entry, which must not be read, so it
    // becomes null.
    return found == std::end(kinds) ? nullptr : found;
}

} // namespace reportgrid
