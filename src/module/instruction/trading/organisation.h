#pragma once

// The operator's company and department, which the host leaves in the environment.

#include "platform/base/sql.h"

/// An id that is read from an environment variable when it is first needed, and then kept.
class EnvironmentId
{
public:
    static constexpr int unread = -1;

    /// A variable that is no number is logged and reads as `whenMissing`; when that is `unread`, it is tried again.
    EnvironmentId(const char* variable, const char* failure, int whenMissing);

    int Get();

private:
    const char* variable;
    const char* failure;
    int whenMissing;
    int value = unread;
};

// 0, for good, when the host has given none.
int GetOrgId();
int GetDeptId();

// -1 for as long as the host has given none.
int GetInsOrgId();
int GetInsDeptId();

/// The condition that limits a table, by its alias or by none, to the operator's company and department.
RawSql GetOrgDeptFilter(bool leadingAnd, const QString& alias = {});
