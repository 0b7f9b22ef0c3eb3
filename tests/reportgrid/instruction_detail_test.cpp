/*
 * Prints the detail sheet of a trading instruction for kinds 1 to 10 and checks the text read back
 * from the PDF. A test adds instruction, security and pledge rows through the fixture, whose
 * helpers share one date, one set of settlement terms and one serial counter. Printed then drives
 * the preview dialog and returns the page's text without blanks, so the expected strings have none
 * either. A test about an earlier day has to change the date before it adds rows, because the date
 * picks the tables written and the ones read. The last test covers requests that must give no
 * preview.
 */
#include "module/reportgrid/instruction_detail.h"
#include "platform/base/dates.h"
#include "support/desk.h"
#include "support/user.h"

#include <QFile>

namespace reportgrid {
namespace {

class InstructionDetail : public DeskTest
{
protected:
    /// Instruction 7: ten million for seven days over a month's end, or 100,000 bonds.
    void AddInstruction(const QString& direction, double price, const FieldValues& stock = {})
    {
        // The caller's stock values come last so that they replace the shared terms, as when a
        // test sets l_first_settle_date to 0.
        desk.AddInstruction({.number = 7,
                             .amount = 100'000,
                             .price = price,
                             .direction = direction,
                             .date = date,
                             .businClass = "2",
                             .interCode = known::Bond,
                             .header = {{"l_hg_days", 7},
                                        {"vc_summary", "<b>午前完成</b>"},
                                        {"l_dispense_time", 94500},
                                        {"l_dispense_operator", known::SecondDealer}},
                             .stock = terms + stock});
    }

    void AddRow(const QString& table, const FieldValues& values)
    {
        // A date before today writes to the tables prefixed "this", today's date to those prefixed
        // "t"; Printed makes the same comparison to choose where to read. The given values come
        // last and replace the common ones, so a pledge can name another bond.
        desk.Insert((date < today ? "this" : "t") + table, FieldValues{{"l_date", date},
                                                                       {"l_daily_instruction_no", 7},
                                                                       {"l_fund_id", known::Fund},
                                                                       {"l_basecombi_id", known::Combi},
                                                                       {"vc_inter_code", known::Bond}}
                                                               + values);
    }

    void AddStock(const FieldValues& values)
    {
        // The counter goes up before use, so the first row added here gets 2 and no two rows added
        // this way share a number.
        AddRow("instructionstock", terms + FieldValues{{"l_stock_serial_no", ++serial}} + values);
    }
    void AddPledge(const FieldValues& values)
    {
        AddRow("instructionhgmortagage", FieldValues{{"c_bail_type", "3"}} + values);
    }

    void AddUnderlyingBonds()
    {
        // The two bonds make up the instruction's 100,000 pieces: 60,000 at 100 with interest of 1
        // each, and 40,000 at 102 with no interest given.
        const FieldValues underlying = {{"c_entrust_direction", "c"}, {"c_amount_balance_flag", "3"}};
        AddStock(underlying + FieldValues{{"l_amount", 60'000}, {"en_fact_price", 100}, {"en_interest", 1}});
        AddStock(underlying
                 + FieldValues{{"vc_inter_code", known::SecondBond}, {"l_amount", 40'000}, {"en_fact_price", 102}});
    }

    /// Previews and prints it. Gives the page's lines without their blanks.
    QString Printed(const QString& kind)
    {
        // The handler has to be in place before the dialog is opened, since the print job is taken
        // as soon as the call returns.
        desk.OnDialog([](QDialog& preview) {
            EXPECT_EQ(preview.windowTitle(), "打印预览");
            Screenshot(&preview, "reportgrid_detail_preview");
            Click(&preview, "btnPrint");
        });
        // The blank in front of the 7 is deliberate: such a number must still be accepted, while a
        // lone blank is refused in the last test.
        EXPECT_TRUE(ShowInstructionDetailDlg(date < today, kind, date, " 7", "1"));
        // Taking the job off the list lets a test print several kinds in turn, each call reading
        // its own page.
        const QString job = desk.printers.jobs.takeLast();
        if (const QString folder = qEnvironmentVariable("DERIVDESK_SHOTS"); !folder.isEmpty())
            QFile::copy(job, Text("{}/reportgrid_detail_{}.pdf", folder, kind));
        // Runs of line breaks shrink to one, so an expected "\n" directly after a caption means
        // that the caption's value is blank.
        const QString text = PdfText(job).remove(u' ').replace(QRegularExpression("\n+"), "\n");
        EXPECT_THAT(text, Contains("第1页,共1页"));
        EXPECT_FALSE(text.contains(u'_')) << "a macro was left unfilled";
        return text;
    }

    static void ExpectAll(const QString& page, const QStringList& parts)
    {
        for (const QString& part : parts)
            EXPECT_THAT(page, Contains(part));
    }

    int date = today;
    int serial = 1;
    FieldValues terms = {{"en_balance", 10'000'000},           {"l_first_settle_date", 2026'03'27},
                         {"l_second_settle_date", 2026'04'03}, {"c_first_settle_type", "3"},
                         {"c_second_settle_type", "1"},        {"l_settle_speed", 1},
                         {"l_trade_rival_no", known::Rival},   {"vc_rivaltrader_name", "许知行"}};
};

TEST_F(InstructionDetail, APledgedRepoShowsItsMaturityAmountAndItsOwnBonds)
{
    AddInstruction("5", 3.65);
    AddPledge({{"l_mortagage_amount", 60'000}, {"en_ratio", 0.9}});
    AddPledge({{"vc_inter_code", known::SecondBond}, {"l_mortagage_amount", 55'000}, {"en_ratio", 0.855}});
    // This row differs in l_index_daily_modify and must stay out of the list and the total, which
    // would otherwise be far above 1,150.
    AddPledge({{"l_index_daily_modify", 2}, {"l_mortagage_amount", 1'000'000}});

    // Interest is 10,000,000 x 3.65% x 7 / 365 = 7,000, which gives 10,007,000.00 at maturity. The
    // pledged total is (60,000 + 55,000) x 100 = 11,500,000, or 1,150 in units of ten thousand.
    ExpectAll(
        Printed("2"),
        {"银行间质押式回购指令明细", "下达人沈若岚下达时间2026-03-1109:30:00", "审批人审批时间\n",
         "分发人周明远分发时间2026-03-1109:45:00", "回购方向融资回购回购期限(天)7", "清算速度T+1",
         "首次结算方式券款对付到期结算方式见券付款", "回购利率(%)3.6500回购金额(万元)1,000.0000",
         "到期结算金额(元)10,007,000.00质押券总额(万元)1,150", "交易对手临川银行对手方交易员许知行", "午前完成",
         "打印人林晓舟打印时间2026-03-1110:00:00",
         "折算比例(%)\n青岚稳健债券稳健利率组合附息国债1199001160090.00\n青岚稳健债券稳健利率组合国开债1599021555085.50"});
    EXPECT_THAT(desk.log.Lines(), HasLine("打印质押式回购指令明细: select"));
}

TEST_F(InstructionDetail, AnAgreementRepoCountsFromTheInstructionsDayWhenItHasNoFirstSettlement)
{
    // With no first settlement the days run from the instruction's date to the second settlement,
    // two days, although l_hg_days says 7: 10,000,000 x 3.65% x 2 / 365 = 2,000.
    AddInstruction("6", 3.65, {{"l_first_settle_date", 0}, {"l_second_settle_date", IncIntDate(today, 2)}});
    ExpectAll(Printed("9"),
              {"债券质押式协议回购指令明细", "首次结算日到期结算日2026-03-13", "10,002,000.00质押券总额(万元)\n"});
}

TEST_F(InstructionDetail, WhereTheSecurityRowsDifferItSaysSo)
{
    AddInstruction("5", 3.65);
    // The second row runs from 26 March to 3 April, 8 days at 7.3%, and earns 16,000. Added to the
    // first row's 7,000 and two principals of 10,000,000 this makes 20,023,000.00. The fields left
    // alone, such as the second settlement type, still agree and are printed as they are.
    AddStock({{"l_fund_id", known::SecondFund},
              {"l_basecombi_id", known::SecondCombi},
              {"c_entrust_direction", "6"},
              {"vc_inter_code", known::SecondBond},
              {"l_settle_speed", 0},
              {"l_first_settle_date", 2026'03'26},
              {"en_price1", 7.3},
              {"c_first_settle_type", "1"},
              {"c_invest_type", "2"},
              {"l_trade_rival_no", known::SecondRival}});

    ExpectAll(Printed("2"), {"基金混合资产单元混合\n组合混合", "回购方向混合", "回购代码混合清算速度混合",
                             "首次结算方式混合到期结算方式见券付款", "回购利率(%)混合回购金额(万元)2,000.0000",
                             "首次结算日混合到期结算日2026-04-03", "20,023,000.00", "交易对手混合"});
    ExpectAll(Printed("1"), {"债券名称混合", "票面利率(%)\n", "清算速度混合", "净价(元)混合", "结算日混合",
                             "投资类型混合", "到期收益率(%)"});
}

TEST_F(InstructionDetail, BondTradesAreReadFromTheHistoryToo)
{
    // Set before the instruction is added, so that the rows and the later lookup both use the
    // earlier day.
    date = IncIntDate(today, -2);
    AddInstruction("3", 101.25, {{"en_interest", 1.5}, {"en_profit_ratio", 0.0215}});
    desk.Execute("update thisbondproperty set c_yield_ratio_type = '2'");

    // The net amount is 100,000 x 101.25 = 10,125,000. With interest of 1.5 the full price is
    // 102.75 and the full amount 10,275,000.
    for (const auto& [kind, title] : {std::pair{"1", "银行间债券买卖指令明细"},
                                      {"8", "大宗交易债券买卖指令明细"},
                                      {"10", "上交所固定收益指令明细"}})
        ExpectAll(Printed(kind), {title, "债券名称附息国债11债券代码990011", "待偿期(年)5.00票面利率(%)2.3500",
                                  "内部评级一级外部评级AAA", "委托方向债券买入券面总额(万元)1,000",
                                  "应计利息(元)1.5000行权收益率(%)2.1500", "净价(元)101.2500净价金额(元)10,125,000.00",
                                  "全价(元)102.7500全价金额(元)10,275,000.00", "投资类型可交易"});
}

TEST_F(InstructionDetail, ABondForwardListsItsMargins)
{
    AddInstruction("3", 101.25, {{"l_settle_speed", 30}});
    // Bond margins are counted in pieces of 100, so 5,000 pieces print as 50.00 and 2,550 as 25.50
    // in units of ten thousand. The rows of c_bail_type 1 hold money instead: 123,456 prints as
    // 12.3456 and stays out of the bond list.
    AddPledge({{"l_mortagage_amount", 5000}});
    AddPledge({{"c_mortagage_side", "2"}, {"vc_inter_code", known::SecondBond}, {"l_mortagage_amount", 2550}});
    AddPledge({{"c_bail_type", "1"}, {"vc_inter_code", ""}, {"l_mortagage_amount", 123'456}});
    AddPledge({{"c_bail_type", "1"}, {"vc_inter_code", ""}, {"c_mortagage_side", "2"}, {"l_mortagage_amount", 20'000}});

    ExpectAll(
        Printed("5"),
        {"银行间债券远期指令明细", "交易期限30天", "本方保证金(万元)12.3456对手方保证金(万元)2.0000",
         "券面总额(万元)\n本方青岚稳健债券稳健利率组合附息国债11(990011)50.00\n对手方N/AN/A国开债15(990215)25.50\n指令说明"});
}

TEST_F(InstructionDetail, CreditLendingCounts360Days)
{
    // On a year of 360 days the interest is 10,000,000 x 3.6% x 7 / 360 = 7,000 exactly; 365 days
    // would give about 6,904.
    AddInstruction("6", 3.6);
    ExpectAll(Printed("3"), {"银行间信用拆借指令明细", "基金青岚稳健债券", "拆借利率(%)3.6000拆借金额(万元)1,000.0000",
                             "到期还款金额(元)10,007,000.00"});
}

TEST_F(InstructionDetail, ABuyOutRepoPricesEachBondAtItsOwnPrice)
{
    AddInstruction("5", 3.65);
    // Without underlying bonds, kinds 4 and 6 each show a message and open no preview, so no
    // dialog handler is registered here.
    EXPECT_FALSE(ShowInstructionDetailDlg(false, "4", today, "7", "1"));
    EXPECT_FALSE(ShowInstructionDetailDlg(false, "6", today, "7", "1"));
    EXPECT_EQ(desk.Messages(), QStringList(2, "找不到指令对应的标的债券信息！"));

    AddUnderlyingBonds();
    AddPledge({{"l_mortagage_amount", 5000}});
    // The maturity amount comes from the bonds and not from the rate: 60,000 x (100 + 1) + 40,000
    // x 102 = 10,140,000.
    ExpectAll(Printed("4"),
              {"银行间买断式回购指令明细", "回购金额(万元)1,000.000000", "到期结算金额(元)10,140,000.00",
               "券面总额(万元)\n青岚稳健债券稳健利率组合附息国债11990011600.00",
               "990215400.00\n标的券汇总数量(万元)1,000.00", "券面总额(万元)\n本方青岚稳健债券", "50.00\n打印人"});
}

TEST_F(InstructionDetail, BondLendingShowsItsFeeAndBothLists)
{
    AddInstruction("5", 0.365);
    AddUnderlyingBonds();
    // With nothing pledged the list is empty but its total line remains, showing 0.
    ExpectAll(Printed("6"), {"券面总额(万元)\n质押券汇总数量(万元)0\n"});

    AddPledge({{"l_mortagage_amount", 120'000}});
    // The fee is 10,000,000 x 0.365% x 7 / 365 = 700.
    ExpectAll(Printed("6"),
              {"银行间债券借贷指令明细", "借贷费用(元)700.00",
               "券面总额(万元)\n青岚稳健债券稳健利率组合附息国债11990011600.00",
               "券面总额(万元)\n青岚稳健债券稳健利率组合附息国债119900111,200.00\n质押券汇总数量(万元)1,200.00"});
    EXPECT_THAT(desk.log.Lines(), HasLine("实际占券天数：7"));
}

TEST_F(InstructionDetail, AWarrantNamesItsReferenceObligation)
{
    AddInstruction("3", 0.85);
    desk.Insert("tcrmwinfo", {{"vc_inter_code", known::Bond}, {"vc_bid_inter_code", known::SecondBond}});
    // The amount is 100,000 x 0.85 = 85,000, and the reference obligation is found through the row
    // in tcrmwinfo.
    ExpectAll(Printed("7"), {"信用风险缓释凭证指令明细", "标的债务名称国开债15标的债务代码990215", "外部评级AAA",
                             "成交金额(元)85,000.00"});
}

TEST_F(InstructionDetail, NothingIsPreviewedForWhatDoesNotExist)
{
    AddInstruction("5", 3.65);
    for (int kind = 1; kind <= 10; ++kind)
        EXPECT_FALSE(ShowInstructionDetailDlg(false, QString::number(kind), today, "8", "1")) << kind;
    // The instruction exists only among today's rows, so looking for it in the history finds
    // nothing.
    EXPECT_FALSE(ShowInstructionDetailDlg(true, "2", today, "7", "1"));

    // From here on a statement on the instruction tables raises an error. The calls that return
    // false below therefore cannot have reached the database, and the one that raises shows that
    // the failure is in force.
    desk.FailStatements("instruction");
    // The last number is 2^32 + 7, which would turn into the existing instruction 7 if it were cut
    // to 32 bits.
    for (const char* number : {"", " ", "7 or 1=1", "7.5", "4294967303"}) {
        EXPECT_FALSE(ShowInstructionDetailDlg(false, "2", today, number, "1"));
        EXPECT_FALSE(ShowInstructionDetailDlg(false, "2", today, "7", number));
    }
    EXPECT_FALSE(ShowInstructionDetailDlg(false, "11", today, "7", "1"));
    EXPECT_THAT([] { ShowInstructionDetailDlg(false, "2", today, "7", "1"); }, Raises("模拟的数据库错误"));
    EXPECT_THAT(desk.Messages(), IsEmpty());
}

} // namespace
} // namespace reportgrid
