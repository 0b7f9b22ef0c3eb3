/*
 * Shows the grid's messages through the host's ShowPrompt, each with its own kind and a fixed
 * caption; only the question returns an answer.
 */
#include "module/reportgrid/model/grid_messages.h"

#include "platform/host/prompts.h"

namespace reportgrid {

void ShowInfoBox(const QString& text)
{
    ShowPrompt({Prompt::Kind::Information, text, "提示"});
}

void ShowErrorBox(const QString& text)
{
    ShowPrompt({Prompt::Kind::Stop, text, "提示"});
}

bool AskOkCancel(const QString& text)
{
    return ShowPrompt({.kind = Prompt::Kind::OkCancel, .text = text, .caption = "询问", .defaultButton = 2});
}

} // namespace reportgrid
