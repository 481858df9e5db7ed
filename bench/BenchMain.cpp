// Runs every registered benchmark, or those of the areas named on the command line.
#include "Bench.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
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
} // namespace

int registerBenchmark(const char* area, Benchmark run) {
    registry().emplace(area, std::move(run));
    return 0;
}

double Context::ratio(const QString& name, const std::function<void()>& measured,
                      const std::function<void()>& baseline, double limit,
                      const std::function<void()>& setup) {
    std::vector<double> ratios;
    std::vector<double> baselines;
    std::vector<double> measurements;
    for (int i = 0; i < runs; ++i) {
        const double b = timeOnce(baseline, setup);
        const double m = timeOnce(measured, setup);
        ratios.push_back(b > 0 ? m / b : 0.0);
        baselines.push_back(b);
        measurements.push_back(m);
    }
    std::sort(ratios.begin(), ratios.end());
    const double median = ratios[ratios.size() / 2];
    std::printf("ratio %s %.3f %.3g\n", qPrintable(name), median, limit);
    // With NUMARIUM_BENCH_TIMES set, the median times themselves, to see where time goes.
    if (qEnvironmentVariableIsSet("NUMARIUM_BENCH_TIMES")) {
        std::sort(baselines.begin(), baselines.end());
        std::sort(measurements.begin(), measurements.end());
        std::printf("  times %s baseline %.2f ms, measured %.2f ms\n", qPrintable(name),
                    baselines[baselines.size() / 2] / 1e6,
                    measurements[measurements.size() / 2] / 1e6);
    }
    std::fflush(stdout);
    return median;
}

void Context::value(const QString& name, double v, double limit) {
    std::printf("value %s %.1f %.3g\n", qPrintable(name), v, limit);
    std::fflush(stdout);
}

double peakResidentMegabytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
        }
    }
    return 0;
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
        numbench::Context context;
        context.workFolder = dir.path();
        run(context);
    }
    return 0;
}
