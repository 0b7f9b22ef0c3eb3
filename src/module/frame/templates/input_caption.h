#pragma once

#include "module/frame/templates/view_templates.h"

#include <optional>

class QWidget;

/// The most that a saved layout's or condition set's name may take, in code page 936.
constexpr int maxTemplateNameBytes = 16;

/// Asks under which name something is to be saved among these. The answer is an entry without items, which has the
/// id of an existing one when the user agreed to overwrite that; nothing when he cancels.
std::optional<SavedTemplate> AskTemplateName(QWidget* owner, const ViewTemplates& existing);

/// Asks for a name and saves the package as a condition set; its id, or 0 when nothing was saved.
int SaveConditionSet(QWidget* owner, ViewTemplates& sets, const QString& package);
