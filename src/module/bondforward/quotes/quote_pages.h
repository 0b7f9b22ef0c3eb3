#pragma once

#include "module/bondforward/quotes/list_columns.h"
#include "module/bondforward/quotes/quote_lists.h"
#include "module/bondforward/quotes/quote_operations.h"
#include "platform/widgets/buttons.h"
#include "platform/widgets/combos.h"
#include "platform/widgets/grid/data_grid.h"
#include "platform/widgets/layout.h"
#include "platform/widgets/page_control.h"

namespace bondforward::quotes {

/// What a reload does with the marks of the drafts.
enum class Marks { Clear, Keep };

/// The tabs of quotes, drafts, quotes without instruction and fills, with their menus. Only the list in front is
/// loaded.
class QuotePages : public TPageControl
{
public:
    /// What the tabs ask of the screen that they stand in.
    struct Screen
    {
        std::function<void(Marks)> refresh;
        std::function<bool()> tryRefresh; ///< tells the dealer when it is too soon
        std::function<bool()> listsHistory;
        std::function<void()> beforeOpeningQuote;
    };

    explicit QuotePages(Screen screen);

    /// Arranges tabs, columns and filter by the operator's settings; after the grids' layouts were loaded.
    void Load(bool quotingOn);

    void RefreshActiveList(Marks marks);

    QList<TDBGridEh*> Grids() const { return {dbgdBankConfirm, dbgddraft, dbgdNoInstr, dbgdDeal}; }

    QuoteLists lists{this};
    TDBGridEh* const dbgdBankConfirm = Make<TDBGridEh>("dbgdBankConfirm", &lists.vxqryBankConfirm, QuoteColumns());

private:
    void BuildQuoteTab();
    void BuildDraftTab();
    void BuildOtherTabs();
    void LoadSendStatuses();

    void dsBankConfirmDataChange();
    void chkSendStatusChange();
    void btnQueryConfirmClick();
    void btnModifyClick();
    void Cancel(CancelKind kind);
    void RefreshAfter(const std::function<bool()>& change, Marks marks = Marks::Clear);

    Screen screen;
    bool quotingOn = false;

    TDBGridEh* dbgddraft = Make<TDBGridEh>("dbgddraft", &lists.vxqryDraft, DraftColumns());
    TDBGridEh* dbgdNoInstr = Make<TDBGridEh>("dbgdNoInstr", &lists.vxqryNoInstr, NoInstrColumns());
    TDBGridEh* dbgdDeal = Make<TDBGridEh>("dbgdDeal", &lists.vxqryBankDeal, FillColumns());
    QWidget* tsSavedDialogue = nullptr;
    QWidget* tsNoInstrction = nullptr;
    QWidget* tsdeal = nullptr;

    Tvxcheckcombo* chkSendStatus = Make<Tvxcheckcombo>("chkSendStatus");
    TVxButton* btnModify = Button("btnModify", "处理(&M)");
    TVxButton* btnQueryConfirm = Button("btnQueryConfirm", "查询(&S)");
    QToolButton* btnClearQry = DropDownButton("btnClearQry");
    QMenu* pmConfirm = Make<QMenu>("pmConfirm", this);
    QAction* mniCopyConfirm = AddMenuItem(pmConfirm, "mniCopyConfirm", "复制报价(&P)");
    QAction* mniDel = AddMenuItem(pmConfirm, "mniDel", "异常撤单");
    QAction* mniForceDeal = AddMenuItem(pmConfirm, "mniForceDeal", "强制撤单");
};

} // namespace bondforward::quotes
