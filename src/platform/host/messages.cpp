#include "platform/host/messages.h"

#include "platform/host/host.h"

#include <QCoreApplication>

namespace {

QEvent::Type MessageType()
{
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

} // namespace

std::optional<TvxMsg> GetMessage(qint64 handle)
{
    return CurrentHost().messages->Find(handle);
}

bool SendMsg(const TvxMsg& message)
{
    return CurrentHost().messages->Send(message);
}

WindowMessage::WindowMessage(int number, qint64 wParam, qint64 lParam)
    : QEvent(MessageType()), number(number), WParam(wParam), LParam(lParam)
{
}

WindowMessage* WindowMessage::From(QEvent* event)
{
    return event->type() == MessageType() ? static_cast<WindowMessage*>(event) : nullptr;
}

qint64 SendMessage(QObject* receiver, int number, qint64 wParam, qint64 lParam)
{
    WindowMessage message(number, wParam, lParam);
    if (receiver)
        QCoreApplication::sendEvent(receiver, &message);
    return message.result;
}

void PostMessage(QObject* receiver, int number, qint64 wParam, qint64 lParam)
{
    if (receiver)
        QCoreApplication::postEvent(receiver, new WindowMessage(number, wParam, lParam));
}
