/*
 * Drives the module's instruction exports against a simulated desk and checks four things after a
 * call: the result code, the output the caller gets back, the messages shown and what the database
 * holds. Placement wraps the raw export calls, and EitherPath repeats its tests with one row and
 * with three, because the two take different paths with different failure codes. An order usually
 * goes through Place, then Modify or Cancel, which must name the version currently in force.
 * StartOfDay covers the same ground from the host window, through the dialog and the confirmation
 * screen.
 */
#include "module/exports.h"
#include "support/confirmation_user.h"
#include "support/order.h"
#include "support/risk_script.h"
#include "workbench/app/main_window.h"

namespace {

class Placement : public DeskTest
{
protected:
    Placement() { Order::LimitRisk(desk); }

    // The export writes into the order it is given, so tests read header, rows and output
    // afterwards. The result is 0 on success, 1 when the server has only warned, and negative when
    // no instruction came about.
    int Place(Order& order, bool isPreset = false, IN_DAILYRATEEXCHANGE* swap = nullptr)
    {
        return desk.Module().Export<decltype(InstrDirect)>("InstrDirect")(
            order.header, order.rows, order.bonds, order.output, true, nullptr, isPreset, 7, 0, true, swap, nullptr,
            false, nullptr, "1", nullptr);
    }

    // Expects an order that has been through Replacing, which names the instruction to be changed.
    // Presets are not modified here but by a second Place.
    int Modify(Order& order)
    {
        return desk.Module().Export<decltype(InstrModify)>("InstrModify")(
            order.header, order.rows, order.bonds, order.output, true, nullptr, 0, 0, true, nullptr, 0);
    }

    int Cancel(int number, int modifyNumber)
    {
        // The export writes its answer into the member, which is emptied in the same call so that
        // nothing of an earlier cancellation is left to be read.
        IN_DAILYCANCEL cancel = {number, modifyNumber};
        return desk.Module().Export<decltype(InstrCancel)>("InstrCancel")(cancel, cancelled = {});
    }

    QStringList Stored() { return StoredVersions(desk); }

    OUT_DAILYCANCEL cancelled;
};

/// The parameter is the number of rows, which decides the path.
class EitherPath : public Placement, public testing::WithParamInterface<int>
{
protected:
    const int rows = GetParam();
    // Initialised from rows, so it must stay declared after it. Not all failures follow this rule:
    // a refused risk warning gives -2 and a failing statement gives -1 whatever the number of
    // rows.
    const int failed = rows == 1 ? -1 : -2;
};

// One row takes the single path, three rows the one for several.
INSTANTIATE_TEST_SUITE_P(Rows, EitherPath, testing::Values(1, 3));

TEST_P(EitherPath, PlacesModifiesAndCancels)
{
    Order order(rows);
    ASSERT_EQ(Place(order), 0);
    EXPECT_EQ(desk.LastMessage(), "下达当日指令成功\r\n当日指令序号：1001\r\n当日修改次序：1");
    EXPECT_EQ(order.header.l_direct_instead_operator, known::Dealer);
    // Only the path for several rows fills this in; with one row it stays empty.
    EXPECT_EQ(order.header.c_judge_risk, rows == 1 ? "" : "1");
    EXPECT_EQ(order.rows.back().c_cash_control_type, "0");
    // The order's default amount counts per row, so three rows must add up to 3000.
    EXPECT_EQ(desk.Fetch("select sum(l_amount) from tinstructionstock"), rows * 1000);

    Order change(rows, 2000);
    ASSERT_EQ(Modify(change.Replacing(1001)), 0);
    EXPECT_EQ(desk.LastMessage(), "修改当日指令成功\r\n当日指令序号：1001\r\n当日修改次序：2");

    // Version 2 is in force by now, but this order still refers to 1001-1. Modifying or cancelling
    // a superseded version is refused, and only the cancellation of version 2 goes through.
    Order stale(rows);
    EXPECT_EQ(Modify(stale.Replacing(1001)), failed);
    EXPECT_EQ(stale.output.ErrMsg, "(-1)指令[1001-1]不存在或状态已改变");
    EXPECT_EQ(Cancel(1001, 1), -1);
    EXPECT_EQ(Cancel(1001, 2), 0);
    // Written as number, version and status. The replaced version stays stored with status 2, the
    // cancelled one with status 3.
    EXPECT_THAT(Stored(), ElementsAre("1001-1:2", "1001-2:3"));
    EXPECT_EQ(desk.Fetch("select max(l_cancel_operator) from tinstruction"), known::Dealer);
}

TEST_P(EitherPath, ARiskWarningIsTheDealersToAcceptAndAProhibitionIsNot)
{
    Order refused(rows, Order::warned);
    desk.Answer(false);
    EXPECT_EQ(Place(refused), -2);
    EXPECT_EQ(refused.output.ErrMsg, "用户取消");
    // A refusal by the dealer leaves the code at 0, so only the result and the text tell it from a
    // success.
    EXPECT_EQ(refused.output.ErrCode, 0);

    Order forbidden(rows, Order::forbidden);
    EXPECT_EQ(Place(forbidden), -2);
    EXPECT_THAT(desk.LastMessage(), Contains("数量过大"));
    EXPECT_THAT(Stored(), IsEmpty());

    // The two orders above have used up 1001 and 1002 although nothing of them is stored, hence
    // 1003 below.
    Order accepted(rows, Order::warned);
    desk.Answer(true);
    // Looks into the database while a box is open. At the question the instruction is already
    // stored with status b, and by the time of the success message it has status 1, so the
    // dealer's answer decides about a row that exists.
    desk.prompts.meanwhile = [&](const Prompt& prompt) {
        EXPECT_THAT(Stored(), ElementsAre(prompt.kind == Prompt::Kind::YesNo ? "1003-1:b" : "1003-1:1"));
    };
    EXPECT_EQ(Place(accepted), 0);
    EXPECT_THAT(desk.LastMessage(), Contains("下达当日指令成功"));
    EXPECT_EQ(accepted.header.c_draft_flag, "A");
    // The expectation fits this placement only; the modification below asks a question of its own.
    desk.prompts.meanwhile = {};

    Order change(rows, Order::warned);
    desk.Answer(false);
    EXPECT_EQ(Modify(change.Replacing(1003)), -2);
    // A refused modification must leave the version before it in force.
    EXPECT_THAT(Stored(), ElementsAre("1003-1:1"));
}

TEST_P(EitherPath, AWarnedInstructionThatCannotTakeEffectHasFailed)
{
    Order order(rows, Order::warned);
    desk.Answer(true);
    // The dealer has agreed, but the call that follows fails. His consent alone must not be
    // reported as a placed instruction.
    desk.ReplyOnce("svc_insenable", ServiceReply::Failure(-1, "超时"));
    EXPECT_EQ(Place(order), failed);
    EXPECT_EQ(order.output.ErrCode, -1);
    EXPECT_THAT(order.output.ErrMsg, Contains("超时"));
}

TEST_P(EitherPath, ReportsWhatTheServerOnlyWarnsOfOrLeavesUnanswered)
{
    Order warned(rows);
    // The last two fields of the warning come back in the message as (77)留意. A warning makes the
    // result 1 instead of 0, and with three rows the code appears twice before the text.
    desk.ReplyOnce("bch_dailydirect", {0, "<l_warn_count>1</l_warn_count><warn0>5|1|0|0|1|101|1|77|留意</warn0>"});
    EXPECT_EQ(Place(warned), 1);
    EXPECT_TRUE(desk.LastMessage().endsWith(rows == 1 ? "\r\n警告信息：(77)留意" : "\r\n警告信息：(77)(77)留意"));

    Order unanswered(rows);
    // A reply that reports no error but carries nothing else counts as a failure.
    desk.ReplyOnce("bch_dailydirect", {0, "<ErrCode>0</ErrCode>"});
    EXPECT_EQ(Place(unanswered), failed);
    EXPECT_EQ(unanswered.output.ErrCode, -1);

    Order injected(rows);
    // This text would close its own element in the request and open another. Place fails without
    // sending it, so the count stays at the two requests made above.
    injected.header.vc_summary = "</vc_summary><l_fund_id>2</l_fund_id>";
    EXPECT_EQ(Place(injected), failed);
    EXPECT_THAT(desk.Requests("bch_dailydirect"), SizeIs(2));

    desk.ReplyOnce("bch_dlycncl", {0, "<ErrCode>0</ErrCode>"});
    EXPECT_EQ(Cancel(5, 1), -1);
    // As with placing, a mere warning gives 1, and its code is handed on in the output.
    desk.ReplyOnce("bch_dlycncl", {0, "<l_warn_count>1</l_warn_count><warn0>5|1|0|0|1|101|0|77|留意</warn0>"});
    EXPECT_EQ(Cancel(5, 1), 1);
    EXPECT_EQ(cancelled.ErrCode, 77);
}

TEST_P(EitherPath, PresetsHaveTheirOwnTablesAndLastOneDay)
{
    Order preset(rows, Order::warned);
    desk.Answer(true);
    ASSERT_EQ(Place(preset, true), 0);
    EXPECT_EQ(desk.LastMessage(), "下达预置指令成功\r\n预置指令序号：1001\r\n预置修改次序：1");

    // There is no separate call for changing a preset: Place with the number and version of the
    // present one stores version 2.
    Order change(rows);
    change.header.l_instruction_no = 1001;
    change.header.l_index_modify_instruction = 1;
    ASSERT_EQ(Place(change, true), 0);
    EXPECT_EQ(desk.LastMessage(), "修改预置指令成功\r\n预置指令序号：1001\r\n预置修改次序：2");
    EXPECT_EQ(desk.Fetch("select l_index_modify_instruction from tpreinstruction where c_instruction_status = '1'"), 2);
    // Presets live in tpreinstruction, so the table of ordinary instructions stays empty.
    EXPECT_THAT(Stored(), IsEmpty());

    Order twoDays(rows);
    twoDays.header.l_end_date = today + 1;
    EXPECT_EQ(Place(twoDays, true), failed);
    EXPECT_EQ(twoDays.output.ErrMsg, "当前业务不允许下达多日预置指令");
    // The same two-day order is then placed as an ordinary one, which is allowed. Clearing the
    // output keeps the refusal from being taken for its result.
    twoDays.output = {};
    EXPECT_EQ(Place(twoDays), 0);
    EXPECT_THAT(desk.LastMessage(), Contains("下达多日指令成功"));
}

TEST_P(EitherPath, ApprovesRiskThenFlowButNotOnesOwnWithoutLeave)
{
    desk.Insert("tapprovalrule",
                {{"l_fund_id", known::Fund}, {"c_need_risk_approve", "1"}, {"c_need_flow_approve", "1"}});
    // Only the last pair has both parameters set. The check at the head of the loop shows that the
    // passes before it sent no approval, so the requests read afterwards all belong to the third
    // order.
    for (const auto& [automatic, own] : {std::pair{"0", "1"}, {"1", "0"}, {"1", "1"}}) {
        EXPECT_THAT(desk.Requests("bch_InsApprove"), IsEmpty());
        desk.SetParameter(60115, automatic);
        desk.SetParameter(10301, own);
        Order order(rows);
        EXPECT_EQ(Place(order), 0);
    }
    QStringList types;
    for (const TvxPackage& request : desk.Requests("bch_InsApprove"))
        types << request.Nested("InstrsApp0").String("c_approve_type");
    EXPECT_THAT(types, ElementsAre("1", "2"));
    // The three orders are 1001, 1002 and 1003. A sum of 1003 is possible only if the third alone
    // has reached this status.
    EXPECT_EQ(desk.Fetch("select sum(l_daily_instruction_no) from tinstruction where c_dispense_status = '2'"), 1003);

    Order order(rows);
    // The first approval fails, yet the second is still sent, which makes four requests with the
    // two from above. The instruction itself stays placed, and the dealer is told of the failed
    // approval.
    desk.ReplyOnce("bch_InsApprove", ServiceReply::Failure(-1, "超时"));
    EXPECT_EQ(Place(order), 0);
    EXPECT_THAT(desk.Messages(), HasLine("调用指令审批服务失败!"));
    EXPECT_THAT(desk.Requests("bch_InsApprove"), SizeIs(4));
}

TEST_P(EitherPath, ChecksStopItBeforeAnyService)
{
    desk.SetParameter(50301, "1");
    desk.Insert("topinstrstockprice", {{"l_fund_id", known::Fund},
                                       {"vc_inter_code", known::Contract},
                                       {"en_lower_price", 99},
                                       {"en_upper_price", 100},
                                       {"c_set_level", "2"}});
    // No instruction 7 exists here. The price range is checked first, so its message appears and
    // not the one about a missing instruction.
    Order dear(rows);
    EXPECT_EQ(Modify(dear.Replacing(7)), failed);
    EXPECT_EQ(desk.LastMessage(), "指令价格应该在价格区间内(99.000<=price<=100.000)");
    EXPECT_EQ(dear.output.ErrMsg, "人员控制价格范围");
    EXPECT_EQ(dear.output.ErrCode, rows == 1 ? 0 : -1);

    Order undated(rows);
    // The digit separators show the date as year, month and day; there is no month 13.
    undated.header.l_end_date = 2026'13'01;
    EXPECT_EQ(Place(undated), failed);
    EXPECT_EQ(undated.output.ErrMsg, "结束日期应为日期");

    desk.SetParameter(60401, "1");
    desk.Insert("tflow", {{"l_flow_id", 25}, {"c_deal_flag", "1"}});
    Order late(rows);
    EXPECT_EQ(Place(late), failed);
    EXPECT_THAT(desk.LastMessage(), Contains("系统正在进行日终流程处理"));

    // Now the reading of the flow table itself fails. That gives -1 for three rows too, and the
    // database's own text reaches the caller.
    desk.FailStatements("tflow");
    EXPECT_EQ(Place(late), -1);
    EXPECT_THAT(late.output.ErrMsg, Contains("模拟的数据库错误"));
    // Covers the whole test: none of the four refusals has cost a request.
    EXPECT_THAT(desk.wire->requests, IsEmpty());
}

TEST_P(EitherPath, WhicheverStepFailsSuccessMeansALiveInstruction)
{
    // Switches on the optional checks and approvals, so that the order passes through as many
    // steps as possible.
    for (const int parameter : {10301, 50301, 60115, 60401, 60586})
        desk.SetParameter(parameter, "1");
    desk.Insert("tapprovalrule",
                {{"l_fund_id", known::Fund}, {"c_need_risk_approve", "1"}, {"c_need_flow_approve", "1"}});

    int stepsLeft = -1;
    QStringList failures;
    // Counts down over statements and requests together. With stepsLeft at 2 the first two pass
    // and the third finds 0 and fails; after that the counter is negative and the rest passes
    // again. At -1 nothing fails.
    const auto due = [&](const QString& what) { return stepsLeft-- == 0 && (failures << what, true); };
    desk.wire->beforeStatement = [&](const QString& sql) {
        if (due(sql))
            throw DatabaseError("模拟的数据库错误");
    };
    desk.wire->scripts << [&](const Wire::Request& request) {
        return due(request.service) ? std::optional(ServiceReply::Failure(9, "模拟的服务错误")) : std::nullopt;
    };

    // The second amount raises the risk warning, which adds the steps that follow the dealer's
    // consent.
    for (const double amount : {1000.0, Order::warned}) {
        // Each round fails one step later than the last, until Place finishes before the failure
        // is due.
        for (int step = 0, reached = true; reached; ++step) {
            // With the table and the messages emptied, the counts below are 0 or 1 for this order
            // alone.
            desk.Execute("delete from tinstruction");
            desk.prompts.shown.clear();
            desk.AgreeToEverything();
            Order order(rows, amount);
            for (IN_DAILYSTOCK& row : order.rows) { // a sale for which other positions must be looked at
                row.c_entrust_direction = "W";
                row.c_invest_type = "2";
                row.c_stock_control_type = "0";
            }

            int result = 0;
            stepsLeft = step;
            EXPECT_NO_THROW(result = Place(order));
            // A negative counter means the failure has struck. If Place took only two steps and
            // step was 2, the counter stops at 0 and the loop ends. Setting it back to -1 keeps
            // the queries below from failing.
            reached = std::exchange(stepsLeft, -1) < 0;

            SCOPED_TRACE(reached ? failures.last().toStdString() : "no failure");
            const bool placed = result >= 0;
            // A failure may still leave the order placed, as with an approval, but without a
            // failure it must be placed.
            EXPECT_TRUE(placed || reached);
            // Result, stored status, error code and success message must agree, whichever step
            // failed.
            EXPECT_EQ(desk.Fetch("select count(*) from tinstruction where c_instruction_status = '1'"), int(placed));
            EXPECT_EQ(order.output.ErrCode == 0, placed);
            EXPECT_EQ(desk.Messages().filter("指令成功").size(), int(placed));
        }
    }
    // The hooks refer to locals of this test, while the desk lives on after it.
    desk.wire->beforeStatement = nullptr;
    desk.wire->scripts.clear();
    // Guards against a loop that passes because it never came far enough: these steps must be
    // among those that failed.
    for (const char* step :
         {"tflow", "tunitstock", "bch_dailydirect", "svc_insenable", "c_risk_approve_status", "bch_InsApprove"})
        EXPECT_THAT(failures, HasLine(step));
}

TEST_F(Placement, TakesAtMost1200Rows)
{
    Order tooMany(1201);
    EXPECT_EQ(Place(tooMany), -2);
    EXPECT_EQ(tooMany.output.ErrMsg, "组合证券超过容量限制1200个");
    EXPECT_THAT(desk.wire->requests, IsEmpty());

    Order most(1200);
    EXPECT_EQ(Place(most), 0);
    // Even the largest order goes out in a single request.
    EXPECT_THAT(desk.wire->requests, SizeIs(1));
    EXPECT_EQ(desk.Fetch("select count(*) from tinstructionstock"), 1200);
}

TEST_F(Placement, CopesWithoutRowsAndDiscardsWhatHasNoRiskRecord)
{
    Order empty(0);
    EXPECT_EQ(Place(empty), 0);

    // Gives -1 although it has two rows. The one stored instruction is the empty order from above,
    // so nothing of the repo is left.
    Order repo(2, Order::warned); // an agreement repo without its detail
    repo.header.c_busin_class = "f";
    EXPECT_EQ(Place(repo), -1);
    EXPECT_EQ(repo.output.ErrMsg, "风控交互出错，指令下达失败");
    EXPECT_THAT(Stored(), ElementsAre("1001-1:1"));
}

TEST_F(Placement, StoresTheLegs)
{
    Order order;
    // The bond and the swap go into tables of their own; the values are read back from there.
    order.bonds.push_back({.vc_inter_code = known::Bond, .l_mortagage_amount = 300, .c_bail_type = "3"});
    IN_DAILYRATEEXCHANGE swap = {.vc_limit_time = "1Y", .en_irs_value = 12.5};
    ASSERT_EQ(Place(order, false, &swap), 0);
    EXPECT_EQ(desk.Fetch("select l_mortagage_amount from tinstructionhgmortagage where c_bail_type = '3'"), 300);
    EXPECT_EQ(desk.Fetch("select en_irs_value from trateexchange where l_daily_instruction_no = 1001"), 12.5);
}

TEST_F(Placement, AModificationCarriesOnWhatWasDealtAndTheLock)
{
    desk.AddInstruction({.number = 7,
                         .amount = 1000,
                         .dealt = 600,
                         .header = {{"c_lock_flag", "1"}, {"l_operator_no", known::SecondDealer}}});
    // Of 1000, 600 are already dealt, so the amount cannot go down to 500.
    Order tooSmall(1, 500);
    EXPECT_EQ(Modify(tooSmall.Replacing(7)), -1);

    Order larger(1, 2000);
    ASSERT_EQ(Modify(larger.Replacing(7)), 0);
    // The new version must take over the lock, its holder and the 600 dealt, none of which the
    // modifying order sets.
    const Record header = desk.First("select * from tinstruction where l_index_daily_modify = 2");
    EXPECT_EQ(header["c_lock_flag"], "1");
    EXPECT_EQ(header["l_operator_no"], known::SecondDealer);
    EXPECT_EQ(header["c_deal_execute_status"], "2");
    EXPECT_EQ(desk.Fetch("select l_today_deal_amount from tinstructionstock where l_index_daily_modify = 2"), 600);
}

TEST_F(Placement, ExpandsConversionsAndExercisesInTheTemporaryTable)
{
    desk.Execute(Sql("update tstockinfo set vc_frozen_code = {}, vc_asset_relative_code = {} where vc_inter_code = {}",
                     known::Bond, known::Share, known::ExchangeBond));
    desk.Execute("update tbondproperty set en_change_price = 12");
    desk.Insert("twarrantinfo", {{"vc_execute_code", "019911"},
                                 {"c_market_no", "1"},
                                 {"vc_stock_code", "609001"},
                                 {"en_warrant_price", 8},
                                 {"en_warrant_ratio", 0.29}});
    Order order(2, 100);
    order.rows[0].vc_inter_code = order.rows[1].vc_inter_code = known::ExchangeBond;
    order.rows[0].c_entrust_direction = "A";
    order.rows[0].l_other_combi_id = known::SiblingCombi;
    order.rows[1].c_entrust_direction = "S";

    const auto insert = desk.Module().Export<decltype(InsertTmpDailyStock)>("InsertTmpDailyStock");
    // Without rows nothing may be written, so no statement may even name the table.
    insert(9, "G", {});
    EXPECT_THAT(desk.wire->statements, Not(HasLine("TTEMPINSTRUCTIONSTOCK")));
    insert(9, "1", order.rows);
    QStringList written;
    for (const Record& row : desk.Select("select * from ttempinstructionstock order by l_stock_serial_no")) {
        written << Join(" ", row.String("vc_inter_code"), row.String("c_entrust_direction"), row.Number("en_price"),
                        row.Number("l_amount"), row.Integer("l_basecombi_id"), row.String("c_risk_influence_flag"));
    }
    // Each row becomes three. The converted 100 bonds give 833 shares, which is 100 * 100 / 12 cut
    // to a whole number, booked to the other combination 102. The exercise gives 0.29 * 100 = 29
    // at price 8; in floating point that product lies just below 29, so plain truncation would
    // yield 28.
    EXPECT_THAT(written,
                ElementsAre("019911SS A 100.5 100 101 3", "990011YH 4 0.000001 100 101 1", "609001SS 1 12 833 102 1",
                            "019911SS S 100.5 100 101 3", "990011YH 2 0.000001 100 101 1", "609001SS 2 8 29 101 0"));
}

TEST_F(Placement, ThePriceSelectKeepsItsJoinAndFilterBeyond500Codes)
{
    desk.Execute("update tstocktype set c_fund_frozen_class = '2' where c_stock_type = 'D'");
    const auto prices = [&](double price, const QString& first, const QString& last) {
        // One code beyond 500 forces a second list, and only the last row falls into it.
        Order order(501);
        for (IN_DAILYSTOCK& row : order.rows)
            row = {.vc_inter_code = first, .en_price1 = price};
        order.rows.back().vc_inter_code = last;
        QString sql;
        desk.Module().Export<decltype(GetTmpStockSQL)>("GetTmpStockSQL")(sql, order.rows);
        // The two lists must be bracketed together: in SQL "and" binds tighter than "or", so the
        // join and the filter would otherwise hold for one list only and surplus rows would
        // appear.
        EXPECT_EQ(sql.count(" in ("), 2);
        QList<double> found;
        for (const Record& row : desk.Select(sql + " order by b.vc_inter_code"))
            found << row.Number("FactPrice");
        return found;
    };
    // The apostrophe must be escaped or the statement breaks. The price found comes from the
    // second list.
    EXPECT_THAT(prices(0, "o'neil", known::Share), ElementsAre(12.5));
    // With a price of its own the share in the first list is filtered out, and only the bond from
    // the second remains.
    EXPECT_THAT(prices(1, known::Share, known::SecondBond), ElementsAre(100));
}

class StartOfDay : public DeskTest, public ConfirmationUser
{
protected:
    StartOfDay() : DeskTest(Desk::Contents::Demo)
    {
        window.show();
        Activate(&window);
    }

    void InDialog(DialogScripts::Script script)
    {
        // The script must be in place before the click, which opens the dialog.
        desk.OnDialog(std::move(script));
        Click(&window, "mnuPlaceInstruction");
    }

    // Built after the desk in the base class and destroyed before it, as it works on the desk's
    // workbench.
    workbench::MainWindow window{desk.Workbench()};
};

TEST_F(StartOfDay, AnInstructionFromTheHostsDialogReachesTheDealer)
{
    if (!desk.Module().Has("DoCDBTrade"))
        GTEST_SKIP() << "built without the bond forward desk";
    InDialog([&](QDialog& dialog) {
        Enter(&dialog, "cbbCombi", "0201");
        Enter(&dialog, "cbbContract", known::SecondContractCode);
        Enter(&dialog, "cbbDirection", "X");
        Enter(&dialog, "edtAmount", "30000");
        Enter(&dialog, "edtPrice", "101.4");
        Click(&dialog, "btnPlace");
        EXPECT_THAT(desk.LastMessage(), Contains("下达当日指令成功"));
        Screenshot(&dialog, "place-instruction");
    });

    screen = window.OpenScreen("DoCDBTrade");
    Refresh();
    // Confirms 10000 of the 30000. This is the lower bound that the modification below runs into:
    // 5000 is refused, 50000 is accepted.
    Confirm(1001, 10000, "101.41");
    EXPECT_THAT(desk.Messages(), HasLine("标准债券远期确认操作成功"));

    InDialog([&](QDialog& dialog) {
        Enter(&dialog, "edtAmount", "5000");
        Click(&dialog, "btnModify");
        EXPECT_THAT(desk.LastMessage(), Contains("不能小于已委托或成交的数量(10000张)"));
        Enter(&dialog, "edtAmount", "50000");
        Click(&dialog, "btnModify");
        EXPECT_THAT(desk.LastMessage(), Contains("当日修改次序：2"));
        desk.Answer(true);
        Click(&dialog, "btnCancelInstr");
        EXPECT_EQ(desk.LastMessage(), "撤销指令成功");
    });
    // Only these two versions are asked for; other stored instructions do not matter.
    EXPECT_THAT(StoredVersions(desk), testing::IsSupersetOf({QString("1001-1:2"), QString("1001-2:3")}));
}

} // namespace
