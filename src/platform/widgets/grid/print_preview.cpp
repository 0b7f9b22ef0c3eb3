/*
 * Shows a printout on screen and lets the user change its orientation, fit and zoom before
 * printing. The dialog works on its own copy of the printout. A changed setting goes through
 * LayOut, which breaks the pages anew and ends in ShowPage; turning a page or zooming needs
 * ShowPage alone. ShowPage hands paper, page and zoom to the sheet, which paints later from the
 * shared printout.
 */
#include "platform/widgets/grid/print_preview.h"

#include "platform/base/text.h"
#include "platform/host/frame.h"
#include "platform/host/printers.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/grid/data_grid.h"
#include "platform/widgets/grid/printout.h"
#include "platform/widgets/layout.h"

#include <QPrinter>

namespace datagrid {
namespace {

constexpr double pixelsPerPoint = 96.0 / 72;

/// One sheet of paper. Only the page that is looked at is painted, however many there are.
class Sheet : public QWidget
{
public:
    explicit Sheet(const Printout& printout) : printout(printout) {}

    void Show(const QPageLayout& newPaper, int newPage, double zoom)
    {
        paper = newPaper;
        page = newPage;
        // An A4 sheet is 595 points wide, so at a zoom of 1 it becomes 793 pixels.
        resize((paper.fullRect(QPageLayout::Point).size() * pixelsPerPoint * zoom).toSize());
        // Turning a page at the same zoom leaves the size as it was, and resize alone would then
        // not repaint.
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setRenderHint(QPainter::Antialiasing);
        // Taken from the widget's real width, so that the rounding to whole pixels is included:
        // 793 / 595 is about 1.333 pixels per point.
        const double scale = width() / paper.fullRect(QPageLayout::Point).width();
        painter.scale(scale, scale);
        // Paint expects its origin at the corner of the printable area, not of the paper.
        painter.translate(paper.paintRect(QPageLayout::Point).topLeft());
        printout.Paint(painter, page);
    }

private:
    // A reference, so that a new layout is seen at the next paint without being passed on. The
    // printout must outlive the sheet's last paint.
    const Printout& printout;
    QPageLayout paper;
    int page = 0;
};

class PrintPreview : public QDialog
{
public:
    explicit PrintPreview(const Printout& pages) : QDialog(pages.settings.grid), printout(pages)
    {
        // Fills the zoom box before its signal is connected. ShowPage must not run before the
        // first LayOut, as there are no pages yet and its clamp would get an upper bound of -1.
        BuildUi();
        OnClick(btnFirst, this, [this] { ShowPage(0); });
        OnClick(btnPrior, this, [this] { ShowPage(page - 1); });
        OnClick(btnNext, this, [this] { ShowPage(page + 1); });
        OnClick(btnLast, this, [this] { ShowPage(printout.PageCount() - 1); });
        OnClick(chkLandscape, this, &PrintPreview::LayOut);
        OnClick(chkFitWidth, this, &PrintPreview::LayOut);
        OnClick(btnSetup, this, &PrintPreview::SetUpPrinter);
        OnClick(btnPrint, this, &PrintPreview::Print);
        OnClick(btnClose, this, &QDialog::reject);
        Connect(cbZoom, &QComboBox::currentIndexChanged, this, [this] { ShowPage(page); });
        LayOut();
    }

private:
    void BuildUi()
    {
        setObjectName("frmGridPreview");
        setWindowTitle("打印预览");
        setWindowFlag(Qt::WindowMaximizeButtonHint);
        // The item's data is the factor that ShowPage reads back, 1.5 for 150%.
        for (const int percent : {50, 75, 100, 150, 200})
            cbZoom->addItem(Text("{}%", percent), percent / 100.0);
        cbZoom->setCurrentText("100%");
        chkLandscape->setChecked(printout.settings.orientation == QPageLayout::Landscape);
        chkFitWidth->setChecked(printout.settings.fitToPageWidth);

        auto* desktop = new QScrollArea;
        desktop->setBackgroundRole(QPalette::Dark);
        desktop->setAlignment(Qt::AlignCenter);
        desktop->setWidget(sheet);
        setLayout(Column({Row({btnPrint, btnSetup, chkLandscape, chkFitWidth, cbZoom, Stretch, btnFirst, btnPrior,
                               lblPage, btnNext, btnLast, Stretch, btnClose}),
                          Grow(desktop)}));
        TabInLayoutOrder(this);
        resize(QSize(1180, 700).boundedTo(screen()->availableSize()));
    }

    // Reads the check boxes back into the settings, since the printout breaks its pages by these.
    // Any code that changes a box must come through here for the change to take effect.
    void LayOut()
    {
        TPrintDBGridEh& settings = printout.settings;
        settings.orientation = chkLandscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait;
        settings.fitToPageWidth = chkFitWidth->isChecked();
        const QPrinter* printer = HostPrinters().Current();
        const double margin = settings.marginMm;
        // The paper size is the current printer's, or A4 without one, while orientation and
        // margins come from the settings.
        paper = QPageLayout(printer ? printer->pageLayout().pageSize() : QPageSize(QPageSize::A4), settings.orientation,
                            {margin, margin, margin, margin}, QPageLayout::Millimeter);
        printout.LayOut(paper.paintRect(QPageLayout::Point).size());
        btnSetup->setEnabled(printer != nullptr);
        ShowPage(page);
    }

    void ShowPage(int wanted)
    {
        const int last = printout.PageCount() - 1;
        // A new layout may have fewer pages than before: page index 7 becomes 4 when only five are
        // left.
        page = std::clamp(wanted, 0, last);
        lblPage->setText(Text("第{}页，共{}页", page + 1, last + 1));
        btnFirst->setEnabled(page > 0);
        btnPrior->setEnabled(page > 0);
        btnNext->setEnabled(page < last);
        btnLast->setEnabled(page < last);
        sheet->Show(paper, page, cbZoom->currentData().toDouble());
    }

    void SetUpPrinter()
    {
        Printers& printers = HostPrinters();
        // Relies on LayOut having disabled the button when there is no printer. The dialog thus
        // opens with the orientation that the preview shows.
        printers.Current()->setPageOrientation(printout.settings.orientation);
        if (!printers.SetUp())
            return;
        chkLandscape->setChecked(printers.Current()->pageLayout().orientation() == QPageLayout::Landscape);
        LayOut();
    }

    // When the user cancels, the window stays open and its pages are as they were, since the copy
    // alone was laid out again.
    void Print()
    {
        // A copy, because the printer's own margins may break the pages differently.
        if (Printout(printout).Print())
            accept();
    }

    Printout printout;
    QPageLayout paper;
    int page = 0;
    // Declared after the printout it refers to, which is the dialog's own and not the caller's.
    Sheet* sheet = new Sheet(printout);
    TVxButton* btnPrint = Button("btnPrint", "打印(&P)");
    TVxButton* btnSetup = Button("btnSetup", "打印设置(&S)");
    TVxCheckBox* chkLandscape = CheckBox("chkLandscape", "横向");
    TVxCheckBox* chkFitWidth = CheckBox("chkFitWidth", "缩至页宽");
    QComboBox* cbZoom = Make<QComboBox>("cbZoom");
    TVxButton* btnFirst = Button("btnFirst", "首页");
    TVxButton* btnPrior = Button("btnPrior", "上一页");
    QLabel* lblPage = Make<QLabel>("lblPage");
    TVxButton* btnNext = Button("btnNext", "下一页");
    TVxButton* btnLast = Button("btnLast", "末页");
    TVxButton* btnClose = CancelButton("btnClose", "关闭(&C)");
};

} // namespace

void ShowPreview(const Printout& printout)
{
    NewDialog<PrintPreview>(printout)->exec();
}

} // namespace datagrid
