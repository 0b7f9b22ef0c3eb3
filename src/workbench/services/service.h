#pragma once

#include "platform/base/error.h"
#include "platform/base/package.h"
#include "platform/base/sql.h"
#include "platform/data/record.h"
#include "platform/host/services.h"
#include "workbench/database/database.h"

namespace workbench {

/// A service's "no": its transaction is undone, and the caller gets -1 with this ErrCode and ErrMsg.
class Refusal : public Error
{
public:
    explicit Refusal(const QString& message, int code = -1) : Error(message), code(code) {}

    int code;
};

/// One call of a service, inside its transaction.
struct ServiceCall
{
    Database& db;
    QString text;
    TvxPackage request; ///< the items of the text

    QList<Record> All(const QString& sql) const { return Records(db.Select(sql)); }
    Record First(const QString& sql) const { return All(sql).value(0); }
    int NextValue(const QString& sequence) const;
    void Insert(const QString& table, const FieldValues& values) const;
};

/// Result 0, with ErrCode 0 and an empty ErrMsg before the items.
ServiceReply Success(const TvxPackage& items = {});

/// Whatever a service wrote is undone when it raises or gives a negative result.
using Service = ServiceReply (*)(const ServiceCall&);

/// Each file of services ends with `const ServiceTable services = {{"svc_deal_Ins", CompleteInstruction}};`.
struct ServiceTable
{
    ServiceTable(std::initializer_list<std::pair<const char*, Service>> services);
};

/// Runs the named service in one transaction. An unknown name is a failure like any other.
ServiceReply Dispatch(Database& db, const QString& name, const QString& request);

} // namespace workbench
