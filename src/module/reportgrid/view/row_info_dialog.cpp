/*
 * Shows one row's settings in a form and builds a new TRowInfo from its controls. The sheet is
 * only read here: whoever runs the dialog stores the result once it is accepted.
 */
#include "module/reportgrid/view/row_info_dialog.h"

#include "module/reportgrid/paint/style_controls.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/layout.h"

#include <QLabel>

namespace reportgrid {

// The order of both lists must follow the numeric values of TRowFlag and TRowFlagMark, because
// Show uses the enum values as indexes and RowInfo casts them back.
TfrmZTRowInfo::TfrmZTRowInfo(const Sheet& sheet, int row, QWidget* owner)
    : QDialog(owner), row(row), reserved(sheet.GetRowInfo(row).Reserved),
      cboRowFlag(Choice("cboRowFlag", {"rfText", "rfData", "rfSubTotal", "rfTotal"})),
      cboRowFlagMark(Choice("cboRowFlagMark", {"rfmNone", "rfmStart", "rfmEnd", "rfmRound", "rfmTemplate"})),
      edtRelateRowNo(Make<TVxSpinEdit>("edtRelateRowNo", 0, sheet.RowCount() - 1, 0))
{
    setObjectName("frmZTRowInfo");
    setWindowTitle("行属性");
    TVxButton* btnDefault = Button("btnDefault", "默认值");
    TVxButton* btnOk = Button("btnOk", "确定");
    TVxButton* btnCancel = CancelButton("btnCancel", "取消");
    setLayout(Column({Form({{"行号", Make<QLabel>("stxRowNo", QString::number(row))},
                            {"行类型", cboRowFlag},
                            {"行标记", cboRowFlagMark},
                            {"关联行号", edtRelateRowNo}}),
                      Row({btnDefault, Stretch, btnOk, btnCancel})}));
    TabInLayoutOrder(this);
    btnOk->setDefault(true);

    // Fills only the controls, so the sheet keeps its values until OK. Fields left out of the
    // initializer take their defaults.
    OnClick(btnDefault, this, [this] { Show({.RelateRowNo = 0}); });
    OnClick(btnOk, this, &QDialog::accept);
    OnClick(btnCancel, this, &QDialog::reject);
    Show(sheet.GetRowInfo(row));
}

void TfrmZTRowInfo::Show(const TRowInfo& info)
{
    cboRowFlag->setCurrentIndex(info.RowFlag);
    cboRowFlagMark->setCurrentIndex(info.RowFlagMark);
    edtRelateRowNo->setValue(info.RelateRowNo);
}

// The row number and the reserved value have no editable control and come back as the constructor
// read them.
TRowInfo TfrmZTRowInfo::RowInfo() const
{
    return {row, TRowFlag(cboRowFlag->currentIndex()), TRowFlagMark(cboRowFlagMark->currentIndex()),
            edtRelateRowNo->value(), reserved};
}

} // namespace reportgrid
