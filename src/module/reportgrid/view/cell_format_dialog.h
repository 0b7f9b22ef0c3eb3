#pragma once

#include "module/reportgrid/view/format_controls.h"
#include "platform/widgets/page_control.h"

#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>

namespace reportgrid {

/// Edits the format of a grid's selected cells, and applies it on OK.
class TfrmZTCellProp : public QDialog
{
public:
    TfrmZTCellProp(GridModel& grid, QWidget* owner);

    int Tab() const { return PageCtlCellProp->currentIndex(); }

    /// The last when there are not so many.
    void SetTab(int index) { PageCtlCellProp->setCurrentIndex(std::min(index, PageCtlCellProp->count() - 1)); }

private:
    QLayout* TypeTab();
    QLayout* AlignmentTab();
    QLayout* FontTab();
    QLayout* OtherTab();

    void ShowType(const FormatChange& decided);
    void ShowFont(const FormatChange& decided);
    void Refresh();

    FormatControls controls;
    TPageControl* PageCtlCellProp;
    QPlainTextEdit* memoExample;
    QLabel* lblTypeHint;
    QLabel* pnlFontPreview;
    QWidget* pnlNumber = nullptr;
    QLineEdit* edtFormatString = nullptr;
};

} // namespace reportgrid
