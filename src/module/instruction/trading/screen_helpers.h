#pragma once

// What the deal screens do alike with their controls.

#include <QString>

class QWidget;

/// Makes a screen the whole content of a container's page.
void DockFormInTabSheet(QWidget* form, QWidget* sheet);

/// Stores the check boxes that stand directly on the panel in the operator configuration, each under its name. Every
/// spin edit there is stored as `spinValue`, whatever it shows.
void SavePanelOptions(const QWidget* panel, const QString& section, const QString& spinValue);

/// Restores them, which runs their change handlers. A check box that was never stored stays; a spin edit gets 60.
void LoadPanelOptions(const QWidget* panel, const QString& section);

/// Shows the controls of automatic refresh only where it is allowed. Either may be null.
void SetupRefreshSpin(QWidget* control, QWidget* spinEdit);

/// Switches an edit, a combo box, a selector or a date picker between editable and greyed. Anything else, and null, is
/// left alone.
void SetupSearchCombox(QWidget* control, bool editable);

/// Whether the cells and titles of every grid on the form end in "..." when they are too narrow.
void SetGridEndEllipsis(const QWidget* form, bool on);
