/*
 * Supplies the company and department ids from the environment and builds the SQL condition that
 * uses them. Each getter keeps its own static EnvironmentId, so the two getters of one variable
 * can differ after a failed read: one settles on 0, the other reads again.
 */
#include "module/instruction/trading/organisation.h"

#include "platform/base/error.h"
#include "platform/host/log.h"

namespace {

EnvironmentId Company(int whenMissing)
{
    return {"l_org_id", "取环境变量 公司id出错：", whenMissing};
}

EnvironmentId Department(int whenMissing)
{
    return {"l_dept_id", "取环境变量 部门id出错：", whenMissing};
}

} // namespace

EnvironmentId::EnvironmentId(const char* variable, const char* failure, int whenMissing)
    : variable(variable), failure(failure), whenMissing(whenMissing)
{
}

int EnvironmentId::Get()
{
    if (value != unread)
        return value;
    try {
        value = StrToInt(qEnvironmentVariable(variable));
    } catch (const std::exception& error) {
        vxWriteLog(0, failure + ErrorText(error));
        // With 0 the next call returns the kept value; with `unread` it reads, and logs a failure,
        // once more.
        value = whenMissing;
    }
    return value;
}

int GetOrgId()
{
    static EnvironmentId id = Company(0);
    return id.Get();
}

int GetDeptId()
{
    static EnvironmentId id = Department(0);
    return id.Get();
}

int GetInsOrgId()
{
    static EnvironmentId id = Company(EnvironmentId::unread);
    return id.Get();
}

int GetInsDeptId()
{
    static EnvironmentId id = Department(EnvironmentId::unread);
    return id.Get();
}

RawSql GetOrgDeptFilter(bool leadingAnd, const QString& alias)
{
    const QString table = alias.isEmpty() ? QString() : alias + u'.';
    // For the alias "t" and ids 1 and 2: " and t.l_org_id=1 and t.l_dept_id =2".
    return {Text("{}{}l_org_id={} and {}l_dept_id ={}   ", leadingAnd ? " and " : "", alias.isEmpty() ? " " : table,
                 GetOrgId(), table, GetDeptId())};
}
