/*
 * Builds and runs the SQL that reads, inserts and deletes saved entries, each being one row in
 * TTemplateQueryConfig plus one row per item in TTemplateFieldInfo, joined by l_config_id. Reads
 * run two queries with the same filter, one for the items and one for the entries, and put them
 * together by id. Writes are gathered as a list of statements and run as one block, so that an
 * entry and its items change together. Functions whose names begin with Build only return SQL,
 * which lets callers combine it with their own.
 */
#include "module/frame/templates/template_store.h"

#include "module/frame/conditions/condition_package.h"
#include "platform/base/sql.h"
#include "platform/data/query.h"
#include "platform/host/database.h"
#include "platform/host/session.h"

namespace {

const char* Flag(bool on)
{
    return on ? "1" : "0";
}

// The row is written for the scope's operator; entry.owner is not looked at. The id is a separate
// argument because a new entry still has 0 in its own.
QString BuildTemplateConfigInsert(const TemplateScope& scope, const SavedTemplate& entry, int id)
{
    const GridLook& look = entry.look;
    return Sql(R"(Insert into TTemplateQueryConfig (l_config_id, vc_config_name, l_operator_no, vc_config_key1,
                      vc_config_key2, c_config_type, c_default, l_fixed_cols, c_hight_light, l_hight_color,
                      c_show_print, c_show_total, C_PUBLIC_TEMPLATE)
                  Values ({}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}))",
               id, entry.name, scope.Operator(), scope.form, scope.frame, entry.kind, entry.defaultFlag,
               look.fixedColumns, Flag(look.highlight), look.highlightColour, Flag(look.showPrint),
               Flag(look.showTotal), Flag(entry.isPublic));
}

// The index records the item's place in the list; ReadItems sorts by it to restore the order.
QString BuildFieldInsert(int id, int index, const TemplateItem& item)
{
    return Sql(R"(Insert into TTemplateFieldInfo (l_Config_Id, l_Index, Vc_Field_Name, Vc_Config_Logic,
                      Vc_Config_Value, Vc_Caption, l_Width, c_Visible, c_Print)
                  values ({}, {}, {}, {}, {}, {}, {}, {}, {}))",
               id, index, item.field.isEmpty() ? "NULL" : item.field, item.logic, item.value, item.caption, item.width,
               Flag(item.visible), Flag(item.print));
}

// Returns conditions that each start with "and" and refer to alias a, so the text fits only behind
// an existing where condition in a query that calls TTemplateQueryConfig a. With form "F", an
// empty frame and kinds "2,3", it restricts vc_config_key1 to F and c_config_type to 2 or 3, and
// says nothing of the frame.
QString FilterSQL(const TemplateScope& scope, const TemplateFilter& filter)
{
    const std::pair<const char*, QString> texts[] = {{"vc_config_key1", scope.form},
                                                     {"vc_config_key2", scope.frame},
                                                     {"vc_config_name", filter.name},
                                                     {"c_default", filter.defaultFlag}};
    QString sql;
    for (const auto& [column, text] : texts) {
        if (!text.isEmpty())
            sql += Sql(" and a.{} = {} ", RawSql{column}, text);
    }
    if (!filter.kinds.isEmpty())
        sql += Sql(" and a.c_config_type in ({}) ", filter.kinds.split(u','));
    if (filter.id != 0)
        sql += Sql(" and a.l_config_id = {} ", filter.id);
    return sql;
}

// Fetches the items of all matching entries in one query instead of one query per entry. Rows are
// appended as they arrive, so each list's order comes from the order by clause.
QHash<int, QList<TemplateItem>> ReadItems(const RawSql& filter)
{
    const QString sql = Sql(R"(select b.l_config_id, b.vc_caption, b.vc_field_name, b.vc_config_logic,
                                      b.vc_config_value, b.l_width, b.c_visible, b.c_print
                                 from TTemplateQueryConfig a, TTemplateFieldInfo b
                                where a.l_config_id = b.l_config_id {}
                                order by b.l_config_id, b.l_index, b.vc_field_name)",
                            filter);
    QHash<int, QList<TemplateItem>> items;
    for (const Record& row : SelectAll(sql)) {
        items[row.Integer("l_config_id")] << TemplateItem{.caption = row.String("vc_caption"),
                                                          .field = row.String("vc_field_name"),
                                                          .logic = row.String("vc_config_logic"),
                                                          .value = row.String("vc_config_value"),
                                                          .width = row.Integer("l_width"),
                                                          .visible = row.Flag("c_visible"),
                                                          .print = row.Flag("c_print")};
    }
    return items;
}

// Both parameters go into the SQL as they are. The filter is used in two queries, so it may name
// only columns of alias a.
QList<SavedTemplate> ReadTemplates(const RawSql& filter, const RawSql& order)
{
    // An entry without items has no key in this hash; value() below then gives it an empty list.
    const auto items = ReadItems(filter);
    const QString sql = Sql(R"(select a.l_config_id, a.c_config_type, a.c_default, a.vc_config_name, a.l_operator_no,
                                      a.C_PUBLIC_TEMPLATE, a.l_fixed_cols, a.c_hight_light, a.l_hight_color,
                                      a.c_show_print, a.c_show_total
                                 from TTemplateQueryConfig a
                                where 1 = 1 {}
                                order by {})",
                            filter, order);
    QList<SavedTemplate> entries;
    for (const Record& row : SelectAll(sql)) {
        entries << SavedTemplate{.id = row.Integer("l_config_id"),
                                 .name = row.String("vc_config_name"),
                                 .kind = row.String("c_config_type"),
                                 .defaultFlag = row.String("c_default"),
                                 .owner = row.Integer("l_operator_no"),
                                 .isPublic = row.String("c_public_template") == "1",
                                 .look = {.fixedColumns = row.Integer("l_fixed_cols"),
                                          .highlight = row.Flag("c_hight_light"),
                                          .highlightColour = row.Integer("l_hight_color"),
                                          .showPrint = row.Flag("c_show_print"),
                                          .showTotal = row.Flag("c_show_total")},
                                 .items = items.value(row.Integer("l_config_id"))};
    }
    return entries;
}

} // namespace

// Worked out on each call, so a scope with operatorNo 0 follows whoever is logged in at that
// moment.
int TemplateScope::Operator() const
{
    return operatorNo != 0 ? operatorNo : vxGetOperatorNo();
}

// Carries caption, field, logic and value only; width, visible and print are not part of a
// package.
QString SavedTemplate::Package() const
{
    QList<PackageCondition> conditions;
    for (const TemplateItem& item : items)
        conditions << PackageCondition{item.caption, item.field, item.logic, item.value};
    return ConditionPackageText(conditions);
}

// Replaces the present items. The new ones are filled by position, so the order of the first four
// members of TemplateItem matters; width, visible and print take their defaults.
void SavedTemplate::SetPackage(const QString& package)
{
    items.clear();
    for (const PackageCondition& condition : ParseConditionPackage(package))
        items << TemplateItem{condition.name, condition.field, condition.comparison, condition.value};
}

// Draws the next number from the Oracle sequence. An id of 0 marks an entry that is not stored
// yet, so 0 is refused here. That error is thrown inside the try on purpose of its text: the catch
// gives it the same heading as a database error.
int GenerateSeqID()
{
    try {
        const int id = FetchSQL(" select SeqGeneral.NextVal from dual ").AsInteger();
        if (id == 0)
            throw Error("序号为0");
        return id;
    } catch (const std::exception& error) {
        throw Error("GenerateSeqID从SeqGeneral中获取序号异常！\r\n" + ErrorText(error));
    }
}

QList<SavedTemplate> GetTemplateConfig(const TemplateScope& scope, const TemplateFilter& filter)
{
    // The brackets matter: "and" binds tighter than "or", so without them the form, frame and kind
    // would narrow only the public entries, and in ReadItems the public ones would lose the join
    // to their items.
    const QString visible = Sql(" and (a.l_operator_no = {}  or a.C_PUBLIC_TEMPLATE ='1') ", scope.Operator());
    return ReadTemplates({visible + FilterSQL(scope, filter)}, {"a.C_PUBLIC_TEMPLATE,a.VC_CONFIG_NAME"});
}

// Includes those of his entries that are public. Sorting by id keeps an overwritten entry in its
// place, since it is stored again under its old id.
QList<SavedTemplate> GetOwnTemplates(const TemplateScope& scope, const QString& kind)
{
    const QString own = Sql(" and a.l_operator_no = {} ", scope.Operator());
    return ReadTemplates({own + FilterSQL(scope, {.kinds = kind})}, {"a.l_config_id"});
}

// Only inserts, never updates. To replace an entry, the caller keeps its id and passes
// BuildTemplateDelete for it in `first`, which runs ahead of the inserts. A new entry with two
// items, given id 57, yields the statements in `first`, one row for the entry and two item rows
// with indexes 0 and 1.
int SaveTemplate(const TemplateScope& scope, const SavedTemplate& entry, const QStringList& first)
{
    const int id = entry.id != 0 ? entry.id : GenerateSeqID();
    QStringList statements = first;
    statements << BuildTemplateConfigInsert(scope, entry, id);
    for (int index = 0; index < entry.items.size(); ++index)
        statements << BuildFieldInsert(id, index, entry.items[index]);
    ExecuteSQL(SqlBlock(statements));
    return id;
}

// Goes by the id alone, so whether the operator may remove the entry has to be settled before.
QStringList BuildTemplateDelete(int id)
{
    return {Sql("delete TTemplateQueryConfig where l_config_id = {}", id),
            Sql("delete TTemplateFieldInfo where l_config_id = {}", id)};
}

void DeleteTemplateConfig(int id)
{
    ExecuteSQL(SqlBlock(BuildTemplateDelete(id)));
}

// Deletes one entry even if several match. Private entries sort ahead of public ones, so when both
// have the name, the private one goes. Both errors carry the search terms.
void DeleteTemplateConfig(const TemplateScope& scope, const QString& name, const QString& kind)
{
    const QList<SavedTemplate> found = GetTemplateConfig(scope, {.kinds = kind, .name = name});
    const QString asked = Text("\r\nsOperatorNo={}, sFormName={}, sFrameName={}, sConfigName={}, cConfigType={}",
                               scope.Operator(), scope.form, scope.frame, name, kind);
    if (found.isEmpty())
        throw Error("没有可供删除的配置信息！" + asked);
    if (found.first().id == 0)
        throw Error("GetTemplateConfig获取了无效的配置信息！" + asked);
    DeleteTemplateConfig(found.first().id);
}

// Returns the statement without running it. Form and frame are compared even when empty, unlike in
// FilterSQL. BuildTemplateConfigInsert leaves these columns out, so an entry that is deleted and
// inserted again has them only once this has run afterwards.
QString BuildPrintSettingsUpdate(const TemplateScope& scope, const QString& kind, const TPrevewConfig& settings)
{
    return Sql(R"(update ttemplatequeryconfig
                     set c_orientation = {}, c_title_all_page = {}, c_adjust_size = {}, c_print_center = {},
                         vc_title = {}, vc_title_font = {},
                         vc_left_subtitle = {}, vc_center_subtitle = {}, vc_right_subtitle = {}
                   where vc_config_key1 = {} and vc_config_key2 = {} and c_config_type = {} and l_operator_no = {})",
               settings.orientation, settings.titleAllPage, settings.adjustSize, settings.printCenter, settings.title,
               settings.titleFont, settings.leftSubtitle, settings.centerSubtitle, settings.rightSubtitle, scope.form,
               scope.frame, kind, scope.Operator());
}
