// A small harness: each measured operation runs beside its baseline in the same process,
// several times, and one line "ratio <name> <median measured/baseline> <limit>" is printed.
#pragma once

#include <QString>
#include <functional>

namespace numbench {

struct Context {
    QString workFolder; // a fresh temporary folder for this run
    int runs = 5;

    // Times measured() and baseline() alternately `runs` times and prints the median ratio.
    // setup() (optional) runs before each timed call and is not timed.
    double ratio(const QString& name, const std::function<void()>& measured,
                 const std::function<void()>& baseline, double limit,
                 const std::function<void()>& setup = {});
    // Prints "value <name> <value> <limit>" for a measurement that is not a ratio
    // (for example peak memory in MB).
    void value(const QString& name, double value, double limit);
};

using Benchmark = std::function<void(Context&)>;
int registerBenchmark(const char* area, Benchmark run);

// Peak resident memory of this process so far, in MB.
double peakResidentMegabytes();

} // namespace numbench

#define NUMARIUM_BENCH(area, function)                                                             \
    static const int numarium_bench_registered_##function =                                        \
        numbench::registerBenchmark(area, function);
