/*
 * Sends quotes through CallEntrustService to a scripted server and checks which service is chosen,
 * which checks are waived and what the dealer sees. Send starts from a fresh packet, the call
 * writes its flags into it, and the server objects while a flag named in objections is still 1.
 * When the dealer accepts a warning, that flag is turned off and the quote goes out again; stored
 * counts the quotes that got through. The dialogs for held bonds and for collateral findings are
 * also opened directly.
 */
#include "module/instruction/trading/amount_decrease.h"
#include "module/instruction/trading/entrust_service.h"
#include "module/instruction/trading/white_list.h"
#include "platform/data/query.h"
#include "support/desk.h"
#include "support/grid_user.h"
#include "support/risk_script.h"

#include <QTreeWidget>

namespace {

using namespace known;

class EntrustService : public DeskTest
{
protected:
    EntrustService()
    {
        // Two instructions, of which the first alone is checked; the risk records must leave out
        // the second.
        instructions.Open(R"(select 1 l_fund_id, 101 l_basecombi_id, '1' c_invest_type, 1 b_check_flag from dual
                             union all select 2, 201, '1', 0 from dual)");

        // A server that objects for as long as it is asked to check, and takes the quote once it is not.
        desk.wire->scripts << [this](const Wire::Request& sent) -> std::optional<ServiceReply> {
            if (sent.service.startsWith("svc_qry"))
                return std::nullopt;
            // The first entry whose flag is still on wins, so the list's order is the order in
            // which the dealer meets the objections. It is read at each request, so a test may
            // change it between sends.
            for (const auto& [flag, reply] : objections) {
                if (TvxPackage(sent.text).String(flag) == "1")
                    return reply;
            }
            ++stored;
            return ServiceReply();
        };
    }

    bool Send()
    {
        request = TvxPackage().Add("l_count", 1);
        return quote.CallEntrustService(instructions, request);
    }

    static ServiceReply RiskReply(int code)
    {
        return {-1, TvxPackage()
                        .Add("ErrCode", code)
                        .Add("RiskMsg", TvxPackage().Add("RiskCount", 1).Add("Risk0", "超限"))
                        .GetText()};
    }

    // The count before each addition gives the name: bond0, bond1 and so on. A line holds the
    // bond, its ratio, the maximum ratio, the remarks and a flag.
    static QString Finding(const QStringList& lines)
    {
        TvxPackage packet;
        for (const QString& line : lines)
            packet.Add(Text("bond{}", packet.Count()), line);
        return packet.GetText();
    }

    // Each cell ends in a semicolon, so that empty ones stay visible. No columns given means all
    // of them.
    static QStringList DetailRows(QDialog& dialog, const QList<int>& columns = {})
    {
        const auto* list = Find<QTreeWidget>(&dialog, "lsvDetail");
        QStringList rows(list->topLevelItemCount());
        for (int row = 0; row < rows.size(); ++row) {
            for (int column = 0; column < list->columnCount(); ++column) {
                if (columns.isEmpty() || columns.contains(column))
                    rows[row] += list->topLevelItem(row)->text(column) + ";";
            }
        }
        return rows;
    }

    static ServiceReply CollateralReply(const QStringList& lines)
    {
        return {-1, "<ErrCode>199999</ErrCode><ErrMsg>" + Finding(lines) + "</ErrMsg>"};
    }

    TVXQuery instructions;
    TCallsvc_entr_bk_Info quote{.cOpType = "0", .sEntrustDirection = "V", .sBusinClass = "43", .sInterCode = Bond};
    TvxPackage request;
    QList<std::pair<QString, ServiceReply>> objections;
    int stored = 0;
    RiskScript risk;
};

TEST_F(EntrustService, TheBusinessClassChoosesTheServiceAndTheDirection)
{
    // The "-" stands for an absent field. The quote's own direction is V throughout, yet only
    // class 43 sends it unchanged; the others send 1 or leave it out.
    const auto sent = [&](const char* businClass, const char* quoteType) {
        quote.sBusinClass = businClass;
        quote.sQuoteType = quoteType;
        EXPECT_TRUE(Send());
        return Join(" ", desk.wire->requests.last().service, request.String("c_entrust_direction", "-"),
                    request.String("c_judge_availablebalance"), request.String("c_autoconfirm", "-"));
    };
    EXPECT_EQ(sent("43", "5"), "svc_entr_swap V 1 -");
    EXPECT_EQ(sent("2", "5"), "svc_entr_swap 1 0 -");
    EXPECT_EQ(sent("26", "1"), "svc_entr_bk 1 1 1");
    EXPECT_EQ(sent("26", "5"), "svc_bila_entr - 1 1");
    EXPECT_EQ(desk.LastMessage(), "发送报价成功!");
}

TEST_F(EntrustService, EachWarningThatTheDealerAcceptsIsWaivedAndTheQuoteSentAgain)
{
    objections = {{"c_risk_judge_flag", RiskReply(499999)},
                  {"c_judge_availablebalance", ServiceReply::Failure(799999, "差1元")}};
    // The dealer declines at the first warning, then at the second after accepting the first.
    // Neither attempt may store a quote.
    for (const QList<bool>& answers : {QList{false}, QList{true, false}}) {
        desk.prompts.answers = answers;
        EXPECT_FALSE(Send());
    }
    EXPECT_EQ(stored, 0);

    desk.prompts.shown.clear();
    // Three sends follow: the first meets the risk objection, the second goes without the risk
    // check and meets the balance objection, and the third is stored. The amount check drew no
    // objection, so its flag stays 1.
    desk.prompts.answers = {true, true};
    EXPECT_TRUE(Send());
    EXPECT_THAT(desk.Messages(),
                ElementsAre(Contains("超限"), "发送对话报价资金可用判断失败！是否继续?\r\n差1元", "发送报价成功!"));
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(request.String("c_judge_availableamount"), "1");
    ASSERT_THAT(risk.calls.last().records, SizeIs(1)) << "only the checked instruction is judged";
    EXPECT_EQ(risk.calls.last().records[0].l_basecombi_id, Combi);
}

TEST_F(EntrustService, SomeObjectionsCannotBeOverridden)
{
    // The value 3 forces the balance check on purchases, so its message below asks no question.
    desk.Execute("update tfundinfo set vc_buy_checks = '3' where l_fund_id = 1");
    const std::pair<ServiceReply, const char*> cases[] = {
        {ServiceReply::Failure(799999, "差"), "发送报价资金可用判断失败！\r\n差"},
        {ServiceReply::Failure(799998, "差"), "发送报价证券可用判断失败！\r\n差"},
        {ServiceReply::Failure(499997, ""), "试算风控成功!"},
        {ServiceReply::Failure(5, "闭市"), "发送报价失败:闭市"},
        {{-1, "断线"}, "发送报价失败:断线"},
        {{1, "?"}, "发送报价未知返回:?"},
    };
    // Each of these replies ends the attempt, even 499997, whose message reports a successful
    // trial. Plain text without a packet is shown as it came.
    for (const auto& [reply, message] : cases) {
        objections = {{"c_risk_judge_flag", reply}};
        EXPECT_FALSE(Send());
        EXPECT_EQ(desk.LastMessage(), message);
    }

    objections = {{"c_risk_judge_flag", RiskReply(499998)}};
    risk.AnswerOnce("ShowInsRiskRet", {.result = 0});
    EXPECT_FALSE(Send());
    EXPECT_EQ(stored, 0);
}

TEST_F(EntrustService, ASaleThatIsShortOfBondsShowsWhatHoldsThem)
{
    // The serial numbers are 20 - 3 = 17 and 20 - 0 = 20. Kind 0 is not a known one, so row 20
    // shows the kind of row 17 above it.
    for (const int operation : {3, 0}) {
        desk.Insert("tstockdecrease", {{"l_serial_no", 20 - operation},
                                       {"l_basecombi_id", Combi},
                                       {"vc_inter_code", Bond},
                                       {"l_operation_type", operation},
                                       {"l_amount", 123456},
                                       {"l_operator_no", Dealer}});
    }
    desk.SetParameter(40301, "1");
    quote.sEntrustDirection = "4";
    objections = {{"c_judge_availableamount", ServiceReply::Failure(799998, "差100张")}};
    desk.OnDialog([](QDialog& dialog) {
        Screenshot(&dialog, "amount_decreases");
        EXPECT_EQ(TextOf(&dialog, "lblMsg"), "发送报价证券可用判断失败！是否继续?\r\n差100张");
        EXPECT_THAT(
            DetailRows(dialog),
            ElementsAre("指令序号:17;青岚稳健债券;稳健利率组合;可交易;T+0;990011;附息国债11;1,234.5600;锁定;林晓舟;",
                        "指令序号:20;青岚稳健债券;稳健利率组合;可交易;T+0;990011;附息国债11;1,234.5600;锁定;林晓舟;"));
        Click(&dialog, "btnOk");
    });
    EXPECT_TRUE(Send());

    desk.Execute("update tfundinfo set vc_sale_checks = '3'");
    desk.OnDialog([](QDialog& dialog) { Click(&dialog, "btnOk"); });
    EXPECT_FALSE(Send()) << "the check is forced, so the dialog only informs";
}

TEST_F(EntrustService, ADecreaseOfAnUnknownKindKeepsTheKindOfTheRowBeforeIt)
{
    TvxPackage reply;
    // The 9 comes first, with no row to take a kind from, and stays blank. Then 2 sets a kind that
    // 0, 8, x and -1 keep, until 5 sets another.
    for (const char* operation : {"9", "2", "0", "8", "x", "-1", "5"}) {
        reply.Add(Text("Detail{}", reply.Count()),
                  Join("|", reply.Count() + 1, Combi, Bond, "1", 0, operation, 10000, Dealer));
    }
    desk.ReplyOnce("svc_qry_amountd", {0, reply.GetText()});
    QStringList rows;
    desk.OnDialog([&rows](QDialog& dialog) {
        rows = DetailRows(dialog, {0, 7});
        Click(&dialog, "btnOk");
    });
    EXPECT_FALSE(ShowAmountDecreaseDetail("证券可用不足", {{Combi, Bond, "1"}}, false));
    EXPECT_THAT(rows, ElementsAre("1;;", "成交序号:2;成交质押;", "成交序号:3;成交质押;", "成交序号:4;成交质押;",
                                  "成交序号:5;成交质押;", "成交序号:6;成交质押;", "交割序号:7;在途质押;"));
}

TEST_F(EntrustService, ACollateralFindingWithoutRemarksIsSentAgainButNotForEver)
{
    // The remarks, the fourth field, are empty. The first send and three repeats make four
    // requests, then the quote fails without a question to the dealer.
    objections = {{"c_risk_judge_flag", CollateralReply({"990011YH|0.9|0.95||"})}};
    EXPECT_FALSE(Send());
    EXPECT_THAT(desk.Requests("svc_entr_swap"), SizeIs(4));
    EXPECT_THAT(desk.Messages(), ElementsAre(Contains("发送报价失败:")));
}

TEST_F(EntrustService, ACollateralFindingWithRemarksIsShownAndStopsTheQuote)
{
    // The second line repeats the bond and remarks of the first and is left out, so numbers 1 and
    // 3 remain. A maximum of 0 and an empty ratio both show as blank, and the desk has no name for
    // X.
    const QStringList lines = {"990011YH|0.9|0|不在白名单|1", "990011YH|0.9|0.8|不在白名单|1", "X||0.955||"};
    objections = {{"c_risk_judge_flag", CollateralReply(lines)}};
    desk.OnDialog([](QDialog& dialog) {
        Screenshot(&dialog, "white_list");
        const auto* grid = Find<TDBGridEh>(&dialog, "dbgdRet");
        EXPECT_THAT(ColumnTexts(grid, "l_no"), ElementsAre("1", "3"));
        EXPECT_THAT(ColumnTexts(grid, "vc_stock_name"), ElementsAre("附息国债11", "未维护"));
        EXPECT_THAT(ColumnTexts(grid, "en_ratio"), ElementsAre("90%", ""));
        EXPECT_THAT(ColumnTexts(grid, "en_max_ratio"), ElementsAre("", "95.5%"));
        Click(&dialog, "btnContinue");
    });
    // Continuing closes the dialog, but the quote is still not sent.
    EXPECT_FALSE(Send());

    // The same finding is shown twice: with false there is no button to continue, with true there
    // is, and pressing it returns true.
    const QString refusal = Finding({"990011YH|0.9|0|超过上限|0"});
    desk.OnDialog([](QDialog& dialog) {
        EXPECT_TRUE(Find(&dialog, "btnContinue")->isHidden());
        Click(&dialog, "btnOk");
    });
    EXPECT_FALSE(ShowWhiteListCheck(refusal, false));
    desk.OnDialog([](QDialog& dialog) { Click(&dialog, "btnContinue"); });
    EXPECT_TRUE(ShowWhiteListCheck(refusal, true));
}

} // namespace
