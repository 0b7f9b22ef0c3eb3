/*
 * Declares the preview window, a dialog whose controls drive a TZTPreviewBox and a GridPrinting
 * passed in by reference.
 */
#pragma once

#include "module/reportgrid/model/page_info.h"
#include "module/reportgrid/print/preview_box.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/layout.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>

namespace reportgrid {

class GridPrinting;

class TfrmZTGridPreview : public QDialog
{
public:
    /// "50%"
    static constexpr int firstZoomIndex = 6;

    TfrmZTGridPreview(GridPrinting& printing, QWidget* owner);

    // Replaces the settings before the count and shows the first page.
    void ShowPages(const TCommonPageInfo& settings, int count);

    int ZoomIndex() const { return cboZoom->currentIndex(); }
    // Takes an index beyond either end of the list as the nearest entry.
    void SetZoomIndex(int index);

private:
    void BuildUi();
    void RefreshStatus();

    // The controls with initialisers here exist before the constructor's body runs, so BuildUi can
    // place them at once.
    TVxButton* btnPrint = Button("btnPrint", "开始打印");
    TVxButton* btnPageSetup = Button("btnPageSetup", "页面设置");
    TVxButton* btnZoom = Button("btnZoom", "缩放");
    QComboBox* cboZoom;
    TVxButton* btnPrior = Button("btnPrior", "上一页");
    TVxButton* btnNext = Button("btnNext", "下一页");
    TVxButton* btnExit = Button("btnExit", "关闭");
    TZTPreviewBox* box = Make<TZTPreviewBox>("PreviewBox");
    QLabel* lblPageNo = Make<QLabel>("lblPageNo");
    QLabel* lblPageCount = Make<QLabel>("lblPageCount");
};

} // namespace reportgrid
