// A small harness: each measured operation runs beside its baseline in the same process,
// round after round, and one line "ratio <name> <median measured/baseline> <limit>" is
// printed, followed by a line with the spread of the rounds.
#pragma once

#include <QString>
#include <functional>
#include <vector>

namespace numbench {

struct Context {
    QString workFolder; // a fresh temporary folder for this run
    // Rounds: at least `runs`, then more until the median settles, at most `maxRuns`, and
    // no new round once `budgetSeconds` have gone by (unless `runs` are not yet done).
    int runs = 7;
    int maxRuns = 41;
    double budgetSeconds = 20;

    // Times measured() and baseline() in interleaved rounds and prints the median ratio
    // against its limit, then "spread <name> <lower quartile> <upper quartile> <rounds>".
    // setup() (optional) runs before each timed call and is not timed.
    double ratio(const QString& name, const std::function<void()>& measured,
                 const std::function<void()>& baseline, double limit,
                 const std::function<void()>& setup = {});
    // The same measurement for information only: "info <name> <median ratio>", no limit.
    double info(const QString& name, const std::function<void()>& measured,
                const std::function<void()>& baseline, const std::function<void()>& setup = {});
    // Prints "value <name> <value> <limit>" for a measurement that is not a ratio
    // (for example peak memory in MB).
    void value(const QString& name, double value, double limit);
};

using Benchmark = std::function<void(Context&)>;
int registerBenchmark(const char* area, Benchmark run);

// Peak resident memory of this process so far, in MB.
double peakResidentMegabytes();

// The median of some figures (their order is changed).
double median(std::vector<double>& figures);

} // namespace numbench

#define NUMARIUM_BENCH(area, function)                                                             \
    static const int numarium_bench_registered_##function =                                        \
        numbench::registerBenchmark(area, function);
