#pragma once

#include "platform/widgets/control.h"

#include <QDateTime>

class QCheckBox;
class QDateTimeEdit;

/// A date with a calendar to drop down, or a time of day; with a check box in front, an optional one.
class TVxDateTimePicker : public QWidget, public Validating
{
    Q_OBJECT

public:
    enum class Kind { Date, Time };

    /// Starts at the host clock's date and time, and unchecked.
    explicit TVxDateTimePicker(Kind kind = Kind::Date, bool showCheckBox = false);

    Kind GetKind() const;
    bool ShowsCheckBox() const;

    /// Always true without a check box.
    bool Checked() const;
    void SetChecked(bool checked);

    /// yyyymmdd or hhmmss, checked or not.
    int AsInteger() const;

    /// Raises, and changes nothing, when it is no date or time. Leaves the check box alone.
    void SetAsInteger(int value);

    /// Drops what was typed but not finished, and shows the value and the check box afresh.
    void Reset();

signals:
    /// The value changed, by the user or by code.
    void Changed();

    /// The user changed the check box.
    void Clicked();

protected:
    bool CheckOwnLimits() override;

private:
    void ValueChanged();
    void ShowChecked();

    Kind kind;
    QCheckBox* checkBox = nullptr;
    QDateTimeEdit* edit = nullptr;
    bool settingValue = false;
};
