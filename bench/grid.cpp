#include "platform/base/error.h"
#include "platform/base/text.h"
#include "platform/widgets/grid/data_grid.h"
#include "support/figures.h"

namespace {

/// A blotter of twelve columns on the screen, at its last row. Its cells read alike however long it is.
struct Blotter
{
    explicit Blotter(int count)
    {
        Columns columns;
        QStringList names;
        for (int group = 0; group < 4; ++group) {
            columns << GridColumn{Text("vc_code{}", group), "证券代码"}
                    << GridColumn{Text("l_date{}", group), "日期", display::Date}
                    << GridColumn{Text("en_amount{}", group),      "金额", display::Number("#,##0.00"), {},
                                  {Footer::Kind::Sum, "#,##0.00"}, 140};
        }
        for (const GridColumn& column : columns)
            names << column.field;

        Rows rows(names);
        for (int row = 0; row < count; ++row)
            for (int group = 0; group < 4; ++group) {
                rows.AddValue(Text("0{}", 10000 + row % 1000));
                rows.AddInteger(2026'03'11);
                rows.AddFloat(1'000'000.25 + row % 1000);
            }
        deals.Load(std::move(rows));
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

} // namespace
