#pragma once

#include <QString>

#include <initializer_list>

namespace workbench {

/// A folder beside a database that is being made, which holds the new file until it is renamed into place. Its maker
/// locks the folder's lock file for as long as the folder lives, and the kernel gives that lock up when the maker dies,
/// however it dies: a draft whose lock can be had is abandoned.
class DraftFolder
{
public:
    /// Makes one in `folder`. Raises DatabaseError.
    explicit DraftFolder(const QString& folder);
    /// Removes it, with whatever is left in it.
    ~DraftFolder();
    Q_DISABLE_COPY_MOVE(DraftFolder)

    QString FilePath(const QString& name) const;

    /// Moves its file `name` to `target`, a path in the folder that it was made in, and syncs that folder. A regular
    /// file that stands there is another start's, and is kept; anything else that stands there is left, and raises
    /// DatabaseError. While nothing stands there, what an earlier file of that path left beside it goes first: the
    /// files named as the path with one of `leftovers` after it.
    void MoveInto(const QString& name, const QString& target, std::initializer_list<const char*> leftovers) const;

private:
    /// Locks a folder just made. False when a start that removes drafts claimed it first; raises DatabaseError, having
    /// removed it, when it cannot be locked at all.
    bool Take(const QByteArray& name);

    QString path;
    int draft = -1;
    int lock = -1;
};

/// Removes the drafts in `folder` that no living process is writing. Touches nothing but folders named as drafts are,
/// that belong to the user and hold no folder, and what lies in them; follows no symbolic link.
void RemoveAbandonedDrafts(const QString& folder);

} // namespace workbench
