/*
 * Wraps a Qt date or time edit, with an optional check box, and exchanges its value as an integer.
 * Each change of the edit runs through ValueChanged, which ticks the box if the user made the
 * change and then emits Changed. The flag settingValue tells changes by code apart from those. The
 * box's state is shown by dimming the edit's text, not by disabling it, so an unchecked date can
 * still be picked.
 */
#include "platform/widgets/date_time_picker.h"

#include "platform/base/dates.h"
#include "platform/host/clock.h"
#include "platform/widgets/layout.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QScopedValueRollback>

TVxDateTimePicker::TVxDateTimePicker(Kind kind, bool showCheckBox) : kind(kind)
{
    QBoxLayout* row = Row({});
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    setLayout(row);

    if (showCheckBox) {
        checkBox = new QCheckBox(this);
        row->addWidget(checkBox);
        // toggled also fires when code sets the box, so the dimming follows; clicked does not, so
        // setChecked sends no Clicked.
        connect(checkBox, &QCheckBox::toggled, this, &TVxDateTimePicker::ShowChecked);
        connect(checkBox, &QCheckBox::clicked, this, &TVxDateTimePicker::Clicked);
    }

    const QDateTime now = vxGetSysDateTime();
    if (kind == Kind::Date) {
        edit = new QDateEdit(now.date(), this);
        edit->setDisplayFormat("yyyy-MM-dd");
        edit->setCalendarPopup(true);
    } else {
        // The round trip through hhmmss drops the milliseconds.
        edit = new QTimeEdit(IntToTime(TimeToInt(now.time())), this);
        edit->setDisplayFormat("HH:mm:ss");
    }
    row->addWidget(edit, 1);
    connect(edit, &QDateTimeEdit::dateTimeChanged, this, &TVxDateTimePicker::ValueChanged);

    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFocusPolicy(Qt::StrongFocus);
    // Focus goes to the first widget of the row: the check box if there is one, else the edit.
    setFocusProxy(row->itemAt(0)->widget());
    // Nothing has been toggled yet, so the initial dimming must be applied here.
    ShowChecked();
}

TVxDateTimePicker::Kind TVxDateTimePicker::GetKind() const
{
    return kind;
}

bool TVxDateTimePicker::ShowsCheckBox() const
{
    return checkBox != nullptr;
}

bool TVxDateTimePicker::Checked() const
{
    return !checkBox || checkBox->isChecked();
}

void TVxDateTimePicker::SetChecked(bool checked)
{
    if (checkBox)
        checkBox->setChecked(checked);
}

int TVxDateTimePicker::AsInteger() const
{
    // 5 March 2024 gives 20240305; 09:30:15 gives 93015, without the leading zero.
    return kind == Kind::Date ? DateTimeToInt(edit->date()) : TimeToInt(edit->time());
}

void TVxDateTimePicker::SetAsInteger(int value)
{
    // The rollback resets the flag even when the conversion below raises, which happens before the
    // edit is touched.
    const QScopedValueRollback setting(settingValue, true);
    if (kind == Kind::Date)
        edit->setDate(IntToDateTime(value));
    else
        edit->setTime(IntToTime(value));
}

void TVxDateTimePicker::Reset()
{
    SetAsInteger(AsInteger());
    ShowChecked();
}

bool TVxDateTimePicker::CheckOwnLimits()
{
    // What is shown must be what a button goes on to use.
    if (!edit->hasAcceptableInput())
        Reset();
    // The picker itself does not refuse; after the reset, OnValidate sees the value that is shown.
    return true;
}

// Unchecked implies that a check box exists, so it needs no null test. click() is used rather than
// setChecked so that Clicked goes out too, ahead of Changed.
void TVxDateTimePicker::ValueChanged()
{
    // Who picks a date means it to count.
    if (!settingValue && !Checked())
        checkBox->click();
    emit Changed();
}

void TVxDateTimePicker::ShowChecked()
{
    // Starting from a fresh palette removes earlier dimming once the box is checked.
    QPalette dimmed;
    if (!Checked())
        dimmed.setColor(QPalette::Text, dimmed.color(QPalette::Disabled, QPalette::Text));
    edit->setPalette(dimmed);
}
