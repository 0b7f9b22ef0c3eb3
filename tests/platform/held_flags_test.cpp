/*
 * Holds a database lock flag through HeldFlag and checks what becomes of it when giving it back
 * fails, or when GiveBackHeldFlags acts before the owner does. The fixture locks deal 1 ahead of
 * each test. Statement failures are switched on and off around the calls, and the flag read from
 * the table then shows which call really ran the statement.
 */
#include "platform/host/held_flags.h"
#include "support/desk.h"

namespace {

constexpr auto lock = "update tbankrealdeal set c_lock_flag = '1' where l_serial_no = 1";
constexpr auto giveBack = "update tbankrealdeal set c_lock_flag = '0' where c_lock_flag = '1' and l_serial_no = 1";

class HeldFlags : public DeskTest
{
protected:
    HeldFlags()
    {
        desk.AddImportedDeal(1, 500);
        desk.Execute(lock);
    }

    QString Flag() { return desk.Fetch("select c_lock_flag from tbankrealdeal").AsString(); }
};

TEST_F(HeldFlags, OneThatFailedToGoBackStaysListedUntilAStatementHasGivenItBack)
{
    {
        HeldFlag held("成交[M1]", giveBack);
        desk.FailStatements("c_lock_flag = '0'");
        EXPECT_THAT([&] { held.GiveBack(); }, Raises("模拟的数据库错误"));
        // Its owner may still try again.
        desk.FailStatements({});
        GiveBackLeftFlags();
        EXPECT_EQ(Flag(), "1");
        // With statements failing again, the end of the block destroys the holder while the flag
        // is still '1'. The sweep above left it alone because its owner still lived.
        desk.FailStatements("c_lock_flag = '0'");
    }
    GiveBackLeftFlags();
    EXPECT_EQ(Flag(), "1");
    desk.FailStatements({});
    GiveBackLeftFlags();
    EXPECT_EQ(Flag(), "0");
    EXPECT_THAT(desk.log.Lines().filter("交还"),
                ElementsAre("仍未能交还锁定：成交[M1]", "交还了此前未能交还的锁定：成交[M1]"));
    EXPECT_THAT(GiveBackHeldFlags().given, IsEmpty());
}

// Given back at the end, the deal may be another dealer's by the time its owner gets to it.
TEST_F(HeldFlags, TheEndGivesBackOnceWhatAnOwnerStillHoldsAndNothingThatItKept)
{
    HeldFlag held("成交[M1]", giveBack);
    HeldFlag kept("指令[9]", "update tinstruction set c_lock_flag = '0'");
    kept.Keep();
    // Had the kept flag been given back after all, its statement would now fail and appear in
    // back.failed.
    desk.FailStatements("tinstruction");

    const FlagsGivenBack back = GiveBackHeldFlags();
    EXPECT_THAT(back.given, ElementsAre("成交[M1]"));
    EXPECT_THAT(back.failed, IsEmpty());
    desk.Execute(lock);
    EXPECT_EQ(held.GiveBack(), std::nullopt);
    EXPECT_EQ(Flag(), "1");
    EXPECT_THAT(kept.GiveBack(), std::nullopt);
}

} // namespace
