#pragma once

#include "module/frame/templates/favorites.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QToolButton;
class TVxCheckBox;

/// The part of a query dialog where the operator saves, picks and deletes his favourite conditions.
class FavoritesPanel : public QWidget
{
public:
    /// The two functions read and fill the dialog's condition controls.
    FavoritesPanel(std::function<QString()> getConditions, std::function<void(const QString&)> setConditions);

    /// Selects the favourite, if any, that holds the dialog's present conditions.
    void LoadFavorites(const TemplateScope& scope);

    /// Whether the operator asked for the conditions to be saved when he confirms them.
    bool SaveWanted() const;

    /// Under the name that he entered; false when it was refused.
    bool SaveFavorite();

    /// Empties the dialog's conditions and this panel.
    void ClearConditions();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void cboFavoriteSelect();
    void spbDeleteClick();
    void spbDefaultClick();

    QString Name() const;
    bool Refuse(const QString& reason);
    void ShowList(int selected);

    /// Returns the message that says what it did.
    QString ToggleDefault();

    std::function<QString()> getConditions;
    std::function<void(const QString&)> setConditions;
    Favorites favorites;

    TVxCheckBox* chkFavSave;
    QComboBox* cboFavorite;
    QToolButton* spbDelete;
    QToolButton* spbDefault;
};
