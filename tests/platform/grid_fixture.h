/*
 * Builds a grid over a data set and shows it in an active window, ready for keys and clicks. The
 * window's layout takes ownership of the grid. A derived test loads Deals(n) itself, because the
 * constructor leaves the data set empty.
 */
#pragma once

#include "support/desk.h"
#include "support/grid_user.h"

/// A list of deals in a window of its own. Deal n has the amount 1000 n + 0.25.
class GridTest : public DeskTest
{
protected:
    GridTest()
    {
        deals.AddCalculatedField("b_lock");
        grid->setObjectName("dbgdDeals");
        window.setLayout(new QVBoxLayout);
        window.layout()->addWidget(grid);
        window.resize(640, 300);
        window.show();
        Activate(&window);
    }

    // Odd numbers buy and even ones sell, so the remark alternates. The code is 00 followed by the
    // number, 0012 for deal 12.
    static Rows Deals(int count)
    {
        Rows rows({"l_no", "vc_code", "l_date", "l_fund_id", "en_bid", "en_offer", "en_amount", "vc_remark"});
        for (int n = 1; n <= count; ++n)
            for (const Value& value : QList<Value>{n, Text("00{}", n), today, known::Fund, 100.5, 100.75,
                                                   1000 * n + 0.25, n % 2 ? "买入开仓" : "卖出平仓"})
                rows.AddValue(value);
        return rows;
    }

    static Columns DealColumns()
    {
        return {
            {"B_LOCK", "锁定", display::CheckBox, column::Editable | column::NotPrinted},
            {"L_NO", "成交序号", {}, {}, {Footer::Kind::Count, "#,##0条"}},
            {"VC_CODE", "证券代码"},
            {"L_DATE", "日期", display::Date},
            {"L_FUND_ID", "基金", display::FundName, column::Hidden},
            {"EN_BID", "报价|买价", display::Number("0.0000")},
            {"EN_OFFER", "报价|卖价", display::Number("0.0000")},
            {"EN_AMOUNT", "金额", display::Number("#,##0.00"), column::Editable, {Footer::Kind::Sum, "#,##0.00"}},
            {"VC_REMARK", "备注"},
        };
    }

    QRect Area(int row, const QString& field) const { return grid->visualRect(grid->IndexOf(row, field)); }

    // Members are destroyed in reverse order, so the data set goes before the window and the grid
    // inside it.
    QWidget window;
    TVxDataSet deals;
    TDBGridEh* grid = new TDBGridEh(&deals, DealColumns());
};
