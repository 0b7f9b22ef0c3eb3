/*
 * Drives the quote dialog as a dealer would and checks what reaches the services and the database.
 * A test hands the desk a script, then makes the call that opens the dialog; the script edits,
 * presses buttons and reads messages while the dialog is open, and the call's result tells how it
 * closed. Afterwards the stored quotes, the lots taken from the instructions and the last request
 * are compared. QuoteChecks leaves the dialog out and puts an entry straight to CheckQuoteEntry,
 * and the last test covers the proposed valid time alone.
 */
#include "module/bondforward/quotes/entry/quote_dialog.h"
#include "platform/host/settings.h"
#include "support/desk.h"
#include "support/grid_user.h"

namespace bondforward::quotes {
namespace {

using Script = DialogScripts::Script;
// Instruction amounts are kept in these units. A lot of the usual contract is also 1,000,000 of a
// quote's en_balance, so 100 lots are 1,000,000 units and 100,000,000 of balance.
constexpr double lot = 10'000; // 张

class QuoteEntryDialog : public DeskTest
{
protected:
    QuoteEntryDialog()
    {
        // The two instructions belong to different funds and combinations and have different
        // sizes, so a share booked to the wrong one shows up in the numbers.
        desk.AddInstruction({.number = 1, .amount = 100 * lot});
        desk.AddInstruction({.number = 2, .amount = 60 * lot, .fund = known::SecondFund, .combi = known::SecondCombi});
    }

    // Each pair is an instruction number and its modification number. The result is true when the
    // dialog ended with a quote stored or sent, and false when it closed without one.
    bool Quote(const Script& script, const std::vector<QuotedInstruction>& instructions = {{1, 1}},
               const char* direction = "V")
    {
        // The script must be in place before the call below, which does not return until the
        // dialog is closed.
        desk.OnDialog(script);
        return TFrmCDBSwap::CreateClickSwap(known::Contract, "", direction, 100.5, 100, 100, instructions);
    }

    // Without an instruction there is no fund to take over, so a script has to choose the account
    // itself before a quote can go through.
    bool QuoteFreely(const Script& script,
                     const THQInfo& seed = {.interCode = known::Contract, .price = 101, .lots = 8})
    {
        desk.OnDialog(script);
        return TFrmCDBSwap::CreateClickSwapNoInstr(seed);
    }

    // Takes the quote with the highest serial number, so a test has to reopen a quote before it
    // stores the next one.
    bool Reopen(EditMode mode, const Script& script)
    {
        desk.OnDialog(script);
        return TFrmCDBSwap::CreateClickSwapModify(today, LastSerialNo(), mode);
    }

    /// Shares out so many lots, and presses the button.
    Script Allocate(const QStringList& shares, const QString& button)
    {
        // Captures by copy, because the script runs after Allocate has returned and its parameters
        // are gone. Shares are entered by row from the top; an empty list leaves the shares the
        // dialog proposed, which are all that the instructions have left.
        return [=, this](QDialog& dialog) {
            for (int row = 0; row < shares.size(); ++row)
                EnterShare(dialog, row, shares[row]);
            ChooseTrader(dialog);
            Push(dialog, button);
        };
    }

    static void EnterShare(QDialog& dialog, int row, const QString& lots)
    {
        auto* grid = Grid(dialog);
        Activate(grid);
        grid->edit(grid->IndexOf(row, "en_calc_balance"));
        Type(grid, "edtCell", lots);
        // Return ends the edit and has the typed lots checked and taken over; a refused text
        // brings its message at this point.
        Press(grid, Qt::Key_Return);
    }

    static void ChooseTrader(QDialog& dialog)
    {
        // A reopened draft has this field disabled, so the test lets the same script serve for new
        // quotes and for drafts.
        if (Find(&dialog, "fmLocalTrader")->isEnabled())
            Enter(&dialog, "fmLocalTrader", known::Trader);
    }

    static void ChooseAccount(QDialog& dialog)
    {
        Enter(&dialog, "FundCombox1", known::FundName);
        ChooseTrader(dialog);
    }

    /// Says yes to the button's own question, before any answer that is waiting.
    void Push(QDialog& dialog, const QString& button)
    {
        // Saving asks nothing, so a yes queued for it would stay behind and answer some later
        // question. For the other buttons the yes goes to the front, ahead of an answer that a
        // test queued for a risk warning.
        if (button != "btnSave")
            desk.prompts.answers.prepend(true);
        Click(&dialog, button);
    }

    QString Outcome(QDialog& dialog, const QString& button = "btnRisk")
    {
        Push(dialog, button);
        // The message is read after the click has been handled, so it is the last one that the
        // button caused, or an older one if the button raised none.
        return desk.LastMessage();
    }

    static TDBGridEh* Grid(QDialog& dialog) { return Find<TDBGridEh>(&dialog, "dbgrdhInstrInfo"); }

    static QString Usable(QDialog& dialog)
    {
        QStringList names;
        for (const char* name : {"pnlopenclose", "edtPrice", "edtAmount", "fmLocalTrader", "btndealSend", "btnSave",
                                 "btnRisk", "btndealDoBack"}) {
            const QWidget* control = Find(&dialog, name);
            // A widget without a readOnly property gives an invalid value, which reads as false,
            // so buttons and panels count by their enabled state alone. Names come out in the
            // order of the list above, and the expected strings must keep to it.
            if (control->isEnabled() && !control->property("readOnly").toBool())
                names << name;
        }
        return names.join(u' ');
    }

    int LastSerialNo() { return desk.Fetch("select max(l_entrust_serial_no) from tbankentrust").AsInteger(); }
    TvxPackage LastRequest() { return desk.Requests("svc_entr_swap").last(); }

    QStringList Quotes()
    {
        // One text for each quote, such as "4 0 V 100" for status, operation type, direction and
        // millions of balance. In these tests "b 5" is a saved draft, "4 0" a quote that was sent,
        // "9 0" one withdrawn and "8 0" one cancelled after a partial fill. The last number equals
        // the lots only where a lot is one million.
        QStringList quotes;
        for (const Record& row : desk.Select("select * from tbankentrust order by l_entrust_serial_no"))
            quotes << Join(" ", row.String("c_entrust_status"), row.String("c_op_type"),
                           row.String("c_entrust_direction"), row.Number("en_balance") / 1e6);
        return quotes;
    }

    double EntrustedLots(int number)
    {
        // An instruction can have a row for each modification, and the largest figure is taken. An
        // amount of 400,000 units reads as 40 lots.
        return desk
                   .Fetch(Sql(
                       "select max(l_today_entrust_amount) from tinstructionstock where l_daily_instruction_no = {}",
                       number))
                   .AsFloat()
               / lot;
    }
};

TEST_F(QuoteEntryDialog, SendsACombinedQuoteWithTheSharesAsTheyWereLastEdited)
{
    EXPECT_TRUE(Quote(
        [&](QDialog& dialog) {
            // The dialog proposes all that is left: 100 lots of the first instruction and 60 of
            // the second.
            EXPECT_EQ(TextOf(&dialog, "edtAmount"), "160");
            EXPECT_EQ(Usable(dialog), "edtPrice fmLocalTrader btndealSend btnSave btnRisk");
            EnterShare(dialog, 0, "40");
            // What remains after this quote: 100 - 40 = 60 lots on the first row and 60 - 60 = 0
            // on the second.
            EXPECT_THAT(ColumnTexts(Grid(dialog), "en_cur_unEntrustbalance"), ElementsAre("60", "0"));
            // Both fields are in units of ten thousand. The 40 + 60 lots make 100,000,000 of face
            // value, shown as 10,000, and at a price of 100.5 per 100 they cost 100,500,000, shown
            // as 10,050.
            EXPECT_EQ(TextOf(&dialog, "edtAmountWY"), "10,000");
            EXPECT_EQ(TextOf(&dialog, "edtBalance"), "10,050.0000");
            // The trader is still empty here, so even the trial run is refused; the steps after it
            // supply one.
            EXPECT_EQ(Outcome(dialog), "本方交易员不能为空");
            ChooseTrader(dialog);
            Screenshot(&dialog, "quote_on_instructions");
            Click(&dialog, "rbFAK");
            EXPECT_EQ(Outcome(dialog, "btndealSend"), "发送报价成功!");
        },
        {{1, 1}, {2, 1}}));

    EXPECT_THAT(LastRequest().GetText(),
                Contains("<vc_inter_code>880301YH</vc_inter_code><l_valid_time>163000</l_valid_time>"
                         "<en_first_net_price>100.5000</en_first_net_price><en_balance>100000000.0000</en_balance>"
                         "<en_first_clear_balance>100500000.00</en_first_clear_balance>"
                         "<vc_trader_code>qllinxz</vc_trader_code><vc_trader_name>林晓舟</vc_trader_name>"
                         "<c_price_type>b</c_price_type>"));
    // The second share in the request carries its own instruction, fund and combination. Its 60
    // lots are 60,000,000 of balance, and at 100.5 per 100 that gives 60,300,000.
    EXPECT_THAT(LastRequest().GetText(),
                Contains("<instno_1>2</instno_1><instmd_1>1</instmd_1><inststk_1>1</inststk_1><fund_1>2</fund_1>"
                         "<combi_1>201</combi_1><inv_1>1</inv_1><bal_1>60000000.0000</bal_1>"
                         "<fclbal_1>60300000.00</fclbal_1><l_count>2</l_count>"));
    // The two shares form a single stored quote of 100 lots, while the lots are booked to each
    // instruction separately.
    EXPECT_THAT(Quotes(), ElementsAre("4 0 V 100"));
    EXPECT_EQ(EntrustedLots(1), 40);
    EXPECT_EQ(EntrustedLots(2), 60);
}

TEST_F(QuoteEntryDialog, AnInstructionFixesTheDirection)
{
    const Script sellToClose = [&](QDialog& dialog) {
        EXPECT_EQ(TextOf(&dialog, "pnlEntrustDir"), "卖出");
        Screenshot(&dialog, "quote_selling");
        Allocate({}, "btndealSend")(dialog);
    };
    // The direction is passed in with the instruction; the panel shows it as a sale and the stored
    // quote keeps W. No share is edited, so all 100 lots go out.
    EXPECT_TRUE(Quote(sellToClose, {{1, 1}}, "W"));
    EXPECT_THAT(Quotes(), ElementsAre("4 0 W 100"));
}

TEST_F(QuoteEntryDialog, ARefusedShareLeavesTheAllocationAsItWas)
{
    // Each text is entered into the same cell with the message it must bring. An empty text counts
    // as zero, and 10000001 is one above the upper bound.
    const QList<std::pair<QString, QString>> cases = {{"abc", "报价数量必须为数字"},
                                                      {"", "报价数量必须大于0"},
                                                      {"10000001", "报价数量不能超过10000000万！"},
                                                      {"0", "报价数量必须大于0"},
                                                      {"1.5", "报价量需要是整数"}};
    EXPECT_FALSE(Quote([&](QDialog& dialog) {
        for (const auto& [text, message] : cases) {
            EnterShare(dialog, 0, text);
            EXPECT_EQ(desk.LastMessage(), message);
            // The cell has to fall back to 100 each time, which also gives the next case the same
            // starting point.
            EXPECT_EQ(CellText(Grid(dialog), 0, "en_calc_balance"), "100");
        }
    }));
}

TEST_F(QuoteEntryDialog, AFractionOfALotIsShownAsItIsAndNeverSentRounded)
{
    desk.AddInstruction({.number = 3, .amount = 10.5 * lot});
    // 12,340 units are 1.234 lots.
    desk.AddInstruction({.number = 4, .amount = 12'340});
    const auto refused = [&](const QString& lots) {
        return [=, this](QDialog& dialog) {
            EXPECT_EQ(TextOf(&dialog, "edtAmount"), lots);
            // A new quote without an instruction offers the fund for choice and needs the whole
            // account, while a quote on instructions, and a reopened draft, need the trader at
            // most.
            if (const QWidget* fund = Find(&dialog, "FundCombox1"); fund->isVisible() && fund->isEnabled())
                ChooseAccount(dialog);
            else
                ChooseTrader(dialog);
            EXPECT_EQ(Outcome(dialog, "btndealSend"), "报价量需要是整数");
        };
    };
    EXPECT_FALSE(Quote(refused("10.5"), {{3, 1}}));
    EXPECT_FALSE(Quote(refused("1.234"), {{4, 1}}));
    // A whole share does not hide a broken one: 100 + 1.234 lots show as 101.234 and are refused.
    EXPECT_FALSE(Quote(refused("101.234"), {{1, 1}, {4, 1}}));
    EXPECT_FALSE(QuoteFreely(refused("2.5"), {.interCode = known::Contract, .price = 101, .lots = 2.5}));

    QuoteFreely([&](QDialog& dialog) {
        ChooseAccount(dialog);
        Push(dialog, "btnSave");
    });
    // However a draft of a fraction came to be stored, it is not sent rounded either.
    desk.Execute(
        "begin update tbankentrust set en_balance = 2500000; update tbankconfirm set en_balance = 2500000; end;");
    // The stored balance of 2,500,000 comes back as 2.5 lots, and the refusal leaves the draft as
    // it was.
    EXPECT_FALSE(Reopen(EditMode::Draft, refused("2.5")));
    EXPECT_THAT(Quotes(), ElementsAre("b 5 V 2.5"));

    // The dealer sees what a whole lot leaves of the instruction.
    EXPECT_TRUE(Quote(
        [&](QDialog& dialog) {
            EXPECT_THAT(ColumnTexts(Grid(dialog), "en_calc_balance"), ElementsAre("1.234"));
            EnterShare(dialog, 0, "1");
            EXPECT_EQ(TextOf(&dialog, "edtAmount"), "1");
            // 1.234 - 1 = 0.234 lots stay with the instruction.
            EXPECT_THAT(ColumnTexts(Grid(dialog), "en_cur_unEntrustbalance"), ElementsAre("0.234"));
            Allocate({}, "btndealSend")(dialog);
        },
        {{4, 1}}));
    // Exactly one lot, 1,000,000 of balance, is sent once the share has been made whole.
    EXPECT_EQ(LastRequest().String("bal_0"), "1000000.0000");
}

TEST_F(QuoteEntryDialog, ANewQuoteWithoutInstructionIsAlwaysForTrading)
{
    QuoteFreely([&](QDialog& dialog) {
        EXPECT_EQ(Find<TInvestTypeCombox>(&dialog, "frmInvestType1")->GetID(), "1");
        // The other invest type is entered on purpose: the request checked below must still carry
        // 1.
        Enter(&dialog, "frmInvestType1", "2");
        ChooseAccount(dialog);
        Push(dialog, "btnSave");
    });
    EXPECT_EQ(LastRequest().String("inv_0"), "1");

    // A stored quote keeps its own.
    desk.Execute("update tbankconfirm set c_invest_type = '3'");
    EXPECT_TRUE(Reopen(EditMode::Draft, [&](QDialog& dialog) {
        EXPECT_EQ(Find<TInvestTypeCombox>(&dialog, "frmInvestType1")->GetID(), "3");
        Push(dialog, "btnSave");
    }));
    // The value 3 was written to the stored confirmation, and saving the draft again must pass it
    // on instead of putting 1 in its place.
    EXPECT_EQ(LastRequest().String("inv_0"), "3");
}

TEST_F(QuoteEntryDialog, ADraftReservesItsLotsAndIsChangedAndSentInPlace)
{
    EXPECT_TRUE(Quote(Allocate({"30"}, "btnSave")));
    EXPECT_EQ(desk.LastMessage(), "保存草稿成功!");
    EXPECT_THAT(Quotes(), ElementsAre("b 5 V 30"));
    // Lots are taken from the instruction when the draft is saved, before anything is sent.
    EXPECT_EQ(EntrustedLots(1), 30);

    EXPECT_TRUE(Reopen(EditMode::Draft, [&](QDialog& dialog) {
        // On a draft the trader is fixed and the withdraw button becomes usable. The total is not
        // open for typing because it follows from the shares in the grid, which can still be
        // edited.
        EXPECT_EQ(Usable(dialog), "edtPrice btndealSend btnSave btnRisk btndealDoBack");
        // The draft's own 30 lots count as free again: 70 untouched + 30 reserved = 100, so the
        // share can be raised to the full instruction.
        EXPECT_EQ(CellText(Grid(dialog), 0, "en_unEntrustbalance"), "100");
        EnterShare(dialog, 0, "100");
        EXPECT_EQ(Outcome(dialog), "试算风控成功!");
        // The trial run asked about 100 lots, yet both the stored draft and the reservation must
        // stay at 30.
        EXPECT_THAT(Quotes(), ElementsAre("b 5 V 30"));
        EXPECT_EQ(EntrustedLots(1), 30);

        // Sending a draft takes two calls: svc_entr_swap stores the changes and svc_batent_ysp
        // sends the result. When the first fails, the second must not be made. The failure is used
        // up by one request, so pressing the button again succeeds.
        desk.ReplyOnce("svc_entr_swap", ServiceReply::Failure(-1, "忙"));
        EXPECT_EQ(Outcome(dialog, "btndealSend"), "发送报价失败:忙");
        EXPECT_THAT(desk.Requests("svc_batent_ysp"), IsEmpty());
        EXPECT_EQ(Outcome(dialog, "btndealSend"), "发送报价成功!");
    }));
    // A single row shows that the draft itself was changed and sent, with no second quote beside
    // it.
    EXPECT_THAT(Quotes(), ElementsAre("4 0 V 100"));
    EXPECT_EQ(EntrustedLots(1), 100);
}

TEST_F(QuoteEntryDialog, ADraftThatWasSavedButCouldNotBeSentStillClosesWithOk)
{
    Quote(Allocate({"30"}, "btnSave"));
    // Just the sending step fails here. The change from 30 to 20 lots has been stored by then, so
    // the dialog reports success to its caller even though the dealer reads a failure.
    desk.ReplyOnce("svc_batent_ysp", ServiceReply::Failure(-1, "已闭市"));
    EXPECT_TRUE(Reopen(EditMode::Draft, Allocate({"20"}, "btndealSend")));
    EXPECT_EQ(desk.LastMessage(), "发送报价失败:已闭市");
    // The operation type is 6 after this change, where a draft saved once has 5.
    EXPECT_THAT(Quotes(), ElementsAre("b 6 V 20"));
}

TEST_F(QuoteEntryDialog, ALiveQuoteCanOnlyBeWithdrawnWhichReleasesItOnce)
{
    Quote(Allocate({"30"}, "btndealSend"));
    // In view mode none of the listed controls can be used.
    EXPECT_FALSE(Reopen(EditMode::View, [&](QDialog& dialog) { EXPECT_EQ(Usable(dialog), ""); }));
    EXPECT_TRUE(Reopen(EditMode::Live, [&](QDialog& dialog) {
        EXPECT_EQ(Usable(dialog), "btnRisk btndealDoBack");
        EXPECT_EQ(Outcome(dialog), "试算风控成功!");
        EXPECT_EQ(LastRequest().String("c_optype"), "1");
        EXPECT_EQ(Outcome(dialog, "btndealDoBack"), "撤销报价成功！");
    }));
    // The quote is already withdrawn when it is opened as live a second time. The service's
    // refusal is shown, and the dialog stays open until it is closed by hand.
    EXPECT_FALSE(Reopen(EditMode::Live, [&](QDialog& dialog) {
        EXPECT_THAT(Outcome(dialog, "btndealDoBack"), Contains("撤销报价失败:"));
        EXPECT_TRUE(dialog.isVisible());
    }));
    EXPECT_THAT(Quotes(), ElementsAre("9 0 V 30"));
    // The 30 lots are given back once; releasing them again would leave -30 here.
    EXPECT_EQ(EntrustedLots(1), 0);
}

TEST_F(QuoteEntryDialog, ACopyIsANewQuoteOnTheCurrentModifications)
{
    Quote(Allocate({"40", "20"}, "btndealSend"), {{1, 1}, {2, 1}});
    desk.Execute("update tinstruction set c_instruction_status = '2' where l_daily_instruction_no = 2");
    // The second instruction now continues as modification 2, with 50 lots of which 20 are dealt,
    // and the first modification is no longer current.
    desk.AddInstruction({.number = 2, .amount = 50 * lot, .dealt = 20 * lot, .modifyNumber = 2});

    desk.OnDialog([&](QDialog& dialog) {
        EXPECT_THAT(ColumnTexts(Grid(dialog), "en_calc_balance"), ElementsAre("40", "20"));
        // The first instruction has 100 - 40 already quoted - 40 in the copy = 20 lots left. The
        // second has 50 - 20 dealt - 20 in the copy = 10, as the earlier quote was booked on the
        // old modification.
        EXPECT_THAT(ColumnTexts(Grid(dialog), "en_cur_unEntrustbalance"), ElementsAre("20", "10"));
        Push(dialog, "btndealSend");
    });
    EXPECT_TRUE(TFrmCDBSwap::CreateClickSwapCopy(today, LastSerialNo()));
    EXPECT_EQ(LastRequest().Integer("instmd_1"), 2);
    // With no original serial number in the request the service creates a new quote, and the one
    // copied from stays as it was.
    EXPECT_EQ(LastRequest().String("orgserialno"), "");
    EXPECT_THAT(Quotes(), ElementsAre("4 0 V 60", "4 0 V 60"));
}

TEST_F(QuoteEntryDialog, WithoutInstructionEachRequestTakesTheDirectionAndContractAsTheyAreNow)
{
    // A lot of the second contract is made half as large, so a balance computed with the old
    // contract's size would differ.
    desk.Execute(Sql("update tcdbinfo set en_balance = 500000 where vc_inter_code = {}", known::SecondContract));
    EXPECT_TRUE(QuoteFreely([&](QDialog& dialog) {
        EXPECT_EQ(Outcome(dialog), "请选择基金！");
        ChooseAccount(dialog);
        Screenshot(&dialog, "quote_without_instruction");
        EXPECT_EQ(Outcome(dialog), "试算风控成功!");
        EXPECT_EQ(LastRequest().String("c_entrust_direction"), "V");
        // 8 lots of the first contract at 1,000,000 each. The trial runs store no quote, which the
        // next check confirms.
        EXPECT_EQ(LastRequest().String("en_balance"), "8000000.0000");
        EXPECT_THAT(Quotes(), IsEmpty());

        // Choosing to close turns V into Y, and the click on the direction panel further down
        // turns Y into W. Each request has to use the direction as it stands at that moment.
        Click(&dialog, "rbClose");
        Push(dialog, "btnRisk");
        EXPECT_EQ(LastRequest().String("c_entrust_direction"), "Y");
        Click(&dialog, "pnlEntrustDirEx");
        Type(&dialog, "fmStockCode", known::SecondContractCode);
        // Leaving the field makes the dialog take over the typed contract, and this has to happen
        // before the save.
        Press(&dialog, Qt::Key_Tab);
        Push(dialog, "btnSave");
    }));
    EXPECT_THAT(LastRequest().GetText(), Contains("<instno_0>0</instno_0><instmd_0>0</instmd_0><inststk_0>0</inststk_0>"
                                                  "<fund_0>1</fund_0><combi_0>101</combi_0>"));
    // 8 lots of 500,000 each are 4,000,000, which Quotes shows as 4.
    EXPECT_THAT(Quotes(), ElementsAre("b 5 W 4"));
}

TEST_F(QuoteEntryDialog, AQuoteWithoutInstructionComesBackWithItsAccountAndTrader)
{
    QuoteFreely([&](QDialog& dialog) {
        ChooseAccount(dialog);
        // A combination other than the proposed one is chosen, so the checks at the end can tell a
        // remembered account from a default.
        Enter(&dialog, "CombiCombox1", "0102");
        Click(&dialog, "pnlEntrustDirEx");
        Click(&dialog, "rbFAK");
        Push(dialog, "btnSave");
    });
    EXPECT_TRUE(Reopen(EditMode::Draft, [&](QDialog& dialog) {
        // Here the total can be typed, since there are no instruction shares to add up.
        EXPECT_EQ(Usable(dialog), "edtPrice edtAmount btndealSend btnSave btnRisk btndealDoBack");
        Enter(&dialog, "edtAmount", "9");
        Push(dialog, "btndealSend");
    }));
    // Nothing is chosen in the copy before it is sent, so its fund, combination and trader can
    // come only from the stored quote.
    desk.OnDialog([&](QDialog& dialog) { Push(dialog, "btndealSend"); });
    EXPECT_TRUE(TFrmCDBSwap::CreateClickSwapCopy(today, LastSerialNo()));

    EXPECT_THAT(Quotes(), ElementsAre("4 0 X 9", "4 0 X 9"));
    EXPECT_EQ(LastRequest().Integer("combi_0"), known::SiblingCombi);
    EXPECT_EQ(LastRequest().String("c_price_type"), "b");
}

TEST_F(QuoteEntryDialog, FieldsAreCheckedAsTheyAreLeft)
{
    desk.Execute(Sql("update tcdbinfo set c_status = 'S' where vc_inter_code = {}", known::SecondContract));
    desk.Execute("delete tcdbinfo where vc_report_code = 'CDB10_M1'");
    // The dealer's rights are cut down before the login, and the disabled save button below shows
    // their effect.
    desk.Execute(Sql("update topmenuright set vc_sub_rights = '123' where l_operator_no = {}", known::Dealer));
    desk.LogIn(known::Dealer);
    QuoteFreely([&](QDialog& dialog) {
        EXPECT_FALSE(Find(&dialog, "btnSave")->isEnabled());
        // The message is read before the good value is entered, so that a later one cannot replace
        // it. The focus has to be back in the field after the bad value, and the good value lets
        // the next field start from a valid entry.
        const auto refusal = [&](const char* field, const char* bad, const char* good) {
            Enter(&dialog, field, bad);
            const QString message = desk.LastMessage();
            EXPECT_TRUE(Find(&dialog, field)->isAncestorOf(dialog.focusWidget())) << field;
            Enter(&dialog, field, good);
            return message;
        };
        EXPECT_EQ(refusal("edtAmount", "1001", "1000"), "交易数量未在合约单笔报价范围[1,1000]内");
        EXPECT_EQ(refusal("edtPrice", "100.00005", "100.0001"), "报价价格必须是最小价差[0.0001]的整数倍");
        // 1,000 lots are 1,000,000,000 of face value; at 100.0001 per 100 they cost 1,000,001,000,
        // shown in ten thousands as 100,000.1.
        EXPECT_EQ(TextOf(&dialog, "edtBalance"), "100,000.1000");
        EXPECT_EQ(refusal("fmStockCode", "CDB10_M1", "CDB3_M1"), "[国开10年近季]标债远期合约信息未维护!");
        EXPECT_EQ(refusal("fmStockCode", "CDB5_M1", "CDB3_M1"), "标债远期合约状态不是交易中");
        // Four bad values, four messages: the good values raised none.
        EXPECT_THAT(desk.Messages(), SizeIs(4));
    });
}

TEST_F(QuoteEntryDialog, ARiskWarningCanBeAcceptedButALimitThatForbidsCannot)
{
    // Above 20 lots the dealer is warned and may go on; above 50 lots the quote is forbidden.
    desk.Insert("trisklimit", {{"l_max_amount", 20 * lot}, {"c_forbid_flag", "0"}, {"vc_message", "超过20手"}});
    desk.Insert("trisklimit", {{"l_max_amount", 50 * lot}, {"c_forbid_flag", "1"}, {"vc_message", "超过50手"}});
    // 51 lots break both limits, and the one that forbids decides, so there is no warning to
    // accept.
    EXPECT_FALSE(Quote(Allocate({"51"}, "btndealSend")));
    EXPECT_THAT(desk.LastMessage(), Contains("触犯风控禁止"));

    // This answers the risk warning. Push puts the yes for the send button ahead of it, so the two
    // questions get different answers.
    desk.Answer(false);
    EXPECT_FALSE(Quote(Allocate({"21"}, "btndealSend")));
    EXPECT_THAT(desk.LastMessage(), Contains("触犯风控预警：超过20手"));
    // Neither the forbidden quote nor the declined one may leave lots reserved.
    EXPECT_EQ(EntrustedLots(1), 0);

    desk.Answer(true);
    EXPECT_TRUE(Quote(Allocate({"21"}, "btndealSend")));
    EXPECT_THAT(Quotes(), ElementsAre("4 0 V 21"));
}

TEST_F(QuoteEntryDialog, TheServerRefusesLotsThatAnotherDealerTookMeanwhile)
{
    EXPECT_FALSE(Quote(
        [&](QDialog& dialog) {
            // The change is made while the dialog is open: 10,000 units are one lot, so 59 are
            // left while the dialog still asks for 60.
            desk.Execute(
                "update tinstructionstock set l_today_entrust_amount = 10000 where l_daily_instruction_no = 2");
            Allocate({}, "btndealSend")(dialog);
        },
        {{1, 1}, {2, 1}}));
    EXPECT_THAT(desk.LastMessage(), Contains("数量超出指令[2]"));
    // The share of the first instruction would have fitted, but the quote is refused as a whole
    // and keeps none of it.
    EXPECT_EQ(EntrustedLots(1), 0);
}

TEST_F(QuoteEntryDialog, CancellingAPartlyFilledQuoteReleasesOnlyTheRest)
{
    Quote(Allocate({"40", "20"}, "btndealSend"), {{1, 1}, {2, 1}});
    // 45,000,000 of balance is 45 of the 60 lots quoted.
    desk.Insert("tbankentrustdeal",
                {{"l_date", today}, {"l_entrust_serial_no", LastSerialNo()}, {"l_deal_amount", 45e6}});
    // The service is called directly, without the dialog.
    EXPECT_EQ(CallService("svc_expbk_ysp", TvxPackage().Add("l_entrustserial_no", LastSerialNo())).result, 0);
    EXPECT_THAT(Quotes(), ElementsAre("8 0 V 60"));
    // The fill is counted against the shares in order: 40 lots use up the first and the remaining
    // 5 go to the second. Of the second share's 20 lots, 15 are released.
    EXPECT_EQ(EntrustedLots(1), 40);
    EXPECT_EQ(EntrustedLots(2), 5);
}

TEST_F(QuoteEntryDialog, DraftsAreSentTogetherOrNotAtAll)
{
    Quote(Allocate({"30"}, "btnSave"));
    Quote(Allocate({"20"}, "btnSave"), {{2, 1}});
    TvxPackage request;
    request.Add("l_operator_no", known::Dealer).Add("l_count", 2);
    // The drafts were stored one after the other, so their serial numbers are the last two.
    request.Add("vc_entrust_ids", Join("|", LastSerialNo() - 1, LastSerialNo()));

    // Only the second draft's instruction is put out of use. The first draft could be sent, and
    // must still be a draft after the failed call.
    desk.Execute("update tinstruction set c_instruction_status = '3' where l_daily_instruction_no = 2");
    EXPECT_TRUE(CallService("svc_batent_ysp", request).Failed());
    EXPECT_THAT(Quotes(), ElementsAre("b 5 V 30", "b 5 V 20"));

    // With the instructions back in force the very same request goes through, which shows that the
    // failed call left nothing behind.
    desk.Execute("update tinstruction set c_instruction_status = '1'");
    EXPECT_EQ(CallService("svc_batent_ysp", request).result, 0);
    EXPECT_THAT(Quotes(), ElementsAre("4 0 V 30", "4 0 V 20"));
}

// Starts from an entry that passes and lets each case change what it is about, so a verdict can be
// traced to that change.
class QuoteChecks : public DeskTest
{
protected:
    using Change = std::function<void(QuoteEntry&)>;

    /// Of a buy of all that instruction 1 has left, at its price.
    QString Verdict(const Change& change)
    {
        QuoteEntry entry{.interCode = known::Contract,
                         .contract = Contract::Load(known::Contract).value(),
                         .side = QuoteSide::Buy,
                         .price = 100.5,
                         .validTime = 10'00'00,
                         .traderCode = known::Trader};
        // Reads the instruction from the database, so a test has to add instruction 1 before it
        // asks for a verdict.
        entry.allocation.LoadInstructions({{1, 1}});
        // The total must agree with the shares; a case that changes one has to change the other as
        // well.
        entry.lots = entry.allocation.Lots();
        change(entry);
        const auto refusal = CheckQuoteEntry(entry);
        // A refusal may carry an empty message, so "ok" stands for no refusal and cannot be mixed
        // up with it.
        return refusal ? refusal->message : "ok";
    }
};

TEST_F(QuoteChecks, EachLimitPassesAtItsBoundAndFailsBeyondIt)
{
    desk.AddInstruction({.number = 1, .amount = 100 * lot});
    const auto lastTradedUntil = [](int time) {
        // The last trading time matters just on the last trading day, so the date is set to today
        // along with it.
        return [time](QuoteEntry& e) { e.contract.lastTradeDate = today, e.contract.lastTradeTime = time; };
    };
    // Times are digits in the order hour, minute, second, so 9'59'59 is one second before
    // 10'00'00. The entry holds 100 lots: limits of exactly 100 pass, while a maximum of 99 or a
    // minimum of 101 fails. A contract may start today but must not end today. A closed allocation
    // is refused without a message, and a fund or combination id that is not one plain number
    // counts as not chosen.
    const QList<std::pair<Change, QString>> cases = {
        {[](QuoteEntry& e) { e.validTime = 9'59'59; }, "有效时间不能小于当前系统时间！"},
        {[](QuoteEntry& e) { e.contract.enableDate = today, e.contract.disableDate = today + 1; }, "ok"},
        {[](QuoteEntry& e) { e.contract.enableDate = today + 1; }, "标债远期合约生效日期需要小于等于当前业务日期"},
        {[](QuoteEntry& e) { e.contract.disableDate = today; }, "标债远期合约失效日期需要大于当前业务日期"},
        {[](QuoteEntry& e) { e.contract.lastTradeDate = today - 1; },
         "标债远期合约最后交易日期需要大于等于当前业务日期"},
        {lastTradedUntil(10'00'00), "ok"},
        {lastTradedUntil(9'59'59), "标债远期合约最后交易日期当天,不能超过最后交易时间"},
        {[](QuoteEntry& e) { e.contract.minLots = e.contract.maxLots = 100; }, "ok"},
        {[](QuoteEntry& e) { e.contract.maxLots = 99; }, "当前标债远期合约最大报价量为99手"},
        {[](QuoteEntry& e) { e.contract.minLots = 101; }, "当前标债远期合约最小报价量为101手"},
        {[](QuoteEntry& e) { e.allocation.Close(); }, ""},
        {[](QuoteEntry& e) { e.SetEntrustDir(""); }, "请先选择交易方向"},
        {[](QuoteEntry& e) { e.price = 0; }, "报价价格不能小于等于零！"},
        {[](QuoteEntry& e) { e.onInstructions = false, e.fundId = "1,2"; }, "请选择基金！"},
        {[](QuoteEntry& e) { e.onInstructions = false, e.fundId = "1", e.combiId = "1 or 1=1"; }, "请选择组合！"},
    };
    for (const auto& [change, expected] : cases)
        EXPECT_EQ(Verdict(change), expected);
}

TEST_F(QuoteChecks, TheOptionsTieAQuoteToItsInstruction)
{
    desk.AddInstruction({.number = 1, .amount = 100 * lot});
    const auto verdict = [&](double lots, double price, const char* direction = "V") {
        return Verdict([=](QuoteEntry& entry) {
            // Sets the share and the total to the same lots in one go, so that the option under
            // test decides the verdict and not a mismatch between them.
            entry.allocation.Set(Allocation::shareField, entry.lots = lots);
            entry.price = price;
            entry.SetEntrustDir(direction);
        });
    };
    // Sets the rule for quantity and the rule for price to the same value.
    const auto choose = [](const char* rule) {
        vxSetOpConfig("CDBSwapParam", "XQBalance_Cdb", rule);
        vxSetOpConfig("CDBSwapParam", "XQPrice_Cdb", rule);
    };

    // Before a rule is chosen here, the price must be no worse than the instruction's 100.5: V and
    // Y may not go above it, W and X not below. Fewer lots than the instruction has are accepted.
    EXPECT_EQ(verdict(99, 100.4), "ok");
    EXPECT_EQ(verdict(99, 100.6, "W"), "ok");
    EXPECT_EQ(verdict(99, 100.5001, "Y"), "报价价格需要优于指令的价格(指令序号:1)");
    EXPECT_EQ(verdict(99, 100.4999, "X"), "报价价格需要优于指令的价格(指令序号:1)");

    // Rule 2 asks for equality, so 99 lots against 100 and 100.4 against 100.5 are both refused.
    choose("2");
    EXPECT_EQ(verdict(100, 100.5), "ok");
    EXPECT_EQ(verdict(99, 100.5), "指令与报价数量需要一致(指令序号:1)");
    EXPECT_EQ(verdict(100, 100.4), "指令与报价价格需要一致(指令序号:1)");

    // 500,000 units are 50 lots, so half of the instruction is taken; its price is set to 0 as
    // well.
    desk.Execute("update tinstructionstock set l_today_entrust_amount = 500000, en_price1 = 0");
    // The 100 lots are now compared with the 50 that are left, not with the instruction's full
    // amount.
    EXPECT_EQ(verdict(100, 100.5), "指令与报价数量需要一致(指令序号:1)");
    // Rule 3 makes the remaining lots an upper bound: 50 pass and 51 do not. The price of 200 is
    // accepted against an instruction price of 0.
    choose("3");
    EXPECT_EQ(verdict(50, 200), "ok");
    EXPECT_EQ(verdict(51, 200), "报价数量不能超过指令数量(指令序号:1)");
    // Rule 1 does not tie the lots at all, so 51 pass although 50 are left.
    choose("1");
    EXPECT_EQ(verdict(51, 200), "ok");
}

TEST(QuoteValidTime, StartsLateEnoughAtAnyTimeOfDay)
{
    // Early in the day the proposal is 16:30. Later it is half an hour from now, 16:45:10 giving
    // 17:15:10, and it stops at the last second of the day, as 23:50 plus half an hour would pass
    // midnight. The hour 9 is written without a leading zero, which C++ would take as the start of
    // an octal number.
    EXPECT_EQ(FirstValidTime(9'00'00), 16'30'00);
    EXPECT_EQ(FirstValidTime(16'45'10), 17'15'10);
    EXPECT_EQ(FirstValidTime(23'50'00), 23'59'59);
}

} // namespace
} // namespace bondforward::quotes
