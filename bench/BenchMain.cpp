// Runs every registered benchmark, or those of the areas named on the command line.
#include "Bench.h"
#include "core/PeakMemory.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#ifdef NUMARIUM_BENCH_GUI
#include <QApplication>
#endif

namespace numbench {
namespace {
std::multimap<std::string, Benchmark>& registry() {
    static std::multimap<std::string, Benchmark> all;
    return all;
}

double timeOnce(const std::function<void()>& f, const std::function<void()>& setup) {
    if (setup) {
        setup();
    }
    QElapsedTimer t;
    t.start();
    f();
    return static_cast<double>(t.nsecsElapsed());
}

// The rounds of one measurement.
struct Rounds {
    std::vector<double> ratios;
    std::vector<double> baselines;
    std::vector<double> measurements;
};

// The value below which a share q of the figures lies (figures sorted).
double quantile(const std::vector<double>& sorted, double q) {
    if (sorted.empty()) {
        return 0;
    }
    const double at = q * double(sorted.size() - 1);
    const auto below = std::size_t(at);
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (sorted[above] - sorted[below]) * (at - double(below));
}

// The median has settled when the last few rounds moved it by no more than this share.
constexpr double SettledShare = 0.02;
constexpr std::size_t SettledRounds = 4;

bool settled(const std::vector<double>& medians) {
    if (medians.size() < SettledRounds + 1) {
        return false;
    }
    const double now = medians.back();
    for (std::size_t i = medians.size() - 1 - SettledRounds; i < medians.size(); ++i) {
        if (std::abs(medians[i] - now) > SettledShare * now) {
            return false;
        }
    }
    return true;
}

// With NUMARIUM_BENCH_ONLY set, only the measurements whose name holds that text run (to
// profile one operation on its own).
bool skipped(const QString& name) {
    const QString only = qEnvironmentVariable("NUMARIUM_BENCH_ONLY");
    return !only.isEmpty() && !name.contains(only);
}

Rounds measure(const Context& ctx, const std::function<void()>& measured,
               const std::function<void()>& baseline, const std::function<void()>& setup) {
    Rounds rounds;
    std::vector<double> medians;
    // One untimed round first: the first call of an operation pays for code and data not yet
    // in the caches, which later calls (and the user's next save) do not.
    timeOnce(baseline, setup);
    timeOnce(measured, setup);
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < std::max(ctx.runs, ctx.maxRuns); ++i) {
        if (i >= ctx.runs && double(clock.elapsed()) > ctx.budgetSeconds * 1000) {
            break;
        }
        // Turn about which goes first, so that neither always finds the caches the other
        // left or always pays for the other's writes still going to the disk.
        double b = 0;
        double m = 0;
        if (i % 2 == 0) {
            b = timeOnce(baseline, setup);
            m = timeOnce(measured, setup);
        } else {
            m = timeOnce(measured, setup);
            b = timeOnce(baseline, setup);
        }
        rounds.ratios.push_back(b > 0 ? m / b : 0.0);
        rounds.baselines.push_back(b);
        rounds.measurements.push_back(m);
        std::vector<double> sofar = rounds.ratios;
        medians.push_back(median(sofar));
        if (i + 1 >= ctx.runs && settled(medians)) {
            break;
        }
    }
    return rounds;
}

void printSpread(const QString& name, Rounds& rounds) {
    std::sort(rounds.ratios.begin(), rounds.ratios.end());
    std::printf("spread %s %.3f %.3f %zu\n", qPrintable(name), quantile(rounds.ratios, 0.25),
                quantile(rounds.ratios, 0.75), rounds.ratios.size());
    // With NUMARIUM_BENCH_TIMES set, the median times themselves, to see where time goes.
    if (qEnvironmentVariableIsSet("NUMARIUM_BENCH_TIMES")) {
        std::printf("  times %s baseline %.2f ms, measured %.2f ms\n", qPrintable(name),
                    median(rounds.baselines) / 1e6, median(rounds.measurements) / 1e6);
    }
    std::fflush(stdout);
}
} // namespace

int registerBenchmark(const char* area, Benchmark run) {
    registry().emplace(area, std::move(run));
    return 0;
}

double median(std::vector<double>& figures) {
    if (figures.empty()) {
        return 0;
    }
    const auto middle = figures.begin() + std::ptrdiff_t(figures.size() / 2);
    std::nth_element(figures.begin(), middle, figures.end());
    if (figures.size() % 2 == 1) {
        return *middle;
    }
    const double upper = *middle;
    const double lower = *std::max_element(figures.begin(), middle);
    return (lower + upper) / 2;
}

double Context::ratio(const QString& name, const std::function<void()>& measured,
                      const std::function<void()>& baseline, double limit,
                      const std::function<void()>& setup) {
    if (skipped(name)) {
        return 0;
    }
    Rounds rounds = measure(*this, measured, baseline, setup);
    std::vector<double> ratios = rounds.ratios;
    const double result = median(ratios);
    std::printf("ratio %s %.3f %.3g\n", qPrintable(name), result, limit);
    printSpread(name, rounds);
    return result;
}

double Context::info(const QString& name, const std::function<void()>& measured,
                     const std::function<void()>& baseline, const std::function<void()>& setup) {
    if (skipped(name)) {
        return 0;
    }
    Rounds rounds = measure(*this, measured, baseline, setup);
    std::vector<double> ratios = rounds.ratios;
    const double result = median(ratios);
    std::printf("info %s %.3f\n", qPrintable(name), result);
    printSpread(name, rounds);
    return result;
}

void Context::value(const QString& name, double v, double limit) {
    std::printf("value %s %.1f %.3g\n", qPrintable(name), v, limit);
    std::fflush(stdout);
}

double peakResidentMegabytes() {
    return double(numarium::peakResidentKilobytes()) / 1024.0;
}

} // namespace numbench

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
#ifdef NUMARIUM_BENCH_GUI
    QApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    const QStringList areas = app.arguments().mid(1);
    for (auto& [area, run] : numbench::registry()) {
        if (!areas.isEmpty() && !areas.contains(QString::fromStdString(area))) {
            continue;
        }
        QTemporaryDir dir;
        // With NUMARIUM_BENCH_KEEP set, the synthetic data stays, to profile with it.
        if (qEnvironmentVariableIsSet("NUMARIUM_BENCH_KEEP")) {
            dir.setAutoRemove(false);
            std::printf("data of %s kept in %s\n", area.c_str(), qPrintable(dir.path()));
        }
        numbench::Context context;
        context.workFolder = dir.path();
        run(context);
    }
    return 0;
}
