/*
 * A timer drives Poll, which fetches the new notices, puts each at the top of the list and hands
 * its handle to the deliver callback. Double-clicking a row sends that handle through the same
 * callback with a different message.
 */
#include "workbench/app/notice_pane.h"

#include "platform/base/numbers.h"
#include "platform/host/guard.h"
#include "platform/host/prompts.h"
#include "platform/host/reference.h"

#include <QApplication>
#include <QTimer>

namespace workbench {
namespace {

constexpr std::chrono::milliseconds pollInterval(500);
constexpr int maxListed = 500;
constexpr int handleRole = Qt::UserRole;

} // namespace

NoticePane::NoticePane(Notices& notices, Deliver deliver) : notices(notices), deliver(std::move(deliver))
{
    setObjectName("lstNotices");
    setHeaderLabels({"时间", "发送人", "通知"});
    setRootIsDecorated(false);
    setUniformRowHeights(true);

    // The parameter of the same name hides the member and has been moved from, hence
    // this->deliver.
    Connect(this, &QTreeWidget::itemDoubleClicked, this, [this](const QTreeWidgetItem* item, int) {
        this->deliver(wm::NoticeActivated, item->data(0, handleRole).toLongLong());
    });
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [this] { Quietly([this] { Poll(); }); });
    timer->start(pollInterval);
}

void NoticePane::Poll()
{
    // A notice makes the screens reload, which must not happen under an open question. It keeps until afterwards.
    if (IsPromptOpen() || QApplication::activeModalWidget())
        return;
    for (const Notices::Notice& notice : notices.FetchNew()) {
        List(notice);
        deliver(wm::NoticeArrived, notice.handle);
    }
}

// The screens need the height more: the header and two notices.
QSize NoticePane::sizeHint() const
{
    return {QTreeWidget::sizeHint().width(), 4 * fontMetrics().height() + 2 * frameWidth()};
}

void NoticePane::List(const Notices::Notice& notice)
{
    const TvxMsg& message = notice.message;
    const OperatorInfo sender = OperatorA(StrToIntNE(message.sender));
    auto* item = new QTreeWidgetItem(
        {notice.sent.toString("HH:mm:ss"), sender ? sender.name : "系统", message.MsgContent.simplified()});
    // The handle is kept in column 0, where the double-click handler reads it whichever column was
    // clicked.
    item->setData(0, handleRole, notice.handle);
    insertTopLevelItem(0, item);
    // Rows count from 0, so index 500 exists only once a 501st notice is in, and is then the
    // oldest. Until then the call returns null, which delete ignores.
    delete takeTopLevelItem(maxListed);
}

} // namespace workbench
