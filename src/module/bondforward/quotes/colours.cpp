/*
 * Defines which colours an operator can set for a trading screen and picks the colour of a row on
 * the bond forward quote page. The list functions yield rows of section, key, fallback and
 * caption, which the colour dialog shows and stores. ListColours::Load reads the stored values of
 * the same rows into a hash, and OfInstruction and OfQuote build a key from a record and look it
 * up there. The keys built from records must therefore match those in the lists, apart from case,
 * and Load has to run again before a changed setting shows.
 */
#include "module/bondforward/quotes/colours.h"

#include "module/instruction/trading/codes.h"
#include "platform/base/numbers.h"
#include "platform/base/text.h"
#include "platform/host/settings.h"
#include "platform/widgets/control.h"

namespace bondforward::quotes {
namespace {

/// What the screen calls its two sides.
std::pair<QString, QString> SideNames(ScreenKind kind)
{
    // Only the captions differ between screens. The keys say Buy and Sale everywhere, and the
    // section keeps the screens apart.
    if (kind == ScreenKind::Dialogue)
        return {"买入/正回购", "卖出/逆回购"};
    if (kind == ScreenKind::RateSwap)
        return {"支付", "收取"};
    return {"买入", "卖出"};
}

/// The names of a sent quote's statuses start with 0, those of a received one with 1.
QList<std::pair<QString, QString>> StatusNames(ScreenKind kind)
{
    QList<std::pair<QString, QString>> names = {
        {"01", "未报"}, {"02", "待报"}, {"03", "正报"}, {"04", "已报"}, {"05", "废单"}};
    const bool negotiated = kind == ScreenKind::Dialogue || kind == ScreenKind::Request;
    // Partly dealt exists only on the screens that are not negotiated. These end up with eight
    // statuses, and none of them is for a received quote.
    if (!negotiated)
        names.emplaceBack("06", "部成");
    names += {{"09", "已撤"}, {"0a", "待撤"}};
    if (!negotiated)
        return names;

    names.emplaceBack("0c", "已拒绝");
    if (kind == ScreenKind::Dialogue)
        names.emplaceBack("0e", "本方已修改");
    names += {{"0f", "已过期"},        {"11", "未处理"},          {"12", "待成交"},       {"14", "待拒绝"},
              {"ApplyOk", "审批通过"}, {"ApplyFail", "审批拒绝"}, {"ApplyWait", "待审批"}};
    return names;
}

/// "Buy", "Sale" or nothing, as in the names of the colours.
QString SideOf(const Record& row)
{
    // Opening and closing count alike. Any other direction gives an empty string, so the key built
    // from it finds no colour.
    const QString direction = row.String("c_entrust_direction");
    if (IsOneOf(direction, {Direction::BuyToOpen, Direction::BuyToClose}))
        return "Buy";
    return IsOneOf(direction, {Direction::SellToOpen, Direction::SellToClose}) ? "Sale" : "";
}

} // namespace

QString RColorConfigure::Stored() const
{
    // The text may be a number or a name; the fallback stands in, as a number, while nothing is
    // stored.
    return vxGetOpConfig(section, key, ToText(fallback));
}

QString ColourSection(ScreenKind kind)
{
    // These strings are storage keys: renaming one cuts operators off from the colours they have
    // saved.
    switch (kind) {
    case ScreenKind::Dialogue:
        return "SECTION_BANKTRADECOLOR";
    case ScreenKind::Request:
        return "SECTION_BANKTRADECOLOR_Rfq";
    case ScreenKind::Click:
        return "SECTION_BANKTRADECOLOR_Click";
    case ScreenKind::RateSwap:
        return "SECTION_BANKTRADECOLOR_SWAP";
    case ScreenKind::BondForward:
        return "SECTION_BANKTRADECOLOR_CDB";
    }
    return {};
}

QList<RColorConfigure> InstructionColours(ScreenKind kind)
{
    const QString section = ColourSection(kind);
    const auto [buy, sale] = SideNames(kind);
    // The order here is the order and numbering of the lines in the dialog. OfInstruction puts the
    // keys together from parts, such as "InstrPart" + "Buy", so a renamed key must change there
    // too.
    return {
        {section, "InstrBuy", 255, buy + "未发送的指令"},
        {section, "InstrPartBuy", 19865, buy + "部分发送的指令"},
        {section, "InstrSale", 32768, sale + "未发送的指令"},
        {section, "InstrPartSale", 8404992, sale + "部分发送的指令"},
        {section, "InstrComplete", 128, "已委托完成的指令"},
        {section, "InstrCancel", 8421376, "已撤销的指令"},
        {section, "InstrModify", 16711935, "已修改的指令"},
        {section, "InstrDealComplete", 128, "已成交完成的指令"},
    };
}

QList<RColorConfigure> DirectionColours(ScreenKind kind)
{
    const QString section = ColourSection(kind);
    const auto [buy, sale] = SideNames(kind);
    return {
        {section, "ConfirmBuy", 255, buy + "的报价"},
        {section, "ConfirmSale", 32768, sale + "的报价"},
        {section, "ConfirmNoUse", 8421376, "无效的报价"},
    };
}

QList<RColorConfigure> StatusColours(ScreenKind kind)
{
    // Click, RateSwap and BondForward share the prefix "Click"; their sections keep them apart.
    // The fallback 0 is black, which Load leaves out, so a status has no colour of its own until
    // one is chosen.
    const QString prefix = kind == ScreenKind::Dialogue ? "Dia" : kind == ScreenKind::Request ? "Rfq" : "Click";
    QList<RColorConfigure> rows;
    for (const auto& [status, caption] : StatusNames(kind))
        rows.append({ColourSection(kind), prefix + status, 0, caption});
    return rows;
}

void ListColours::Load()
{
    constexpr ScreenKind kind = ScreenKind::BondForward;
    byStatus = vxGetOpConfig(ColourSection(kind), colourBasisKey, "0") != "0";
    colours.clear();
    // Only the quote colours of the basis in force are loaded, after the hash is cleared, so none
    // of the other basis linger. Black is 0 and is skipped, which makes Named return an invalid
    // colour.
    for (const RColorConfigure& row : InstructionColours(kind) + (byStatus ? StatusColours : DirectionColours)(kind)) {
        if (const int colour = StrToIntNE(row.Stored()))
            colours[row.key.toLower()] = FromBgr(colour);
    }
}

QColor ListColours::OfInstruction(const Record& instruction) const
{
    const QString status = instruction.String("c_instruction_status");
    const QString entrusted = instruction.String("c_entrust_execute_status");
    // The order of the tests is the precedence: a cancelled instruction that was partly sent shows
    // as cancelled, and one both sent and dealt in full shows as dealt.
    if (status == InstrStatus::Cancelled)
        return Named("InstrCancel");
    if (status == InstrStatus::Modified)
        return Named("InstrModify");
    if (instruction.String("c_deal_execute_status") == ExecuteStatus::Complete)
        return Named("InstrDealComplete");
    if (entrusted == ExecuteStatus::Complete)
        return Named("InstrComplete");
    if (entrusted == ExecuteStatus::Partial)
        return Named("InstrPart" + SideOf(instruction));
    return entrusted == ExecuteStatus::None ? Named("Instr" + SideOf(instruction)) : QColor();
}

QColor ListColours::OfQuote(const Record& quote) const
{
    // Only the first character of the status counts. By status, a sent quote with "9" looks up
    // "click09", the lower-case form of the key "Click09".
    const QString status = quote.String("c_entrust_status").left(1);
    const bool sent = quote.String("confirmflag") == "0";
    if (byStatus)
        return Named(Text("click{}{}", sent ? 0 : 1, status));
    // Which statuses make a quote dead depends on who sent it: "9" does so for a sent quote but
    // not for a received one.
    const bool dead = sent ? IsOneOf(status, {"5", "9", "E", "F", "f"}) : IsOneOf(status, {"5", "6", "7", "8"});
    return Named(dead ? "ConfirmNoUse" : "Confirm" + SideOf(quote));
}

} // namespace bondforward::quotes
