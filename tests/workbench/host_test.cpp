#include "platform/host/settings.h"
#include "support/desk.h"
#include "workbench/services/service.h"

namespace workbench {
namespace {

ServiceReply WriteThenAnswer(const ServiceCall& call)
{
    // The row is written before the refusal, so that a failed call has something to take back.
    call.Insert("toperatelog", {{"vc_title", "written"}});
    if (call.request.Has("refuse"))
        throw Refusal("no </ErrMsg>", 7);
    return {call.request.Integer("result"), {}};
}

// Nothing else here mentions this table, but CallService finds test_write by the name in it.
const ServiceTable services = {{"test_write", WriteThenAnswer}};

class StandInHost : public DeskTest
{
};

TEST_F(StandInHost, AFailedServiceLeavesNothingWritten)
{
    const ServiceReply refused = CallService("test_write", TvxPackage().Add("refuse", 1));
    EXPECT_TRUE(refused.Failed());
    EXPECT_EQ(refused.ErrCode(), 7);
    // A negative result undoes the writing too, without any exception: the count below is still 0.
    EXPECT_EQ(CallService("test_write", TvxPackage().Add("result", -3)).result, -3);
    EXPECT_THAT(CallService("svc_unknown", "").ErrMsg(), Contains("svc_unknown"));
    EXPECT_EQ(desk.Fetch("select count(*) from toperatelog"), 0);

    EXPECT_EQ(CallService("test_write", TvxPackage().Add("result", 1)).result, 1);
    EXPECT_EQ(desk.Fetch("select count(*) from toperatelog"), 1);
}

TEST_F(StandInHost, AnOperatorsOwnSettingComesBeforeEverybodys)
{
    vxSetOpConfig("CDBTrade", "chk", "all", ConfigScope::AllOperators);
    OpConfigure("chk").Write("CDBTrade", "it's mine");
    EXPECT_EQ(vxGetOpConfig("CDBTrade", "chk"), "it's mine");

    desk.LogIn(known::SecondDealer);
    EXPECT_EQ(OpConfigure("chk")["CDBTrade"], "all");
    // This removes the setting for everybody, not just for the operator logged in: the Dealer then
    // gets the default.
    vxDelOpConfig("CDBTrade", "chk");
    desk.LogIn(known::Dealer);
    EXPECT_EQ(vxGetOpConfig("CDBTrade", "chk", "default"), "default");
}

TEST_F(StandInHost, NoticesReachTheirReceiverOnce)
{
    Database otherConnection(desk.DatabasePath(), [&] { return desk.clock.Now(); });
    Notices inbox(otherConnection);
    for (const char* receiver : {"1002", "1003", TvxMsg::everybody})
        EXPECT_TRUE(SendMsg({.MsgType = "14", .MsgContent = receiver, .receiver = receiver}));

    // Of the three messages, this operator gets the one to 1002 and the one to everybody, in the
    // order sent.
    desk.LogIn(known::SecondDealer);
    const auto arrived = inbox.FetchNew();
    ASSERT_THAT(arrived, SizeIs(2));
    EXPECT_EQ(GetMessage(arrived[0].handle)->MsgContent, "1002");
    EXPECT_THAT(inbox.FetchNew(), IsEmpty());
}

} // namespace
} // namespace workbench
