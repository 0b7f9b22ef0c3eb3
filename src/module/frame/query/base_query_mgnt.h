#pragma once

#include "module/frame/forms/vx_form.h"

#include <QDateTime>

class AutoRefreshPanel;
class PageSettings;
class QBoxLayout;
class QLabel;
class QToolButton;
class SavedSetMenus;
class TLayoutBtn;
class TPageControl;
class TVxButton;
class TVxCheckBox;
class TVxSpinEdit;
class TfmBaseViewData;

/// A query screen: pages that each hold a data view, under a toolbar that acts on the view in front. A descendant's
/// constructor adds the pages, with the view at any depth, and its own buttons:
///
///     pgQueryMgnt->AddPage("tsDeals", "成交", Column({Splitter({Grow(view, 3), Grow(panes)})}));
///     ownButtons->addWidget(btnMatch);
///
/// Nothing is queried until the descendant or the user asks for it.
class TfrmBaseQueryMgnt : public TVXForm
{
public:
    /// The view of the page in front, which is thereby marked as the one that may refresh. Raises when there is none.
    virtual TfmBaseViewData* GetActiveViewData();

protected:
    TfrmBaseQueryMgnt(QWidget* owner, const QString& name, const QString& caption = "查询模板主窗口");

    /// Turns the automatic refresh off, and hands each page's grid to btnLayOut.
    void FormCreate() override;

    /// Initialises the view in front, the first time, and shows its settings.
    void FormShow() override { pgQueryMgntChange(); }
    void pgQueryMgntChange();

    virtual void btnQueryClick();

    /// The refresh button, and F5.
    virtual void BitBtn1Click();
    virtual void btnPreviewClick();
    virtual void btnPrintClick();
    virtual void btnExportClick();
    virtual void btnPopMenuClick();

    // Around the query for a saved condition set that was chosen from the menu.
    virtual void BeforeFavoriteQuery() {}
    virtual void AfterFavoriteQuery() {}

    /// Whether the query dialog was confirmed when it was last opened.
    bool Queried = false;

    TPageControl* pgQueryMgnt;
    QWidget* pnlOptToolbar;
    TVxButton* btnQuery;
    QToolButton* btnPopMenu;
    TVxButton* btnRefresh;
    QBoxLayout* ownButtons; ///< empty; stands behind btnRefresh
    TVxButton* btnPreview;
    TVxButton* btnPrint;
    TVxButton* btnExport;
    TLayoutBtn* btnLayOut;
    TVxButton* btnTitle;
    QWidget* pnlTitle;
    QWidget* pnlOptAutoRefresh;
    TVxCheckBox* chkAutoRefresh;
    TVxSpinEdit* edtAutoRefresh;
    QLabel* Label1;
    SavedSetMenus* savedSets;

private:
    void BuildUi();
    void ConnectHandlers();
    void btnTitleClick();
    void actShowSQLTextExecute();

    /// Says so when it is too soon.
    bool MayQueryAgain() const;
    PageSettings Settings() const;
    QString LoadPrintTitle();

    AutoRefreshPanel* autoRefresh;
    QWidget* pnlOptPageLoad;
    QDateTime lastQueryTime;
};
