/*
 * Builds the statement behind a product's deal list and keeps it in step with the dates asked for.
 * The constructor sets a statement for an empty period, declares its columns and starts with the
 * business date; PrepareConditions then reads the chosen range before a query and may replace
 * BaseSQL. Both go through SetDealInfoSQL, which also logs the statement.
 */
#include "module/realdeal/windows/deal_view.h"

#include "module/frame/conditions/condition_package.h"
#include "module/frame/sql/select_splitter.h"
#include "module/realdeal/windows/deal_query_dialog.h"
#include "platform/base/sql.h"
#include "platform/host/calendar.h"
#include "platform/host/clock.h"
#include "platform/host/log.h"
#include "platform/host/prompts.h"
#include "platform/widgets/grid/data_grid.h"

namespace realdeal {
namespace {

/// A column's name tells its type.
QList<FieldDef> FieldsOf(const QString& sql)
{
    QList<FieldDef> fields;
    const SelectParts parts = SplitSelectSQL(sql, ItemMode::Alias).value();
    for (const QString& item : parts.items) {
        const QString name = item.section(u'.', -1);
        // The prefixes are compared with regard to case, so a name that arrives in lower case is
        // declared as text.
        if (name.startsWith("L_") || name == "FUNDINFO")
            fields << FieldDef{name, FieldType::Integer};
        else
            fields << FieldDef{name, name.startsWith("EN_") || name == "AMOUNT" ? FieldType::Float : FieldType::String};
    }
    return fields;
}

} // namespace

DealView::DealView(const ScreenDesign& design)
    : TfmBaseViewData("fm" + design.section), design(design), deals(new TVXQuery(this, design.listName))
{
    // Must come first: it fills BaseSQL, which the next two lines hand to the data set and split
    // into fields.
    SetDealInfoSQL({});
    deals->SetSQL(BaseSQL);
    deals->DeclareFields(FieldsOf(BaseSQL));
    QueryTemplate.dataSet = deals;
    const RawSql date{design.product.dateField};
    InitConditions = Sql(" {} >= {} and {} <= {}", date, vxGetInitDate(), date, vxGetInitDate());
    FLogName = ExportFileName = design.product.name + "成交信息";
    SetQueryFunc(design.queryDialog);
    DBGridEh->SetColumns(design.columns.deals);
    DBGridEh->SetMultiSelect(true);
}

void DealView::PrepareConditions(QString& package, TQueryParams& params)
{
    // The base class gets the package by reference and may change it, so the dates are read from
    // it only afterwards.
    TfmBaseViewData::PrepareConditions(package, params);
    const QList<PackageCondition> conditions = ParseConditionPackage(package);
    const int begin = StrToIntNE(conditions.value(DealQueryDialog::beginDateItem).value);
    const int end = StrToIntNE(conditions.value(DealQueryDialog::endDateItem).value);
    deals->SetBeginDate(begin);
    deals->SetEndDate(end);

    // Told when the dealer chooses the range. The refreshes that follow keep the tables quietly: a box every few
    // seconds would leave him no screen to work on.
    if (begin < vxGetDate() && end >= vxGetDate()) {
        if (!params.IsSilent())
            AppMsgBox("不能同时查询当前数据和历史数据!");
    } else {
        // Reached when the range ends before today or begins no earlier than today. Yesterday to
        // yesterday passes; yesterday to today takes the branch above and keeps the former
        // BaseSQL.
        SetDealInfoSQL({IsQueryHisTable({}, begin, end).history, begin, end});
    }
}

void DealView::AfterRefresh()
{
    vxWriteLog(5, Text("{}成交信息查询:{}", design.product.name, deals->SQL()));
}

void DealView::SetDealInfoSQL(const DealPeriod& period)
{
    BaseSQL = design.dealsSql(period);
    vxWriteLog(5, design.dealsSqlLog + BaseSQL);
}

} // namespace realdeal
