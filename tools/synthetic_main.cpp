// numarium-synthetic: writes a large synthetic catalogue and/or collection for trying the
// program on big data.
#include "SyntheticData.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

using namespace numarium;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"numarium-synthetic"_qs);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Writes a deterministic synthetic catalogue (encoded) and/or collection file."_qs);
    parser.addHelpOption();
    const QCommandLineOption catalogue(u"catalogue"_qs, u"Write the catalogue to <file>."_qs,
                                       u"file"_qs);
    const QCommandLineOption collection(u"collection"_qs, u"Write the collection to <file>."_qs,
                                        u"file"_qs);
    const QCommandLineOption lines(u"coin-lines"_qs, u"Coin lines in the catalogue."_qs, u"n"_qs,
                                   u"100000"_qs);
    const QCommandLineOption heads(u"heads"_qs, u"Heads of state in the catalogue."_qs, u"n"_qs,
                                   u"50"_qs);
    const QCommandLineOption remarks(
        u"remark-every"_qs, u"A remark on every n-th coin line (0: none)."_qs, u"n"_qs, u"3"_qs);
    const QCommandLineOption coins(u"coins"_qs, u"Coins in the collection."_qs, u"n"_qs,
                                   u"20000"_qs);
    const QCommandLineOption seed(u"seed"_qs, u"Seed of the generator."_qs, u"n"_qs, u"1"_qs);
    parser.addOptions({catalogue, collection, lines, heads, remarks, coins, seed});
    parser.process(app);

    QTextStream err(stderr);
    // Reads one integer option into value. A non-number, or a number below minimum, prints the
    // option's first name with the rejected text and returns false. Because the calls below are
    // joined with ||, only the first bad option is reported.
    auto number = [&](const QCommandLineOption& option, int minimum, int& value) {
        bool ok = false;
        value = parser.value(option).toInt(&ok);
        if (!ok || value < minimum) {
            err << "numarium-synthetic: --" << option.names().constFirst()
                << " needs a whole number of at least " << minimum << ", not \""
                << parser.value(option) << "\"\n";
            return false;
        }
        return true;
    };
    SyntheticCatalogueOptions catalogueOptions;
    // The seed is parsed as an int with a minimum of 0, so it lies between 0 and the int maximum
    // before it is cast to quint32.
    int seedValue = 0;
    int coinCount = 0;
    if (!number(lines, 0, catalogueOptions.coinLines) ||
        !number(heads, 1, catalogueOptions.headsOfState) ||
        !number(remarks, 0, catalogueOptions.remarkEveryNth) || !number(coins, 0, coinCount) ||
        !number(seed, 0, seedValue)) {
        return 2;
    }
    // coinLinesPerType has no option here and keeps its default of 25.
    catalogueOptions.seed = quint32(seedValue);
    if (!parser.isSet(catalogue) && !parser.isSet(collection)) {
        err << "numarium-synthetic: nothing to do; give --catalogue and/or --collection\n";
        return 2;
    }
    // The catalogue is written before the collection, and a failed catalogue ends the run with 1
    // before any collection is written.
    if (parser.isSet(catalogue)) {
        const SaveResult r = writeSyntheticCatalogue(parser.value(catalogue), catalogueOptions);
        if (!r) {
            err << "numarium-synthetic: " << r.error << '\n';
            return 1;
        }
    }
    if (parser.isSet(collection)) {
        SyntheticCollectionOptions options;
        options.coins = coinCount;
        options.seed = quint32(seedValue);
        // The collection gets the same catalogue options, so its linked coins name coins of the
        // catalogue these arguments describe. Its catalogue file name, wish list size,
        // hand-entered rate and notes rate keep their defaults.
        options.catalogue = catalogueOptions;
        const SaveResult r = writeSyntheticCollection(parser.value(collection), options);
        if (!r) {
            err << "numarium-synthetic: " << r.error << '\n';
            return 1;
        }
    }
    return 0;
}
