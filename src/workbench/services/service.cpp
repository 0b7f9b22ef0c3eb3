/*
 * Keeps the services by name and runs one of them per request. Each ServiceTable adds its entries
 * to a shared hash when it is constructed, and Dispatch looks the name up there. The call runs
 * inside a database transaction, and a negative reply or an exception leaves that transaction by a
 * throw and comes back to the caller as a failed reply.
 */
#include "workbench/services/service.h"

#include <QHash>

namespace workbench {
namespace {

QHash<QString, Service>& Registered()
{
    // Built on first use, so a table constructed during static initialisation in another source
    // file finds it ready, whatever the order of the files.
    static QHash<QString, Service> services;
    return services;
}

/// Carries a service's own negative reply out of its transaction.
struct Undo
{
};

} // namespace

int ServiceCall::NextValue(const QString& sequence) const
{
    return First(Sql("select {}.nextval from dual", RawSql{sequence})).At(0).AsInteger();
}

void ServiceCall::Insert(const QString& table, const FieldValues& values) const
{
    db.Execute(InsertSql(table, values));
}

ServiceReply Success(const TvxPackage& items)
{
    return {0, TvxPackage().Add("ErrCode", 0).Add("ErrMsg", "").Add(items).GetText()};
}

ServiceTable::ServiceTable(std::initializer_list<std::pair<const char*, Service>> services)
{
    for (const auto& [name, service] : services) {
        if (Registered().contains(name))
            qFatal("The service %s is registered twice", name);
        Registered()[name] = service;
    }
}

ServiceReply Dispatch(Database& db, const QString& name, const QString& request)
{
    // An unknown name yields a null function pointer, which the next line tests.
    const Service service = Registered().value(name);
    if (!service)
        return ServiceReply::Failure(-1, Text("服务[{}]不存在", name));

    ServiceReply reply;
    try {
        db.Transaction([&] {
            reply = service({db, request, TvxPackage(request)});
            // The throw makes the transaction roll back; reply was assigned before it and lives
            // outside the lambda, so the service's own answer survives.
            if (reply.Failed())
                throw Undo();
        });
    } catch (const Undo&) {
        return reply;
    } catch (const Refusal& refusal) {
        return ServiceReply::Failure(refusal.code, refusal.Message());
    } catch (const std::exception& error) {
        return ServiceReply::Failure(-1, ErrorText(error));
    }
    return reply;
}

} // namespace workbench
