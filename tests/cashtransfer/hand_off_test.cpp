/*
 * Tests the two points where trading meets the cash transfer generator: the direct call, which
 * logs its failures, and the callbacks that supply reference data.
 */
#include "module/instruction/trading/cash_transfer.h"
#include "support/desk.h"

namespace {

class CashTransferHandOff : public DeskTest
{
};

TEST_F(CashTransferHandOff, NothingToSendAndAnErrorAreBothLoggedFailures)
{
    const CashTransferRequest request{.originalNumbers = "12", .businClass = "26"};
    EXPECT_FALSE(CallDirectCashTransfer(request).sent);
    EXPECT_THAT(desk.log.Lines(), HasLine("调用资金划拨接口失败：没有需要生成划款指令的待交割记录 !"));

    // The error does not reach the caller as an exception. Only the log prefix, 异常 instead of 失败,
    // tells it from an empty run.
    desk.FailStatements("tpendsettle");
    EXPECT_FALSE(CallDirectCashTransfer(request).sent);
    EXPECT_THAT(desk.log.Lines(), HasLine("调用资金划拨接口异常："));
    EXPECT_THAT(desk.Messages(), IsEmpty());
}

TEST_F(CashTransferHandOff, TheGeneratorIsGivenTheHostsReferenceData)
{
    const cashtransfer::Events host = TSendCmdImplement::Handlers();
    const auto combi = host.OnGetCombiInfo(202);
    EXPECT_EQ(Join(" ", combi.combiCode, combi.assetId, combi.assetCode, combi.fundId, combi.fundCode),
              "0202 22 70000202 2 700002");
    const auto account = host.OnGetStockHolderAndSeat("1", "D890700001", "23801");
    EXPECT_EQ(Join(" ", account.stockholderName, account.seatName), "青岚稳健债券沪市账户 上海交易单元");
    EXPECT_EQ(host.OnGetEntrustDirName("V", "5"), "买入开仓");

    desk.Execute(Sql("update tstockinfo set vc_frozen_code = {}", known::Share));
    // One security number gives two codes: once vc_frozen_code names another security, class 2
    // still yields 990011 but class C yields 609001.
    EXPECT_EQ(host.OnGetStockInfo(known::Bond, "2").code, "990011");
    EXPECT_EQ(host.OnGetStockInfo(known::Bond, "C").code, "609001");
}

} // namespace
