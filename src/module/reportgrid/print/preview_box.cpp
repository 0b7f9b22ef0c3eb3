/*
 * Shows report pages as child widgets of a scroll area, either as a grid at the chosen zoom or one
 * page at 100 percent. Each TPage paints its sheet from the box's settings and hands mouse events
 * back to the box, which owns the mode, the zoom and the current page. Changes that affect
 * positions end in Relayout, which sizes the pages, lets one of two layouts place them and sets
 * the scroll bars. The page list is never empty, and pageIndex always points into it.
 */
#include "module/reportgrid/print/preview_box.h"

#include "module/reportgrid/paint/cursors.h"
#include "module/reportgrid/paint/drawing.h"
#include "module/reportgrid/print/device_metrics.h"
#include "platform/host/guard.h"

#include <QKeyEvent>
#include <QScrollBar>

namespace reportgrid {
namespace {

constexpr int gap = 20;
constexpr int shadow = 4;
constexpr int keyStep = 10;
constexpr int cornerMarkArm = 25;

void DrawCornerMarks(QPainter& painter, const QRect& margins)
{
    // Width 0 makes a cosmetic pen, one pixel wide under any scaling of the painter.
    painter.setPen(QPen(ToQColor(clSilver), 0));
    for (const QPoint corner : {margins.topLeft(), margins.topRight(), margins.bottomLeft(), margins.bottomRight()}) {
        // Both arms point away from the margin rectangle, so the marks lie outside the printable
        // content.
        painter.drawLine(corner, corner + QPoint(corner.x() == margins.left() ? -cornerMarkArm : cornerMarkArm, 0));
        painter.drawLine(corner, corner + QPoint(0, corner.y() == margins.top() ? -cornerMarkArm : cornerMarkArm));
    }
}

} // namespace

/// One sheet of paper in the box.
class TPage : public QWidget
{
public:
    TPage(TZTPreviewBox& box, int index) : QWidget(box.widget()), box(box), index(index)
    {
        setObjectName("page" + QString::number(index));
        // Without tracking, move events would come only while a button is held, and hovering would
        // go unnoticed.
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The widget is larger than the paper by the shadow. The current page uses that surplus as
        // a red rim, 2 pixels on each side, the others as a shadow to the lower right.
        QRect paper = rect().adjusted(0, 0, -shadow, -shadow);
        if (index == box.PageIndex()) {
            painter.fillRect(rect(), Qt::red);
            paper.translate(shadow / 2, shadow / 2);
        } else {
            painter.fillRect(paper.translated(shadow, shadow), Qt::darkGray);
        }
        painter.fillRect(paper, Qt::white);
        DrawFrame(painter, paper, 1, Qt::black);

        // The clip is set while coordinates are still widget pixels. After the next two calls the
        // origin is the paper's corner and units are layout units: at zoom 20, x = 500 lands 100
        // pixels from the left edge.
        painter.setClipRect(paper);
        painter.translate(paper.topLeft());
        painter.scale(box.ShownZoom() / 100.0, box.ShownZoom() / 100.0);
        DrawCornerMarks(painter, box.Settings().MarginRect());
        // Lines thinner than a pixel would otherwise come and go.
        painter.setRenderHint(QPainter::Antialiasing);
        Quietly([&] { PaintPage(painter, box.Settings(), {index, box.PageCount()}, box.OnDrawPage); });
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        // Passes the position as a share of the page, which stays meaningful when the page changes
        // size: 30 pixels into a width of 120 is 0.25.
        Guarded([&] { box.PagePressed(index, {event->position().x() / width(), event->position().y() / height()}); });
    }

    void mouseMoveEvent(QMouseEvent*) override { box.PageHovered(index); }
    void leaveEvent(QEvent*) override { box.PageHovered(std::nullopt); }

    void wheelEvent(QWheelEvent* event) override
    {
        Guarded([&] { box.OnPageMouseWheel(event->angleDelta().y()); });
    }

private:
    TZTPreviewBox& box;
    int index;
};

TZTPreviewBox::TZTPreviewBox(QWidget* parent) : QScrollArea(parent)
{
    const DeviceMetrics& metrics = DeviceMetrics::Measure();
    settings = DefaultPageInfo(metrics, PrinterPageSize(metrics));
    setBackgroundRole(QPalette::Mid);
    setFocusPolicy(Qt::StrongFocus);
    // Must come before SetPageCount, because pages take this widget as their parent.
    setWidget(new QWidget);
    resize(300, 300);
    SetPageCount(1);
}

void TZTPreviewBox::SetSettings(const TCommonPageInfo& value)
{
    settings = value;
    Relayout();
}

void TZTPreviewBox::SetPageCount(int count)
{
    // Pages go and come at the end of the list, so a page's own index keeps matching its place in
    // it.
    for (; PageCount() > std::max(1, count); pages.pop_back())
        delete pages.back();
    while (PageCount() < std::max(1, count))
        pages.push_back(new TPage(*this, PageCount()));
    // Reset before Relayout, as the old index may lie beyond the shortened list.
    pageIndex = 0;
    Relayout();
}

void TZTPreviewBox::SetPageIndex(int index)
{
    // Both the old and the new page need repainting for the red rim to move.
    pages[pageIndex]->update();
    // Clamping lets callers step past either end without checking.
    pageIndex = std::clamp(index, 0, PageCount() - 1);
    pages[pageIndex]->update();
    // Relayout sets the scroll position, so an overview that already shows the whole page is left
    // where it is.
    if (mode == ViewMode::SinglePage
        || !viewport()->rect().contains(pages[pageIndex]->geometry().translated(widget()->pos())))
        Relayout();
}

void TZTPreviewBox::SetZoom(int percent)
{
    zoom = std::clamp(percent, 10, 100);
    Relayout();
}

void TZTPreviewBox::SetMode(ViewMode value)
{
    const bool wasSingle = std::exchange(mode, value) == ViewMode::SinglePage;
    // Set on the container, since pages have no cursor of their own and inherit it.
    widget()->setCursor(mode == ViewMode::SinglePage          ? ZoomOutCursor()
                        : mode == ViewMode::OverviewOnCurrent ? ZoomInCursor()
                                                              : QCursor(Qt::PointingHandCursor));
    // The two overview modes differ only in the cursor. Hovering switches between them, and a new
    // layout each time would make the view jump.
    if (wasSingle != (mode == ViewMode::SinglePage))
        Relayout();
}

void TZTPreviewBox::ToggleView()
{
    SetMode(mode == ViewMode::SinglePage ? ViewMode::OverviewOnCurrent : ViewMode::SinglePage);
}

void TZTPreviewBox::PagePressed(int index, QPointF share)
{
    // Stored first, because switching to the single page scrolls to this share.
    pressedShare = share;
    // Remembered before the mode changes below.
    const bool inOverview = mode != ViewMode::SinglePage;
    if (!inOverview || (mode == ViewMode::OverviewOnCurrent && index == pageIndex)) {
        ToggleView();
    } else {
        SetPageIndex(index);
        SetMode(ViewMode::OverviewOnCurrent);
    }
    if (inOverview)
        OnPageMouseDown();
}

void TZTPreviewBox::PageHovered(std::optional<int> index)
{
    // An empty index, sent when the pointer leaves a page, never equals pageIndex and so gives
    // Overview.
    const ViewMode hovered = index == pageIndex ? ViewMode::OverviewOnCurrent : ViewMode::Overview;
    if (mode != ViewMode::SinglePage && mode != hovered)
        SetMode(hovered);
}

void TZTPreviewBox::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    Relayout();
}

void TZTPreviewBox::Relayout()
{
    const QSize page = QSize(settings.pageWidth, settings.pageHeight) * (ShownZoom() / 100.0) + QSize(shadow, shadow);
    for (int index = 0; index < PageCount(); ++index) {
        pages[index]->resize(page);
        pages[index]->setVisible(mode != ViewMode::SinglePage || index == pageIndex);
    }
    if (mode == ViewMode::SinglePage)
        LayOutSinglePage(page);
    else
        LayOutOverview(page);
    // New settings may change what the pages show without changing their size.
    widget()->update();
}

void TZTPreviewBox::LayOutSinglePage(QSize page)
{
    const int room = viewport()->width();
    const bool fits = page.width() < room;
    pages[pageIndex]->move(fits ? (room - page.width()) / 2 : gap, gap);
    // Resized before scrolling, because the bars' ranges follow from the widget's size. A share of
    // 0.25 with a maximum of 800 scrolls to 200.
    widget()->resize(fits ? room : page.width() + 2 * gap, page.height() + 2 * gap);
    horizontalScrollBar()->setValue(qRound(horizontalScrollBar()->maximum() * pressedShare.x()));
    verticalScrollBar()->setValue(qRound(verticalScrollBar()->maximum() * pressedShare.y()));
}

void TZTPreviewBox::LayOutOverview(QSize page)
{
    const QSize room = viewport()->size();
    const QSize pitch = page + QSize(gap, gap);
    // With a room of 1000 and pages 204 wide, the pitch is 224 and 980 / 224 gives 4 columns; 10
    // pages then need 3 rows.
    const int columns = PageCount() == 1 ? 1 : std::max(1, (room.width() - gap) / pitch.width());
    const int rows = (PageCount() + columns - 1) / columns;
    const bool centredAcross = columns == 1 && page.width() < room.width();
    const bool centredDown = rows == 1 && page.height() < room.height();
    const QPoint first(centredAcross ? (room.width() - page.width()) / 2 : gap,
                       centredDown ? (room.height() - page.height()) / 2 : gap);

    for (int index = 0; index < PageCount(); ++index)
        pages[index]->move(first + QPoint(index % columns * pitch.width(), index / columns * pitch.height()));
    widget()->resize(centredAcross ? room.width() : gap + columns * pitch.width(),
                     centredDown ? room.height() : gap + rows * pitch.height());
    // The integer division comes first and yields the row: page 6 in 4 columns scrolls down by one
    // pitch.
    verticalScrollBar()->setValue(pageIndex / columns * pitch.height());
}

void TZTPreviewBox::keyPressEvent(QKeyEvent* event)
{
    Guarded([&] {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            ToggleView();
        else if (event->key() < Qt::Key_Home || event->key() > Qt::Key_PageDown)
            event->ignore();
        else if (mode == ViewMode::SinglePage)
            ScrollByKey(event->key());
        else
            TurnByKey(event->key());
        OnPageKeyDown();
    });
}

void TZTPreviewBox::ScrollByKey(int key)
{
    // PageUp and PageDown jump to the vertical ends, Home and End to the horizontal ones; arrows
    // move by keyStep.
    const bool vertical = key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == Qt::Key_Up || key == Qt::Key_Down;
    QScrollBar* bar = vertical ? verticalScrollBar() : horizontalScrollBar();
    if (key == Qt::Key_PageUp || key == Qt::Key_Home)
        bar->setValue(bar->minimum());
    else if (key == Qt::Key_PageDown || key == Qt::Key_End)
        bar->setValue(bar->maximum());
    else
        bar->setValue(bar->value() + (key == Qt::Key_Up || key == Qt::Key_Left ? -keyStep : keyStep));
}

void TZTPreviewBox::TurnByKey(int key)
{
    if (key == Qt::Key_Home || key == Qt::Key_End)
        SetPageIndex(key == Qt::Key_Home ? 0 : PageCount() - 1);
    else
        SetPageIndex(pageIndex + (key == Qt::Key_PageUp || key == Qt::Key_Left || key == Qt::Key_Up ? -1 : 1));
}

} // namespace reportgrid
