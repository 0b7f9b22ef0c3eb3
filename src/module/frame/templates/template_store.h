#pragma once

// Where operators keep named grid layouts, condition sets and the favourites of the query dialogs.

#include <QList>
#include <QStringList>

namespace templatekind {
constexpr const char* Layout = "1";
constexpr const char* Conditions = "2";
} // namespace templatekind

/// How the default mark is stored. Favourites and data views have each their own word for "no".
namespace defaultflag {
constexpr const char* Yes = "1";
constexpr const char* NoForView = "0";
constexpr const char* NoForFavorite = "2";
} // namespace defaultflag

/// Whose templates, of which list.
struct TemplateScope
{
    int operatorNo = 0; ///< 0 for whoever is logged in
    QString form;
    QString frame; ///< a data view's name, or a query dialog's layout flag

    int Operator() const;
};

/// A column of a layout, or one condition.
struct TemplateItem
{
    QString caption; ///< the column's title, or the condition's name
    QString field;
    QString logic = {};
    QString value = {};
    int width = -1;
    bool visible = true;
    bool print = true;
};

/// What a layout keeps of the grid as a whole.
struct GridLook
{
    int fixedColumns = 0;
    bool highlight = false;
    int highlightColour = 0;
    bool showPrint = true;
    bool showTotal = false;
};

struct SavedTemplate
{
    int id = 0; ///< 0 until it is stored
    QString name;
    QString kind = templatekind::Conditions;
    QString defaultFlag = defaultflag::NoForView;
    int owner = 0;
    bool isPublic = false;
    GridLook look = {};
    QList<TemplateItem> items = {}; ///< in their order

    bool IsDefault() const { return defaultFlag == defaultflag::Yes; }

    /// The items as a condition package.
    QString Package() const;
    void SetPackage(const QString& package);
};

/// A layout's print settings, as they are stored.
struct TPrevewConfig
{
    QString orientation; ///< "1" landscape, "2" portrait
    QString titleAllPage;
    QString adjustSize;
    QString printCenter;
    QString title;
    QString titleFont;
    QString leftSubtitle;
    QString centerSubtitle;
    QString rightSubtitle;
};

/// Narrows what is read; an empty text or an id of 0 does not.
struct TemplateFilter
{
    QString kinds = {}; ///< joined by ","
    QString name = {};
    QString defaultFlag = {};
    int id = 0;
};

int GenerateSeqID();

/// The operator's own entries and the public ones: the private first, each group by name.
QList<SavedTemplate> GetTemplateConfig(const TemplateScope& scope, const TemplateFilter& filter = {});

/// Only his own, oldest first.
QList<SavedTemplate> GetOwnTemplates(const TemplateScope& scope, const QString& kind);

/// Stores the entry as the operator's, under a new id unless it has one, and returns the id. The statements `first`
/// (the removal of what it replaces, say) run in the same block: all of it is kept, or none.
int SaveTemplate(const TemplateScope& scope, const SavedTemplate& entry, const QStringList& first = {});

QStringList BuildTemplateDelete(int id);
void DeleteTemplateConfig(int id);

/// Raises when there is no entry of that name.
void DeleteTemplateConfig(const TemplateScope& scope, const QString& name, const QString& kind);

/// Gives these settings to all of the operator's entries of the kind.
QString BuildPrintSettingsUpdate(const TemplateScope& scope, const QString& kind, const TPrevewConfig& settings);
