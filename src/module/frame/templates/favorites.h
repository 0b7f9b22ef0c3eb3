#pragma once

#include "module/frame/templates/template_store.h"

struct Favorite
{
    int id = 0;
    QString name;
    bool isDefault = false;
    QString conditions; ///< a condition string
};

/// An operator's named conditions for one query dialog, the default one first. The list changes only after the
/// database has.
class Favorites
{
public:
    void Load(const TemplateScope& scope);
    const QList<Favorite>& List() const { return favorites; }

    // -1 when there is none.
    int IndexOfName(const QString& name) const;
    int IndexOfConditions(const QString& conditions) const;

    /// Stores a new one at the end of the list.
    void InsertFavorite(const QString& name, const QString& conditions, bool isDefault);

    /// Stores one in the place of another, whose default mark it takes over.
    void Replace(int index, const QString& name, const QString& conditions);
    void DeleteFavorite(int index);

    /// Also moves it to the top.
    void MakeDefault(int index);
    void ClearDefault(int index);

private:
    Favorite Store(Favorite favorite, const QStringList& first) const;

    TemplateScope scope;
    QList<Favorite> favorites;
};
