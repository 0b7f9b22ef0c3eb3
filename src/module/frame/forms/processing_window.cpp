/*
 * Shows a centred message with a moving bar while the program is busy, and fades the window out
 * when it is hidden. ShowText prepares and paints everything itself, and setVisible puts the fade
 * before the actual hiding.
 */
#include "module/frame/forms/processing_window.h"

#include "platform/host/clock.h"
#include "platform/widgets/control.h"
#include "platform/widgets/layout.h"

#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QThread>

namespace {

constexpr int panelColor = 14595745;

constexpr int opaque = 255;
constexpr int fadeStep = 20;
constexpr int fadeStepMilliseconds = 10;
constexpr int longestFadeMilliseconds = 1200;

void CentreHorizontally(QWidget* control)
{
    control->move((control->parentWidget()->width() - control->width()) / 2, control->y());
}

} // namespace

TfrmShowProcessing::TfrmShowProcessing()
    : TVXForm(nullptr, "frmShowProcessing", {}, Style::Normal), pnlText(Make<QWidget>("pnlText")),
      stxTip(Make<QLabel>("stxTip", "正在处理，请稍后...", pnlText)), gauge(Make<QProgressBar>("gauge", pnlText))
{
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // The window must not take the focus from the one the user is working in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(352, 173);
    setLayout(Column({pnlText}));
    layout()->setContentsMargins(2, 18, 2, 17);

    QPalette colors;
    colors.setColor(QPalette::Window, FromBgr(panelColor));
    pnlText->setPalette(colors);
    pnlText->setAutoFillBackground(true);

    QFont tipFont("宋体");
    tipFont.setPixelSize(14);
    stxTip->setFont(tipFont);
    stxTip->setTextFormat(Qt::PlainText);
    SetTextColor(stxTip, QColorConstants::Svg::olive);
    // Only the height counts here, as ShowText centres the label sideways for each text.
    stxTip->move(0, 60);

    gauge->setTextVisible(false);
    gauge->setGeometry(50, 88, 250, 25);
}

void TfrmShowProcessing::FormCreate()
{
    Animate(true);
}

void TfrmShowProcessing::FormClose()
{
    Animate(false);
}

void TfrmShowProcessing::ShowText(const QString& text)
{
    // An earlier fade leaves the window almost transparent, so it is made opaque again.
    setWindowOpacity(1);
    // Centring needs the final width of pnlText, which the layout may not have set before the
    // first show; the label's own width needs adjustSize in the same way.
    layout()->activate();
    stxTip->setText(text);
    stxTip->adjustSize();
    CentreHorizontally(stxTip);
    CentreHorizontally(gauge);

    move(screen()->availableGeometry().center() - rect().center());
    show();
    Animate(true);
    // This paints at once, without waiting for an event loop that a busy caller may not reach for
    // a while.
    repaint();
}

void TfrmShowProcessing::setVisible(bool visible)
{
    if (!visible && isVisible())
        FadeOut();
    TVXForm::setVisible(visible);
}

void TfrmShowProcessing::Animate(bool on)
{
    // A bar without a range keeps moving.
    gauge->setRange(0, on ? 0 : gauge->width());
}

void TfrmShowProcessing::FadeOut()
{
    // The fade blocks the calling thread. Alpha goes 255, 235 and so on down to 15, which makes 13
    // steps of at least 10 ms; the time limit ends it early when repainting is slow.
    const qint64 start = GetTickCount();
    for (int alpha = opaque; alpha > 0 && GetTickCount() - start <= longestFadeMilliseconds; alpha -= fadeStep) {
        QThread::msleep(fadeStepMilliseconds);
        setWindowOpacity(double(alpha) / opaque);
        repaint();
    }
}
