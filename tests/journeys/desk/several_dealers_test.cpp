// Each of these tests starts itself again in further processes, which play the other dealers on its database.

#include "support/confirmation_user.h"
#include "support/desk.h"

#include <QMimeDatabase>
#include <QProcess>

#include <csignal>
#include <random>
#include <sqlite3.h>

namespace {

/// What the process was started for; nothing in the test's own.
struct Role
{
    // A default-constructed Role reads the environment, so it is empty in the parent and filled in
    // a child. The parent names both members itself when it builds the role for a child, which
    // bypasses these defaults.
    QString database = qEnvironmentVariable("DERIVDESK_SHARED_DB");
    int number = qEnvironmentVariableIntValue("DERIVDESK_ROLE");

    explicit operator bool() const { return !database.isEmpty(); }
};

// Must be called from within a running test: its name becomes the filter, so the child runs that
// test alone and there takes the branch for roles. The call does not wait for the child to finish,
// which lets several of them overlap.
std::unique_ptr<QProcess> Start(const Role& role)
{
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DERIVDESK_SHARED_DB", role.database);
    environment.insert("DERIVDESK_ROLE", ToText(role.number));
    // Temporary files of the child go to the folder of the shared database.
    environment.insert("TMPDIR", QFileInfo(role.database).path());

    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    // Both output streams end up in readAll, which the callers print when a child fails.
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->start(QCoreApplication::applicationFilePath(),
                   {Text("--gtest_filter={}.{}", test.test_suite_name(), test.name())});
    return process;
}

// Holds the running totals against the deals themselves: the amount dealt today must equal the sum
// of booked, uncancelled deals and stay within the instructed amount. Balances are divided by 100,
// so an en_balance of 10000 counts as 100. Without nvl, an instruction that has no deals would
// compare with null instead of 0.
void ExpectFiguresMatchDeals(Desk& desk)
{
    for (const Record& row : desk.Select(R"(
            select b.l_amount, b.l_today_deal_amount,
                   (select nvl(sum(d.en_balance / 100), 0) from tbankrealdeal d
                     where d.l_daily_instruction_no = b.l_daily_instruction_no
                       and d.c_status = '3' and d.c_cancel_flag = '0') l_booked
              from tinstructionstock b)")) {
        EXPECT_EQ(row["l_today_deal_amount"], row["l_booked"]);
        EXPECT_LE(row.Number("l_booked"), row.Number("l_amount"));
    }
    // Each booked deal needs its settlement row too, so a booking that wrote only one of the two
    // shows up here.
    EXPECT_EQ(desk.Fetch("select count(*) from tbankrealdeal where c_status = '3' and c_cancel_flag = '0'"),
              desk.Fetch("select count(*) from tpendsettle where c_status = '1'"));
}

/// One of the racing dealers. While he believes that he holds a lock, its name is in the table tholder, whose key lets
/// nobody else put it there.
class Racer : public ConfirmationUser
{
public:
    // Each kind of operation works on an instruction of its own, so locking, booking and
    // processing imported deals do not disturb one another's figures.
    static constexpr int lockedInstruction = 1;
    static constexpr int bookedInstruction = 2;
    static constexpr int matchedInstruction = 3;
    static constexpr int importedDeals = 2;

    // Racers 1 to 8 split evenly over two dealer numbers, so rivals meet both under the same
    // number and under different ones. The number also seeds the choices, which makes each racer's
    // random sequence repeatable, though not the interleaving.
    explicit Racer(const Role& role) : desk(role.database, known::Dealer + role.number % 2), random(role.number)
    {
        desk.AgreeToEverything();
        // Wraps the forwarding of a request in Hold and Release, so that two dealers processing
        // the same deal at once collide on the key of tholder. Until the list of executed deals is
        // open, the script gives no reply of its own.
        desk.wire->scripts << [this](const Wire::Request& request) -> std::optional<ServiceReply> {
            if (!executedDeals || !executedDeals->isVisible())
                return std::nullopt;
            const QString deal = ImportedDeals()->DisplayText("VC_DEAL_NO");
            Hold(deal);
            const ServiceReply reply = desk.wire->Forward(request);
            Release(deal);
            return reply;
        };
    }

    // With 125 operations, 125 * 2 / 3 = 83 are spent on the instructions, alternating between
    // booking and locking, and the remaining 42 on imported deals.
    void Race(int operations)
    {
        screen = desk.OpenScreen("DoCDBTrade");
        Click(screen, "ckbExecuted");
        for (int done = 0; done < operations * 2 / 3; ++done) {
            Refresh();
            done % 2 ? TakeAndReleaseLock() : BookOrRollBack();
        }
        executedDeals = desk.OpenScreen("DoViewCDBRealDeal");
        for (int done = operations * 2 / 3; done < operations; ++done)
            ProcessOrRollBackImported();
        // SQLite reports a busy database as "database is locked"; no dealer may get to see that.
        EXPECT_THAT(desk.Messages(), Not(HasLine("locked")));
        EXPECT_THAT(desk.log.Lines(), Not(HasLine("未处理的异常")));
    }

private:
    TDBGridEh* ImportedDeals() const { return Find<TDBGridEh>(executedDeals, "DBGridEh"); }
    void Hold(const QString& lock) { EXPECT_NO_THROW(desk.Insert("tholder", {{"vc_lock", lock}})) << "Two holders"; }
    void Release(const QString& lock) { desk.Execute(Sql("delete tholder where vc_lock = {}", lock)); }

    void TakeAndReleaseLock()
    {
        // Reads the list afresh on each call, so it tells the state after the latest refresh or
        // toggle.
        const auto ticked = [this] {
            return Instructions()->DataSet()->At(RowOf(lockedInstruction)).Flag("B_LOCK_FLAG");
        };
        // A tick found here is another dealer's, as this one gives his own back before he returns.
        // Toggling it would work on a lock that is not his.
        if (ticked())
            return;
        ToggleLock(lockedInstruction);
        // Someone else may have taken the lock between the refresh and the click.
        if (!ticked())
            return;
        Hold("instruction");
        Refresh();
        // The row in tholder has to go before the lock does. In the opposite order the next dealer
        // could take the lock while the row still stands, and would report two holders falsely.
        Release("instruction");
        ToggleLock(lockedInstruction);
    }

    // Books 100 or 300 while any amount is left and turns to rolling back once it is used up, so
    // the race keeps running into the limit. The page is chosen before the button is looked at.
    void BookOrRollBack()
    {
        Select(bookedInstruction);
        if (Cell(bookedInstruction, "l_left_amount") != "0")
            Confirm(bookedInstruction, random() % 2 ? 100 : 300);
        else if (ChoosePage(screen, "成交信息"); Find(screen, "btnInstrRollBack")->isEnabled())
            Click(screen, "btnInstrRollBack");
    }

    void ProcessOrRollBackImported()
    {
        // The row is clicked first, so that the buttons are read for the deal just chosen.
        ClickRow(ImportedDeals(), int(random() % importedDeals));
        Click(executedDeals, Find(executedDeals, "btnDeal")->isEnabled() ? "btnDeal" : "btnBakDeal");
    }

    Desk desk;
    std::minstd_rand random;
    QWidget* executedDeals = nullptr;
};

TEST(SeveralDealers, NeverShareALockNorDealMoreThanInstructed)
{
    constexpr int dealers = 8;
    // A child leaves here, before the set-up below, which belongs to the parent alone.
    if (const Role role{})
        return Racer(role).Race(1000 / dealers);

    Desk desk;
    desk.Workbench().Db().RunScript("create table tholder (vc_lock text, primary key (vc_lock))");
    desk.SetParameter(61154, "0");
    for (const int number : {Racer::lockedInstruction, Racer::bookedInstruction, Racer::matchedInstruction})
        desk.AddInstruction({.number = number});
    for (int serial = 1; serial <= Racer::importedDeals; ++serial)
        desk.AddImportedDeal(serial, 500, Racer::matchedInstruction);

    // All racers are started before the first is waited for; otherwise they would run one after
    // another.
    std::vector<std::unique_ptr<QProcess>> racers;
    for (int number = 1; number <= dealers; ++number)
        racers.push_back(Start({desk.DatabasePath(), number}));
    for (const auto& racer : racers) {
        racer->waitForFinished(-1);
        // A failed expectation inside a child gives a nonzero exit code, and so fails the parent
        // as well.
        EXPECT_TRUE(racer->exitStatus() == QProcess::NormalExit && racer->exitCode() == 0) << racer->readAll().data();
    }

    ExpectFiguresMatchDeals(desk);
    // Shows that deals really were rolled back during the race, so the checks above had something
    // to catch.
    EXPECT_GT(desk.Fetch("select count(*) from tbankrealdeal where c_cancel_flag = '1'").AsInteger(), 0);
    EXPECT_EQ(desk.Fetch("select count(*) from tinstruction where c_lock_flag = '1'"), 0);
    EXPECT_EQ(desk.Fetch("select count(*) from tbankrealdeal where c_lock_flag = '1'"), 0);
}

// Statements that may still start before the process kills itself. With 2, two of them run and the
// third brings the kill as it starts. From -1 the count only moves further from 0, which switches
// the kill off.
int statementsToLive = -1;

int DieWhenDue(unsigned, void*, void*, void*)
{
    if (statementsToLive-- == 0)
        std::raise(SIGKILL);
    return 0;
}

// Has the signature of an SQLite extension's entry point, and is run for each connection that gets
// opened.
int WatchStatements(sqlite3* connection, char**, const sqlite3_api_routines*)
{
    return sqlite3_trace_v2(connection, SQLITE_TRACE_STMT, DieWhenDue, nullptr);
}

TEST(SeveralDealers, OneWhoIsKilledWhileBookingLeavesTheDealWholeOrAbsent)
{
    if (const Role role{}) {
        // Must precede the Desk, since automatic extensions reach only connections opened after
        // they were registered.
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(reinterpret_cast<void*>(WatchStatements)));
        Desk desk(role.database, known::Dealer);
        // The countdown starts at a request on the wire, so the statements for opening the desk
        // and the screen are not counted.
        desk.wire->scripts << [&](const Wire::Request&) {
            statementsToLive = role.number;
            return std::nullopt;
        };
        // A prompt switches the countdown off, so a dealer who got that far can finish normally.
        desk.prompts.meanwhile = [](const Prompt&) { statementsToLive = -1; };
        return ConfirmationUser{desk.OpenScreen("DoCDBTrade")}.Confirm(7, 100);
    }

    Desk desk;
    desk.AddInstruction({.number = 7});
    int kills = 0;
    // The number of kills so far is also the next dealer's allowance, which moves the kill one
    // statement later each time. If the booking takes n statements, allowances 0 to n - 1 die and
    // n survives, which ends the loop uncounted.
    for (bool killed = true; killed; kills += killed) {
        const auto dealer = Start({desk.DatabasePath(), kills});
        dealer->waitForFinished(-1);
        // After a crash on Unix, QProcess gives the signal's number as the exit code.
        killed = dealer->exitStatus() == QProcess::CrashExit && dealer->exitCode() == SIGKILL;
        ExpectFiguresMatchDeals(desk);
    }
    EXPECT_GT(kills, 5);
    // The single deal is that of the dealer who survived; those killed before him must have left
    // none.
    EXPECT_EQ(desk.Fetch("select count(*) from tbankrealdeal"), 1);
}

/// What a save dialog does in the folder that it shows, to name each file's type: it opens, reads and closes them.
void LookAtEveryFileIn(const QString& folder)
{
    const QMimeDatabase types;
    // Matching by content makes Qt open and read each file instead of judging by its name.
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden))
        types.mimeTypeForFile(file, QMimeDatabase::MatchContent);
}

// On POSIX systems a process that closes any descriptor of a file loses the record locks it holds
// on it, even those taken through another descriptor. SQLite relies on such locks, so a process
// that looks into its own open database could seem absent to the next visitor.
TEST(SeveralDealers, StillShareTheFileAfterOneHasLookedIntoItsFolder)
{
    enum Part { Visitor = 1, PlainVisitor, Witness };
    if (const Role role{}) {
        if (role.number == PlainVisitor) {
            // As SQLite's own shell would, with none of the workbench's ways.
            sqlite3* plain = nullptr;
            sqlite3_open_v2(QFile::encodeName(role.database), &plain, SQLITE_OPEN_READWRITE, nullptr);
            // Opening alone does not read the file yet; the query makes SQLite lock and read it.
            EXPECT_EQ(sqlite3_exec(plain, "select count(*) from tbankrealdeal", nullptr, nullptr, nullptr), SQLITE_OK);
            EXPECT_EQ(sqlite3_close(plain), SQLITE_OK);
            return;
        }
        Desk desk(role.database, known::Manager);
        if (role.number == Witness)
            EXPECT_EQ(desk.Fetch("select count(*) from tbankrealdeal where l_daily_instruction_no = 7"), 1);
        return;
    }

    const auto run = [](const QString& database, Part part) {
        const auto process = Start({database, part});
        process->waitForFinished(-1);
        EXPECT_TRUE(process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0)
            << process->readAll().data();
    };
    for (const Part visitor : {Visitor, PlainVisitor}) {
        SCOPED_TRACE(visitor == Visitor ? "a workbench came and went" : "a plain SQLite program came and went");
        Desk desk;
        desk.AddInstruction({.number = 7});
        // The look has to happen in this process while its desk is open, and before the visitor
        // arrives.
        LookAtEveryFileIn(QFileInfo(desk.DatabasePath()).path());
        run(desk.DatabasePath(), visitor);

        ConfirmationUser{desk.OpenScreen("DoCDBTrade")}.Confirm(7, 100);
        ASSERT_EQ(desk.Fetch("select count(*) from tbankrealdeal where l_daily_instruction_no = 7"), 1);
        // The desk may see its own deal even if others cannot, so a fresh process has to find it
        // too.
        run(desk.DatabasePath(), Witness);
    }
}

} // namespace
