#pragma once

#include "workbench/host/notices.h"

#include <QTreeWidget>

#include <functional>

namespace workbench {

/// Lists the operator's notices as they arrive, the newest on top.
class NoticePane : public QTreeWidget
{
public:
    /// Gets wm::NoticeArrived for each new notice, and wm::NoticeActivated for one that is double-clicked.
    using Deliver = std::function<void(int windowMessage, qint64 handle)>;

    NoticePane(Notices& notices, Deliver deliver);

    /// Runs twice a second.
    void Poll();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    void List(const Notices::Notice& notice);

    Notices& notices;
    Deliver deliver;
};

} // namespace workbench
