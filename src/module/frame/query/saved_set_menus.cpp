/*
 * Fills the menus of saved condition sets and layouts and runs what is picked from them. Each
 * action asks the screen for its view in front at the moment of the click, so Rebuild is needed
 * when that view or its list of sets changes. Update only brings check marks, enabled items and
 * the tip line up to date. Actions that open a dialog or run a query may outlive this widget,
 * which is why some of them hold a QPointer to it.
 */
#include "module/frame/query/saved_set_menus.h"

#include "module/frame/query/base_view_data.h"
#include "module/frame/query/general_query.h"
#include "module/frame/templates/input_caption.h"
#include "module/frame/templates/opt_template_config.h"
#include "platform/base/error.h"
#include "platform/base/text.h"
#include "platform/host/prompts.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/control.h"
#include "platform/widgets/layout.h"

#include <QLabel>
#include <QPointer>
#include <QStyle>

SavedSetMenus::SavedSetMenus(Screen owner)
    : pmQuery(Make<QMenu>("pmQuery", this)), pmLayout(Make<QMenu>("pmLayout", this)), screen(std::move(owner)),
      lblFavLayoutTip(Make<QLabel>("lblFavLayoutTip"))
{
    setObjectName("pnlFavLayoutTip");
    auto* spbClearFavLayout = Make<QToolButton>("spbClearFavLayout");
    spbClearFavLayout->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    spbClearFavLayout->setToolTip("清空当前查询条件以及布局设置");
    // The text is shown as it stands, so characters such as "<" in it are not taken for markup.
    lblFavLayoutTip->setTextFormat(Qt::PlainText);
    setLayout(Row({spbClearFavLayout, Grow(lblFavLayoutTip)}));
    layout()->setContentsMargins({});
    hide();

    mnuSaveFavorite = AddMenuItem(pmQuery, "mnuSaveFavorite", "保存当前条件...");
    mnuOptFavorite = AddMenuItem(pmQuery, "mnuOptFavorite", "整理保存的条件...");
    pmQuery->addSeparator();
    QAction* mnuGeneralQuery = AddMenuItem(pmQuery, "mnuGeneralQuery", "通用查询(&G)...");
    mnuGeneralQuery->setVisible(false);
    QAction* mnuDefaultLayout = AddMenuItem(pmLayout, "mnuDefaultLayout", "缺省布局");
    QAction* mnuSaveLayout = AddMenuItem(pmLayout, "mnuSaveLayout", "收藏为布局...");
    mnuOptLayout = AddMenuItem(pmLayout, "mnuOptLayout", "整理收藏的布局...");

    OnClick(mnuSaveFavorite, this, &SavedSetMenus::mnuSaveFavoriteClick);
    OnClick(mnuOptFavorite, this, [this] { mnuOptFavoriteClick(false); });
    OnClick(mnuGeneralQuery, this, [this] {
        // The dialog and the query run before Update, and the widget may be deleted meanwhile.
        const QPointer alive(this);
        ExecGeneralQuery(*screen.activeView());
        if (alive)
            Update();
    });
    OnClick(mnuDefaultLayout, this, &SavedSetMenus::mnuDefaultLayoutClick);
    OnClick(mnuSaveLayout, this, &SavedSetMenus::mnuSaveLayoutClick);
    OnClick(mnuOptLayout, this, [this] { mnuOptFavoriteClick(true); });
    OnClick(spbClearFavLayout, this, &SavedSetMenus::spbClearFavLayoutClick);
}

void SavedSetMenus::Rebuild()
{
    // Deleting an action also takes it out of its menu. The list is emptied first, so it never
    // holds pointers to deleted actions.
    qDeleteAll(std::exchange(favoriteItems, {}));
    const QList<SavedTemplate>& sets = screen.activeView()->ConditionSets.List();
    // Each group is put at the top of the menu, its separator first and its items above that. The
    // public sets go first and are then pushed down by the operator's own.
    for (const bool isPublic : {true, false}) {
        favoriteItems << pmQuery->insertSeparator(pmQuery->actions().first());
        for (int index = 0; index < sets.size(); ++index) {
            if (sets[index].isPublic == isPublic)
                AddFavoriteItem(index);
        }
    }
    Update();
}

void SavedSetMenus::Update()
{
    const TfmBaseViewData* view = screen.activeView();
    const QList<SavedTemplate>& layouts = view->Layouts.Saved.List();
    // With no set in use the selected index is -1, which no item carries, so all marks go.
    // Separators carry no data and match nothing.
    for (QAction* item : std::as_const(favoriteItems))
        item->setChecked(item->data() == view->ConditionSets.SelectedIndex());
    mnuSaveFavorite->setEnabled(!view->ConditionPackage().isEmpty());
    mnuOptFavorite->setEnabled(!view->ConditionSets.List().isEmpty());
    mnuOptLayout->setEnabled(!layouts.isEmpty());

    // SelectedLayoutCode may belong to another view's layout, so it counts only when this view's
    // list holds that id.
    const auto isSelected = [this](const SavedTemplate& layout) { return ToText(layout.id) == SelectedLayoutCode; };
    lblFavLayoutTip->setText(std::ranges::any_of(layouts, isSelected) ? view->GetQueryInfo() : QString());
    // An empty text hides the whole line together with its clear button.
    setVisible(!lblFavLayoutTip->text().isEmpty());
}

void SavedSetMenus::AddFavoriteItem(int index)
{
    const SavedTemplate& set = screen.activeView()->ConditionSets.List()[index];
    // A single "&" in a menu marks a shortcut key, so a set named "A&B" needs "A&&B" to be shown
    // as it is.
    const QString caption = QString(set.name).replace(u'&', "&&");
    auto* item = Make<QAction>(Text("mnuFavItem_{}", index), set.isPublic ? "公共:" + caption : caption, pmQuery);
    item->setCheckable(true);
    // The item knows its set only by position, so it is valid until the list is loaded again;
    // Rebuild must follow then.
    item->setData(index);
    // Public sets and the default go to the top, the others to their own position. Private sets A,
    // B and C at 0, 1 and 2 keep that order; if C is the default, the menu reads C, A, B.
    pmQuery->insertAction(pmQuery->actions().value(set.isPublic || set.IsDefault() ? 0 : index), item);
    if (set.IsDefault())
        pmQuery->setDefaultAction(item);
    OnClick(item, this, [this, index] { FavoriteItemClick(index); });
    favoriteItems << item;
}

void SavedSetMenus::FavoriteItemClick(int index)
{
    TfmBaseViewData* view = screen.activeView();
    screen.beforeFavoriteQuery();
    view->ConditionSets.Select(index);
    // For an index outside the list, value() gives an empty template instead of failing.
    view->SetConditionPackage(view->ConditionSets.List().value(index).Package(), true);
    // The marks are set before the query, after which this widget may no longer exist.
    Update();
    // The query's handlers show their own errors, under which the host may delete the screen.
    const QPointer alive(this);
    view->ReQuery();
    if (alive)
        screen.afterFavoriteQuery();
}

void SavedSetMenus::mnuSaveFavoriteClick()
{
    try {
        TfmBaseViewData* view = screen.activeView();
        if (SaveConditionSet(view, view->ConditionSets, view->ConditionPackage()) != 0)
            Rebuild();
    } catch (const std::exception& error) {
        AppMsgStop("添加到收藏夹异常：" + ErrorText(error));
    }
}

void SavedSetMenus::mnuSaveLayoutClick()
{
    try {
        // Saved layouts are not listed as menu items, so Update is enough here where a saved
        // condition set needs Rebuild.
        if (screen.activeView()->Layouts.SaveLayout() != 0)
            Update();
    } catch (const std::exception& error) {
        AppMsgStop("收藏布局异常：" + ErrorText(error));
    }
}

void SavedSetMenus::mnuOptFavoriteClick(bool layouts)
{
    TfmBaseViewData* view = screen.activeView();
    const QPointer alive(this);
    const bool changed = OrganiseTemplates(view, layouts ? view->Layouts.Saved : view->ConditionSets);
    if (!alive)
        return;
    // The list was loaded again in any case, and another operator may have shared a set meanwhile.
    Rebuild();
    if (changed)
        TrySetFocus(view);
}

void SavedSetMenus::mnuDefaultLayoutClick()
{
    if (!AppMsgYesNo(1, "确认要加载缺省的布局设置吗？"))
        return;
    screen.activeView()->ResetLayout();
    Update();
}

void SavedSetMenus::spbClearFavLayoutClick()
{
    TfmBaseViewData* view = screen.activeView();
    view->ResetLayout();
    // The query runs again only when a saved set was in use. Otherwise just the layout goes back,
    // and conditions entered by hand stay.
    if (view->ConditionSets.SelectedIndex() >= 0) {
        view->SetConditionPackage({}, true);
        view->ConditionSets.Select(-1);
        view->Query();
    }
    Update();
}
