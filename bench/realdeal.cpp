/*
 * Compares how long the deal screen takes to refresh with 50,000 deals and with 5,000, so that
 * growth faster than linear shows as a ratio well above 10.
 */
#include "module/realdeal/windows/deal_screen.h"
#include "support/desk.h"
#include "support/figures.h"
#include "support/grid_user.h"

#include <QElapsedTimer>

namespace {

/// The best time of a refresh, with its counts and footers. Only one desk can exist at a time, so each size has its
/// turn.
double RefreshTime(int count)
{
    Desk desk;
    // The cross join only supplies rows to number. It must yield at least `count` of them, or the
    // footer check below fails.
    desk.Execute(Sql(R"(insert into tbankrealdeal (l_date, l_serial_no, l_time, vc_deal_no, c_status, vc_inter_code,
                                                   c_entrust_direction, en_balance, en_first_net_price)
                        select {}, n, 93000, 'D' || n, to_char(1 + mod(n, 3)), {}, 'V', 1000000, 100.5
                          from (select rownum n from tdictionary a, tdictionary b, tcombi c where rownum <= {}))",
                     Desk::today, known::Contract, count));
    const auto screen = CreateForm<realdeal::TfrmCDBRealDeal>(nullptr);
    screen->resize(1300, 700);
    screen->show();
    const auto* list = Find<TDBGridEh>(screen.get(), "DBGridEh");

    qint64 best = std::numeric_limits<qint64>::max();
    for (int round = 0; round < 5; ++round) {
        desk.clock.Advance(std::chrono::seconds(3));
        QElapsedTimer timer;
        timer.start();
        Click(screen.get(), "btnRefresh");
        // Each deal of 1,000,000 counts as 100 in the footer, so 5,000 deals must read 500,000.
        if (list->FooterText("en_balance") != FormatFloatEx("#,##0", count * 100))
            throw Error("The list is incomplete");
        best = std::min(best, timer.nsecsElapsed());
    }
    return double(best);
}

// C++ leaves open which call runs first. Each one destroys its desk before it returns, so either
// order works.
const bench::Figure dealListGrowth("deal-list-growth", 12, [] { return RefreshTime(50'000) / RefreshTime(5'000); });

} // namespace
