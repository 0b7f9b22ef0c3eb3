/*
 * Times an F5 refresh of a screen that lists 10,000 instructions against opening the list's own
 * SQL in a bare query, so the ratio, with a limit of 2, shows what the screen adds to its query.
 */
#include "module/bondforward/confirmation/confirmation_screen.h"
#include "support/desk.h"
#include "support/figures.h"
#include "support/user.h"

namespace {

double ScreenRefresh()
{
    Desk desk;
    desk.Workbench().Db().Transaction([&] {
        for (int number = 1; number <= 10'000; ++number)
            desk.AddInstruction({.number = number, .dealt = double(number % 1000)});
    });
    const auto screen = CreateForm<bondforward::TfrmCDBTrade>(nullptr);
    screen->resize(1366, 700);
    screen->show();
    Press(screen.get(), Qt::Key_F5);

    const TVXQuery& list = *Find<TVXQuery>(screen.get(), "vxqryInstrInfo");
    // An empty or shortened list would be cheap on both sides and leave the ratio without meaning.
    if (list.RecordCount() != 10'000)
        throw Error("The screen does not list the instructions");
    TVXQuery alone;
    return bench::Ratio([&] { Press(screen.get(), Qt::Key_F5); }, [&] { alone.Open(list.SQL()); });
}

const bench::Figure screenRefresh("screen-refresh", 2, ScreenRefresh);

} // namespace
