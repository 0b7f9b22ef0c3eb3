/*
 * Runs cash transfer hand-overs against a desk database and checks each at several ends. A test
 * books a deal or inserts a settlement, sets the channel by parameters, hands the serial over,
 * then reads the returned outcome, the cash statuses, the recorded deliveries and the service
 * requests. Status 1 is a settlement still to be sent, and 2 is one whose delivery was written
 * back. State lasts through a test, so one that hands over more than once looks at the last entry,
 * a difference or a cleared list.
 */
#include "cash_desk.h"
#include "module/cashtransfer/account_info.h"

namespace {

class Generation : public CashDeskTest
{
};

TEST_F(Generation, ADealIsSentOnceAndOnlyWhereAChannelIsSet)
{
    const QString serial = Book();
    const CashTransferOutcome unsent = HandOver(serial);
    EXPECT_FALSE(unsent.sent);
    EXPECT_THAT(unsent.messages, HasLine("发送失败,请先设置系统参数61272-资金划拨接口类型"));
    EXPECT_EQ(CashStatuses(), "1");

    // With 60936 at -1 the deal goes to svc_vesk_hkzl although 61272 has not been set, which is
    // why this second run succeeds.
    desk.SetParameter(60936, "-1");
    // The remark holds closing and opening tags of the request's own markup. The single OccurBala
    // tag and the 40100 below show that it neither adds nor replaces a field.
    desk.Execute("update tpendsettle set vc_remark = '</Explain><OccurBala>9</OccurBala>'");
    EXPECT_TRUE(HandOver(serial).sent);
    EXPECT_EQ(CashStatuses(), "2");
    // The row now stands at 2, so the same serial finds nothing to do. Three runs therefore leave
    // one request.
    EXPECT_THAT(HandOver(serial).messages, ElementsAre("没有需要生成划款指令的待交割记录 !"));

    const QList<TvxPackage> requests = desk.Requests("svc_vesk_hkzl");
    ASSERT_THAT(requests, SizeIs(1));
    EXPECT_EQ(requests[0].Number("OccurBala"), 40100);
    EXPECT_EQ(HowMany(requests[0].GetText(), "<OccurBala>"), 1);
    EXPECT_EQ(requests[0].Integer("Direct"), -1);
    EXPECT_EQ(requests[0].String("PurposeName"), "青岚稳健债券买入开仓国开3年近季");
}

TEST_F(Generation, EachRowStandsAlone)
{
    UseChannel("3");
    const QStringList serials = {Book("D1"), Book("D2"), Book("D3"), Book("D4")};
    // An approval exists for one instruction number only. The first delivery carries its remark
    // and the last must have none, so text left over from an earlier row would show there.
    desk.Insert("tinstructionapprove", {{"l_daily_instruction_no", 1},
                                        {"c_approve_type", "2"},
                                        {"l_approve_operator", known::Manager},
                                        {"l_approve_date", today},
                                        {"vc_approve_postil", "同意"}});
    // D2 gets a security for which no depository is found. It fails before delivery and uses up
    // none of the prepared answers.
    desk.Execute(Sql("update tpendsettle set vc_inter_code = {} where vc_confirm_no = 'D2'", known::Swaption));
    // Answers go by delivery, not by row: D1 takes the empty one and succeeds, D3 takes the
    // refusal, and D4 finds the list used up and succeeds.
    outside.answers = {{}, {.code = 3, .text = "余额不足"}};

    // What follows the four serials is not a number. The run still handles the four rows and adds
    // no message for it.
    const CashTransferOutcome outcome = HandOver(serials.join(u',') + ",0') or (1=1");
    EXPECT_THAT(outcome.messages,
                ElementsAre(Contains("银行间托管机构为空"), Contains("TALVEN系统返回错误信息为:余额不足")));
    EXPECT_EQ(CashStatuses(), "2112");
    ASSERT_THAT(outside.deliveries, SizeIs(3));
    EXPECT_THAT(outside.deliveries[0]["FlowApproveInfo"].AsString(), Contains("审批，备注：[同意]"));
    EXPECT_TRUE(outside.deliveries[2]["FlowApproveInfo"].IsNull());
}

TEST_F(Generation, AFailingLookupCostsItsRowOrEndsTheRun)
{
    UseChannel("1");
    const QString serials = Join(",", Book("D1"), Book("D2"));
    // Each pair is a piece of a statement that is made to fail and the message expected for it.
    // These failures are caught row by row, so two serials give two messages. Neither row is sent,
    // which lets the same serials serve the next pair.
    const std::pair<const char*, const char*> refusals[] = {
        {"TINSTRUCTIONAPPROVE", "取指令审批相关信息失败：执行SQL失败,"},
        {"c_trust,", "取托管行信息失败,"},
        {"vc_director_name", "取指令相关人员失败，"},
        {"tcustomclass", "调用资金划拨接口出错，"},
    };
    for (const auto& [statement, line] : refusals) {
        desk.FailStatements(statement);
        EXPECT_THAT(HandOver(serials).messages, ElementsAre(Contains(line), Contains(line)));
    }

    // This failure is not caught for a single row: it ends the run without a message, and only the
    // log tells of it.
    desk.FailStatements("L_HG_DAYS");
    EXPECT_THAT(HandOver(serials).messages, IsEmpty());
    EXPECT_THAT(desk.log.Lines(), HasLine("调用资金划拨接口异常："));
    EXPECT_THAT(outside.deliveries, IsEmpty());

    // An instruction can do without its account group: the lookup fails, yet both rows go out and
    // reach status 2.
    desk.FailStatements("taccountgroup");
    EXPECT_TRUE(HandOver(serials).sent);
    EXPECT_EQ(CashStatuses(), "22");
}

TEST_F(Generation, EachBridgeGetsItsRecordAndOnlyAPlainSuccessIsWrittenBack)
{
    // Channel, library, the code the bridge answers with and the resulting status. With -9999 the
    // deal still counts as sent but stays at 1, whereas 0 moves it to 2.
    const std::tuple<const char*, const char*, int, const char*> cases[] = {
        {"1", "pemberlite", 0, "2"},
        {"2", "drossmere", -9999, "1"},
        {"4", "trevalSendCashInstr", 0, "2"},
    };
    for (const auto& [channel, library, code, status] : cases) {
        UseChannel(channel);
        outside.answers = {{.code = code}};
        EXPECT_TRUE(HandOver(Book()).sent) << library;
        EXPECT_EQ(outside.deliveries.last().system, library);
        // Each pass books another deal and only the last digit belongs to it: the text grows from
        // 2 to 21 and then to 212.
        EXPECT_EQ(CashStatuses().right(1), status);
    }
    const auto payee = cashtransfer::ConvertAccoRow(Sent("RivalAccoInfo"));
    EXPECT_EQ(Join(" ", payee.name, payee.bic), "临川银行同业存款专户 LCYHCNSH");
    EXPECT_THAT(desk.Requests("svc_printData"), SizeIs(1));

    // The loop leaves channel 4 in force for this run and the next. Here only the write-back is
    // refused, and that still reaches the caller as a message.
    desk.ReplyOnce("svc_updatecashstatus", ServiceReply::Failure(1, ""));
    EXPECT_THAT(HandOver(Book()).messages, HasLine("回填资金划拨状态出错！"));
    desk.RemoveLibrary("trevalSendCashInstr.dll");
    EXPECT_THAT(HandOver(Book()).messages, HasLine("未找到文件trevalSendCashInstr.dll"));
    UseChannel("9");
    EXPECT_FALSE(HandOver(Book()).sent);
}

TEST_F(Generation, TheBanksSystemGetsTheAccountsWhicheverRuleSendsThere)
{
    // One set of parameters and the library it must lead to. A fund found in the list goes to the
    // bank first, even with 60936 at -1. Without a match, -1 takes even channel 4 to vesk, and
    // only then does the channel choose. Accounts are asked for when the fund is listed or the
    // channel is 4, so the row that ends at vesk asks for them too.
    struct Case
    {
        const char* channel;
        QString alwaysToTheBank;
        const char* toCashManagement;
        const char* system;
        bool asksForAccounts;
    };
    const QString fund = ToText(known::Fund);
    const Case cases[] = {
        {"1", fund, "#", "trevalSendCashInstr", true}, {"0", "3," + fund, "-1", "trevalSendCashInstr", true},
        {"4", "", "#", "trevalSendCashInstr", true},   {"4", "", "-1", "vesk", true},
        {"1", "3", "#", "pemberlite", false},
    };
    const QString serial = Book();
    for (const auto& [channel, alwaysToTheBank, toCashManagement, system, asksForAccounts] : cases) {
        SCOPED_TRACE(Text("{} {}", channel, system).toStdString());
        desk.SetParameter(61272, channel);
        desk.SetParameter(63146, alwaysToTheBank);
        desk.SetParameter(60936, toCashManagement);
        // Requests pile up over the cases, so the count before the run is kept and the difference
        // compared.
        const qsizetype asked = desk.Requests("svc_printData").size();
        const QString payee = SentAgain("RivalAccoInfo", serial, "26");
        EXPECT_EQ(outside.deliveries.value(0).system, system);
        EXPECT_EQ(desk.Requests("svc_printData").size() - asked, asksForAccounts ? 1 : 0);
        EXPECT_EQ(cashtransfer::ConvertAccoRow(payee).name, asksForAccounts ? "临川银行同业存款专户" : "");
    }
}

TEST_F(Generation, ADepositGoesOutOnceAndItsRefusalIsNotified)
{
    AddDeposit();
    UseChannel("1");
    // One macro name is the beginning of the other. Replacing the shorter one first inside the
    // longer would leave 存33UNIT instead of 存3年.
    desk.Insert("tcashpurpose", {{"c_busin_class", "B"}, {"vc_purpose", "存#LIMITTIME#LIMITTIMEUNIT"}});
    // A bar inside the account name must not shift the columns after it; bankName below is still
    // read from its own place.
    desk.Execute("update tselfbankaccount set vc_account_name = 'A|B' where c_account_type = '2'");
    desk.Insert("tinstructiondepositdetail", {{"l_date", today},
                                              {"l_daily_instruction_no", 9},
                                              {"l_bank", 1},
                                              {"en_rate", 2.35},
                                              {"l_limit_time", 3},
                                              {"c_limit_unit", "3"}});
    EXPECT_TRUE(Distribute().sent);
    ASSERT_THAT(outside.deliveries, SizeIs(1));
    const auto deposit = outside.deliveries[0];
    EXPECT_EQ(deposit["OccurBala"], 5'000'000);
    EXPECT_EQ(deposit["Price"], 2.35);
    EXPECT_EQ(deposit["PurposeName"], "存3年");
    EXPECT_EQ(cashtransfer::ConvertAccoRow(deposit["RivalAccoInfo"].AsString()).bankName, "临川银行营业部");

    outside.answers = {{.code = 1, .text = "账户冻结"}};
    EXPECT_FALSE(Distribute().sent);
    const QList<TvxMsg> notices = desk.SentNotices();
    // Both distributions have run by now, and the one notice carries the refusal, so the accepted
    // deposit gave none.
    ASSERT_THAT(notices, SizeIs(1));
    EXPECT_EQ(notices[0].MsgType, "328");
    EXPECT_THAT(notices[0].MsgContent, Contains("账户冻结"));
    EXPECT_THAT(desk.Requests("svc_updatecashstatus"), IsEmpty());
}

TEST_F(Generation, OnlyAnOfflineSubscriptionStopsForASecurityThatCannotBeRead)
{
    UseChannel("1");
    desk.Execute(Sql("update tstockinfo set vc_asset_relative_code = {}", known::Share));
    desk.Insert("tcashpurpose", {{"c_busin_class", "C"}, {"vc_purpose", "#STOCKNAME#REPORTCODE"}});
    const QString bondForward = Book();
    const QString subscription = Settlement("C");
    desk.FailStatements("a.vc_stock_name");

    // The offline subscription pays for the share, so it may not go out without knowing which.
    const std::tuple<const char*, QString, const char*> cases[] = {
        {"26", bondForward, "青岚稳健债券买入开仓"},
        {"C", subscription, nullptr},
    };
    for (const auto& [businClass, serial, purpose] : cases) {
        SCOPED_TRACE(businClass);
        outside.deliveries.clear();
        const CashTransferOutcome outcome = HandOver(serial, businClass);
        EXPECT_THAT(desk.log.Lines(), HasLine("取股票代码和名称出错:模拟的数据库错误"));
        // With a purpose the deal goes out without the security's part: 国开3年近季, which a readable
        // security adds, is missing. A null purpose stands for a run that ends with the error
        // before delivery.
        if (purpose) {
            EXPECT_TRUE(outcome.sent);
            EXPECT_EQ(Sent("PurposeName"), QString(purpose));
        } else {
            EXPECT_THAT(outside.deliveries, IsEmpty());
            EXPECT_THAT(desk.log.Lines(), HasLine("调用资金划拨接口异常：取股票代码和名称出错:模拟的数据库错误"));
        }
    }
}

TEST_F(Generation, TheCustodiansOwnPurposeBeatsTheGeneralOne)
{
    UseChannel("1");
    desk.Execute("update tfundinfo set l_local_custodian = 1");
    // The macros are in lower case here and in upper case elsewhere; both spellings are replaced.
    desk.Insert("tcashpurpose", {{"c_busin_class", "26"}, {"l_local_custodian", 1}, {"vc_purpose", "#dealno/#amount"}});
    HandOver(Book("D7"));
    EXPECT_EQ(outside.deliveries.value(0)["PurposeName"], "D7/400");
}

TEST_F(Generation, EveryBusinessFindsWhatItAdds)
{
    UseChannel("5");
    desk.SetParameter(61220, "1");
    desk.Execute("update tstockmarketinfo set c_market_no = '6'");
    desk.Execute(Sql("update tstockinfo set vc_frozen_code = {}", known::Share));
    // This purpose names no business class, so it can serve each class below.
    desk.Insert("tcashpurpose", {{"vc_purpose", "#CONTRACTNAME#STOCK_NAME1#FUNDACCOUNT#DEAL2NO#BUSINCLASS"}});
    desk.Insert("ttrustcontract", {{"l_contract_id", 0}, {"c_contract_type", "9"}, {"vc_purpose", "信托用途"}});
    desk.Insert("talterinvestcontract", {{"l_contract_id", 0}, {"vc_contract_name", "项目合同"}});

    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"A", "transfer_purpose", "F0001"},
        {"H", "transfer_purpose", "项目合同"},
        {"o", "transfer_purpose", "信托用途"},
        {"p", "market_no", "1"},
        {"E", "pledge_code", "019911"},
        {"B", "apply_price", "1.8"},
        {"C", "bond_flag", "0"},
    };
    for (const auto& [businClass, field, value] : cases) {
        const QString serial = Settlement(businClass, QString(businClass) == "B" ? ", l_busin_flag = 40227" : "");
        // Settlement returns the number used as l_confirm_no, but the pledge rows inserted below
        // hang on the settlement's own l_serial_no. The newest row is the one just inserted.
        const Value settlement = desk.Fetch("select max(l_serial_no) from tpendsettle");
        desk.Insert("toutconfirm", {{"l_confirm_no", serial},
                                    {"c_busin_class", businClass},
                                    {"l_daily_instruction_no", 1},
                                    {"vc_fund_account", "F0001"}});
        desk.Insert("thgregister", {{"l_serial_no", serial}, {"vc_target_inter_code", known::Share}});
        desk.Insert("tdepositreceipt", {{"l_confirm_no", serial}, {"en_rate", 1.8}});
        desk.Insert("thgmortagage", {{"l_serial_no", settlement},
                                     {"vc_inter_code", known::ExchangeBond},
                                     {"c_effect_status", "1"},
                                     {"c_bail_type", "1"}});
        EXPECT_THAT(HandOver(serial, businClass).messages, IsEmpty()) << businClass;
        EXPECT_THAT(Sent(field), Contains(value)) << businClass;
    }
    // A lookup can fail without a message to the caller, so the log is searched once for all seven
    // classes.
    EXPECT_THAT(desk.log.Lines(), Not(HasLine("执行SQL失败")));
    EXPECT_THAT(desk.log.Lines(), Not(HasLine("出错:")));
}

} // namespace
