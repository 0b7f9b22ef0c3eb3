#pragma once

#include "module/frame/forms/vx_form.h"
#include "platform/data/data_set.h"

class ConditionTreeView;
class QComboBox;
class TDBGridEh;
class TfmBaseViewData;
class TfmCondition;

/// Lets the user build any condition over the visible columns of a grid.
class TfrmGeneralQuery : public TVXForm
{
public:
    explicit TfrmGeneralQuery(QWidget* owner);

    /// False, and says so, when the grid's data set has no fields yet.
    bool SetGrid(const TDBGridEh& grid);

    /// A line of SQL for each condition of the top level.
    QString ConditionText() const;

    /// Whether a condition names a day before the business date.
    bool HistoryNeeded() const;

private:
    void cboFieldNameChange();
    void cboCompareChange();
    void btnAddConditionClick();
    void btnDelConditionClick();

    QList<FieldDef> fields; ///< as cboFieldName lists them
    QComboBox* cboLogic;
    QComboBox* cboFieldName;
    QComboBox* cboCompare;
    TfmCondition* fmCondition1;
    ConditionTreeView* trvConditions;
};

/// Shows the dialog for the view's grid, and on OK queries the view with the condition.
void ExecGeneralQuery(TfmBaseViewData& view);
