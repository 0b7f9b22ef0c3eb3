#pragma once

#include "platform/base/sql.h"
#include "platform/data/record.h"
#include "support/dialog_scripts.h"
#include "support/known.h"
#include "support/matchers.h"
#include "support/scripted_host.h"
#include "workbench/host/module.h"
#include "workbench/host/workbench.h"

#include <QPointer>
#include <QTemporaryDir>

/// A bond forward instruction with one security row, dispensed and pending.
struct TestInstruction
{
    int number = 1;
    double amount = 1000;
    double dealt = 0; ///< and entrusted
    double price = 100.5;
    QString direction = "V";
    int modifyNumber = 1;
    int date = ScriptedClock::today; ///< an earlier one goes into the history tables
    QString businClass = "26";
    QString interCode = known::Contract;
    int fund = known::Fund;
    int combi = known::Combi;
    FieldValues header; ///< further or other values for tinstruction
    FieldValues stock;  ///< and for tinstructionstock
};

/// A dealer's desk for one test: the workbench on a database of its own, with the real services and libraries.
class Desk
{
public:
    using Contents = workbench::Database::Contents;
    static constexpr int today = ScriptedClock::today;

    explicit Desk(Contents contents = Contents::Reference);

    /// A further desk, in another process, on an existing file.
    Desk(const QString& databasePath, int operatorNo);
    ~Desk();

    // The database, behind the module's back: none of this is recorded or failed.
    int Execute(const QString& sql);
    QList<Record> Select(const QString& sql);
    Record First(const QString& sql) { return Select(sql).value(0); }
    Value Fetch(const QString& sql) { return First(sql).At(0); }

    /// Where a field is named twice, the later value counts.
    void Insert(const QString& table, const FieldValues& values);
    void AddInstruction(const TestInstruction& instruction);

    /// A purchase of known::Contract at 100.25 that the interface has imported, numbered "M" and its serial number;
    /// matched to the instruction unless that is 0.
    void AddImportedDeal(int serialNo, double amount, int instruction = 0);
    void SetParameter(int number, const QString& value);
    void LogIn(int operatorNo) { bench->LogIn(operatorNo); }

    // Message boxes.
    QStringList Messages() const;
    QString LastMessage() const { return prompts.shown.value(prompts.shown.size() - 1).text; }
    void Answer(bool yes) { prompts.answers << yes; }
    void OnDialog(DialogScripts::Script script) { dialogs.Add(std::move(script)); }
    void CancelOtherDialogs() { dialogs.AllowAny(); }

    /// From now on every question is answered yes, and every dialog without a script of its own gets this one.
    void AgreeToEverything(DialogScripts::Script inDialogs = {});

    // Services and statements.
    QList<TvxPackage> Requests(const QString& service) const;

    /// The service's next call gets this reply, and the service does not run.
    void ReplyOnce(const QString& service, const ServiceReply& reply);

    /// From now on each statement that contains this, in any case, fails with "模拟的数据库错误"; empty ends that.
    void FailStatements(const QString& part);

    /// From now on each insert into the table fails in SQLite itself with this message, whoever writes it: the module,
    /// a service or the host.
    void FailInserts(const QString& table, const QString& message);

    // Notices.
    QList<TvxMsg> SentNotices();

    /// Hands the window a notice as the host does: wm::NoticeArrived or wm::NoticeActivated.
    void Deliver(QWidget* window, int windowMessage, const TvxMsg& notice);

    /// The real library, loaded on first use. For journeys: a test that links an area has its own copy of that code.
    workbench::Module& Module();

    /// Calls a screen export; null when it refused.
    QWidget* OpenScreen(const QString& name);

    /// Closes the screens and unloads the library.
    void Unload();

    /// Makes a library that is loaded by name go missing, or stand for another.
    void RemoveLibrary(const QString& name);
    void ReplaceLibrary(const QString& name, const QString& by);

    /// A path in this desk's temporary folder, which is also the host executable's.
    QString Path(const QString& name) const { return folder.filePath(name); }
    QString DatabasePath() const { return databasePath; }
    workbench::Workbench& Workbench() { return *bench; }

private:
    QTemporaryDir folder;

public:
    ScriptedClock clock;
    RecordedLog log;
    ScriptedPrompts prompts;
    ScriptedPrinters printers{folder.path()};
    ScriptedFrame frame;
    std::optional<Wire> wire;

private:
    void Start(int operatorNo);

    QString databasePath;
    DialogScripts dialogs;
    std::optional<workbench::Workbench> bench;
    std::optional<workbench::Module> module;
    QList<QPointer<QWidget>> screens;
};

/// `class Confirmation : public DeskTest {};`
class DeskTest : public testing::Test
{
protected:
    explicit DeskTest(Desk::Contents contents = Desk::Contents::Reference) : desk(contents) {}

    static constexpr int today = Desk::today;
    Desk desk;
};
