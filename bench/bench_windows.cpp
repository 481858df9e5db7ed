// What the windows add on top of the logic: a catalogue loaded into the main grid, a
// head-of-state filter there, a 20 000-coin collection opened into the collection window,
// a filter change in it, and a row moved with the order stored.
#ifdef NUMARIUM_BENCH_GUI

#include "Bench.h"
#include "SyntheticData.h"
#include "core/Cipher.h"
#include "core/LineReader.h"
#include "windows/collection/Collectie.h"
#include "windows/main/MainWindowLink.h"
#include "windows/main/MainWindowStart.h"
#include "windows/widgets/Dialoog.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

using namespace numarium;

// Answers every question with yes and every dialog with cancel, silently.
class QuietPrompter final : public Prompter {
public:
    void information(const QString&) override {}
    bool question(const QString&) override { return m_yes; }
    QString openFile(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFile(const QString&, const QString&, const QString&, const QString&,
                     const QString&) override {
        return {};
    }
    std::optional<PrintTarget> choosePrinter(const QString&) override { return std::nullopt; }
    bool m_yes = false;
};

class NoRunner final : public ProcessRunner {
public:
    using ProcessRunner::startDetached;
    bool startDetached(const QString&, const QStringList&, QString*) override { return false; }
    ProcessResult runAndWait(const QString&, const QStringList&, const QString&) override {
        return {};
    }
};

qsizetype readAndDecode(const QString& path) {
    const QByteArray key = defaultCipherKey();
    LineReader reader(path);
    QByteArray line;
    qsizetype bytes = 0;
    while (reader.readLine(line, 250)) {
        bytes += Decode(line, key).size();
    }
    return bytes;
}

qsizetype readLines(const QString& path) {
    QList<QByteArray> lines;
    LineReader::readAll(path, lines);
    return lines.size();
}

void copyFile(const QString& from, const QString& to) {
    QFile in(from);
    QFile out(to);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return;
    }
    char buffer[64 * 1024];
    for (qint64 n = in.read(buffer, sizeof buffer); n > 0; n = in.read(buffer, sizeof buffer)) {
        out.write(buffer, n);
    }
    out.flush();
    out.handle() >= 0 ? static_cast<void>(::fsync(out.handle())) : void();
}

void windowBench(numbench::Context& ctx) {
    const QString data = ctx.workFolder;
    QDir().mkpath(data + u"/Catalogus"_qs);
    QDir().mkpath(data + u"/user"_qs);
    const QString catalogue = data + u"/Catalogus/Synthetica.enc"_qs;
    const QString collection = data + u"/Synthetica.ccf"_qs;
    SyntheticCatalogueOptions catalogueOptions;
    SyntheticCollectionOptions collectionOptions;
    if (!writeSyntheticCatalogue(catalogue, catalogueOptions) ||
        !writeSyntheticCollection(collection, collectionOptions)) {
        std::printf("window benchmarks: could not write the synthetic data\n");
        return;
    }

    QuietPrompter prompter;
    NoRunner runner;
    Clock clock;
    Program program(prompter, runner, clock);
    const auto env = [&data](const QString& name) {
        return name == u"APPDATA"         ? data + u"/user"_qs
               : name == u"XDG_DATA_HOME" ? data + u"/share"_qs
                                          : QString();
    };
    const std::unique_ptr<MainWindowLink> form1 =
        makeMainWindow(program, data + u"/numarium"_qs, {}, env);
    TForm2 form2(program, *form1);
    TFormDialoog dialoog(form1->mainWidget());
    form1->setCompanions(&form2, &dialoog);
    auto* heads = form1->mainWidget()->findChild<QComboBox*>(u"ComboBoxHoofd"_qs);
    if (heads == nullptr) {
        std::printf("window: no list of heads of state\n");
        return;
    }
    program.settings.currentCatalogueFile = u"Synthetica.enc"_qs;
    program.settings.currencySymbol = u"$"_qs;
    program.displayRate = 1.3945;
    program.startingUp = false;

    // A full load ends with the statistics window; close it as soon as it shows.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
        }
    });
    closer.start(5);

    ctx.ratio(
        u"window.catalogue.load"_qs,
        [&] { form1->LaadCatalogus(catalogue, u"0"_qs, u"0"_qs, 0, 0, QString()); },
        [&] { readAndDecode(catalogue); }, 3.0);
    ctx.ratio(
        u"window.catalogue.filter"_qs,
        [&] {
            heads->setCurrentIndex(1);
            emit heads->activated(1); // as a choice of the user's
        },
        [&] { readAndDecode(catalogue); }, 3.0);
    ctx.value(u"window.catalogue.peakMB"_qs, numbench::peakResidentMegabytes(), 200);

    ctx.ratio(
        u"window.collection.open"_qs, [&] { form1->LaadVerzameling(collection); },
        [&] { readLines(collection); }, 3.0);
    ctx.ratio(
        u"window.collection.filter"_qs,
        [&] {
            form2.ComboBoxLand->setCurrentIndex(form2.ComboBoxLand->count() > 1 ? 1 : 0);
            form2.filterChanged();
        },
        [&] { readLines(collection); }, 3.0);
    form2.SpeedButton2Click();
    prompter.m_yes = true;
    const QString copy = data + u"/copy.ccf"_qs;
    ctx.ratio(
        u"window.collection.moveAndStore"_qs,
        [&] {
            form2.selectRow(0);
            form2.moveSelected(1);
            form2.SpeedButtonSaveVolgordeClick();
        },
        [&] { copyFile(collection, copy); }, 3.0);
}

} // namespace

NUMARIUM_BENCH("window", windowBench)

#endif
