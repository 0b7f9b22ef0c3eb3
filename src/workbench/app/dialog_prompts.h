/*
 * Declares the Prompts that put each question to the user in a dialog; an empty optional means
 * that the dialog was not accepted.
 */
#pragma once

#include "platform/host/prompts.h"

namespace workbench {

/// Asks a person, through Qt's standard dialogs.
class DialogPrompts : public Prompts
{
public:
    bool Show(const Prompt& prompt) override;
    std::optional<QString> AskText(const QString& caption, const QString& label, const QString& text) override;
    std::optional<QString> AskSaveFile(const QString& proposal, const QString& filter) override;
    std::optional<QColor> AskColor(const QColor& initial) override;
    std::optional<QFont> AskFont(const QFont& initial) override;
};

} // namespace workbench
