/*
 * Drives the profit swap screen through its lock box and the lock-all and unlock-all commands,
 * against a database whose statements can be made to fail. A test adds instructions, opens the
 * screen and clicks, then compares three views: the boxes in the grid, the flags stored in
 * tinstruction, and the messages shown. The fixture's screen pointer is set by Open, so the clicks
 * and grid checks come after it. Statements to fail are named by a piece of their text, and stay
 * failing until FailStatements is called with an empty value.
 */
#include "platform/host/messages.h"
#include "support/swap_screen_fixture.h"

namespace {

const FieldValues locked = {{"c_lock_flag", "1"}};
const FieldValues ofSecondDealer = {{"l_operator_no", known::SecondDealer}};
const char* const changedMeanwhile = "提示：锁定收益互换指令失败，指令可能已被修改、转发或撤销。";

class SwapLocking : public SwapScreenTest
{
protected:
    // ASSERT_TRUE leaves just this helper when opening fails; the calling test runs on.
    void Open() { ASSERT_TRUE(screen = desk.OpenScreen("ProfitSwapDeal")); }

    void AddInstructions(int count)
    {
        // One transaction around the whole loop, as some tests add a thousand instructions.
        // Numbers run from 1 to count, without gaps.
        desk.Workbench().Db().Transaction([&] {
            for (int number = 1; number <= count; ++number)
                AddProfitSwap(desk, {.number = number});
        });
    }

    // Matches by statement text, so a single tick's statement would count as well as the blocks of
    // lock all.
    QStringList LockBlocks() { return desk.wire->statements.filter("set c_lock_flag = '1'"); }
};

TEST_F(SwapLocking, ARefusedTickTakesBackOnlyWhatItSet)
{
    AddProfitSwap(desk, {.number = 1, .header = ofSecondDealer});
    AddProfitSwap(desk, {.number = 1, .modifyNumber = 2, .header = {{"c_instruction_status", "5"}}});
    AddProfitSwap(desk, {.number = 2});
    AddProfitSwap(desk, {.number = 2, .modifyNumber = 2, .header = {{"c_instruction_status", "7"}}});
    Open();
    // Locks the second dealer's superseded version 1/1 before any tick. It must outlive both
    // refusals, which may give back just the lock that the tick itself set on version 2.
    desk.Execute("update tinstruction set c_lock_flag = '1' where l_operator_no = 1002");

    ToggleLock(1);
    ToggleLock(2);
    EXPECT_THAT(desk.Messages(), ElementsAre(changedMeanwhile, changedMeanwhile));
    EXPECT_THAT(ColumnTexts(Instructions(), "B_LOCK_FLAG"), ElementsAre("", ""));
    EXPECT_THAT(Locked(), ElementsAre("1/1"));
}

TEST_F(SwapLocking, ARefusedTickThatFailedToTakeBackWhatItSetIsTakenBackByTheNextTick)
{
    AddProfitSwap(desk, {.number = 1, .header = ofSecondDealer});
    AddProfitSwap(desk, {.number = 1, .modifyNumber = 2, .header = {{"c_instruction_status", "5"}}});
    Open();
    // Here the tick sets its lock on 1/2, is refused, and then cannot give the lock back. That is
    // why 1/2 is still locked afterwards, and why the simulated error comes before the refusal.
    desk.FailStatements("set c_lock_flag = '0'");
    ToggleLock(1);
    EXPECT_THAT(Locked(), ElementsAre("1/2"));

    desk.FailStatements({});
    // The second tick first returns the leftover lock, which the log records, and is then refused
    // for the same reason as the first. Hence changedMeanwhile appears twice in all.
    ToggleLock(1);
    EXPECT_THAT(Locked(), IsEmpty());
    EXPECT_THAT(desk.Messages(), ElementsAre("模拟的数据库错误", changedMeanwhile, changedMeanwhile));
    EXPECT_THAT(desk.log.Lines().filter("交还"), ElementsAre("交还了此前未能交还的锁定：指令[1]"));
}

TEST_F(SwapLocking, NeedsTheRightToOperateThePortfolio)
{
    AddProfitSwap(desk,
                  {.number = 1, .fund = known::SecondFund, .combi = known::SecondCombi, .header = ofSecondDealer});
    AddProfitSwap(desk, {.number = 2,
                         .fund = known::SecondFund,
                         .combi = known::SecondCombi,
                         .header = {{"l_operator_no", known::JuniorDealer}}});
    Open();
    // The login changes after the list was loaded, so both rows stay in the grid and the refusal
    // has to come from the lock commands. Instruction 2 is the junior dealer's own, yet lock all
    // must leave it unlocked too.
    desk.LogIn(known::JuniorDealer);
    desk.Execute("update tinstruction set c_lock_flag = '1' where l_operator_no = 1002");
    ToggleLock(1);
    EXPECT_THAT(desk.Messages(), ElementsAre("提示：锁定收益互换指令失败，没有组合的操作权限。"));
    Click(screen, "LockAllInstr");
    EXPECT_THAT(Locked(), ElementsAre("1/1"));
}

TEST_F(SwapLocking, TheBoxStaysAsTheDatabaseHasItWhenThatFails)
{
    AddProfitSwap(desk, {.number = 1});
    AddProfitSwap(desk, {.number = 2, .header = locked});
    Open();
    // Failing this query spoils the tick on 1, which yields the first two messages. Failing the
    // update then spoils the release of 2, which yields the third.
    desk.FailStatements("select c_lock_flag");
    ToggleLock(1);
    desk.FailStatements("update tinstruction");
    ToggleLock(2);
    EXPECT_THAT(desk.Messages(),
                ElementsAre("提示：锁定收益互换指令失败。", changedMeanwhile, "提示：解除锁定锁定收益互换指令失败。"));
    // The list runs from the highest number down, so the tick belongs to 2 and the empty box to 1.
    EXPECT_THAT(ColumnTexts(Instructions(), "B_LOCK_FLAG"), ElementsAre("√", ""));
    EXPECT_THAT(Locked(), ElementsAre("2/1"));

    desk.FailStatements({});
    ToggleLock(2);
    EXPECT_THAT(Locked(), IsEmpty());
}

TEST_F(SwapLocking, LocksALongListInBlocksAndStaysOnItsRow)
{
    AddInstructions(500);
    Open();
    // A row well away from the first, so that losing the position during the locking would show.
    Select(495);
    Click(screen, "LockAllInstr");
    EXPECT_THAT(Locked(), SizeIs(500));
    EXPECT_EQ(Instructions()->DisplayText("L_DAILY_INSTRUCTION_NO"), "495");
    EXPECT_EQ(Cell(1, "B_LOCK_FLAG"), "√");

    const QStringList blocks = LockBlocks();
    // More than one block is required, or the loop below would check nothing. Each block but the
    // last must be 4000 to 4500 characters long; the last holds the remainder and may be shorter.
    ASSERT_GT(blocks.size(), 1);
    for (const QString& block : blocks.first(blocks.size() - 1))
        EXPECT_NEAR(double(block.size()), 4250, 250);
}

TEST_F(SwapLocking, LockAllStopsAtTheBlockThatFails)
{
    Open();
    AddInstructions(40);
    Refresh();
    // Names one instruction inside a block, so the block containing number 20 fails while the one
    // before it goes through.
    desk.FailStatements("l_daily_instruction_no = 20 and c_instruction_status");
    Click(screen, "LockAllInstr");
    EXPECT_THAT(desk.Messages(), ElementsAre("提示：全部锁定指令失败。"));
    EXPECT_THAT(LockBlocks(), SizeIs(2));
    // Joined, the three cells must give a single tick: 40 was locked before the failure, while 20
    // and 1 were not.
    EXPECT_EQ(Cell(40, "B_LOCK_FLAG") + Cell(20, "B_LOCK_FLAG") + Cell(1, "B_LOCK_FLAG"), "√");
}

TEST_F(SwapLocking, UnlockAllReleasesOnlyTheDealersOwnHoweverMany)
{
    AddInstructions(1001);
    AddProfitSwap(desk, {.number = 2000, .header = ofSecondDealer});
    desk.Execute("update tinstruction set c_lock_flag = '1'");
    Open();
    Click(screen, "UnlockAllInstr");
    EXPECT_THAT(Locked(), ElementsAre("2000/1"));
}

TEST_F(SwapLocking, SwitchedOffItReleasesEachListedLockByItsOwnDate)
{
    // Number 1 is then moved to yesterday while 2 keeps its date, so a release that used one date
    // for the whole list would miss one of them.
    for (const int number : {1, 2})
        AddProfitSwap(desk, {.number = number, .header = locked});
    for (const char* table : {"tinstruction", "tinstructionstock", "tinstructionprofitswap"})
        desk.Execute(Sql("update {} set l_date = {} where l_daily_instruction_no = 1", RawSql{table}, yesterday));
    desk.Execute("update tinstruction set l_busin_begin_date = l_date");
    // Has the same number 1 but is added after the dates were moved. Releasing profit swap 1 under
    // the wrong date could hit this lock, which has to be the one that survives.
    AddRateSwap(desk, {.number = 1, .header = locked});
    desk.SetParameter(10502, "0");
    Open();

    EXPECT_THAT(Listed(), ElementsAre("1", "2"));
    EXPECT_EQ(desk.Fetch("select max(c_busin_class) from tinstruction where c_lock_flag = '1'"), Value("P"));
    EXPECT_THAT(Locked(), SizeIs(1));
    EXPECT_FALSE(Instructions()->IsColumnVisible("B_LOCK_FLAG"));
    EXPECT_EQ(Instructions()->PopupMenu(), nullptr);
}

// The host deletes the screen outright under the box, and nothing of it is touched afterwards.
TEST_F(SwapLocking, LeavesTheScreenAloneThatIsDeletedUnderABox)
{
    const struct
    {
        const char* name;
        const char* statement; ///< that fails
        const char* box;
        std::function<void()> act;
    } cases[] = {
        {"refused tick", "set c_lock_flag = '1'", "提示：锁定收益互换指令失败。", [this] { ToggleLock(1); }},
        {"unlock all", "c_lock_flag = '0'", "全部解除锁定", [this] { Click(screen, "UnlockAllInstr"); }},
        // Read by the reload's own handler of the new current row, which shows the error itself.
        {"query all", "a.EN_SWAP_VALUE, a.EN_REMAINING_TIME", "模拟的数据库错误",
         [this] { Click(screen, "pmbQueryCurrent"); }},
        {"notice", "a.EN_SWAP_VALUE, a.EN_REMAINING_TIME", "模拟的数据库错误",
         [this] {
             desk.Deliver(screen, wm::NoticeActivated,
                          {.MsgType = "3209", .MsgSubType = "3138", .MsgParameter = "1|1"});
         }},
        {"leftovers released when locking is switched off", "c_lock_flag = '0'", "批量解除锁定",
         [this] {
             desk.SetParameter(10502, "0");
             desk.Execute("update tinstruction set c_lock_flag = '1'");
             Refresh();
         }},
    };
    AddProfitSwap(desk, {.number = 1});
    for (const auto& each : cases) {
        Open();
        // The QPointer turns null once the widget is deleted, whereas the fixture's screen would
        // be left dangling until the next Open.
        const QPointer<QWidget> alive = screen;
        // Runs while a box is showing. The text check picks the box meant by the case, and the
        // check of alive prevents a second delete.
        desk.prompts.meanwhile = [&](const Prompt& prompt) {
            if (alive && prompt.text.contains(each.box))
                delete alive.get();
        };
        // Set after Open, so that opening the screen does not run into the failure itself.
        desk.FailStatements(each.statement);
        each.act();
        desk.FailStatements({});
        // The hook holds a reference to alive, which ends with this pass of the loop.
        desk.prompts.meanwhile = nullptr;
        EXPECT_FALSE(alive) << each.name;
    }
}

} // namespace
