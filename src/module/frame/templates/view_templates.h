#pragma once

#include "module/frame/templates/template_store.h"

/// The saved layouts, or the saved condition sets, of one data view, as one operator sees them.
///
/// A private entry carries its default mark itself. A public one is shared, so those whose default it is stand in
/// its default-users list instead; in List() the mark always means "this operator's default".
class ViewTemplates
{
public:
    explicit ViewTemplates(QString kind) : kind(std::move(kind)) {}

    void SetScope(const TemplateScope& newScope) { scope = newScope; }
    const TemplateScope& Scope() const { return scope; }
    const QString& Kind() const { return kind; }

    void Load();
    const QList<SavedTemplate>& List() const { return entries; }
    bool IsOwn(const SavedTemplate& entry) const { return entry.owner == scope.Operator(); }

    /// The entry in use, which stays the same one when the list is loaded again; -1 for none.
    int SelectedIndex() const;
    void Select(int index) { selectedId = entries.value(index).id; }

    /// -1 for none.
    int DefaultIndex() const;

    /// Whether the stored entry of that id is the operator's own.
    bool MayOverwrite(int id) const;

    /// Stores it, in the place of the entry of its id when it has one; returns the id.
    int Save(SavedTemplate entry);
    void Delete(const SavedTemplate& entry);

    /// Makes that entry the operator's only default; with 0 he has none.
    void SetDefaultTemplate(int id);

    /// Gives the entries of these ids these names.
    void Rename(const QList<SavedTemplate>& renamed);

private:
    QString BuildClearDefault() const;
    void KeepOnlyPublicDefault(int id);

    QString kind;
    TemplateScope scope;
    QList<SavedTemplate> entries;
    int selectedId = 0;
};
