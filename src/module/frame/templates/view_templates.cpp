/*
 * Keeps one operator's view of the saved entries and sees to it that he has one default at most,
 * though the mark lives in two places: the c_default column for private entries and a list of
 * operator numbers in the settings for public ones. Load merges both into the one mark of each
 * entry. Changes to the default first run SQL on the column and then bring the lists into line.
 * Saving, deleting, renaming or setting a default does not touch the loaded entries, so Load has
 * to follow before List shows the result.
 */
#include "module/frame/templates/view_templates.h"

#include "platform/base/sql.h"
#include "platform/host/database.h"
#include "platform/host/settings.h"

namespace {

/// The operators whose default a public condition set is.
class DefaultUsers
{
public:
    // Entry id and owner together address the list, so both must be final before this is built.
    // For entry 57 of operator 1001 the section is TemplateDefaultUsers_57 and the key 1001; a
    // value of "1002,1003" means that those two have it as their default.
    explicit DefaultUsers(const SavedTemplate& entry)
        : section(Text("TemplateDefaultUsers_{}", entry.id)), key(ToText(entry.owner))
    {
    }

    bool Has(int operatorNo) const { return vxposex(ToText(operatorNo), vxGetOpConfig(section, key)); }

    void Set(int operatorNo, bool member) const
    {
        // Avoids a needless write and keeps a number from being added twice.
        if (Has(operatorNo) == member)
            return;
        QStringList users = vxGetOpConfig(section, key).split(u',', Qt::SkipEmptyParts);
        if (member)
            users << ToText(operatorNo);
        else
            users.removeAll(ToText(operatorNo));
        vxSetOpConfig(section, key, users.join(u','), ConfigScope::AllOperators);
    }

    void Clear() const { vxDelOpConfig(section, key); }

private:
    QString section;
    QString key;
};

int IndexWhere(const QList<SavedTemplate>& entries, auto matches)
{
    const auto found = std::ranges::find_if(entries, matches);
    return found == entries.end() ? -1 : int(found - entries.begin());
}

} // namespace

void ViewTemplates::Load()
{
    // Layouts are read as the operator's own only; other kinds include the public entries of
    // others.
    entries = kind == templatekind::Layout ? GetOwnTemplates(scope, kind) : GetTemplateConfig(scope, {.kinds = kind});
    for (SavedTemplate& entry : entries) {
        // A column mark counts only on his own entry, as on another's public entry it would speak
        // for its owner. For public entries the list is asked as well.
        const bool isDefault =
            (entry.IsDefault() && IsOwn(entry)) || (entry.isPublic && DefaultUsers(entry).Has(scope.Operator()));
        entry.defaultFlag = isDefault ? defaultflag::Yes : defaultflag::NoForView;
    }
}

// Searches by id because a reload can move entries; once the selected one is gone, this gives -1.
int ViewTemplates::SelectedIndex() const
{
    return IndexWhere(entries, [this](const SavedTemplate& entry) { return entry.id == selectedId; });
}

int ViewTemplates::DefaultIndex() const
{
    return IndexWhere(entries, &SavedTemplate::IsDefault);
}

// Asks the database instead of the loaded entries, so the answer also holds for an id that is not
// among them.
bool ViewTemplates::MayOverwrite(int id) const
{
    const Value owner = FetchSQL(Sql("select a.l_operator_no from TTemplateQueryConfig a where a.l_config_id= {}", id));
    return owner.AsInteger() == scope.Operator();
}

int ViewTemplates::Save(SavedTemplate entry)
{
    // Remembered here because a public entry loses its column mark below, before the default is
    // settled.
    const bool asDefault = entry.IsDefault();
    QStringList first;
    if (asDefault)
        first << BuildClearDefault();
    if (entry.id != 0)
        first << BuildTemplateDelete(entry.id);
    if (entry.isPublic)
        entry.defaultFlag = defaultflag::NoForView;

    // The owner is part of the key of the default-users list and must match what Load will read
    // back.
    entry.owner = scope.Operator();
    entry.id = SaveTemplate(scope, entry, first);
    if (asDefault)
        KeepOnlyPublicDefault(entry.id);
    else
        DefaultUsers(entry).Set(scope.Operator(), false);
    return entry.id;
}

// The list lies in the settings, which the SQL does not reach. It is cleared last, so a failed
// deletion leaves it intact.
void ViewTemplates::Delete(const SavedTemplate& entry)
{
    DeleteTemplateConfig(entry.id);
    if (entry.isPublic)
        DefaultUsers(entry).Clear();
}

// For a private entry the column is marked and the operator leaves all public lists. For a public
// one the update matches no row, and the mark comes from the list instead. The nvl lets a null
// flag count as private, since comparing null with '1' would match nothing.
void ViewTemplates::SetDefaultTemplate(int id)
{
    const QString mark = Sql(R"(Update TTemplateQueryConfig a set c_default = '1'
                                 where a.l_config_id = {} and nvl(a.c_public_template, '0') <> '1')",
                             id);
    ExecuteSQL(id == 0 ? BuildClearDefault() : SqlBlock({BuildClearDefault(), mark}));
    KeepOnlyPublicDefault(id);
}

// Writes the name of each own entry, changed or not, in one block; entries of others are passed
// over.
void ViewTemplates::Rename(const QList<SavedTemplate>& renamed)
{
    QStringList statements;
    for (const SavedTemplate& entry : renamed) {
        if (IsOwn(entry))
            statements << Sql("Update TTemplateQueryConfig a set a.vc_config_name = {} where a.l_config_id = {}",
                              entry.name, entry.id);
    }
    if (!statements.isEmpty())
        ExecuteSQL(SqlBlock(statements));
}

QString ViewTemplates::BuildClearDefault() const
{
    // Kind 3, a saved general query, shares its default with the condition sets.
    const QStringList kinds = kind == templatekind::Conditions ? QStringList{kind, "3"} : QStringList{kind};
    return Sql(R"(Update TTemplateQueryConfig a set c_default = '0'
                   where a.vc_config_key1 = {} and a.vc_config_key2 = {} and a.l_operator_no = {}
                     and a.c_config_type in ({}) and a.c_default = '1')",
               scope.form, scope.frame, scope.Operator(), kinds);
}

// Reads the entries afresh, so one that was saved a moment ago is included. An id of 0 or of a
// private entry takes the operator off each list found; for private entries Set normally finds
// nothing to change.
void ViewTemplates::KeepOnlyPublicDefault(int id)
{
    for (const SavedTemplate& entry : GetTemplateConfig(scope, {.kinds = kind}))
        DefaultUsers(entry).Set(scope.Operator(), entry.isPublic && entry.id == id);
}
