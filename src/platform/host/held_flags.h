#pragma once

// A row flag that the module sets for the time of an operation, c_lock_flag above all, is given back by a destructor
// as the operation returns. A process that ends through exit() from deep inside a box's loop, as Qt ends it when its
// display goes, runs none of those destructors: the flag would stay set for good, since it names no owner that anyone
// could recover it by. So each such flag is also listed here while it is held, for the host to give back at its end.

#include <QString>
#include <QStringList>

/// Lists a flag from its construction to its destruction, which does not give it back: its owner does that.
class HeldFlag
{
public:
    /// `what` names it for the log, as the dealer knows it; `giveBack` is the statement that resets it.
    HeldFlag(const QString& what, const QString& giveBack);
    ~HeldFlag();
    Q_DISABLE_COPY_MOVE(HeldFlag)

private:
    const quint64 id;
};

/// Gives back every flag that is still listed, the latest first, each on its own, and forgets it; returns what they
/// were. For a host whose process ends while the module's code is still on the stack. A statement that fails is
/// logged, and the others still run.
QStringList GiveBackHeldFlags() noexcept;
