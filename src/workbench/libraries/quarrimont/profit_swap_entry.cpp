// The stand-in deal-entry library for total-return swaps.

#include "platform/base/sql.h"
#include "platform/data/query.h"
#include "platform/host/deal_entry_library.h"
#include "platform/host/guard.h"
#include "platform/host/reference.h"
#include "platform/widgets/grid/data_grid.h"
#include "platform/widgets/layout.h"
#include "workbench/deal_entry/deal_dialog.h"

#include <QDynamicPropertyChangeEvent>

using namespace workbench;

namespace {

// The names must match the columns selected in Load. The text of a direction depends on the
// market, so that column needs the whole row and not just its own value.
Columns UnderlyingColumns()
{
    return {
        {"vc_report_code", "标的代码"},
        {"vc_stock_name", "标的名称"},
        {"c_market_no", "交易市场", [](const Value& market) { return MarketA(market.AsString()).name; }},
        {"c_entrust_direction", "委托方向",
         [](const Value& direction, const Record& row) {
             return EntrustDirectionA(row.String("c_market_no"), direction.AsString()).name;
         }},
        {"l_amount", "数量", display::Number("#,##0")},
        {"en_price1", "期初价格", display::Number("#,##0.0000")},
        {"en_balance", "名义本金", display::Number("#,##0.00")},
    };
}

/// The security rows of one instruction, reloaded whenever its parameter property is set.
class UnderlyingsForm : public QWidget
{
public:
    explicit UnderlyingsForm(QWidget* parent) : QWidget(parent)
    {
        setObjectName("frmIncomeSwapStock");
        // The query already exists here, since member initializers run before the constructor
        // body.
        auto* grid = Make<TDBGridEh>("dbgdSwapStock", query, UnderlyingColumns());
        setLayout(Column({grid}));
        layout()->setContentsMargins({});
        // Lets a host that holds only a QWidget pointer find the grid.
        setProperty(dealentry::gridProperty, QVariant::fromValue<QObject*>(grid));
        // This already sends a change event to the handler below, where Load ignores the empty
        // text.
        setProperty(dealentry::parameterProperty, QString());
    }

private:
    // setProperty sends this event at once, so the rows are loaded before it returns. It comes for
    // every dynamic property, the grid's too, hence the check of the name.
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::DynamicPropertyChange
            && static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == dealentry::parameterProperty)
            Guarded([this] { Load(property(dealentry::parameterProperty).toString()); });
        return QWidget::event(event);
    }

    void Load(const QString& parameters)
    {
        if (parameters.isEmpty())
            return;
        if (DealEntryHook())
            DealEntryHook()({.function = dealentry::parameterProperty, .parameters = parameters});

        // Columns 0 to 2 are the date, the daily instruction number and its modification index. A
        // column that is not a number reads as 0.
        const auto field = [&](int index) { return vxGetCol(parameters, index).toInt(); };
        // With 1 in column 3 the query reads thisinstructionstock and thisstockinfo, otherwise
        // tinstructionstock and tstockinfo. Both tables take the same prefix.
        const RawSql prefix = {field(3) == 1 ? "this" : "t"};
        // The (+) marks an outer join: a row whose security has no entry for that date still
        // appears, without code, name and market.
        query->Open(Sql(R"(select s.vc_report_code, s.vc_stock_name, s.c_market_no, b.c_entrust_direction, b.l_amount,
                                  b.en_price1, b.en_balance
                             from {}instructionstock b, {}stockinfo s
                            where b.l_date = {} and b.l_daily_instruction_no = {} and b.l_index_daily_modify = {}
                              and b.l_date = s.l_date(+) and b.vc_inter_code = s.vc_inter_code(+)
                            order by b.l_stock_serial_no)",
                        prefix, prefix, field(0), field(1), field(2)));
    }

    TVXQuery* query = new TVXQuery(this, "qrySwapStock");
};

} // namespace

extern "C" {

dealentry::DealInstr ProfitSwapdealInstr;
dealentry::GetIncomeSwapStock GetIncomeSwapStock;

int ProfitSwapdealInstr(const QString& mode, const QString& parameters, int flag)
{
    return OpenDealDialog(ProfitSwapProduct(), {"ProfitSwapdealInstr", mode, parameters, flag}, 0);
}

// The form belongs to the parent, which deletes it; without a parent the caller has to. The first
// argument is not used.
QWidget* GetIncomeSwapStock(QObject*, QWidget* parent)
{
    return new UnderlyingsForm(parent);
}
}
