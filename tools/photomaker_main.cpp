// numarium-photomaker: draws the demo photos. Runs without a display (it picks the
// offscreen platform unless another one is asked for).
#include "PhotoMaker.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTextStream>

using namespace numarium;

int main(int argc, char** argv) {
    // The platform is chosen when QGuiApplication is constructed, so the variable has to be set
    // before that; a value already present in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(u"numarium-photomaker"_qs);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Draws Numarium demo photos.\n\n"
        "  placeholder FILE                 the picture shown where a photo is missing\n"
        "  catalogue SOURCE FOTOS           type photos (and --coin photos) of a catalogue\n"
        "                                   source under FOTOS/<photo folder>/\n"
        "  grades FILE... FOLDER            grade example photos named by grade files"_qs);
    parser.addHelpOption();
    // The default of 0 passes the range check below. --coin may be given several times, and all
    // its values are passed on.
    const QCommandLineOption skip(
        u"skip-every"_qs, u"Leave out the photos of every n-th coin type."_qs, u"n"_qs, u"0"_qs);
    const QCommandLineOption coin(u"coin"_qs, u"Also draw photos for this catalogue number."_qs,
                                  u"number"_qs);
    parser.addOptions({skip, coin});
    parser.addPositionalArgument(u"command"_qs, u"placeholder, catalogue or grades"_qs);
    parser.process(app);

    QTextStream err(stderr);
    QStringList args = parser.positionalArguments();
    // takeFirst removes the command, so args then holds only the command's own operands.
    const QString command = args.isEmpty() ? QString() : args.takeFirst();
    QStringList errors;
    if (command == u"placeholder" && args.size() == 1) {
        QString error;
        if (!saveJpeg(drawPlaceholder(), args.at(0), &error)) {
            errors.append(error);
        }
    } else if (command == u"catalogue" && args.size() == 2) {
        bool ok = false;
        const int every = parser.value(skip).toInt(&ok);
        if (!ok || every < 0) {
            err << "numarium-photomaker: --skip-every needs a whole number of at least 0\n";
            return 2;
        }
        errors = makeCataloguePhotos(args.at(0), args.at(1), every, parser.values(coin));
    } else if (command == u"grades" && args.size() >= 2) {
        // The last operand is the output folder and the rest are grade files; the check for at
        // least two operands guarantees one file.
        const QString folder = args.takeLast();
        errors = makeGradePhotos(args, folder);
    } else {
        err << "numarium-photomaker: wrong arguments; see numarium-photomaker --help\n";
        return 2;
    }
    // Errors from any command are printed together; any error gives exit code 1, while bad
    // arguments exit earlier with 2.
    for (const QString& e : errors) {
        err << "numarium-photomaker: " << e << '\n';
    }
    return errors.isEmpty() ? 0 : 1;
}
