#include "platform/base/error.h"
#include "platform/base/text.h"
#include "platform/widgets/grid/data_grid.h"
#include "support/figures.h"

namespace {

/// Twelve columns, a third of them amounts with their totals.
Columns BlotterColumns()
{
    Columns columns;
    for (int group = 0; group < 4; ++group) {
        columns << GridColumn{Text("vc_code{}", group), "证券代码"}
                << GridColumn{Text("l_date{}", group), "日期", display::Date}
                << GridColumn{Text("en_amount{}", group),      "金额", display::Number("#,##0.00"), {},
                              {Footer::Kind::Sum, "#,##0.00"}, 140};
    }
    return columns;
}

/// All of them fitted by the grid, which widens them when a load would cut a text.
Columns FittedColumns(bool totals)
{
    Columns columns = BlotterColumns();
    for (GridColumn& column : columns) {
        column.width = 0;
        if (!totals)
            column.footer = {};
    }
    return columns;
}

/// Its cells read alike however long it is.
Rows BlotterRows(int count)
{
    QStringList names;
    for (const GridColumn& column : BlotterColumns())
        names << column.field;
    Rows rows(names);
    for (int row = 0; row < count; ++row)
        for (int group = 0; group < 4; ++group) {
            rows.AddValue(Text("0{}", 10000 + row % 1000));
            rows.AddInteger(2026'03'11);
            rows.AddFloat(1'000'000.25 + row % 1000);
        }
    return rows;
}

/// A blotter on the screen, at its last row.
struct Blotter
{
    explicit Blotter(int count, const Columns& columns = BlotterColumns())
    {
        deals.Load(BlotterRows(count));
        grid.SetColumns(columns);
        grid.resize(1300, 700);
        grid.show();
        deals.MoveTo(count - 1);
    }

    void Export(const QString& path)
    {
        if (!grid.SaveGridAs(path))
            throw Error("The export failed");
    }

    TVxDataSet deals;
    TDBGridEh grid{&deals};
};

const bench::Figure gridPaint("grid-paint", 1.2, [] {
    Blotter large(100'000);
    Blotter small(1'000);
    return bench::Ratio([&] { large.grid.grab(); }, [&] { small.grid.grab(); }, 30);
});

const bench::Figure exportGrowth("export-growth", 12, [] {
    Blotter large(100'000);
    Blotter small(10'000);
    const QTemporaryDir folder;
    const QString path = folder.filePath("deals.xlsx");
    return bench::Ratio([&] { large.Export(path); }, [&] { small.Export(path); }, 3);
});

/// The rows of each load are made beforehand, so that the load alone is timed.
const bench::Figure hiddenFooterReload("hidden-footer-reload", 1.2, [] {
    constexpr int count = 100'000;
    constexpr int rounds = 7;
    Blotter unseen(count, FittedColumns(true));
    unseen.grid.SetFooterVisible(false);
    Blotter untotalled(count, FittedColumns(false));
    std::vector<Rows> loads;
    for (int load = 0; load < 2 * rounds; ++load)
        loads.push_back(BlotterRows(count));
    const auto reload = [&](Blotter& blotter) {
        blotter.deals.Load(std::move(loads.back()));
        loads.pop_back();
    };
    return bench::Ratio([&] { reload(unseen); }, [&] { reload(untotalled); }, rounds);
});

} // namespace
