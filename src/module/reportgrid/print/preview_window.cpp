/*
 * Puts a toolbar and a status bar around the preview box. The buttons either call the printing
 * object or steer the box, and the box's events lead back here. The box keeps the current page and
 * the page count; RefreshStatus copies them to the labels and buttons and has to follow whatever
 * may change them.
 */
#include "module/reportgrid/print/preview_window.h"

#include "module/reportgrid/paint/style_controls.h"
#include "module/reportgrid/print/grid_printing.h"
#include "platform/base/text.h"

#include <QScreen>
#include <QStatusBar>

namespace reportgrid {

// The handlers keep a reference to printing, so it must outlive the window.
TfrmZTGridPreview::TfrmZTGridPreview(GridPrinting& printing, QWidget* owner)
    : QDialog(owner, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      cboZoom(Choice("cboZoom", {"10%", "15%", "20%", "25%", "30%", "40%", "50%", "75%", "80%", "100%"}))
{
    setObjectName("frmZTGridPreview");
    setWindowTitle("打印预览");
    BuildUi();

    OnClick(btnPrint, this, [&printing] { printing.Print(); });
    OnClick(btnPageSetup, this, [&printing] { printing.PageSetup(); });
    // Toggling changes neither the page nor the count, so no refresh is needed.
    OnClick(btnZoom, box, &TZTPreviewBox::ToggleView);
    OnClick(btnExit, this, &QDialog::reject);
    for (const auto& [button, step] : {std::pair{btnPrior, -1}, std::pair{btnNext, 1}}) {
        // The step is copied into the handler because the list it comes from is gone by the time
        // of a click.
        OnClick(button, this, [this, step = step] {
            box->SetPageIndex(box->PageIndex() + step);
            RefreshStatus();
        });
    }
    // QComboBox emits activated only for the user's choice, so SetZoomIndex can set the index
    // without calling itself.
    Connect(cboZoom, &QComboBox::activated, this, &TfrmZTGridPreview::SetZoomIndex);

    box->OnDrawPage = std::bind_front(&GridPrinting::DrawPage, &printing);
    box->OnPageMouseDown = [this] { RefreshStatus(); };
    box->OnPageKeyDown = [this] { RefreshStatus(); };
    // Turning the wheel away from the user picks the entry before, which is a smaller zoom.
    box->OnPageMouseWheel = [this](int delta) { SetZoomIndex(ZoomIndex() + (delta > 0 ? -1 : 1)); };
}

void TfrmZTGridPreview::BuildUi()
{
    auto* status = new QStatusBar;
    status->setSizeGripEnabled(false);
    for (QLabel* panel : {new QLabel("打印预览"), lblPageNo, lblPageCount}) {
        panel->setMinimumWidth(90);
        status->addWidget(panel);
    }
    // The keys belong to the pages.
    for (TVxButton* button : {btnPrint, btnPageSetup, btnZoom, btnPrior, btnNext, btnExit})
        button->setFocusPolicy(Qt::TabFocus);

    setLayout(Column(
        {Row({btnPrint, btnPageSetup, btnZoom, cboZoom, btnPrior, btnNext, btnExit, Stretch}), Grow(box), status}));
    TabInLayoutOrder(this);
    resize(screen()->availableSize());
    setWindowState(Qt::WindowMaximized);
}

void TfrmZTGridPreview::ShowPages(const TCommonPageInfo& settings, int count)
{
    box->SetSettings(settings);
    // Goes back to the first page, so the status is refreshed afterwards.
    box->SetPageCount(count);
    RefreshStatus();
}

void TfrmZTGridPreview::SetZoomIndex(int index)
{
    cboZoom->setCurrentIndex(std::clamp(index, 0, cboZoom->count() - 1));
    // "50%" loses its last character and becomes 50.
    const int percent = StrToInt(cboZoom->currentText().chopped(1));
    box->SetMode(percent == 100 ? TZTPreviewBox::ViewMode::SinglePage : TZTPreviewBox::ViewMode::OverviewOnCurrent);
    // 100 percent stands for the single page. The box keeps its former overview zoom, to which
    // ToggleView can return.
    if (percent < 100)
        box->SetZoom(percent);
    // Takes the focus from the combo box, so that keys turn or scroll pages again.
    box->setFocus();
    RefreshStatus();
}

void TfrmZTGridPreview::RefreshStatus()
{
    lblPageNo->setText(Text("第 {} 页", box->PageIndex() + 1));
    lblPageCount->setText(Text("共 {} 页", box->PageCount()));
    btnPrior->setEnabled(box->PageIndex() > 0);
    btnNext->setEnabled(box->PageIndex() < box->PageCount() - 1);
}

} // namespace reportgrid
