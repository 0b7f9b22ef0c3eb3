#pragma once

#include <QList>
#include <QWidget>

#include <functional>

class QLabel;
class QMenu;
class TfmBaseViewData;

/// A query screen's two menus of what the operator has saved for the view in front, and the line that names what is in
/// use. As a widget it is that line, which is hidden while it has nothing to say.
class SavedSetMenus : public QWidget
{
public:
    struct Screen
    {
        std::function<TfmBaseViewData*()> activeView;
        std::function<void()> beforeFavoriteQuery;
        std::function<void()> afterFavoriteQuery;
    };

    explicit SavedSetMenus(Screen screen);

    QMenu* const pmQuery;
    QMenu* const pmLayout;

    /// The id of a saved layout. The line speaks only while the view has that layout.
    QString SelectedLayoutCode;

    /// Lists the view's condition sets in pmQuery, then updates.
    void Rebuild();

    /// Checks the set in use and enables what can be done.
    void Update();

private:
    void AddFavoriteItem(int index);
    void FavoriteItemClick(int index);
    void mnuSaveFavoriteClick();
    void mnuSaveLayoutClick();
    void mnuOptFavoriteClick(bool layouts);
    void mnuDefaultLayoutClick();
    void spbClearFavLayoutClick();

    Screen screen;
    QAction* mnuSaveFavorite;
    QAction* mnuOptFavorite;
    QAction* mnuOptLayout;
    QLabel* lblFavLayoutTip;
    QList<QAction*> favoriteItems; ///< with their separators
};
