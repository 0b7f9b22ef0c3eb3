// Each statement and each service call of the main operations fails in turn; then each write, sync and truncate of
// the desk's file does.

#include "module/exports.h"
#include "platform/data/data_set.h"
#include "platform/host/held_flags.h"
#include "platform/widgets/timer.h"
#include "support/confirmation_user.h"
#include "support/failing_files.h"
#include "support/order.h"
#include "support/quotes.h"
#include "support/swap_desk.h"

#include <QApplication>
#include <QCheckBox>

#include <sqlite3.h>

using namespace std::chrono_literals;

namespace {

constexpr int instruction = 7;

struct Operation
{
    const char* name;
    const char* screen; ///< none for an export that the host calls
    std::function<void(Desk&)> arrange;
    std::function<void(QWidget*)> approach; ///< from a freshly loaded list up to the last click
    /// Returns what an export answered its host when it failed, which the host shows; else nothing.
    std::function<QString(Desk&, QWidget*)> perform;
    const char* success; ///< how the dealer's box of success begins
    const char* effect;  ///< counts 1 when it was done, else 0
};

void PrintTo(const Operation& operation, std::ostream* out)
{
    *out << operation.name;
}

auto Clicks(const char* name)
{
    return [name](Desk&, QWidget* screen) { return Click(screen, name), QString(); };
}

auto TogglesLock(int number)
{
    return [number](Desk&, QWidget* screen) { return ConfirmationUser{screen}.ToggleLock(number), QString(); };
}

void Nothing(Desk&) {}

QString Place(Desk& desk, QWidget*)
{
    Order order;
    const int result = desk.Module().Export<decltype(InstrDirect)>("InstrDirect")(
        order.header, order.rows, order.bonds, order.output, true, nullptr, false, 7, 0, true, nullptr, nullptr, false,
        nullptr, "1", nullptr);
    return result == 0 ? QString() : Text("{}: {}", result, order.output.ErrMsg);
}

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
    {"Lock", "DoCDBTrade", Nothing, [](QWidget*) {}, TogglesLock(instruction), nullptr,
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
    {"Place", nullptr, Nothing, [](QWidget*) {}, Place, "下达当日指令成功",
     "select count(*) from tinstruction where l_daily_instruction_no <> 7"},
    {"CancelQuote", "DoCDBTrade", [](Desk& desk) { AddQuote(desk, {.instructions = {instruction}}); },
     [](QWidget* screen) {
         ChoosePage(screen, "标准债券远期报价");
         ClickRow(Find<TDBGridEh>(screen, "dbgdBankConfirm"), 0);
     },
     Clicks("mniForceDeal"), "强制撤单成功!", "select count(*) from tbankentrust where c_entrust_status <> '4'"},
    {"LockSwap", "ProfitSwapDeal", [](Desk& desk) { AddProfitSwap(desk, {.number = 12}); }, [](QWidget*) {},
     TogglesLock(12), nullptr,
     "select count(*) from tinstruction where l_daily_instruction_no = 12 and c_lock_flag = '1'"},
    {"UnlockSwap", "ProfitSwapDeal",
     [](Desk& desk) {
         AddProfitSwap(desk, {.number = 12, .header = {{"c_lock_flag", "1"}}});
     },
     [](QWidget*) {}, TogglesLock(12), nullptr,
     "select count(*) from tinstruction where l_daily_instruction_no = 12 and nvl(c_lock_flag, '0') = '0'"},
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

/// Every table's rows, each row as a text, sorted.
using Tables = std::map<std::string, std::vector<std::string>>;

/// The desk's file as SQLite itself reads it, beside the workbench's connection.
class FileView
{
public:
    explicit FileView(const QString& path)
    {
        if (sqlite3_open_v2(QFile::encodeName(path), &handle, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            ADD_FAILURE() << sqlite3_errmsg(handle);
    }
    ~FileView() { sqlite3_close(handle); }
    Q_DISABLE_COPY_MOVE(FileView)

    std::vector<std::string> Rows(const std::string& sql) const
    {
        std::vector<std::string> rows;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sql << ": " << sqlite3_errmsg(handle);
            return rows;
        }
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::string row;
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
                row += text ? text : "∅";
                row += '|';
            }
            rows.push_back(std::move(row));
        }
        sqlite3_finalize(statement);
        return rows;
    }

    Tables All() const
    {
        Tables tables;
        for (const std::string& row : Rows("select name from sqlite_schema where type = 'table'")) {
            const std::string name = row.substr(0, row.size() - 1);
            std::vector<std::string>& rows = tables[name] = Rows("select * from \"" + name + "\"");
            std::ranges::sort(rows);
        }
        return tables;
    }

private:
    sqlite3* handle = nullptr;
};

/// The tables in which these differ, for a message.
std::string Differing(const Tables& one, const Tables& other)
{
    std::string names;
    for (const auto& [name, rows] : one)
        if (!other.contains(name) || other.at(name) != rows)
            names += name + " ";
    return names;
}

/// A copy of a new desk's file, which is made once: making it would take a third of each trial's time.
QString NewDeskFile(const QTemporaryDir& folder)
{
    static const QTemporaryDir madeIn;
    static const QString made = [] {
        const QString path = madeIn.filePath("desk.db");
        const ScriptedClock clock;
        workbench::Database::Create(path, Desk::Contents::Reference, [&] { return clock.Now(); });
        return path;
    }();
    const QString copy = folder.filePath("desk.db");
    EXPECT_TRUE(QFile::copy(made, copy));
    return copy;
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
        if (operation.screen) {
            screen = desk.OpenScreen(operation.screen);
            for (QCheckBox* box : screen->findChildren<QCheckBox*>("chkAutoRefresh"))
                box->setChecked(true);
        }
        Approach();
    }

    // As the workbench's end would; the list is the process's, and the next trial's desk is another.
    ~Trial() { GiveBackHeldFlags(); }
    Q_DISABLE_COPY_MOVE(Trial)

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
        answer = operation.perform(desk, screen);
        desk.wire->beforeStatement = nullptr;
        desk.wire->scripts.clear();

        SCOPED_TRACE(failed.toStdString());
        ExpectTheDealerKnows();
        ExpectEverythingGivenBack(timersBefore);
        if (!Done() && !HoldsDealLock())
            ExpectItWorksNextTime();
        return !failed.isEmpty();
    }

    /// How the operation found the tables, and how it left them without a fault, after so many writes, syncs and
    /// truncates.
    struct Clean
    {
        Tables before;
        int calls = 0;
        Tables whole;
    };

    Clean PerformCountingFileCalls()
    {
        Clean clean{.before = Rows()};
        failing_files::Count();
        answer = operation.perform(desk, screen);
        clean.calls = failing_files::Stop();
        EXPECT_THAT(GiveBackHeldFlags().given, IsEmpty());
        EXPECT_TRUE(operation.success == nullptr || ToldSuccess()) << desk.Messages().join('\n').toStdString();
        clean.whole = Rows();
        return clean;
    }

    /// With the `nth` of those calls failing. A trial finds the tables as every other does.
    void PerformWithFailingFile(int nth, FileFault fault, const Clean& clean)
    {
        const QList<bool> timersBefore = Timers();
        failing_files::Fail(nth, fault);
        answer = operation.perform(desk, screen);
        failing_files::Stop();

        EXPECT_THAT(File().Rows("pragma integrity_check"), ElementsAre("ok|"));
        ExpectScreenGivenBack(timersBefore);

        // A flag that the operation could not give back is still listed, and given back at the end of the process.
        const Tables left = Rows();
        const bool dealLocked = HoldsDealLock();
        const FlagsGivenBack back = GiveBackHeldFlags();
        EXPECT_THAT(back.failed, IsEmpty());
        const QStringList& given = back.given;
        const Tables after = given.isEmpty() ? left : Rows();
        EXPECT_TRUE(given.isEmpty() || after != left)
            << "listed at the end of the operation, and given back already: " << given.join(", ").toStdString();
        EXPECT_TRUE(!dealLocked || !given.isEmpty()) << "a deal's flag is left set, and listed nowhere";
        EXPECT_FALSE(HoldsDealLock());

        const bool isWhole = Unlogged(after) == Unlogged(clean.whole);
        const bool isAbsent = Unlogged(after) == Unlogged(clean.before);
        EXPECT_TRUE(isWhole || isAbsent) << "half done: unlike what it leaves in "
                                         << Differing(Unlogged(after), Unlogged(clean.whole))
                                         << "and unlike what it found in "
                                         << Differing(Unlogged(after), Unlogged(clean.before));
        for (const QString& title : Logged(clean.before, after)) {
            EXPECT_FALSE(title.endsWith("成功") && !isWhole) << title.toStdString() << ", and it is not done";
            EXPECT_FALSE(title.endsWith("失败") && isWhole) << title.toStdString() << ", and it is done";
        }
        ExpectToldAsItIs(isWhole);
    }

private:
    FileView& File()
    {
        if (!file)
            file.emplace(desk.DatabasePath());
        return *file;
    }

    Tables Rows() { return File().All(); }

    /// The titles of the operation log's rows that were not there before.
    static QStringList Logged(const Tables& before, const Tables& after)
    {
        std::vector<std::string> added;
        std::ranges::set_difference(after.at("toperatelog"), before.at("toperatelog"), std::back_inserter(added));
        QStringList titles;
        for (const std::string& row : added)
            titles << QString::fromStdString(row).section('|', 4, 4);
        return titles;
    }

    /// Writing the operation log is not part of the operation: it may fail after the operation went through. Nor is a
    /// number drawn from a sequence, which as on the server is never given back.
    static Tables Unlogged(Tables tables)
    {
        tables.erase("toperatelog");
        tables.erase("_sequences");
        return tables;
    }

    void ExpectToldAsItIs(bool isWhole)
    {
        const QString messages = desk.Messages().join('\n');
        SCOPED_TRACE(messages.toStdString());
        const bool toldFailure = ToldFailure();
        if (operation.success) {
            EXPECT_EQ(ToldSuccess(), isWhole);
            EXPECT_TRUE(isWhole || toldFailure);
        } else {
            EXPECT_EQ(toldFailure, !isWhole);
        }
    }

public:
private:
    void Approach()
    {
        desk.clock.Advance(5s);
        if (screen)
            Press(screen, Qt::Key_F5);
        desk.clock.Advance(5s);
        operation.approach(screen);
    }

    bool Done() { return desk.Fetch(operation.effect) == 1; }
    bool HoldsDealLock() { return desk.Fetch("select count(*) from tbankrealdeal where c_lock_flag = '1'") != 0; }

    QList<bool> Timers() const
    {
        QList<bool> enabled;
        if (!screen)
            return enabled;
        for (const TTimer* timer : screen->findChildren<TTimer*>())
            enabled << timer->Enabled();
        return enabled;
    }

    void ExpectTheDealerKnows()
    {
        if (failed.isEmpty())
            EXPECT_TRUE(Done());
        if (operation.success)
            EXPECT_EQ(ToldSuccess(), Done()) << desk.Messages().join('\n').toStdString();
        if (!Done())
            EXPECT_TRUE(ToldFailure());
    }

    void ExpectEverythingGivenBack(const QList<bool>& timersBefore)
    {
        ExpectScreenGivenBack(timersBefore);
        EXPECT_EQ(HoldsDealLock(),
                  failed.simplified().contains(QRegularExpression("update tbankrealdeal set c_lock_flag ?= ?'0'")));
    }

    void ExpectScreenGivenBack(const QList<bool>& timersBefore)
    {
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(Timers(), timersBefore);
        if (screen)
            for (const TVxDataSet* list : screen->findChildren<TVxDataSet*>())
                EXPECT_FALSE(list->ControlsDisabled());
    }

    /// In a box that is no question, or in an export's answer.
    bool ToldFailure() const
    {
        return !answer.isEmpty() || std::ranges::any_of(desk.prompts.shown, [](const Prompt& prompt) {
            return prompt.kind != Prompt::Kind::YesNo;
        });
    }

    bool ToldSuccess() const
    {
        return std::ranges::any_of(desk.Messages(),
                                   [&](const QString& text) { return text.startsWith(operation.success); });
    }

    void ExpectItWorksNextTime()
    {
        Approach();
        answer = operation.perform(desk, screen);
        EXPECT_TRUE(Done()) << desk.LastMessage().toStdString();
    }

    const Operation& operation;
    QTemporaryDir folder;
    Desk desk{NewDeskFile(folder), known::Dealer};
    QWidget* screen = nullptr;
    QString failed;
    QString answer;
    std::optional<FileView> file; ///< the desk's file as SQLite itself reads it
};

class Faults : public testing::TestWithParam<Operation>
{
};

TEST_P(Faults, NoneIsTakenForSuccessOrLeavesTheScreenStuck)
{
    int step = 0;
    while (Trial(GetParam()).PerformWithFailureOfStep(step))
        ++step;
    EXPECT_GT(step, 0);
}

// Each write, sync and truncate of the file fails in turn, both as a disk that is full until the operation has
// returned and as one error of the device.
TEST_P(Faults, AFailingFileLeavesTheOperationWholeOrAbsentAndToldAsItIs)
{
    failing_files::Install();
    const Trial::Clean clean = Trial(GetParam()).PerformCountingFileCalls();
    EXPECT_GT(clean.calls, 1);
    for (int nth = 1; nth <= clean.calls; ++nth) {
        for (const FileFault fault : {FileFault::Full, FileFault::Error}) {
            SCOPED_TRACE(
                Text("{} of {} calls failing, {}", nth, clean.calls, fault == FileFault::Full ? "full" : "error")
                    .toStdString());
            Trial(GetParam()).PerformWithFailingFile(nth, fault, clean);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, Faults, testing::ValuesIn(operations), testing::PrintToStringParamName());

} // namespace
