#pragma once

#include <QEvent>
#include <QString>

#include <optional>

class QObject;

/// A workflow notice between operators.
struct TvxMsg
{
    QString MsgType;
    QString MsgSubType;
    QString MsgParameter; ///< values joined by "|"
    QString MsgContent;   ///< readable text
    QString sender;       ///< operator number
    QString receiver;     ///< operator number, or `everybody`
    int orgId = 0;
    int deptId = 0;
    QString time = {}; ///< when it was sent, as the host shows it; filled by the host

    static constexpr const char* everybody = "-1";
};

class MessageClient
{
public:
    virtual ~MessageClient() = default;
    virtual std::optional<TvxMsg> Find(qint64 handle) = 0;
    virtual bool Send(const TvxMsg& message) = 0;
};

/// The notice behind the WParam of wm::NoticeArrived and wm::NoticeActivated.
std::optional<TvxMsg> GetMessage(qint64 handle);

/// True when the notice was accepted.
bool SendMsg(const TvxMsg& message);

/// Numbers of window messages.
namespace wm {
constexpr int LeftButtonUp = 0x0202;
constexpr int User = 0x0400;
constexpr int Show = 1524;
constexpr int MoveToOrigin = 1529;
constexpr int FitToSize = 1530;
constexpr int NoticeArrived = 3124;
constexpr int NoticeActivated = 3125;
constexpr int Shortcut = 45124;
} // namespace wm

class WindowMessage : public QEvent
{
public:
    WindowMessage(int number, qint64 wParam = 0, qint64 lParam = 0);

    /// The event as a window message; null when it is another kind.
    static WindowMessage* From(QEvent* event);

    int number;
    qint64 WParam;
    qint64 LParam;
    qint64 result = 0; ///< the receiver's answer to SendMessage
};

qint64 SendMessage(QObject* receiver, int number, qint64 wParam = 0, qint64 lParam = 0);
void PostMessage(QObject* receiver, int number, qint64 wParam = 0, qint64 lParam = 0);
