#pragma once

// A row flag that the module sets for the time of an operation, c_lock_flag above all, is given back as the operation
// returns. A process that ends through exit() from deep inside a box's loop, as Qt ends it when its display goes, runs
// none of the destructors that would: the flag would stay set for good, since it names no owner that anyone could
// recover it by. Nor may a give-back that fails, on a full disk or a database that another holds, forget the flag. So
// each such flag is listed here from the moment it is set until a statement has given it back: for the dealer's next
// operation to give back what its owner could not, and for the host to give back at its end whatever is left.

#include <QString>
#include <QStringList>

#include <optional>

/// Lists a flag that has been set, until it is given back or kept.
class HeldFlag
{
public:
    /// `what` names it for the log, as the dealer knows it; `giveBack` is the statement that resets it.
    HeldFlag(const QString& what, const QString& giveBack);

    /// A flag that is still listed stays so, left for GiveBackLeftFlags or GiveBackHeldFlags.
    ~HeldFlag();
    Q_DISABLE_COPY_MOVE(HeldFlag)

    /// Runs the statement and unlists the flag; the rows that it changed. Nothing runs when the flag has been given
    /// back already, by the end of the process, and then nothing is returned. Raises when the statement fails, and the
    /// flag stays listed.
    std::optional<int> GiveBack();

    /// The flag stays set, and is nobody's to give back: it has become the dealer's own.
    void Keep() noexcept;

private:
    const quint64 id;
};

/// The flags that a give-back named, each as its HeldFlag was told.
struct FlagsGivenBack
{
    QStringList given;
    QStringList failed; ///< and still listed
};

/// Gives back the flags whose owners have gone without giving them back, the latest first, each on its own. Before
/// an operation takes flags of its own, so that the dealer who tries again once the database works finds his rows
/// free. The log says what it gave back and what failed again.
void GiveBackLeftFlags() noexcept;

/// Gives back every flag that is still listed, the latest first, each on its own; what it gave back and what failed.
/// For a host at the end of its process, even while the module's code is still on the stack. A statement that fails
/// is logged, and the others still run.
FlagsGivenBack GiveBackHeldFlags() noexcept;
