#pragma once

#include "module/frame/query/base_query_mgnt.h"
#include "module/realdeal/windows/screen_design.h"

class TVxDataSet;

namespace realdeal {

class DealPanes;
class DealView;
class StatusCounters;

/// Lists a product's executed deals, and starts the operations on the selected ones.
class DealScreen : public TfrmBaseQueryMgnt
{
public:
    ~DealScreen() override;

protected:
    DealScreen(QWidget* owner, const ScreenDesign& design);

    void FormCreate() override;
    void FormShow() override;
    void btnQueryClick() override;
    void BitBtn1Click() override;
    void btnPreviewClick() override;
    void btnPrintClick() override;
    void btnExportClick() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// How an operation on several deals is summed up, and what follows it.
    struct Batch;
    using Operation = std::function<int(DealOperation&)>;

    void BuildUi();
    void BuildMenus();
    void ConnectHandlers();
    void InitLayoutGrids();

    TVxDataSet& Deals() const;
    CellStyle RowStyle(const Record& deal) const;
    void ApplyListFilter();
    void mnuLaunchClick();
    void UpdateStatusCount();
    void SelectCurrentDeal();
    void FollowSelection();
    void EnableOperations(const QList<Record>& selected);

    void btnMatchClick();
    void btnDealClick();
    void btnBakDealClick();
    void miAutoMatchClick();
    void miMatchBackClick();

    /// Runs the operation on these rows under their lock, and refreshes the list. No timer reloads it meanwhile.
    void Operate(const QList<Record>& deals, const Operation& run, const Batch& batch);

    const ScreenDesign design;
    DealView* view;
    DealPanes* panes;
    StatusCounters* pnlInfoTip;
    QWidget* pnlchk;
    TVxCheckBox* ChkRev;
    TVxCheckBox* chkSource;
    TVxButton* btnMatch;
    QToolButton* btnMatchMenu;
    TVxButton* btnDeal;
    TVxButton* btnBakDeal;
    QAction* miMatchBack;
    QList<QAction*> statusItems; ///< each holds the status that it lets through

    bool matchRight = false;
    bool dealRight = false;
    bool bookAfterMatch = false;
    bool allDates = false; ///< the operations are offered also for deals of other days
    bool created = false;
    bool firstShow = true;
};

class TfrmCDBRealDeal : public DealScreen
{
public:
    explicit TfrmCDBRealDeal(QWidget* owner);
};

class TfrmSwaptionRealDeal : public DealScreen
{
public:
    explicit TfrmSwaptionRealDeal(QWidget* owner);
};

} // namespace realdeal
