#pragma once

#include "platform/host/host.h"
#include "workbench/database/database.h"
#include "workbench/host/notices.h"

#include <memory>

namespace workbench {

/// The stand-in host on one database file, installed as the current host for as long as it lives.
class Workbench
{
public:
    /// `surroundings` brings what differs between the application and a test: the two paths, the clock, the frame, the
    /// log, the printers and the prompts. Raises when the file is not one of ours or does not know the operator.
    Workbench(const Host& surroundings, const QString& databasePath, int operatorNo);
    ~Workbench();

    Database& Db();
    Notices& GetNotices();

    /// Also sets the environment variables of the operator's company and department.
    void LogIn(int operatorNo);

    /// Makes the next lookups read the reference data afresh.
    void ForgetReference();

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

/// Where the running program's loadable libraries are.
QString DefaultLibraryFolder();

} // namespace workbench
