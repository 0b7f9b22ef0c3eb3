#include "module/reportgrid/formula/formula.h"
#include "module/reportgrid/model/filling.h"
#include "module/reportgrid/print/device_metrics.h"
#include "module/reportgrid/print/pagination.h"
#include "platform/base/text.h"
#include "platform/data/data_set.h"
#include "support/figures.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

using namespace reportgrid;

constexpr int recordsPerGroup = 50;

Rows Deals(int count)
{
    Rows rows({"FUND", "NAME", "AMOUNT"});
    for (int index = 0; index < count; ++index) {
        rows.AddInteger(index / recordsPerGroup);
        rows.AddText("国开3年近季");
        rows.AddFloat(1000.5 + index);
    }
    return rows;
}

Sheet SubTotalTemplate()
{
    Sheet sheet(4, 5);
    sheet.settings.ZTSubTotalFlag = true;
    sheet.pageInfo.common = DefaultPageInfo({}, {794, 1123});
    sheet.SetRowInfo(2, {.RowFlag = rfData, .RowFlagMark = rfmTemplate});
    sheet.SetRowInfo(3, {.RowFlag = rfSubTotal, .RowFlagMark = rfmTemplate});
    sheet[{1, 2}].BackText = "#ZTFUND";
    sheet[{2, 2}].BackText = "#ZTNAME";
    sheet[{3, 2}].BackText = "#ZTAMOUNT";
    sheet[{1, 3}].BackText = "#ST(FUND)";
    sheet[{3, 3}].BackText = "#FLSUM(AMOUNT)";
    return sheet;
}

void FillAndPaginate(const TVxDataSet& deals)
{
    GridModel grid;
    grid.Load(SubTotalTemplate());
    LoadDataSetData(grid, deals);
    benchmark::DoNotOptimize(Paginate(grid.sheet));
}

// Ten times the records may take twelve times as long.
const bench::Figure reportGrowth("report-growth", 12, [] {
    // The small report's memory stays with the process between rounds. The large one's must too, or only it would
    // pay for fresh pages each time.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    TVxDataSet many;
    TVxDataSet few;
    many.Load(Deals(10'000));
    few.Load(Deals(1'000));
    return bench::Ratio([&] { FillAndPaginate(many); }, [&] { FillAndPaginate(few); });
});

/// A sum of ten rows, evaluated again and again, as a report does for each of its formula cells.
void SumTenRows(const Sheet& sheet, const QString& column)
{
    const QString formula = Text("=SUM({}1:{}10)", column, column);
    for (int round = 0; round < 20'000; ++round)
        benchmark::DoNotOptimize(CalcFormula(sheet, formula));
}

// A reference to the last column costs what one to the first does.
const bench::Figure formulaColumns("formula-columns", 1.2, [] {
    Sheet sheet(maxColCount, 11);
    for (TGridCoord cell : CellsOf(sheet.DataCells()))
        sheet[cell].ForeText = QString::number(cell.Y);
    const QString last = ColumnLetters(sheet.ColCount() - 2);
    return bench::Ratio([&] { SumTenRows(sheet, last); }, [&] { SumTenRows(sheet, "A"); });
});

} // namespace
