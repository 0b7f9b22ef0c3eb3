#pragma once

// What a test scripts of the host: the clock, the answers, the printers, the frame and the faults. All else is real.

#include "platform/host/clock.h"
#include "platform/host/database.h"
#include "platform/host/frame.h"
#include "platform/host/log.h"
#include "platform/host/prompts.h"
#include "platform/host/services.h"
#include "workbench/host/installed_printers.h"

#include <QMdiArea>
#include <QMutex>

#include <atomic>
#include <functional>

/// Stands still until it is moved.
class ScriptedClock : public Clock
{
public:
    /// A Wednesday; the clock starts on it at 10:00:00.
    static constexpr int today = 2026'03'11;

    QDateTime Now() const override { return QDateTime(QDate(2026, 3, 11), QTime(10, 0)).addMSecs(elapsed); }
    qint64 Counter() const override { return (hour + elapsed) * 1000; }
    void Advance(std::chrono::milliseconds time) { elapsed += time.count(); }

private:
    static constexpr qint64 hour = 3'600'000;
    std::atomic<qint64> elapsed = 0;
};

class RecordedLog : public Log
{
public:
    void Write(int level, const QString& text) override;
    QStringList Lines() const;

private:
    mutable QMutex mutex;
    QStringList lines;
};

/// Each queue is answered from its front. A question without an answer fails the test; any other dialog without one is
/// cancelled.
class ScriptedPrompts : public Prompts
{
public:
    QList<Prompt> shown;
    QList<bool> answers;
    QStringList texts;
    QStringList files;
    QStringList proposedFiles;
    QList<QColor> colors;
    QList<QFont> fonts;

    /// Runs while a box is open or a file is being chosen: what happens behind the dealer's back.
    std::function<void(const Prompt&)> meanwhile;

    bool Show(const Prompt& prompt) override;
    std::optional<QString> AskText(const QString& caption, const QString& label, const QString& text) override;
    std::optional<QString> AskSaveFile(const QString& proposal, const QString& filter) override;
    std::optional<QColor> AskColor(const QColor& initial) override;
    std::optional<QFont> AskFont(const QFont& initial) override;
};

/// One printer, which writes each job to a PDF file of its own.
class ScriptedPrinters : public workbench::InstalledPrinters
{
public:
    explicit ScriptedPrinters(QString folder) : folder(std::move(folder)) {}

    bool installed = true;
    bool confirmSetUp = true;
    std::function<void()> duringSetUp; ///< while the set-up dialog shows
    QStringList jobs;                  ///< their files

    QStringList Names() override { return installed ? QStringList{pdfName} : QStringList{}; }
    QPrinter* Current() override;
    QString CurrentName() override { return Names().value(0); }
    bool SetUp() override
    {
        if (duringSetUp)
            duringSetUp();
        return confirmSetUp;
    }
    bool PrepareJob(const QString& title) override;

private:
    QString folder;
};

class ScriptedFrame : public HostFrame
{
public:
    int zoom = 100;
    bool active = true;
    bool skin = false;
    bool runsFrame = false;
    bool prynTradeProcess = false;
    bool hasActiveWindow = true;

    QWidget* MainWindow() override;
    QWidget* ActiveWindow() override { return hasActiveWindow ? MainWindow() : nullptr; }
    void AddMdiChild(QWidget* screen) override;
    bool IsActive() override { return active; }
    int ZoomPercent() override { return zoom; }
    bool UsesSkin() override { return skin; }
    bool RunsFrame() override { return runsFrame; }
    bool IsPrynTradeProcess() override { return prynTradeProcess; }

    /// Deletes the main window and every screen in it.
    void Close() { area.reset(); }

private:
    std::unique_ptr<QMdiArea> area;
};

/// Stands between the module and the server: records what passes, and lets a test answer or fail in its place.
class Wire : public Services, public DatabaseAccess, private Connection
{
public:
    struct Request
    {
        QString service;
        QString text;
    };

    /// Nothing lets the real service answer.
    using Script = std::function<std::optional<ServiceReply>(const Request&)>;

    /// Puts itself into the current host.
    Wire();

    QList<Request> requests;
    QStringList statements; ///< of the user-interface thread, selects included
    QList<Script> scripts;

    /// Runs before each statement, and may raise.
    std::function<void(const QString& sql)> beforeStatement;

    /// The real service, for a script that only changes its reply.
    ServiceReply Forward(const Request& request) { return services.Call(request.service, request.text); }

    ServiceReply Call(const QString& service, const QString& request) override;
    QString Name() const override { return database.Name(); }
    Connection& Main() override { return *this; }
    std::unique_ptr<Connection> Open() override { return database.Open(); }
    QStringList Files() const override { return database.Files(); }

private:
    Rows Select(const QString& sql, const Binds& binds) override;
    int Execute(const QString& sql, Binds& binds) override;
    void Pass(const QString& sql);

    Services& services;
    DatabaseAccess& database;
};
