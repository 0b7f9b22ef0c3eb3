#include "module/frame/forms/zoom_form.h"

#include "platform/base/error.h"
#include "platform/base/numbers.h"

#include <QAbstractScrollArea>
#include <QFrame>
#include <QGroupBox>
#include <QLayout>
#include <QScopeGuard>
#include <QScreen>

#include <cmath>

namespace {

/// The monitor that the windows are drawn for, on which they are never rescaled.
constexpr QSize referenceScreen(1024, 768);

bool SameRate(double a, double b)
{
    return FormatFixed(a, 4) == FormatFixed(b, 4);
}

/// A control as it was before the zoom changed anything.
struct Recorded
{
    QWidget* control;
    QRect bounds;
    QSize minimum;
    QSize maximum;
    QFont font;
};

/// Parents come before their children. Other windows and docked forms have a zoom of their own.
void Record(QWidget* control, QList<Recorded>& records)
{
    // A least size that only follows from the window's layout must go on following it.
    const bool derived =
        control->isWindow() && control->layout() && control->minimumSize() == control->layout()->totalMinimumSize();
    records << Recorded{control, control->geometry(), derived ? QSize(0, 0) : control->minimumSize(),
                        control->maximumSize(), control->font()};
    for (QWidget* child : control->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && !dynamic_cast<TZoomForm*>(child))
            Record(child, records);
}

/// Whether it stands where it was put, rather than where a layout or a composite control puts it.
bool IsFreeStanding(QWidget* control)
{
    const QWidget* parent = control->parentWidget();
    const auto plain = {&QWidget::staticMetaObject, &QFrame::staticMetaObject, &QGroupBox::staticMetaObject,
                        &QDialog::staticMetaObject};
    if (std::ranges::find(plain, parent->metaObject()) == plain.end()
        || qobject_cast<QAbstractScrollArea*>(parent->parentWidget()))
        return false;
    return std::ranges::none_of(parent->findChildren<QLayout*>(),
                                [&](const QLayout* layout) { return layout->indexOf(control) >= 0; });
}

struct Scale
{
    double factor;

    /// A half goes to the even neighbour.
    int operator()(double length) const
    {
        return length >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : int(std::nearbyint(length * factor));
    }

    QSize operator()(QSize size) const { return {(*this)(size.width()), (*this)(size.height())}; }

    /// By its edges, so that controls that touch still do.
    QRect operator()(const QRect& bounds) const
    {
        const QPoint corner((*this)(bounds.x()), (*this)(bounds.y()));
        return {corner, QSize((*this)(bounds.x() + bounds.width()) - corner.x(),
                              (*this)(bounds.y() + bounds.height()) - corner.y())};
    }
};

void ZoomControl(const Recorded& was, Scale scale, std::optional<int> fontSize)
{
    QFont font = was.font;
    if (fontSize || font.pointSizeF() > 0)
        font.setPointSize(fontSize.value_or(std::max(scale(font.pointSizeF()), 1)));
    else
        font.setPixelSize(std::max(scale(font.pixelSize()), 1));
    was.control->setFont(font);

    was.control->setMinimumSize(0, 0);
    was.control->setMaximumSize(scale(was.maximum));
    was.control->setMinimumSize(scale(was.minimum));
}

void ZoomTree(QWidget* form, Scale scale, std::optional<int> fontSize)
{
    QList<Recorded> records;
    Record(form, records);
    // A form that has no size yet takes it from its zoomed contents when it is shown.
    const bool sized = form->isVisible() || form->testAttribute(Qt::WA_Resized);

    for (const Recorded& was : records) {
        const bool placed = was.control != form && IsFreeStanding(was.control);
        const bool hasSize = was.control->isVisible() || was.control->testAttribute(Qt::WA_Resized);
        ZoomControl(was, scale, fontSize);
        if (placed && hasSize)
            was.control->setGeometry(scale(was.bounds));
        else if (placed)
            was.control->move(scale(was.bounds).topLeft());
    }

    // From the inside out, so that the window is not held back by the least size of its former contents.
    if (form->testAttribute(Qt::WA_WState_Created))
        for (auto was = records.crbegin(); was != records.crend(); ++was)
            if (QLayout* layout = was->control->layout())
                layout->activate();
    if (sized)
        form->resize(scale(records.first().bounds.size()));
}

} // namespace

TZoomForm::TZoomForm(QWidget* owner) : QDialog(owner) {}

void TZoomForm::SetResolutionRate(double percent)
{
    if (!(percent > 0) || SameRate(percent, oldResolutionRate))
        return;
    resolutionRate = percent / std::exchange(oldResolutionRate, percent);
    if (!SameRate(resolutionRate, 1))
        Zoom(std::nullopt);
}

void TZoomForm::SetZoomFontSize(int size)
{
    if (size <= 0)
        return;
    resolutionRate = double(size) / std::exchange(zoomFontSize, size);
    Zoom(size);
}

void TZoomForm::Zoom(std::optional<int> fontSize)
{
    // Painting is held back instead of hiding the form, which would end a modal one.
    const bool updating = updatesEnabled();
    const auto repaint = qScopeGuard([&] { setUpdatesEnabled(updating); });
    setUpdatesEnabled(false);
    autoResolution = false;

    try {
        if (!screen())
            throw Error("窗体不在任何显示器上");
        if (screen()->size() == referenceScreen)
            return;
        if (parentWindowSize.isEmpty())
            parentWindowSize = screen()->size();
        ZoomTree(this, {resolutionRate}, fontSize);
    } catch (const std::exception& error) {
        throw Error("进行窗体自适应调整时出现错误" + ErrorText(error));
    }
}
