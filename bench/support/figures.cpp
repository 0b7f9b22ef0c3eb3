/*
 * Gathers the figures that static Figure objects register before main starts, then measures them
 * one after another. Name, value and limit go to standard output and progress to standard error;
 * the two numbers are not compared here.
 */
#include "support/figures.h"

#include "support/headless.h"

#include <QElapsedTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <vector>

namespace bench {
namespace {

struct Entry
{
    QString name;
    double limit;
    std::function<double()> measure;
};

// Static objects in different source files are initialized in no fixed order. A local static is
// made on the first call, so the list exists whichever file registers first.
std::vector<Entry>& Entries()
{
    static std::vector<Entry> entries;
    return entries;
}

double Seconds(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    benchmark::ClobberMemory();
    return double(timer.nsecsElapsed()) / 1e9;
}

} // namespace

Figure::Figure(const QString& name, double limit, std::function<double()> measure)
{
    Entries().push_back({name, limit, std::move(measure)});
}

double Ratio(const std::function<void()>& measured, const std::function<void()>& baseline, int rounds)
{
    double bestMeasured = std::numeric_limits<double>::max();
    double bestBaseline = bestMeasured;
    for (int round = 0; round < rounds; ++round) {
        bestBaseline = std::min(bestBaseline, Seconds(baseline));
        bestMeasured = std::min(bestMeasured, Seconds(measured));
    }
    std::fprintf(stderr, "  %.2f ms against %.2f ms\n", bestMeasured * 1e3, bestBaseline * 1e3);
    return bestMeasured / bestBaseline;
}

} // namespace bench

int main(int argc, char** argv)
{
    const HeadlessApplication application(argc, argv);
    // An optional first argument picks a single figure by its exact name; an unknown name measures
    // nothing.
    const QString wanted = QApplication::arguments().value(1);
    for (const auto& [name, limit, measure] : bench::Entries()) {
        if (!wanted.isEmpty() && name != wanted)
            continue;
        std::fprintf(stderr, "%s\n", qPrintable(name));
        std::printf("%s %.2f %g\n", qPrintable(name), measure(), limit);
    }
}
