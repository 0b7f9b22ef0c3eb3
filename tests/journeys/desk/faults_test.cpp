// Each statement and each service call of the main operations fails in turn.

#include "platform/data/data_set.h"
#include "platform/widgets/timer.h"
#include "support/confirmation_user.h"
#include "support/swap_desk.h"

#include <QApplication>
#include <QCheckBox>

using namespace std::chrono_literals;

namespace {

constexpr int instruction = 7;

struct Operation
{
    const char* name;
    const char* screen;
    std::function<void(Desk&)> arrange;
    std::function<void(QWidget*)> approach; ///< from a freshly loaded list up to the last click
    std::function<void(QWidget*)> perform;
    const char* success;
    const char* effect; ///< counts 1 when it was done, else 0
};

void PrintTo(const Operation& operation, std::ostream* out)
{
    *out << operation.name;
}

auto Clicks(const char* name)
{
    return [name](QWidget* screen) { Click(screen, name); };
}

void Nothing(Desk&) {}

void AddBookedDeal(Desk& desk, const char* source)
{
    desk.AddImportedDeal(1, 100, instruction);
    CallService("svc_cdb_deal", TvxPackage()
                                    .Add("BankIO", 1)
                                    .Add("l_date", Desk::today)
                                    .Add("c_entrust_direction", "V")
                                    .Add("vc_deal_no", "M1"));
    desk.Execute(Sql("update tbankrealdeal set c_source = {}", source));
}

void ShowDeals(QWidget* screen)
{
    ChoosePage(screen, "成交信息");
}

void SelectImportedDeal(QWidget* screen)
{
    ClickRow(Find<TDBGridEh>(screen, "DBGridEh"), 0);
}

const Operation operations[] = {
    {"Lock", "DoCDBTrade", Nothing, [](QWidget*) {},
     [](QWidget* screen) { ConfirmationUser{screen}.ToggleLock(instruction); }, nullptr,
     "select count(*) from tinstruction where c_lock_flag = '1'"},
    {"Confirm", "DoCDBTrade", Nothing,
     [](QWidget* screen) {
         ConfirmationUser{screen}.Take(instruction);
         Type(screen, "edtAmount", "100");
     },
     Clicks("btnDeal"), "标准债券远期确认操作成功！", "select count(*) from tbankrealdeal"},
    {"RollBackInstruction", "DoCDBTrade", [](Desk& desk) { AddBookedDeal(desk, "2"); }, ShowDeals,
     Clicks("btnInstrRollBack"), "标准债券远期回溯操作成功！",
     "select count(*) from tbankrealdeal where c_cancel_flag = '1'"},
    {"RollBackDeal", "DoCDBTrade", [](Desk& desk) { AddBookedDeal(desk, "2"); }, ShowDeals,
     Clicks("vxbtbtnBackByConfirm"), "按成交记录回溯成功！",
     "select count(*) from tbankrealdeal where c_cancel_flag = '1'"},
    {"MatchImported", "DoViewCDBRealDeal", [](Desk& desk) { desk.AddImportedDeal(1, 100); }, SelectImportedDeal,
     Clicks("btnMatch"), "匹配成功！", "select count(*) from tbankrealdeal where c_status = '2'"},
    {"BookImported", "DoViewCDBRealDeal", [](Desk& desk) { desk.AddImportedDeal(1, 100, instruction); },
     SelectImportedDeal, Clicks("btnDeal"), "成交处理成功!", "select count(*) from tbankrealdeal where c_status = '3'"},
    {"RollBackImported", "DoViewCDBRealDeal", [](Desk& desk) { AddBookedDeal(desk, "1"); }, SelectImportedDeal,
     Clicks("btnBakDeal"), "成交回溯处理成功！", "select count(*) from tbankrealdeal where c_status = '2'"},
    {"Quote", "DoCDBTrade", Nothing, [](QWidget* screen) { ChoosePage(screen, "标准债券远期报价"); },
     Clicks("vxbtbtnDialogue"), "发送报价成功!", "select count(*) from tbankentrust"},
    {"RollBackSwap", "ProfitSwapDeal",
     [](Desk& desk) {
         AddProfitSwap(desk, {.number = 12});
         BookSwapDeal(desk, 12);
     },
     [](QWidget* screen) { Find<QCheckBox>(screen, "ckbExecuted")->setChecked(true); }, Clicks("BtnRollBack"),
     "收益互换成交回溯成功",
     "select count(*) from tinstruction where l_daily_instruction_no = 12 and c_deal_execute_status = '1'"},
};

void CompleteDialog(QDialog& dialog)
{
    if (dialog.findChild<QWidget*>("btndealSend")) {
        Enter(&dialog, "fmLocalTrader", known::Trader);
        Click(&dialog, "btndealSend");
    } else if (Find(&dialog, "btnOk")->isEnabled()) {
        Click(&dialog, "btnOk");
    }
}

/// A desk on which the operation is about to be performed.
class Trial
{
public:
    explicit Trial(const Operation& operation) : operation(operation)
    {
        desk.AddInstruction({.number = instruction, .amount = 1'000'000});
        operation.arrange(desk);
        desk.AgreeToEverything(CompleteDialog);
        screen = desk.OpenScreen(operation.screen);
        for (QCheckBox* box : screen->findChildren<QCheckBox*>("chkAutoRefresh"))
            box->setChecked(true);
        Approach();
    }

    /// False when the operation has fewer steps, and so went through.
    bool PerformWithFailureOfStep(int step)
    {
        const auto due = [&](const QString& what) { return step-- == 0 && (failed = what, true); };
        desk.wire->beforeStatement = [&](const QString& sql) {
            if (due(sql))
                throw DatabaseError("模拟的数据库错误");
        };
        desk.wire->scripts << [&](const Wire::Request& request) {
            return due(request.service) ? std::optional(ServiceReply::Failure(9, "模拟的服务错误")) : std::nullopt;
        };
        const QList<bool> timersBefore = Timers();
        operation.perform(screen);
        desk.wire->beforeStatement = nullptr;
        desk.wire->scripts.clear();

        SCOPED_TRACE(failed.toStdString());
        ExpectTheDealerKnows();
        ExpectEverythingGivenBack(timersBefore);
        if (!Done() && !HoldsDealLock())
            ExpectItWorksNextTime();
        return !failed.isEmpty();
    }

private:
    void Approach()
    {
        desk.clock.Advance(5s);
        Press(screen, Qt::Key_F5);
        desk.clock.Advance(5s);
        operation.approach(screen);
    }

    bool Done() { return desk.Fetch(operation.effect) == 1; }
    bool HoldsDealLock() { return desk.Fetch("select count(*) from tbankrealdeal where c_lock_flag = '1'") != 0; }

    QList<bool> Timers() const
    {
        QList<bool> enabled;
        for (const TTimer* timer : screen->findChildren<TTimer*>())
            enabled << timer->Enabled();
        return enabled;
    }

    void ExpectTheDealerKnows()
    {
        if (failed.isEmpty())
            EXPECT_TRUE(Done());
        if (operation.success)
            EXPECT_EQ(desk.Messages().contains(operation.success), Done()) << desk.Messages().join('\n').toStdString();
        if (!Done())
            EXPECT_TRUE(std::ranges::any_of(desk.prompts.shown,
                                            [](const Prompt& prompt) { return prompt.kind != Prompt::Kind::YesNo; }));
    }

    void ExpectEverythingGivenBack(const QList<bool>& timersBefore)
    {
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(Timers(), timersBefore);
        for (const TVxDataSet* list : screen->findChildren<TVxDataSet*>())
            EXPECT_FALSE(list->ControlsDisabled());
        EXPECT_EQ(HoldsDealLock(), failed.simplified().contains(QRegularExpression("set c_lock_flag ?= ?'0'")));
    }

    void ExpectItWorksNextTime()
    {
        Approach();
        operation.perform(screen);
        EXPECT_TRUE(Done()) << desk.LastMessage().toStdString();
    }

    const Operation& operation;
    Desk desk;
    QWidget* screen = nullptr;
    QString failed;
};

class Faults : public testing::TestWithParam<Operation>
{
};

TEST_P(Faults, NoneIsTakenForSuccessOrLeavesTheScreenStuck)
{
    int step = 0;
    while (Trial(GetParam()).PerformWithFailureOfStep(step))
        ++step;
    EXPECT_GT(step, 1);
}

INSTANTIATE_TEST_SUITE_P(, Faults, testing::ValuesIn(operations), testing::PrintToStringParamName());

} // namespace
