/*
 * Evaluates made-up formulas over a small fixed sheet, under a clock that stands still so that a
 * formula asking for the time gives the same result on a rerun. EInvalidGridOperation is the one
 * refusal it accepts.
 */
#include "module/reportgrid/formula/formula.h"

#include "platform/host/clock.h"
#include "platform/host/host.h"
#include "support/target.h"

using namespace reportgrid;

namespace {

class StoppedClock : public Clock
{
public:
    QDateTime Now() const override { return {QDate(2026, 3, 9), QTime(9, 30)}; }
    qint64 Counter() const override { return 0; }
};

Sheet Figures()
{
    Sheet sheet(3, 4);
    int index = 0;
    // The two 1e308 add up past the range of a double; the empty and the Chinese text are no
    // numbers.
    for (const char* text : {"1", "-2.5", "1e308", "1e308", "", "债券"}) {
        sheet[{1 + index / 3, 1 + index % 3}].ForeText = text;
        ++index;
    }
    return sheet;
}

} // namespace

QByteArrayList Seeds()
{
    return {"=1+2*-(3 - 4.5)/6", "='ab'+('C'+SYSDATE())+logtime()", "=SUM([x]A1:B1, 2*3,MAX(1,-2))/AVG(a1:a3)",
            "=MIN(B3:A1,'a'+'b')+SYSYEAR()*FOO(A1)"};
}

void Fuzz(QByteArrayView input)
{
    static StoppedClock clock;
    static const Sheet sheet = Figures();
    CurrentHost().clock = &clock;
    Accepts<EInvalidGridOperation>([&] { CalcFormula(sheet, QString::fromUtf8(input)); });
}
