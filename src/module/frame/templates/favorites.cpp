/*
 * Mirrors an operator's saved conditions in a list and writes changes through to the database.
 * Each change runs its database call first, so an exception from it leaves the list as it was.
 * Callers address entries by position; Load, DeleteFavorite and MakeDefault can shift positions,
 * so an index must be looked up again after them.
 */
#include "module/frame/templates/favorites.h"

#include "module/frame/conditions/condition_string.h"
#include "platform/base/sql.h"
#include "platform/host/database.h"

namespace {

const char* DefaultFlag(bool isDefault)
{
    // Favorites have their own flag for "not default"; view templates use NoForView instead.
    return isDefault ? defaultflag::Yes : defaultflag::NoForFavorite;
}

QString BuildMark(const Favorite& favorite, bool isDefault)
{
    return Sql("update TTemplateQueryConfig set c_default={} where l_config_id={}", DefaultFlag(isDefault),
               favorite.id);
}

int IndexOf(const QList<Favorite>& favorites, QString Favorite::*member, const QString& text)
{
    const auto found = std::ranges::find(favorites, text, member);
    return found == favorites.end() ? -1 : int(found - favorites.begin());
}

} // namespace

void Favorites::Load(const TemplateScope& newScope)
{
    scope = newScope;
    // Cleared before the read: if that raises, the list is empty rather than filled with entries
    // of the previous scope.
    favorites.clear();
    for (const SavedTemplate& entry : GetOwnTemplates(scope, templatekind::Conditions)) {
        QList<ConditionItem> items;
        for (const TemplateItem& item : entry.items)
            items << ConditionItem{item.field, item.logic, item.value};
        favorites.insert(entry.IsDefault() ? 0 : favorites.size(),
                         {entry.id, entry.name, entry.IsDefault(), JoinConditions(items)});
    }
}

int Favorites::IndexOfName(const QString& name) const
{
    return IndexOf(favorites, &Favorite::name, name);
}

// Compares the texts, so the same conditions joined in another order are not found.
int Favorites::IndexOfConditions(const QString& conditions) const
{
    return IndexOf(favorites, &Favorite::conditions, conditions);
}

void Favorites::InsertFavorite(const QString& name, const QString& conditions, bool isDefault)
{
    favorites << Store({0, name, isDefault, conditions}, {});
}

void Favorites::Replace(int index, const QString& name, const QString& conditions)
{
    Favorite& old = favorites[index];
    // The delete goes to SaveTemplate along with the new entry. The list entry is overwritten, id
    // included, only once Store has returned.
    old = Store({0, name, old.isDefault, conditions}, BuildTemplateDelete(old.id));
}

void Favorites::DeleteFavorite(int index)
{
    DeleteTemplateConfig(favorites[index].id);
    favorites.removeAt(index);
}

void Favorites::MakeDefault(int index)
{
    // Needs a valid index. The order matters when it is 0: the same entry is first unmarked and
    // then marked, here and in the list below, and so ends as the default.
    ExecuteSQL(SqlBlock({BuildMark(favorites.first(), false), BuildMark(favorites[index], true)}));
    favorites.first().isDefault = false;
    favorites[index].isDefault = true;
    favorites.move(index, 0);
}

void Favorites::ClearDefault(int index)
{
    ExecuteSQL(BuildMark(favorites[index], false));
    favorites[index].isDefault = false;
}

Favorite Favorites::Store(Favorite favorite, const QStringList& first) const
{
    SavedTemplate entry{.name = favorite.name, .defaultFlag = DefaultFlag(favorite.isDefault)};
    // Items are stored singly; Load joins them into a condition string again.
    for (const ConditionItem& item : ParseConditions(favorite.conditions))
        entry.items << TemplateItem{.field = item.field, .logic = item.logic, .value = item.value};
    favorite.id = SaveTemplate(scope, entry, first);
    return favorite;
}
