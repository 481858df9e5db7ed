// Start-up as the user meets it: the program run as a whole process, offscreen, from its
// start until the main window shows a loaded catalogue, against a minimal Qt Widgets
// program that shows an empty window; once with no collection and once with the remembered
// 20 000-coin collection opened at start. The targets use a catalogue the size of the
// largest one the program comes with; the same with a 100 000-line catalogue is printed for
// information, and the peak resident memory with that catalogue and the collection loaded.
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
    Launcher(QString program, QProcessEnvironment environment, QStringList arguments = {})
        : m_program(std::move(program)), m_environment(std::move(environment)),
          m_arguments(std::move(arguments)) {}
    ~Launcher() { settle(); }
    Launcher(const Launcher&) = delete;
    Launcher& operator=(const Launcher&) = delete;

    // Starts the program and returns once it said it is ready; false when it did not.
    bool start() {
        settle();
        m_process = std::make_unique<QProcess>();
        m_process->setProcessEnvironment(m_environment);
        m_process->setStandardErrorFile(QProcess::nullDevice()); // the platform's chatter
        m_process->start(m_program, m_arguments);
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
    QStringList m_arguments;
    std::unique_ptr<QProcess> m_process;
    std::vector<double> m_peaks;
};

// A user folder whose configuration names a catalogue and, when given, the collection to
// open at start; nothing at start-up needs an answer from the user.
bool writeUserFolder(const QString& base, const QString& catalogue, const QString& collection) {
    // The program keeps its settings in a folder of its own under the per-user base.
    const QString folder = base + u"/Numarium"_qs;
    QDir().mkpath(folder);
    Settings s;
    s.languageCode = u"NL"_qs;
    s.currentCatalogueFile = catalogue;
    s.browserPath = u"/bin/sh"_qs; // any file: only whether it exists is asked at start
    s.checkUpdatesAtStart = false;
    s.rememberLastCollection = !collection.isEmpty();
    s.collectionPath = collection;
    return bool(SaveConfig(folder + u"/Numarium.ini"_qs, s));
}

void startupBench(numbench::Context& ctx) {
    // Each round starts two processes. A whole start varies by a fifth from one round to
    // the next on a shared machine: a median of fewer than a dozen rounds still moved by a
    // tenth from one run to the next, and one of 11 to 15 rounds by about a twentieth.
    ctx.runs = 21;
    ctx.maxRuns = 41;
    const QString data = ctx.workFolder + u"/numarium"_qs;
    QDir().mkpath(data + u"/Catalogus"_qs);
    QDir().mkpath(data + u"/Fotos"_qs);
    // The program finds its data folders beside itself.
    const QString program = data + u"/numarium"_qs;
    const QString collection = ctx.workFolder + u"/Synthetica.ccf"_qs;
    // The large catalogue the collection's coins come from, and one the size of the largest
    // catalogue the program comes with (Nederland, 690 coin lines).
    SyntheticCatalogueOptions large;
    large.coinLines = 100000;
    SyntheticCatalogueOptions demo = large;
    demo.coinLines = 690;
    SyntheticCollectionOptions collectionOptions;
    collectionOptions.coins = 20000;
    collectionOptions.catalogue = large;
    QImage placeHolder(240, 240, QImage::Format_RGB32);
    placeHolder.fill(QColor(200, 200, 200));
    const QString user = ctx.workFolder + u"/user-"_qs;
    if (!QFile::copy(QStringLiteral(NUMARIUM_APP_FILE), program) ||
        !writeSyntheticCatalogue(data + u"/Catalogus/Synthetica.enc"_qs, large) ||
        !writeSyntheticCatalogue(data + u"/Catalogus/Demo.enc"_qs, demo) ||
        !writeSyntheticCollection(collection, collectionOptions) ||
        !placeHolder.save(data + u"/Fotos/No_image_available.jpg"_qs) ||
        !writeUserFolder(user + u"demo"_qs, u"Demo.enc"_qs, QString()) ||
        !writeUserFolder(user + u"demo-collection"_qs, u"Demo.enc"_qs, collection) ||
        !writeUserFolder(user + u"large"_qs, u"Synthetica.enc"_qs, QString()) ||
        !writeUserFolder(user + u"large-collection"_qs, u"Synthetica.enc"_qs, collection)) {
        std::printf("startup: could not set up the program's folders\n");
        return;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"QT_QPA_PLATFORM"_qs, u"offscreen"_qs);
    env.insert(u"NUMARIUM_EXIT_WHEN_READY"_qs, u"1"_qs);
    const auto withUser = [&](const QString& name) {
        QProcessEnvironment e = env;
        e.insert(u"APPDATA"_qs, user + name);
        return e;
    };

    Launcher empty(QStringLiteral(NUMARIUM_EMPTY_WINDOW_FILE), env);
    Launcher withText(QStringLiteral(NUMARIUM_EMPTY_WINDOW_FILE), env, {u"text"_qs});
    Launcher demoOnly(program, withUser(u"demo"_qs));
    Launcher demoCollection(program, withUser(u"demo-collection"_qs));
    Launcher largeOnly(program, withUser(u"large"_qs));
    Launcher largeCollection(program, withUser(u"large-collection"_qs));
    Launcher* const all[] = {&empty,          &withText,  &demoOnly,
                             &demoCollection, &largeOnly, &largeCollection};
    const auto settleAll = [&] {
        for (Launcher* launcher : all) {
            launcher->settle();
        }
    };
    // One start of each first, untimed: a set-up that asks the user something would make
    // every figure meaningless. It also brings the files into the cache for every round.
    for (Launcher* launcher : all) {
        if (!launcher->start()) {
            return;
        }
        launcher->settle();
        launcher->peaks().clear();
    }
    ctx.ratio(
        u"startup.catalogue"_qs, [&] { demoOnly.start(); }, [&] { empty.start(); }, 1.8, settleAll);
    ctx.ratio(
        u"startup.collection"_qs, [&] { demoCollection.start(); }, [&] { empty.start(); }, 2.5,
        settleAll);
    // For information: the same minimal window showing one line of text, which makes it find
    // the system's fonts first (about a third of the empty window's time here), and the
    // program against that window.
    ctx.info(
        u"startup.window_with_text"_qs, [&] { withText.start(); }, [&] { empty.start(); },
        settleAll);
    ctx.info(
        u"startup.catalogue_vs_window_with_text"_qs, [&] { demoOnly.start(); },
        [&] { withText.start(); }, settleAll);
    // The same with the 100 000-line catalogue, for information: its load alone takes about
    // what the whole empty window does.
    ctx.info(
        u"startup.catalogue_100k"_qs, [&] { largeOnly.start(); }, [&] { empty.start(); },
        settleAll);
    ctx.info(
        u"startup.collection_100k"_qs, [&] { largeCollection.start(); }, [&] { empty.start(); },
        settleAll);
    settleAll();
    // The whole program with the 100 000-line catalogue and the collection loaded, in MB,
    // against its limit; the empty window's for comparison.
    if (!largeCollection.peaks().empty()) {
        std::printf("ratio memory.peak %.1f 80\n", numbench::median(largeCollection.peaks()));
    }
    if (!empty.peaks().empty()) {
        std::printf("info memory.empty_window_peak %.1f\n", numbench::median(empty.peaks()));
    }
    std::fflush(stdout);
}

} // namespace

NUMARIUM_BENCH("startup", startupBench)

#endif
