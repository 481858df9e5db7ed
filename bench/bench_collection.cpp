// Collection benchmarks on a synthetic 20 000-coin collection: every file rewrite against a
// synced copy of the same file (the least any durable save must do; these are the targets)
// and, for information, against a plain copy; the full load against reading its lines.
#include "Bench.h"
#include "SyntheticData.h"
#include "collection/CatalogueReconciler.h"
#include "collection/CollectionFile.h"
#include "collection/CollectionLoader.h"
#include "collection/WishList.h"
#include "core/Dictionary.h"
#include "core/LineReader.h"
#include "core/Prompter.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <unistd.h>
#include <utility>

namespace {

using namespace numarium;

constexpr int Coins = 20000;

// Nobody to ask: every question is answered No, every dialog cancelled.
class SilentPrompter final : public Prompter {
public:
    int asked = 0;
    void information(const QString&) override { ++asked; }
    bool question(const QString&) override {
        ++asked;
        return false;
    }
    QString openFile(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFile(const QString&, const QString&, const QString&, const QString&,
                     const QString&) override {
        return {};
    }
    std::optional<PrintTarget> choosePrinter(const QString&) override { return std::nullopt; }
};

// The least any rewrite must do: read every byte and write it to a new file.
void bufferedCopy(const QString& from, const QString& to) {
    QFile in(from);
    QFile out(to);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        return;
    }
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    for (;;) {
        const qint64 n = in.read(buffer.data(), buffer.size());
        if (n <= 0) {
            break;
        }
        out.write(buffer.constData(), n);
    }
}

void syncFile(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The same copy made durable, as any safe save must at least do: the copy is synced.
void syncedCopy(const QString& from, const QString& to) {
    bufferedCopy(from, to);
    syncFile(to);
}

// Reading every line of the file, each as a byte array of its own.
qsizetype readLines(const QString& path) {
    LineReader reader(path);
    QByteArray line;
    qsizetype bytes = 0;
    while (reader.readLine(line)) {
        bytes += line.size();
    }
    return bytes;
}

CollectionCoin benchCoin() {
    CollectionCoin c;
    c.country = u"Synthetica"_qs;
    c.catalogueNumber = u"S-1"_qs;
    c.description = u"Willem I"_qs;
    c.nominalValue = u"1 gulden"_qs;
    c.year = u"1820"_qs;
    c.edge = u"Glad"_qs;
    c.metal = u"Zilver"_qs;
    c.grade = u"7"_qs;
    c.catalogueValue = u"25,00"_qs;
    c.notes = {u"Gekocht op een beurs."_qs};
    return c;
}

void report(const char* what, const SaveResult& result) {
    if (!result) {
        std::fprintf(stderr, "collection bench: %s failed: %s\n", what, qPrintable(result.error));
    }
}

void collectionBench(numbench::Context& ctx) {
    const QString source = ctx.workFolder + u"/synthetic.ccf"_qs;
    const QString work = ctx.workFolder + u"/work.ccf"_qs;
    const QString copy = ctx.workFolder + u"/copy.ccf"_qs;
    const QString catalogues = ctx.workFolder + u"/Catalogus"_qs;
    SyntheticCollectionOptions options;
    options.coins = Coins;
    options.catalogue.coinLines = 20000;
    QDir().mkpath(catalogues);
    if (!writeSyntheticCollection(source, options) ||
        !writeSyntheticCatalogue(catalogues + u'/' + options.catalogueFileName,
                                 options.catalogue)) {
        std::fprintf(stderr, "collection bench: no synthetic data\n");
        return;
    }
    // A fresh copy of the collection before each timed call, put on disk so that its writing
    // back does not fall into whichever call comes next.
    // The generated files go to disk now rather than while the first operations are timed.
    syncFile(source);
    syncFile(catalogues + u'/' + options.catalogueFileName);
    const auto reset = [&] {
        QFile::remove(work);
        QFile::copy(source, work);
        syncFile(work);
    };
    const auto baselineCopy = [&] { bufferedCopy(source, copy); };

    const CollectionCoin coin = benchCoin();
    // What the collection window stores after a coin was moved (here from the middle to the
    // top), and the hardest order for the file: every record turned round.
    QList<int> oneMoved{Coins / 2};
    QList<int> reversed;
    for (int n = 1; n <= Coins; ++n) {
        if (n != Coins / 2) {
            oneMoved << n;
        }
        reversed.prepend(n);
    }
    QList<WishListEntry> entries;
    for (int i = 0; i < 25; ++i) {
        entries << u"Synthetica: S-%1 - 1 gulden (1820)  -  1,00  2,00  3,00  4,00"_qs.arg(i);
    }
    SilentPrompter relinkPrompter;
    CatalogueReconciler reconciler(relinkPrompter, {}, catalogues, {}, 1.0);
    const std::pair<const char*, std::function<SaveResult()>> operations[] = {
        {"append",
         [&] {
             return CollectionFile(work)
                 .AppendCoins(coin, 1, options.catalogueFileName,
                              {options.catalogueFileName, u"01-01-2024"_qs}, Coins)
                 .result;
         }},
        {"replace", [&] { return CollectionFile(work).ReplaceCoin(Coins / 2, coin); }},
        {"remove", [&] { return CollectionFile(work).RemoveCoin(Coins / 2, true).result; }},
        {"reorder", [&] { return CollectionFile(work).ReorderCoins(oneMoved); }},
        {"reorder.reversed", [&] { return CollectionFile(work).ReorderCoins(reversed); }},
        {"wishlist", [&] { return WishList(work).RewriteWishList(entries); }},
        {"header",
         [&] {
             return CollectionFile(work).RewriteCollectionHeader(
                 u"Verzamelaar"_qs, u"Synthetische munten"_qs, u"$"_qs);
         }},
        // The reconciliation pass that rewrites every linked record: its coins (nine in ten)
        // and its stamp pointed at another catalogue.
        {"reconcile.relink",
         [&] { return reconciler.Relink(work, options.catalogueFileName, u"Anders.enc"_qs); }},
    };
    // What the safe replace alone costs: the whole file written through SafeWriter (temporary
    // file, sync, rename, sync of the folder), nothing parsed. No rewrite can go below it.
    QFile sourceFile(source);
    const QByteArray content =
        sourceFile.open(QIODevice::ReadOnly) ? sourceFile.readAll() : QByteArray();
    const auto synced = [&] { syncedCopy(source, copy); };
    ctx.info(
        u"collection.safe_replace_floor"_qs,
        [&] { report("safeWriteFile", safeWriteFile(work, content)); }, synced, reset);
    // Every operation ends in a synced, atomic replace of the file; its target is set against
    // the same copy synced. Against a plain copy that is never synced the sync alone costs
    // several times the copy, so that figure is printed for information only.
    for (const auto& [name, run] : operations) {
        const QString op = QString::fromLatin1(name);
        const auto measured = [&, name = name, run = run] { report(name, run()); };
        ctx.ratio(u"collection."_qs + op, measured, synced, 2.0, reset);
        ctx.info(u"collection."_qs + op + u".plain_copy"_qs, measured, baselineCopy, reset);
    }

    SilentPrompter prompter;
    Dictionary dictionary;
    CollectionEnvironment env;
    env.catalogueFolder = catalogues;
    CollectionLoader loader(prompter, dictionary, env);
    qsizetype rows = 0;
    const auto load = [&] { rows += loader.LoadCollection(work).rows.size(); };
    ctx.ratio(
        u"collection.load"_qs, load, [&] { rows += readLines(work); }, 2.0, reset);
    if (prompter.asked > 0) {
        std::fprintf(stderr, "collection bench: the load asked %d questions\n", prompter.asked);
    }
}

} // namespace

NUMARIUM_BENCH("collection", collectionBench)
