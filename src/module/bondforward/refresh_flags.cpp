/*
 * Holds one flag per notice type in a file-local map that the two setters write and the MsgIsDeal
 * functions read, each by a fixed number.
 */
#include "module/bondforward/refresh_flags.h"

#include "module/exports.h"
#include "platform/base/numbers.h"

#include <map>

namespace {

std::map<int, bool> flags = {{5, false}, {9, false}, {10, false}, {11, false}, {318, false}, {319, false}};

} // namespace

namespace bondforward::refresh_flags {

void SetAll(bool refreshed)
{
    for (auto& flag : flags)
        flag.second = refreshed;
}

void Set(const QString& noticeType, bool refreshed)
{
    // Looked up with find, since operator[] would add an entry for a type that has none.
    if (const auto flag = flags.find(StrToIntNE(noticeType)); flag != flags.end())
        flag->second = refreshed;
}

} // namespace bondforward::refresh_flags

bool MsgIsDeal_5_50054()
{
    return flags[5];
}

bool MsgIsDeal_9_50054()
{
    return flags[9];
}

bool MsgIsDeal_10_50054()
{
    return flags[10];
}

bool MsgIsDeal_11_50054()
{
    return flags[11];
}

bool MsgIsDeal_318_50054()
{
    return flags[318];
}

bool MsgIsDeal_319_50054()
{
    return flags[319];
}
