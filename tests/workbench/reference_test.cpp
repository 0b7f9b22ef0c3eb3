/*
 * Checks what the platform's lookup functions make of the desk's stored tables: securities, funds,
 * portfolios, rights and trading days. Each test may first change rows through desk and then asks
 * the functions again, so it also relies on such changes being seen by the next lookup. Rights
 * depend on the operator logged in at the time of the call.
 */
#include "platform/host/calendar.h"
#include "platform/host/reference.h"
#include "platform/host/rights.h"
#include "support/desk.h"

namespace {

class StoredReference : public DeskTest
{
};

TEST_F(StoredReference, FindsEachKindOfRecordByItsKey)
{
    const StockInfo contract = StockInfoB(known::ContractCode, "5");
    EXPECT_EQ(contract.interCode, known::Contract);
    EXPECT_EQ(StockInfoA(known::Contract).name, known::ContractName);
    EXPECT_EQ(StockInfoA(known::Bond).stockKind, "3");
    EXPECT_EQ(PriceInterval(known::Contract, 100), 0.0001);
    // The way leads from the portfolio to its fund and on to the fund's bank.
    EXPECT_EQ(FundInfoA(CombiA(known::SecondCombi).fundId).bankId, known::SecondFundBankId);
    EXPECT_EQ(AssetA(vxGetCombiAsset(known::Combi)).fundId, known::Fund);
    EXPECT_EQ(vxGetOperatorName(known::Manager), known::ManagerName);
    EXPECT_TRUE(TradeRivalA(known::OwnInstitution).inside);
    EXPECT_FALSE(TradeRivalA(known::InvalidRival).valid);
    EXPECT_EQ(SeatA(GetVirtualSeat("5"), "5").name, "银行间虚拟席位");
    EXPECT_EQ(StockHolderA(GetVirtualStockHolder("5"), "5").name, "银行间虚拟股东");
    EXPECT_EQ(EntrustDirectionA("5", "Y").side, "1");
    EXPECT_EQ(BusinFlagA(73828).name, "标债远期买入开仓");
    EXPECT_EQ(CurrencyInfoA("CNY").name, "人民币");
    EXPECT_EQ(DictionaryA(40395, "2"), "部分成交");
    EXPECT_THAT(Reference().Issuers(), SizeIs(3));

    // A record that is not found tests as false, and a missing dictionary entry gives an empty
    // text. The key counts in full: the contract's code is unknown in market 1, and the direction
    // v is not V.
    EXPECT_FALSE(StockInfoB(known::ContractCode, "1"));
    EXPECT_FALSE(EntrustDirectionA("5", "v"));
    EXPECT_FALSE(BondTradingParams(known::Bond, 1));
    EXPECT_FALSE(FundInfoA(-1));
    EXPECT_EQ(DictionaryA(40395, "x"), "");
}

TEST_F(StoredReference, ReadsATableOnceUntilItIsForgotten)
{
    vxGetFundName(known::Fund);
    vxGetFundName(known::SecondFund);
    vxGetFundName(99);
    // Three lookups cost one statement, since the first reads the whole table. Even the unknown
    // fund 99 causes no second read.
    EXPECT_THAT(desk.wire->statements, SizeIs(1));

    desk.Execute("update tfundinfo set vc_fund_name = '新名称'");
    EXPECT_EQ(vxGetFundName(known::Fund), "新名称");
}

TEST_F(StoredReference, KnowsADelistedSecurityOnlyInFullAndByItsLastName)
{
    desk.Execute(Sql("delete tstockinfo where vc_inter_code = {}", known::Contract));
    // Only the older rows get the old name, so finding ContractName below shows that the latest
    // row is the one used.
    desk.Execute(Sql("update thisstockinfo set vc_stock_name = '旧名称' where l_date < {}", today - 1));

    EXPECT_FALSE(StockInfoA(known::Contract));
    EXPECT_EQ(FullStockInfo(known::Contract).name, known::ContractName);
    EXPECT_EQ(FullStockInfo(known::ContractCode, "5").interCode, known::Contract);
}

TEST_F(StoredReference, SaysWhyAPortfolioMayNotTrade)
{
    desk.Execute(Sql("update tcombi set vc_markets = '1,2' where l_combi_id = {}", known::SecondCombi));
    const auto refusal = [](int combi, const QString& code) {
        // No value means that the portfolio may trade, which the lambda turns into an empty text.
        return CheckCombiStockValid(combi, code, "V", "26").value_or("");
    };

    EXPECT_EQ(refusal(known::Combi, known::Contract), "");
    // The security may be given by either of its codes.
    EXPECT_EQ(refusal(known::Combi, known::ContractCode), "");
    EXPECT_EQ(refusal(known::Combi, "nothing"), "证券[nothing]不存在");
    EXPECT_EQ(refusal(999, known::Contract), "组合[999]不存在");
    EXPECT_THAT(refusal(known::ExpiredCombi, known::Contract), Contains("已过期"));
    EXPECT_THAT(refusal(known::SecondCombi, known::Contract), Contains("不允许在银行间市场交易"));
}

TEST_F(StoredReference, ChecksCashOnOpeningAndThePositionOnClosing)
{
    const auto controls = [](const QString& direction, const QString& speed) {
        // The first letter is the control of cash, the second that of the position, and N means
        // none. The speed decides the type: V with speed 1 gives 1N. An unknown direction is
        // controlled in neither way.
        const BusinessDealConfig config = GetBusinessDealConfig(known::Contract, direction, speed);
        return config.cashControlType + config.stockControlType;
    };
    EXPECT_EQ(controls("X", "0"), "0N");
    EXPECT_EQ(controls("Y", "0"), "N0");
    EXPECT_EQ(controls("V", "1"), "1N");
    EXPECT_EQ(controls("?", "0"), "NN");
}

using StoredRights = StoredReference;

TEST_F(StoredRights, FollowTheOperator)
{
    EXPECT_TRUE(HaveRights("6939", "a"));
    // An empty condition means no limit, so callers must not put it after a where unchecked.
    EXPECT_EQ(vxCombiRightLimitSQL("l_combi_id", right::QueryAndOperate), "");
    EXPECT_THAT(vxGetFundList(right::Approve), ElementsAre(1, 2, 3, 4));

    desk.LogIn(known::JuniorDealer);
    EXPECT_FALSE(HaveRights("6939", "a"));
    EXPECT_EQ(MenuRight("9629"), "1");
    EXPECT_THAT(vxGetFundCombiList(right::Query), ElementsAre(101, 102, 201));
    EXPECT_THAT(vxGetFundAssetUnitList(right::Query), ElementsAre(11, 21));
    EXPECT_THAT(vxGetFundList(right::QueryAndOperate), ElementsAre(1));
    // An operator without the right gets a condition that holds for no portfolio. It must not be
    // empty, as that would let all of them through.
    EXPECT_THAT(desk.Select("select 1 from tcombi where " + vxCombiRightLimitSQL("l_combi_id", right::Review)),
                IsEmpty());
}

TEST_F(StoredRights, OnEveryPortfolioAddToThoseOnSingleOnes)
{
    desk.LogIn(known::JuniorDealer);
    // Portfolio 201 keeps only right 2 of its own, and the row for -1 grants right 1 on every
    // portfolio. 201 can appear in the last list only if the two are added together; if the single
    // row replaced the general one, it would drop out.
    desk.Execute("update topcombiright set vc_rights = '2' where l_combi_id = 201");
    desk.Insert("topcombiright", {{"l_operator_no", known::JuniorDealer}, {"l_combi_id", -1}, {"vc_rights", "1"}});

    EXPECT_EQ(vxFundRightLimitSQL("l_fund_id", right::Query), "");
    EXPECT_THAT(vxGetFundCombiList(right::QueryAndOperate), ElementsAre(101, 102, 201));
}

using StoredCalendar = StoredReference;

TEST_F(StoredCalendar, SkipsWeekendsAndHolidaysButNeverTheBusinessDate)
{
    // Dates are plain integers of the form yyyymmdd, with the digit separators set between year,
    // month and day.
    constexpr int friday = 2026'03'13;
    constexpr int sunday = 2026'03'15;
    desk.Insert("tholiday", {{"c_market_no", "5"}, {"l_date", friday}});
    EXPECT_EQ(vxGetInitDate(), today);
    // In market 1 the second trading day ahead is Friday the 13th. In market 5 that day is a
    // holiday and the weekend follows, so the second one is Monday the 16th.
    EXPECT_EQ(GetTradeDate(today, 2, "5"), 2026'03'16);
    EXPECT_EQ(GetTradeDate(today, 2, "1"), friday);
    EXPECT_FALSE(IsTradeDay(2026'02'30, "5"));

    // Once the system's date is a Sunday, that Sunday counts as a trading day, though weekends are
    // otherwise skipped.
    desk.Execute(Sql("update tsysteminfo set l_init_date = {}", sunday));
    EXPECT_EQ(GetBusinessDate(known::Fund), sunday);
    EXPECT_TRUE(IsTradeDay(sunday, "5"));
}

} // namespace
