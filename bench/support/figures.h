#pragma once

#include <QString>

#include <functional>

namespace bench {

/// `const bench::Figure listLoad("list-load", 1.5, [] { return bench::Ratio(measured, baseline); });`
/// A figure is a ratio taken within one run, or a size, so that it means the same on any machine.
struct Figure
{
    Figure(const QString& name, double limit, std::function<double()> measure);
};

/// The time of `measured` over that of `baseline`. They run in turns, and the best run of each counts.
double Ratio(const std::function<void()>& measured, const std::function<void()>& baseline, int rounds = 7);

} // namespace bench
