#pragma once

#include "platform/host/messages.h"

#include <QDateTime>
#include <QList>

namespace workbench {

class Database;

/// Notices travel through the table tnotice, so they reach every workbench on the same file.
class Notices : public MessageClient
{
public:
    struct Notice
    {
        qint64 handle = 0;
        QDateTime sent;
        TvxMsg message;
    };

    /// Those that were sent before now count as fetched.
    explicit Notices(Database& db);

    std::optional<TvxMsg> Find(qint64 handle) override;
    bool Send(const TvxMsg& message) override;

    /// Sends it and returns its handle.
    qint64 Store(const TvxMsg& message);

    /// What has come for the operator since the last call, oldest first.
    QList<Notice> FetchNew();

private:
    QList<Notice> Read(const QString& condition);

    Database& db;
    qint64 lastFetched;
};

} // namespace workbench
