#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>

struct Prompt
{
    enum class Kind { Information, Warning, Stop, YesNo, OkCancel };

    Kind kind = Kind::Information;
    QString text;          ///< plain text, never markup
    QString caption;       ///< empty for the host's own
    int defaultButton = 1; ///< 1 yes or OK, 2 no or cancel
};

/// Modal boxes and standard dialogs. Nothing comes back from one that was cancelled.
class Prompts
{
public:
    virtual ~Prompts() = default;

    /// True for yes or OK.
    virtual bool Show(const Prompt& prompt) = 0;
    virtual std::optional<QString> AskText(const QString& caption, const QString& label, const QString& text) = 0;

    /// `filter` is in Qt's form. The answer has the extension of the chosen kind, and overwriting was agreed to.
    virtual std::optional<QString> AskSaveFile(const QString& proposal, const QString& filter) = 0;
    virtual std::optional<QColor> AskColor(const QColor& initial) = 0;
    virtual std::optional<QFont> AskFont(const QFont& initial) = 0;
};

void AppMsgBox(const QString& text);
void AppMsgWarn(const QString& text);
void AppMsgStop(const QString& text);

// Show why something cannot be done and return false: `return amount > 0 || Refuse("...");`
bool Refuse(const QString& reason);
bool RefuseWithWarning(const QString& reason);

/// `defaultButton` is 1 for yes, 2 for no.
bool AppMsgYesNo(int defaultButton, const QString& text);

/// Any other box: one with a caption of its own, or an OK/Cancel question.
bool ShowPrompt(const Prompt& prompt);

/// Whether one of these boxes or dialogs is waiting for its answer.
bool IsPromptOpen();

/// The text as it was when the box is cancelled.
QString vxInputBox(const QString& caption, const QString& label, const QString& text);

std::optional<QString> AskSaveFile(const QString& proposal, const QString& filter);
std::optional<QColor> AskColor(const QColor& initial);
std::optional<QFont> AskFont(const QFont& initial);
