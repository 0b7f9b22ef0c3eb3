/*
 * Gives the deal screens common handling of docking, stored panel options, refresh controls,
 * editability and text cut-off in grids. Saving and loading options walk the same direct children
 * and use the object name as key, so a renamed control no longer finds its stored value.
 */
#include "module/instruction/trading/screen_helpers.h"

#include "module/instruction/trading/flags.h"
#include "platform/host/settings.h"
#include "platform/widgets/date_time_picker.h"
#include "platform/widgets/edits.h"
#include "platform/widgets/grid/data_grid.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/search_combo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>

namespace {

constexpr int defaultRefreshSeconds = 60;

// Controls nested in a group box or inner panel are not found, so their state is neither saved nor
// restored.
QList<QWidget*> DirectChildren(const QWidget* panel)
{
    return panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
}

} // namespace

void DockFormInTabSheet(QWidget* form, QWidget* sheet)
{
    // An existing layout is kept, and the form is added to whatever it already holds.
    if (!sheet->layout())
        sheet->setLayout(Column({}));
    // Qt::Widget clears the window flag, so the form is embedded in the page rather than floating
    // as its own window.
    form->setParent(sheet, Qt::Widget);
    sheet->layout()->setContentsMargins({});
    sheet->layout()->addWidget(form);
    // Qt hides a widget when its parent changes, so it has to be shown again.
    form->show();
}

void SavePanelOptions(const QWidget* panel, const QString& section, const QString& spinValue)
{
    for (const QWidget* control : DirectChildren(panel)) {
        const OpConfigure entry(control->objectName());
        if (const auto* checkBox = qobject_cast<const QCheckBox*>(control))
            entry.Write(section, BoolToFlag(checkBox->isChecked()));
        else if (qobject_cast<const QSpinBox*>(control))
            entry.Write(section, spinValue);
    }
}

void LoadPanelOptions(const QWidget* panel, const QString& section)
{
    for (QWidget* control : DirectChildren(panel)) {
        const OpConfigure entry(control->objectName());
        if (auto* checkBox = qobject_cast<QCheckBox*>(control)) {
            // An empty entry means never stored; treating it as a flag would overwrite the state
            // the screen was built with.
            if (const QString stored = entry[section]; !stored.isEmpty())
                checkBox->setChecked(FlagToBool(stored));
        } else if (auto* spinEdit = qobject_cast<QSpinBox*>(control)) {
            // A stored "30" gives 30 and an empty entry gives 60; the spin box then clamps the
            // number to its own range.
            spinEdit->setValue(StrToIntNE(entry[section], defaultRefreshSeconds));
        }
    }
}

void SetupRefreshSpin(QWidget* control, QWidget* spinEdit)
{
    // Where the parameter is not set, automatic refresh counts as allowed.
    const bool allowed = GetSysParameterBool(param::AutoRefreshAllowed, true);
    for (QWidget* widget : {control, spinEdit}) {
        if (widget)
            widget->setVisible(allowed);
    }
}

void SetupSearchCombox(QWidget* control, bool editable)
{
    // The controls grey themselves when they are read-only or disabled.
    if (auto* edit = qobject_cast<TVxEdit*>(control)) {
        edit->setReadOnly(!editable);
        // A read-only edit is skipped by the Tab key but still takes a click, so its text can be
        // selected and copied.
        edit->setFocusPolicy(editable ? Qt::StrongFocus : Qt::ClickFocus);
    } else if (qobject_cast<TVxSearchCombox*>(control) || qobject_cast<QComboBox*>(control)
               || qobject_cast<TVxDateTimePicker*>(control)) {
        control->setEnabled(editable);
    }
}

void SetGridEndEllipsis(const QWidget* form, bool on)
{
    const Qt::TextElideMode mode = on ? Qt::ElideRight : Qt::ElideNone;
    // This search goes through all levels below the form, unlike DirectChildren.
    for (TDBGridEh* grid : form->findChildren<TDBGridEh*>()) {
        grid->setTextElideMode(mode);
        // The header is a view with an elide mode of its own and does not follow the grid's.
        grid->horizontalHeader()->setTextElideMode(mode);
    }
}
