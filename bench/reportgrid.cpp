#include "module/reportgrid/formula/formula.h"
#include "module/reportgrid/formula/formula_base.h"
#include "module/reportgrid/model/filling.h"
#include "module/reportgrid/model/insertion.h"
#include "module/reportgrid/print/device_metrics.h"
#include "module/reportgrid/print/pagination.h"
#include "platform/base/text.h"
#include "platform/data/data_set.h"
#include "support/figures.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <charconv>
#include <random>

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

/// Sums, products and quotients of two-decimal amounts up to 1e12, worked out as the engine works them out.
std::vector<TFormulaBase::Number> EngineResults(int count)
{
    using Number = TFormulaBase::Number;
    std::mt19937_64 random(20261229);
    std::uniform_int_distribution<std::int64_t> cents(1, 100'000'000'000'000);
    const auto amount = [&] { return Number(cents(random)) / 100; };
    std::vector<Number> results;
    while (int(results.size()) < count) {
        Number sum = 0;
        for (int i = 0; i < 50; ++i)
            sum += amount();
        results.push_back(sum);
        results.push_back(amount() * amount());
        results.push_back(amount() / amount());
    }
    results.resize(count);
    return results;
}

// Writing a formula's text may take half as long again as the library takes for 18 digits of the same value.
const bench::Figure formulaText("formula-text", 1.5, [] {
    const std::vector<TFormulaBase::Number> results = EngineResults(100'000);
    return bench::Ratio(
        [&] {
            for (const TFormulaBase::Number value : results)
                benchmark::DoNotOptimize(NumberText(value));
        },
        [&] {
            char text[64];
            for (const TFormulaBase::Number value : results)
                benchmark::DoNotOptimize(
                    std::to_chars(text, std::end(text), value, std::chars_format::scientific, 17).ptr);
        });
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

// A row inserted at the top of a long report moves each cell below it once, and deleting it moves them back. The two
// may take half as long again as two copies of those cells.
const bench::Figure rowInsertion("row-insertion", 1.5, [] {
    GridModel grid;
    {
        Sheet sheet(6, 100'001);
        for (TGridCoord cell : CellsOf(sheet.DataCells()))
            sheet[cell].ForeText = QString::number(cell.Y);
        grid.Load(std::move(sheet));
    }
    // Neither side may take memory while it is timed. A copy into new storage pays for the system's fresh pages or
    // not, as the allocator happens to keep or return what it freed, and that depends on what ran before in the
    // process. So the copies go into a sheet made and touched beforehand, and one insertion beforehand leaves room
    // for the row in the grid's own storage.
    Sheet copy = grid.sheet;
    InsertRows(grid, 1, 1);
    DeleteRows(grid, 1, 1);
    return bench::Ratio(
        [&] {
            InsertRows(grid, 1, 1);
            DeleteRows(grid, 1, 1);
        },
        [&] {
            for (int round = 0; round < 2; ++round) {
                copy = grid.sheet;
                benchmark::DoNotOptimize(copy);
            }
        });
});

} // namespace
