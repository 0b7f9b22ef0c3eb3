#pragma once

#include <QStackedWidget>

class TVxComboBox;
class TVxDateTimePicker;
class TVxEdit;
class Tvxcheckcombo;

/// The value of a free condition, entered in whichever of four controls suits the field and the comparison.
class TfmCondition : public QStackedWidget
{
public:
    TfmCondition();

    /// Empties the controls and offers what the table TQueryFieldValue says of the field: a list, a date or free text.
    void SetField(const QString& field);

    /// Of a list, one entry or several.
    void SetMultiSelect(bool several);

    /// Codes are joined by ",", and a date is yyyymmdd.
    QString GetText() const;

private:
    void SetItems(const QStringList& items);
    void ShowControl(QWidget* control);

    TVxComboBox* cbcontrol;
    Tvxcheckcombo* chkcontrol;
    TVxDateTimePicker* dtcontrol;
    TVxEdit* edtcontrol;
};
