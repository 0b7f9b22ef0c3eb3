/*
 * Lets the operator save, pick, delete and set as default named sets of conditions. The name in
 * the combo's edit field decides which favourite an action works on, and its index is looked up
 * anew for each action. The dialog's controls are reached only through the two callbacks. ShowList
 * rebuilds the combo after a change, while cboFavoriteSelect is what carries a favourite's
 * conditions into the dialog. LoadFavorites sets the scope and so comes before the other actions.
 */
#include "module/frame/conditions/favorites_panel.h"

#include "platform/base/error.h"
#include "platform/host/prompts.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/control.h"
#include "platform/widgets/layout.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

constexpr int maxNameLength = 16;

} // namespace

FavoritesPanel::FavoritesPanel(std::function<QString()> get, std::function<void(const QString&)> set)
    : getConditions(std::move(get)), setConditions(std::move(set)),
      chkFavSave(CheckBox("chkFavSave", "同时保存为条件:")), cboFavorite(Make<QComboBox>("cboFavorite")),
      spbDelete(Make<QToolButton>("spbDelete")), spbDefault(Make<QToolButton>("spbDefault"))
{
    setObjectName("pnlFavorite");
    spbDelete->setText("删除");
    spbDefault->setText("设置默认");
    cboFavorite->setEditable(true);
    // Enter must not add the typed text as an item, since the items mirror the stored favourites.
    // Without a completer, a new name is not completed to an existing one while it is typed.
    cboFavorite->setInsertPolicy(QComboBox::NoInsert);
    cboFavorite->setCompleter(nullptr);
    cboFavorite->setMinimumContentsLength(maxNameLength);
    cboFavorite->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cboFavorite->lineEdit()->setMaxLength(maxNameLength);
    // Leaving the box would pick the favourite of the typed name, and so replace the conditions about to be saved.
    disconnect(cboFavorite->lineEdit(), &QLineEdit::editingFinished, cboFavorite, nullptr);

    setLayout(Row({chkFavSave, Grow(cboFavorite), spbDelete, spbDefault}));
    layout()->setContentsMargins({});

    OnClick(chkFavSave, this, [this] {
        if (chkFavSave->isChecked())
            TrySetFocus(cboFavorite);
    });
    // activated fires only on the operator's choice, not when ShowList sets the index, so code
    // that wants the conditions applied calls cboFavoriteSelect itself.
    Connect(cboFavorite, &QComboBox::activated, this, &FavoritesPanel::cboFavoriteSelect);
    Connect(cboFavorite->lineEdit(), &QLineEdit::returnPressed, this, &FavoritesPanel::cboFavoriteSelect);
    OnClick(spbDelete, this, &FavoritesPanel::spbDeleteClick);
    OnClick(spbDefault, this, &FavoritesPanel::spbDefaultClick);
}

// Enter in the name picks a favourite; it must not go on to press the dialog's default button as well.
void FavoritesPanel::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const QWidget* focused = QApplication::focusWidget();
    // Accepting the event stops it here; an ignored one travels on to the dialog, so the other
    // keys keep their effect there.
    event->setAccepted(enter && focused && (focused == cboFavorite || cboFavorite->isAncestorOf(focused)));
}

void FavoritesPanel::LoadFavorites(const TemplateScope& scope)
{
    favorites.Load(scope);
    const int present = favorites.IndexOfConditions(getConditions());
    ShowList(present);
    // Without a match the name is empty, and cboFavoriteSelect would then clear the conditions
    // that the dialog has just restored.
    if (present >= 0)
        cboFavoriteSelect();
}

bool FavoritesPanel::SaveWanted() const
{
    return chkFavSave->isChecked();
}

bool FavoritesPanel::SaveFavorite()
{
    const QString name = Name();
    if (name.isEmpty())
        return Refuse("保存条件失败: 名称不能为空");

    const QString conditions = getConditions();
    const int sameName = favorites.IndexOfName(name);
    const int sameConditions = favorites.IndexOfConditions(conditions);
    // Suppose A holds X and B holds Y. Saving X as C renames A, saving X as B is refused because
    // the name is taken, saving Z as B overwrites B, and saving Z as D adds a favourite. Renaming
    // and overwriting ask first, and a "no" returns false, which keeps the dialog open.
    if (sameConditions >= 0) {
        if (sameConditions == sameName)
            return Refuse("保存条件失败: 未做修改");
        if (!AppMsgYesNo(1, "已存在对应的条件,确定修改为当前名称吗?"))
            return false;
        if (sameName >= 0)
            return Refuse("保存条件失败: 名称已被其他条件使用");
        favorites.Replace(sameConditions, name, conditions);
    } else if (sameName >= 0) {
        if (!AppMsgYesNo(1, "已存在该条件名称,确定覆盖吗?"))
            return false;
        favorites.Replace(sameName, name, conditions);
    } else {
        favorites.InsertFavorite(name, conditions, false);
    }
    ShowList(favorites.IndexOfName(name));
    AppMsgBox("保存条件成功");
    return true;
}

void FavoritesPanel::ClearConditions()
{
    setConditions({});
    // The check box and the name are reset only while they can take the focus; the conditions are
    // cleared in either case.
    if (CanFocus(chkFavSave))
        chkFavSave->setChecked(false);
    if (CanFocus(cboFavorite))
        ShowList(-1);
}

void FavoritesPanel::cboFavoriteSelect()
{
    const int index = favorites.IndexOfName(Name());
    if (index >= 0) {
        const Favorite& favorite = favorites.List()[index];
        spbDefault->setText(favorite.isDefault ? "取消默认" : "设置默认");
        setConditions(favorite.conditions);
    } else if (Name().isEmpty()) {
        // An unknown name changes nothing, so that the operator can type a new one for the present
        // conditions; only an empty name clears them.
        ClearConditions();
    }
}

void FavoritesPanel::spbDeleteClick()
{
    const int index = favorites.IndexOfName(Name());
    if (index < 0)
        return cboFavorite->showPopup();
    favorites.DeleteFavorite(index);
    // The first remaining favourite is selected and its conditions replace those in the dialog.
    // After the last one is deleted the name is empty, and the conditions are cleared.
    ShowList(favorites.List().isEmpty() ? -1 : 0);
    cboFavoriteSelect();
    AppMsgBox("删除条件成功");
}

void FavoritesPanel::spbDefaultClick()
{
    const QString name = Name();
    // An unknown name is let through only while there are no favourites; ToggleDefault then stores
    // the present conditions under it as the default. Otherwise the list opens for a choice.
    if (name.isEmpty() || (!favorites.List().isEmpty() && favorites.IndexOfName(name) < 0))
        return cboFavorite->showPopup();

    QString done;
    try {
        done = ToggleDefault();
    } catch (const std::exception& error) {
        TrySetFocus(cboFavorite);
        throw Error("默认条件操作失败:" + ErrorText(error));
    }
    ShowList(favorites.IndexOfName(name));
    AppMsgBox(done);
    cboFavoriteSelect();
}

QString FavoritesPanel::ToggleDefault()
{
    const int index = favorites.IndexOfName(Name());
    if (index >= 0 && favorites.List()[index].isDefault) {
        favorites.ClearDefault(index);
        return "取消默认条件成功";
    }
    if (index >= 0)
        favorites.MakeDefault(index);
    else
        favorites.InsertFavorite(Name(), getConditions(), true);
    return "设置默认条件成功";
}

QString FavoritesPanel::Name() const
{
    return cboFavorite->currentText().trimmed();
}

bool FavoritesPanel::Refuse(const QString& reason)
{
    AppMsgWarn(reason);
    TrySetFocus(cboFavorite);
    return false;
}

void FavoritesPanel::ShowList(int selected)
{
    cboFavorite->clear();
    for (const Favorite& favorite : favorites.List())
        cboFavorite->addItem(favorite.name);
    cboFavorite->setCurrentIndex(selected);
    // For -1, value() returns a blank favourite, so the edit field is emptied as well.
    cboFavorite->setEditText(favorites.List().value(selected).name);
}
