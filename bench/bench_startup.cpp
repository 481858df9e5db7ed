// Start-up as the user meets it: the program run as a whole process, offscreen, from its
// start until the main window shows the loaded 100 000-line catalogue, against a minimal Qt
// Widgets program that shows an empty window; once with no collection and once with the
// remembered 20 000-coin collection opened at start. The peak resident memory of the
// second, with both loaded, is printed too.
#if defined(NUMARIUM_BENCH_GUI) && defined(NUMARIUM_APP_FILE)

#include "Bench.h"
#include "SyntheticData.h"
#include "core/ConfigFile.h"
#include "core/Settings.h"

#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using namespace numarium;

// One program started again and again; each start is timed up to its "ready" line, and the
// process is waited for (untimed) before the next start.
class Launcher final {
public:
    Launcher(QString program, QProcessEnvironment environment)
        : m_program(std::move(program)), m_environment(std::move(environment)) {}
    ~Launcher() { settle(); }
    Launcher(const Launcher&) = delete;
    Launcher& operator=(const Launcher&) = delete;

    // Starts the program and returns once it said it is ready; false when it did not.
    bool start() {
        settle();
        m_process = std::make_unique<QProcess>();
        m_process->setProcessEnvironment(m_environment);
        m_process->setStandardErrorFile(QProcess::nullDevice()); // the platform's chatter
        m_process->start(m_program, {});
        QByteArray out;
        while (!out.contains('\n') && m_process->waitForReadyRead(60000)) {
            out += m_process->readAllStandardOutput();
        }
        const QByteArray line = out.left(out.indexOf('\n')).trimmed();
        if (line.startsWith("ready ")) {
            m_peaks.push_back(line.mid(6).toDouble() / 1024.0);
            return true;
        }
        std::printf("startup: %s did not get ready: %s\n", qPrintable(m_program),
                    line.isEmpty() ? "no answer" : line.constData());
        return false;
    }
    // Waits for the last start to end.
    void settle() {
        if (m_process) {
            if (!m_process->waitForFinished(60000)) {
                m_process->kill();
                m_process->waitForFinished();
            }
            m_process.reset();
        }
    }
    std::vector<double>& peaks() { return m_peaks; }

private:
    QString m_program;
    QProcessEnvironment m_environment;
    std::unique_ptr<QProcess> m_process;
    std::vector<double> m_peaks;
};

// A user folder whose configuration names the synthetic catalogue and, when given, the
// collection to open at start; nothing at start-up needs an answer from the user.
bool writeUserFolder(const QString& base, const QString& collection) {
    // The program keeps its settings in a folder of its own under the per-user base.
    const QString folder = base + u"/Numarium"_qs;
    QDir().mkpath(folder);
    Settings s;
    s.languageCode = u"NL"_qs;
    s.currentCatalogueFile = u"Synthetica.enc"_qs;
    s.browserPath = u"/bin/sh"_qs; // any file: only whether it exists is asked at start
    s.checkUpdatesAtStart = false;
    s.rememberLastCollection = !collection.isEmpty();
    s.collectionPath = collection;
    return bool(SaveConfig(folder + u"/Numarium.ini"_qs, s));
}

void startupBench(numbench::Context& ctx) {
    // Each round starts two processes; a few rounds give a steady median.
    ctx.runs = 5;
    ctx.maxRuns = 15;
    const QString data = ctx.workFolder + u"/numarium"_qs;
    QDir().mkpath(data + u"/Catalogus"_qs);
    QDir().mkpath(data + u"/Fotos"_qs);
    // The program finds its data folders beside itself.
    const QString program = data + u"/numarium"_qs;
    const QString collection = ctx.workFolder + u"/Synthetica.ccf"_qs;
    SyntheticCatalogueOptions catalogueOptions;
    catalogueOptions.coinLines = 100000;
    SyntheticCollectionOptions collectionOptions;
    collectionOptions.coins = 20000;
    collectionOptions.catalogue = catalogueOptions;
    QImage placeHolder(240, 240, QImage::Format_RGB32);
    placeHolder.fill(QColor(200, 200, 200));
    if (!QFile::copy(QStringLiteral(NUMARIUM_APP_FILE), program) ||
        !writeSyntheticCatalogue(data + u"/Catalogus/Synthetica.enc"_qs, catalogueOptions) ||
        !writeSyntheticCollection(collection, collectionOptions) ||
        !placeHolder.save(data + u"/Fotos/No_image_available.jpg"_qs) ||
        !writeUserFolder(ctx.workFolder + u"/catalogue-only"_qs, QString()) ||
        !writeUserFolder(ctx.workFolder + u"/with-collection"_qs, collection)) {
        std::printf("startup: could not set up the program's folders\n");
        return;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
    env.insert(u"NUMARIUM_EXIT_WHEN_READY"_qs, u"1"_qs);
    QProcessEnvironment catalogueOnly = env;
    catalogueOnly.insert(u"APPDATA"_qs, ctx.workFolder + u"/catalogue-only"_qs);
    QProcessEnvironment withCollection = env;
    withCollection.insert(u"APPDATA"_qs, ctx.workFolder + u"/with-collection"_qs);

    Launcher empty(QStringLiteral(NUMARIUM_EMPTY_WINDOW_FILE), env);
    Launcher catalogue(program, catalogueOnly);
    Launcher both(program, withCollection);
    const auto settleAll = [&] {
        empty.settle();
        catalogue.settle();
        both.settle();
    };
    // One start of each first, untimed: a set-up that asks the user something would make
    // every figure meaningless. It also brings the files into the cache for every round.
    if (!empty.start() || !catalogue.start() || !both.start()) {
        return;
    }
    settleAll();
    empty.peaks().clear();
    both.peaks().clear();
    ctx.ratio(
        u"startup.catalogue"_qs, [&] { catalogue.start(); }, [&] { empty.start(); }, 1.5,
        settleAll);
    ctx.ratio(
        u"startup.collection"_qs, [&] { both.start(); }, [&] { empty.start(); }, 2.0, settleAll);
    settleAll();
    // The whole program with the catalogue and the collection loaded, in MB, against its
    // limit; the empty window's for comparison.
    if (!both.peaks().empty()) {
        std::printf("ratio memory.peak %.1f 80\n", numbench::median(both.peaks()));
    }
    if (!empty.peaks().empty()) {
        std::printf("info memory.empty_window_peak %.1f\n", numbench::median(empty.peaks()));
    }
    std::fflush(stdout);
}

} // namespace

NUMARIUM_BENCH("startup", startupBench)

#endif
