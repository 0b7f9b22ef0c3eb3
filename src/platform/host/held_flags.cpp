#include "platform/host/held_flags.h"

#include "platform/base/text.h"
#include "platform/host/database.h"
#include "platform/host/guard.h"
#include "platform/host/log.h"

#include <mutex>
#include <vector>

namespace {

struct Listed
{
    quint64 id;
    QString what;
    QString giveBack;
};

struct Flags
{
    std::mutex mutex;
    quint64 lastId = 0;
    std::vector<Listed> listed;
};

// Never destroyed: a host gives the flags back from an exit handler, which may run after the static objects that were
// made later are gone.
Flags& Held()
{
    static auto* flags = new Flags;
    return *flags;
}

} // namespace

HeldFlag::HeldFlag(const QString& what, const QString& giveBack)
    : id([&] {
          Flags& flags = Held();
          const std::scoped_lock lock(flags.mutex);
          flags.listed.push_back({++flags.lastId, what, giveBack});
          return flags.lastId;
      }())
{
}

HeldFlag::~HeldFlag()
{
    Flags& flags = Held();
    const std::scoped_lock lock(flags.mutex);
    std::erase_if(flags.listed, [this](const Listed& flag) { return flag.id == id; });
}

QStringList GiveBackHeldFlags() noexcept
{
    std::vector<Listed> listed;
    {
        Flags& flags = Held();
        const std::scoped_lock lock(flags.mutex);
        listed.swap(flags.listed);
    }
    QStringList given;
    for (auto flag = listed.rbegin(); flag != listed.rend(); ++flag)
        if (Quietly([&] { ExecuteSQL(flag->giveBack); }))
            given << flag->what;
    return given;
}
