#pragma once

#include "module/reportgrid/model/sheet.h"
#include "platform/widgets/edits.h"

#include <QComboBox>
#include <QDialog>

namespace reportgrid {

/// Edits what a row is to report filling.
class TfrmZTRowInfo : public QDialog
{
public:
    TfrmZTRowInfo(const Sheet& sheet, int row, QWidget* owner);

    TRowInfo RowInfo() const;

private:
    void Show(const TRowInfo& info);

    int row;
    int reserved;
    QComboBox* cboRowFlag;
    QComboBox* cboRowFlagMark;
    TVxSpinEdit* edtRelateRowNo;
};

} // namespace reportgrid
