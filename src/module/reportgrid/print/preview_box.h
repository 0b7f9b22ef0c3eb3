#pragma once

#include "module/reportgrid/print/page_painter.h"

#include <QScrollArea>

#include <vector>

namespace reportgrid {

class TPage;

/// Shows the pages of a report side by side at a zoom, or one of them at full size.
class TZTPreviewBox : public QScrollArea
{
public:
    enum class ViewMode { Overview, OverviewOnCurrent, SinglePage };

    explicit TZTPreviewBox(QWidget* parent = nullptr);

    TDrawPageEvent OnDrawPage;
    GridEvent<> OnPageMouseDown, OnPageKeyDown;
    GridEvent<int> OnPageMouseWheel; ///< Above 0 away from the user.

    const TCommonPageInfo& Settings() const { return settings; }
    void SetSettings(const TCommonPageInfo& value);

    int PageCount() const { return int(pages.size()); }

    /// At least 1. Goes back to the first page.
    void SetPageCount(int count);

    int PageIndex() const { return pageIndex; }
    void SetPageIndex(int index);

    /// Of the overview, from 10 to 100 percent.
    int Zoom() const { return zoom; }
    void SetZoom(int percent);

    ViewMode Mode() const { return mode; }
    void SetMode(ViewMode value);
    void ToggleView();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class TPage;
    void PagePressed(int index, QPointF share);
    void PageHovered(std::optional<int> index);

    int ShownZoom() const { return mode == ViewMode::SinglePage ? 100 : zoom; }
    void Relayout();
    void LayOutSinglePage(QSize page);
    void LayOutOverview(QSize page);
    void ScrollByKey(int key);
    void TurnByKey(int key);

    TCommonPageInfo settings;
    std::vector<TPage*> pages;
    int pageIndex = 0;
    int zoom = 20;
    ViewMode mode = ViewMode::Overview;
    QPointF pressedShare; ///< Where a page was last pressed, as shares of its width and height.
};

} // namespace reportgrid
