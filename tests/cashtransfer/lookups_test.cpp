/*
 * Checks the values that single lookups add to an instruction, mostly by sending one settlement
 * again and again while the rows behind it change. SentAgain returns one field of the new
 * delivery, and Sent reads further fields of that same delivery without another run. The last
 * tests call the text helpers for account lists directly. After each test the log is searched for
 * failed statements, so a result that is empty because its SQL broke does not pass as a correct
 * empty one.
 */
#include "cash_desk.h"
#include "loopback_server.h"
#include "module/cashtransfer/account_info.h"
#include "module/cashtransfer/lists.h"

namespace {

using namespace cashtransfer;

class Lookups : public CashDeskTest
{
protected:
    // Channel 1 holds unless a test chooses another, as those do whose fields depend on channel 3
    // or 5.
    Lookups() { UseChannel("1"); }

    /// A lookup may swallow its error, so the log is the only witness of a statement that does not run.
    void TearDown() override
    {
        for (const char* failure : {"执行SQL失败", "出错:", "error:", "取资产单元"})
            EXPECT_THAT(desk.log.Lines(), Not(HasLine(failure)));
    }

    /// The account numbers of an account text of the last instruction, in their order.
    QString AccountNumbers(const QString& field) const
    {
        // The account text is itself a package: count gives the number of rows, and the rows are
        // named data1, data2 and so on, counted from 1.
        const TvxPackage accounts(Sent(field));
        QStringList numbers;
        for (int row = 1; row <= accounts.Integer("count"); ++row)
            numbers << vxGetCol(accounts.String(Text("data{}", row)), int(AccountColumn::AccountNo));
        return numbers.join(u' ');
    }
};

TEST_F(Lookups, TheDepositoryDependsOnTheBusiness)
{
    const QString serial = Book();
    desk.Insert("tdealhgmortagage", {{"l_serial_no", serial}, {"vc_inter_code", known::Bond}});
    desk.Insert("tcrmwinfo", {{"vc_inter_code", known::Swaption}, {"c_trustee", "7"}});

    // Business class, direction and the depository expected. The 7 can only come from the
    // tcrmwinfo row, as no other row inserted here holds it. Class 2 appears twice because its
    // direction alone changes the answer from 1 to 2.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"2", "5", "1"}, {"O", "V", "1"}, {"15", "3", "7"}, {"19", "3", "2"}, {"2", "1", "2"}, {"Z", "3", ""}};
    for (const auto& [businClass, direction, depository] : cases) {
        desk.Execute(Sql("update tpendsettle set c_busin_class = {}, c_entrust_direction = {}, vc_inter_code = {}",
                         businClass, direction, known::Swaption));
        EXPECT_EQ(SentAgain("BourseFlag", serial, businClass), depository) << businClass << direction;
    }
}

TEST_F(Lookups, EachKindOfDealHasItsOwnNumber)
{
    const QString swap = Settlement("Z", ", l_busin_flag = 72544");
    // The blanks around the number are there to be trimmed off.
    desk.Insert("trateexchangereceiptdetail", {{"l_confirm_no", swap}, {"vc_deal_no", " IRS1 "}});
    EXPECT_EQ(SentAgain("DealNo", swap, "Z"), "IRS1");

    const QString interbank = Book();
    // Once an original number is present, it is sent in place of the number the deal was booked
    // with.
    desk.Execute("update tbankrealdeal set vc_original_deal_no = 'FIRST'");
    EXPECT_EQ(SentAgain("DealNo", interbank, "26"), "FIRST");

    // A repo that is rolled over goes by the number of its other leg, but is worded with both.
    const QString repo = Settlement("I");
    // Both legs share these fields. The second leg has serial 999999, which is not the
    // settlement's, so it can only be found through what it has in common with the first.
    const FieldValues leg = {
        {"c_hgxz", "1"}, {"c_busin_class", "I"}, {"l_daily_instruction_no", 3}, {"l_hg_days", 7}, {"en_deal_price", 2}};
    desk.Insert(
        "trealdeal",
        leg + FieldValues{{"l_realdeal_serial_no", repo}, {"c_entrust_direction", "15"}, {"vc_deal_no", "NEW"}});
    desk.Insert("trealdeal", leg
                                 + FieldValues{{"l_realdeal_serial_no", 999999},
                                               {"c_entrust_direction", "17"},
                                               {"vc_deal_no", "OLD"},
                                               {"vc_origin_deal_no", "ORIGIN"}});
    desk.Insert("tcashpurpose", {{"c_busin_class", "I"}, {"vc_purpose", "#DEALNO #DEAL2NO #HGDAYS #HGRATE"}});
    // The field takes the origin number of the other leg. The purpose takes NEW from the
    // settlement's own leg and OLD from the other, then the 7 days and the price 2 written as 2%.
    EXPECT_EQ(SentAgain("DealNo", repo, "I"), "ORIGIN");
    EXPECT_EQ(Sent("PurposeName"), "NEW OLD 7 2%");
}

TEST_F(Lookups, AFundOrdersFaxIsLookedForInItsIssuersFolder)
{
    UseChannel("3");
    desk.SetParameter(10504, "1");
    const QString serial = Settlement("A", ", c_entrust_direction = 'p'");
    desk.Execute("update tstockmarketinfo set c_market_no = '6', l_company_id = 1");
    desk.Execute("update tfundinfo set l_foreign_custodian = 1");
    // The macros in the path become the issuer's folders, 财政部 and 临川银行. The file name form.doc
    // does not appear in the result; only the folder is used.
    desk.Insert("tinterfacepath", {{"c_interface_type", "8"},
                                   {"c_interface_subtype", "1"},
                                   {"vc_path", desk.Path("fax/#ISSUERNAME/#JWTGH#TRADER/form.doc")}});
    desk.Insert("toutconfirm", {{"l_confirm_no", serial}, {"l_daily_instruction_no", 1}});
    desk.Insert("tfaxsendinfo", {{"l_date", today}, {"l_daily_instruction_no", 1}});
    const QString folder = desk.Path("fax/财政部/临川银行/");
    const QString dated = Text("faxclient_{}\\a.tif", today);
    // The file ../secret really exists beside the folder, so the empty result for it below comes
    // from its name and not from a missing file.
    for (const QString& file :
         {QString(dated).replace(u'\\', u'/'), QString("b打印.tif"), QString("c发送.tif"), QString("../secret")})
        WriteFile(folder + file, "fax");

    // Stored name and path sent. From a full path only the part starting at the faxclient_ folder
    // is kept. If the named file is absent, 发送 and 打印 are tried for each other, in both
    // directions: b发送.tif finds b打印.tif. A file found under neither name gives an empty path.
    const std::pair<QString, QString> cases[] = {
        {"D:\\elsewhere\\" + dated, folder + dated},
        {"b发送.tif", folder + "b打印.tif"},
        {"c打印.tif", folder + "c发送.tif"},
        {"missing.tif", ""},
        {"..\\secret", ""},
    };
    for (const auto& [stored, sent] : cases) {
        desk.Execute(Sql("update tfaxsendinfo set vc_file = {}", stored));
        EXPECT_EQ(SentAgain("BillPath", serial, "A"), sent);
    }
    EXPECT_EQ(Join(" ", Sent("RivalName"), Sent("RivalFax")), "财政部 5550-1002");

    // An order that was executed on an earlier day has its fax in the history.
    desk.AddInstruction({.number = 5, .date = today - 1});
    desk.Insert("toutconfirm", {{"l_confirm_no", 999999},
                                {"c_busin_pro_type", "1"},
                                {"l_confirm_date", today - 1},
                                {"l_daily_instruction_no", 5}});
    desk.Insert("thisfaxsendinfo", {{"l_date", today - 1}, {"l_daily_instruction_no", 5}, {"vc_file", "b打印.tif"}});
    // With the current faxes gone, only the history can answer. The order reaches it through
    // l_execconfirm_no 999999, whose confirmation carries yesterday's date and instruction 5.
    desk.Execute("delete tfaxsendinfo");
    desk.Execute(Sql("update toutconfirm set c_busin_pro_type = '2', l_execconfirm_no = 999999 where l_confirm_no = {}",
                     serial));
    // Channel 1 is sent the stored name alone, where channel 3 was sent the whole path.
    UseChannel("1");
    EXPECT_EQ(SentAgain("BillPath", serial, "A"), "b打印.tif");

    // This name leads back to the very same folder, yet the path comes out empty: an issuer name
    // with path steps in it is not followed.
    desk.Execute("update tissuer set vc_issuer_name = '../fax/财政部'");
    EXPECT_EQ(SentAgain("BillPath", serial, "A"), "");
}

TEST_F(Lookups, OnlyADirectPurchaseOfASelfKeptUnitSynchronisesWithTheCounter)
{
    UseChannel("5");
    const QString serial = Settlement("A", ", l_busin_flag = 41534");
    desk.Execute("update tstockmarketinfo set c_market_no = '6', l_company_id = 1");
    desk.Insert("toutconfirm", {{"l_confirm_no", serial}, {"c_busin_class", "A"}, {"vc_seat_id", "SEAT6"}});

    // The flag, the sales channel and the agent.
    const std::tuple<int, const char*, const char*, const char*> cases[] = {{1, "0", "0", "1,1,"},
                                                                            {0, "0", "0", "0,1,"},
                                                                            {1, "1", "0", "0,1,"},
                                                                            {1, "", "0", "0,1,"},
                                                                            {1, "0", "4", "0,2,101"}};
    // The flag is 1 only for branch 1, custody 0 and sales channel 0 together. An empty custody
    // counts as not self-kept. Sales channel 4 also turns sale_channel into 2 and fills in the
    // agent, 101.
    for (const auto& [branch, custody, salesChannel, expected] : cases) {
        desk.Execute(Sql("update tasset set l_securities_branch = {}, c_third_party_custody = {}", branch, custody));
        desk.Execute(Sql("update toutconfirm set c_channel_no = {}", salesChannel));
        const QString flag = SentAgain("counter_sync_flag", serial, "A");
        EXPECT_EQ(Join(",", flag, Sent("sale_channel"), Sent("agency_organ_no")), expected);
    }
}

TEST_F(Lookups, ADepositsAccountsAndCustodianFollowTheAccountLevel)
{
    AddDeposit();
    desk.Execute("update tinstructiondepositdetail set vc_account_no = 'named', vc_account_name = '户名'");
    desk.Execute("update tfundinfo set vc_bank_linkman = 'fund'");
    desk.Execute("update tasset set vc_bank_linkman = 'unit'");
    desk.Execute("delete tselfbankaccount");
    // Number, type, funds, units, and the funds and units allowed to use the account; -1 admits
    // all. The deposit belongs to fund 1 and unit 11. Lists are compared by whole numbers, so 11
    // does not match fund 1, nor 111 unit 11.
    const std::array<const char*, 6> accounts[] = {
        {"used", "1", "2", "21", "1", "11"}, {"all", "1", "-1", "-1", "", ""},   {"fund", "1", "2,1", "111", "", ""},
        {"unit", "1", "11", "11", "", ""},   {"any", "4", "", "", "1", "-1"},    {"foreign", "2", "", "", "2", "-1"},
        {"notice", "3", "", "", "1", "11"},  {"named", "2", "", "", "-1", "11"},
    };
    for (const auto& [number, type, funds, assets, usedFunds, usedAssets] : accounts)
        desk.Insert("tselfbankaccount", {{"vc_account_no", number},
                                         {"vc_account_name", "户名"},
                                         {"vc_bank_no", "1"},
                                         {"c_account_type", type},
                                         {"vc_fund_ids", funds},
                                         {"vc_asset_ids", assets},
                                         {"vc_used_fund_ids", usedFunds},
                                         {"vc_used_asset_ids", usedAssets}});

    // At level 1 the account matches by fund and at level 2 by unit, and the contact person comes
    // from the same level. The account named in the deposit leads the other side's list although
    // it was inserted last.
    for (const auto& [level, holder] : {std::pair{"1", "fund"}, {"2", "unit"}}) {
        desk.SetParameter(40711, level);
        EXPECT_THAT(Distribute().messages, IsEmpty());
        EXPECT_EQ(AccountNumbers("SelfAccoInfo"), Text("{} all used", holder));
        EXPECT_EQ(AccountNumbers("RivalAccoInfo"), "named any");
        EXPECT_EQ(Sent("TrusteeLinkman"), holder);
    }
}

TEST_F(Lookups, EveryMacroOfAPurposeIsReplaced)
{
    const QString serial = Settlement("C");
    desk.Execute(
        Sql("update tstockinfo set vc_frozen_code = {}, vc_asset_relative_code = {}", known::Share, known::Share));
    desk.Execute("update tfundinfo set l_org_id = 4");
    // This row fits the class and the market, but the row for the fund's organisation 4 wins
    // although it names neither.
    desk.Insert("tcashpurpose", {{"c_busin_class", "C"}, {"c_market_no", "6"}, {"vc_purpose", "more specific"}});
    desk.Insert(
        "tcashpurpose",
        {{"l_org_id", 4},
         {"vc_purpose", "#REPORTCODE #ASSETNAME #CASHACCOUNT #STOCKHOLDER #SETTLEMONTH/#SETTLEDAY #BUSINNAME"}});
    EXPECT_THAT(SentAgain("PurposeName", serial, "C"),
                testing::AllOf(Contains("609001 稳健债券主单元 88010011 HOLDER6 03/11"), Not(Contains("#"))));
}

TEST_F(Lookups, TheDispatcherAddsTheGroupAndAsManyClassesAsFit)
{
    desk.Insert("taccountgroup", {{"l_group_id", 1}, {"c_group_type", "g"}, {"vc_subproduct_code", "MOM1"}});
    desk.Insert("tgroupfundcombi", {{"l_group_id", 1}, {"l_asset_id", known::Asset}});
    // The list is cut at a comma: 乙 still fits, and the third class is dropped whole instead of
    // being shortened.
    const QString fitting = QString(30, u'甲') + ",乙";
    desk.Insert("tcustomclass",
                {{"vc_inter_code", known::Contract}, {"vc_custom_class", fitting + "," + QString(30, u'丙')}});
    EXPECT_EQ(SentAgain("CustomClass", Book(), "26"), fitting);
    EXPECT_EQ(Sent("SubProductCode"), "MOM1");
    // Empty pieces at both ends vanish. The limit of 4 counts bytes, as a甲乙 has only three
    // characters and is still split, and no character is cut in half.
    EXPECT_THAT(SplitText(",a甲乙,bc,", u',', 4), ElementsAre("a甲", "乙", "bc"));
}

TEST_F(Lookups, AnAccountListLosesWholeRowsFromItsEnd)
{
    // Each 户 counts as two bytes, so a row takes a little over 5000. Two rows stay under 10240 and
    // a third would not. The count is rewritten to match the rows kept, down to 0 when not even
    // one fits.
    const QStringList account = {"1", "62001", QString(2500, u'户')};
    EXPECT_EQ(GetLimitedAccInfo(AccountInfoText({account, account, account}), 10240),
              AccountInfoText({account, account}));
    EXPECT_EQ(GetLimitedAccInfo(AccountInfoText({account}), 100), "<count>0</count>");
    EXPECT_THAT([] { GetLimitedAccInfo("<count>x</count>", 5); }, Raises("GetLimitedAccInfo 异常!"));
}

TEST_F(Lookups, ARowWithoutItsBicHasItLookedUp)
{
    desk.Execute("update tbankinfo set vc_ios_bank = 'BYCODE'");
    // A row of 16 columns ends before the BIC, which is then looked up by bank number or, for
    // LCYH, by bank code. With 17 columns the BIC is present, and even an empty one is taken as it
    // is.
    const auto bicOf = [](const QString& bank, int columns) {
        QStringList row(columns);
        row[0] = bank;
        return ConvertAccoRow(AccountInfoText({row})).bic;
    };
    EXPECT_EQ(bicOf("1", 16), "LCYHCNSH");
    EXPECT_EQ(bicOf("LCYH", 16), "BYCODE");
    EXPECT_EQ(bicOf("1", 17), "");
    EXPECT_THAT([&] { bicOf("", 16); }, Raises("银行总行不能为空"));
}

} // namespace
