/*
 * Stands in for the host's log, prompts, printers, main window, services and database, so that a
 * test can script the answers and inspect what was asked. Prompts take their answers from queues,
 * one for each kind, and an empty queue counts as a cancelled prompt. Wire puts itself in front of
 * the current services and database and passes on what no script answers.
 */
#include "support/scripted_host.h"

#include "platform/base/text.h"
#include "platform/host/host.h"

#include <QMdiSubWindow>
#include <gtest/gtest.h>

namespace {

template <class Answer>
std::optional<Answer> Next(QList<Answer>& queue)
{
    return queue.isEmpty() ? std::nullopt : std::optional(queue.takeFirst());
}

} // namespace

void RecordedLog::Write(int, const QString& text)
{
    // Reading and writing take the same lock, so lines may come from other threads while a test
    // looks at them.
    const QMutexLocker lock(&mutex);
    lines << text;
}

QStringList RecordedLog::Lines() const
{
    const QMutexLocker lock(&mutex);
    return lines;
}

bool ScriptedPrompts::Show(const Prompt& prompt)
{
    shown << prompt;
    // Runs after the prompt is recorded and before an answer is taken, so it can look at `shown`
    // and still add the answer.
    if (meanwhile)
        meanwhile(prompt);
    // A mere message has nothing to decide and uses up no answer.
    if (prompt.kind != Prompt::Kind::YesNo && prompt.kind != Prompt::Kind::OkCancel)
        return true;
    EXPECT_FALSE(answers.isEmpty()) << "An unexpected question: " << prompt.text.toStdString();
    return Next(answers).value_or(false);
}

std::optional<QString> ScriptedPrompts::AskText(const QString&, const QString&, const QString&)
{
    return Next(texts);
}

std::optional<QString> ScriptedPrompts::AskSaveFile(const QString& proposal, const QString&)
{
    proposedFiles << proposal;
    if (meanwhile)
        meanwhile({.text = proposal});
    return Next(files);
}

std::optional<QColor> ScriptedPrompts::AskColor(const QColor&)
{
    return Next(colors);
}

std::optional<QFont> ScriptedPrompts::AskFont(const QFont&)
{
    return Next(fonts);
}

QPrinter* ScriptedPrinters::Current()
{
    if (!installed)
        return nullptr;
    QPrinter* printer = InstalledPrinters::Current();
    // Set each time, so that no job reaches a real printer.
    printer->setOutputFormat(QPrinter::PdfFormat);
    return printer;
}

bool ScriptedPrinters::PrepareJob(const QString& title)
{
    // Numbered from 1 by the jobs so far: the first is job1.pdf.
    jobs << Text("{}/job{}.pdf", folder, jobs.size() + 1);
    Current()->setDocName(title);
    Current()->setOutputFileName(jobs.last());
    return true;
}

QWidget* ScriptedFrame::MainWindow()
{
    if (!area) {
        area = std::make_unique<QMdiArea>();
        area->resize(1366, 700);
        area->show();
    }
    return area.get();
}

void ScriptedFrame::AddMdiChild(QWidget* screen)
{
    // Also creates the area on first use, which the next line relies on.
    MainWindow()->activateWindow();
    QMdiSubWindow* window = area->addSubWindow(screen);
    window->setAttribute(Qt::WA_DeleteOnClose);
    // A screen destroyed by other code takes its frame along; deleteLater waits until the screen's
    // destruction is over.
    QObject::connect(screen, &QObject::destroyed, window, &QObject::deleteLater);
    window->showMaximized();
}

// The references are bound to the previous services and database before the body replaces them;
// otherwise Wire would forward to itself.
Wire::Wire() : services(*CurrentHost().services), database(*CurrentHost().database)
{
    CurrentHost().services = this;
    CurrentHost().database = this;
}

ServiceReply Wire::Call(const QString& service, const QString& text)
{
    const Request request{service, text};
    requests << request;
    // Asked in order, and the first script with a reply wins. The request is recorded even when a
    // script answers it.
    for (const Script& script : scripts)
        if (const auto reply = script(request))
            return *reply;
    return Forward(request);
}

Rows Wire::Select(const QString& sql, const Binds& binds)
{
    // Comes before the real database is asked: if the callback throws, the statement is recorded
    // but never run.
    Pass(sql);
    return database.Main().Select(sql, binds);
}

int Wire::Execute(const QString& sql, Binds& binds)
{
    Pass(sql);
    return database.Main().Execute(sql, binds);
}

void Wire::Pass(const QString& sql)
{
    statements << sql;
    if (beforeStatement)
        beforeStatement(sql);
}
