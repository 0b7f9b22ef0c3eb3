#pragma once

class QWidget;

namespace workbench {

class Module;

/// Stands in for the portfolio manager's side: lists today's live bond forward instructions, and places, modifies and
/// cancels them through the module's exports. Returns when it is closed.
void ShowInstructionDialog(const Module& module, QWidget* owner);

} // namespace workbench
