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
    bool left = false; ///< its HeldFlag has gone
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

void Unlist(quint64 id)
{
    Flags& flags = Held();
    const std::scoped_lock lock(flags.mutex);
    std::erase_if(flags.listed, [id](const Listed& flag) { return flag.id == id; });
}

/// The statements run outside the lock, and a flag stays listed while its own runs: a process that ends meanwhile
/// still gives it back.
FlagsGivenBack GiveBackListed(bool leftOnly) noexcept
{
    std::vector<Listed> chosen;
    {
        Flags& flags = Held();
        const std::scoped_lock lock(flags.mutex);
        std::ranges::copy_if(flags.listed, std::back_inserter(chosen),
                             [leftOnly](const Listed& flag) { return flag.left || !leftOnly; });
    }
    FlagsGivenBack back;
    for (auto flag = chosen.rbegin(); flag != chosen.rend(); ++flag) {
        if (Quietly([&] { ExecuteSQL(flag->giveBack); })) {
            Unlist(flag->id);
            back.given << flag->what;
        } else
            back.failed << flag->what;
    }
    return back;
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
    for (Listed& flag : flags.listed)
        if (flag.id == id)
            flag.left = true;
}

std::optional<int> HeldFlag::GiveBack()
{
    QString statement;
    {
        Flags& flags = Held();
        const std::scoped_lock lock(flags.mutex);
        const auto flag = std::ranges::find(flags.listed, id, &Listed::id);
        if (flag == flags.listed.end())
            return std::nullopt;
        statement = flag->giveBack;
    }
    const int changed = ExecuteSQL(statement);
    Unlist(id);
    return changed;
}

void HeldFlag::Keep() noexcept
{
    Unlist(id);
}

void GiveBackLeftFlags() noexcept
{
    const FlagsGivenBack back = GiveBackListed(true);
    Quietly([&] {
        if (!back.given.isEmpty())
            vxWriteLog(Text("交还了此前未能交还的锁定：{}", back.given.join("、")));
        if (!back.failed.isEmpty())
            vxWriteLog(Text("仍未能交还锁定：{}", back.failed.join("、")));
    });
}

FlagsGivenBack GiveBackHeldFlags() noexcept
{
    return GiveBackListed(false);
}
