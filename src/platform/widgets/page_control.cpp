#include "platform/widgets/page_control.h"

#include "platform/widgets/layout.h"

#include <QEvent>
#include <QTabBar>

namespace {

constexpr int pageMargin = 4;

/// Tells a page that the user chose from one that code chose.
class UserTabBar : public QTabBar
{
public:
    explicit UserTabBar(TPageControl* pages) : QTabBar(pages), pages(pages) {}

protected:
    bool event(QEvent* event) override
    {
        if (!event->isInputEvent() && event->type() != QEvent::Shortcut)
            return QTabBar::event(event);
        const int before = currentIndex();
        const bool handled = QTabBar::event(event);
        if (currentIndex() != before)
            emit pages->PageChanged();
        return handled;
    }

private:
    TPageControl* pages;
};

} // namespace

TPageControl::TPageControl()
{
    auto* tabs = new UserTabBar(this);
    tabs->setDrawBase(false);
    setTabBar(tabs);
}

QWidget* TPageControl::AddPage(const QString& name, const QString& caption, QLayout* layout)
{
    const int margin = layout ? pageMargin : 0;
    QWidget* page = Panel(name, layout ? layout : Column({}));
    page->layout()->setContentsMargins(margin, margin, margin, margin);
    addTab(page, caption);
    return page;
}

void TPageControl::SetPageVisible(QWidget* page, bool visible)
{
    // Setting a tab to what it already is would cancel the new layout that an earlier change asked for.
    if (IsPageVisible(page) != visible)
        setTabVisible(indexOf(page), visible);
}

bool TPageControl::IsPageVisible(QWidget* page) const
{
    return isTabVisible(indexOf(page));
}

void TPageControl::keyPressEvent(QKeyEvent* event)
{
    const int before = currentIndex();
    QTabWidget::keyPressEvent(event);
    if (currentIndex() != before)
        emit PageChanged();
}
