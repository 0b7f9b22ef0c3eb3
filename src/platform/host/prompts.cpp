#include "platform/host/prompts.h"

#include "platform/host/host.h"

#include <QScopedValueRollback>

namespace {

bool promptOpen = false;

template <class Question, class... Arguments>
auto Ask(Question question, const Arguments&... arguments)
{
    const QScopedValueRollback open(promptOpen, true);
    return (CurrentHost().prompts->*question)(arguments...);
}

} // namespace

void AppMsgBox(const QString& text)
{
    ShowPrompt({Prompt::Kind::Information, text});
}

void AppMsgWarn(const QString& text)
{
    ShowPrompt({Prompt::Kind::Warning, text});
}

void AppMsgStop(const QString& text)
{
    ShowPrompt({Prompt::Kind::Stop, text});
}

bool Refuse(const QString& reason)
{
    AppMsgBox(reason);
    return false;
}

bool RefuseWithWarning(const QString& reason)
{
    AppMsgWarn(reason);
    return false;
}

bool AppMsgYesNo(int defaultButton, const QString& text)
{
    return ShowPrompt({.kind = Prompt::Kind::YesNo, .text = text, .defaultButton = defaultButton});
}

bool ShowPrompt(const Prompt& prompt)
{
    return Ask(&Prompts::Show, prompt);
}

bool IsPromptOpen()
{
    return promptOpen;
}

QString vxInputBox(const QString& caption, const QString& label, const QString& text)
{
    return Ask(&Prompts::AskText, caption, label, text).value_or(text);
}

std::optional<QString> AskSaveFile(const QString& proposal, const QString& filter)
{
    return Ask(&Prompts::AskSaveFile, proposal, filter);
}

std::optional<QColor> AskColor(const QColor& initial)
{
    return Ask(&Prompts::AskColor, initial);
}

std::optional<QFont> AskFont(const QFont& initial)
{
    return Ask(&Prompts::AskFont, initial);
}
