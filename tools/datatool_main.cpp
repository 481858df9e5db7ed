// numarium-datatool: compiles readable catalogue and directory sources into the encoded
// files the program reads, checks catalogue sources, and decodes encoded files.
#include "DataCompiler.h"
#include "UpdatePublisher.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

using namespace numarium;

namespace {

// Success sends each message to standard output unchanged and returns 0; failure sends each
// message to standard error behind the tool's name and returns 1.
int finish(const CompileReport& report) {
    QTextStream out(report.ok ? stdout : stderr);
    for (const QString& line : report.messages) {
        out << (report.ok ? "" : "numarium-datatool: ") << line << '\n';
    }
    return report.ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"numarium-datatool"_qs);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        u"Compiles Numarium data sources.\n\n"
        "  catalogue SOURCE OUTPUT   check a catalogue source and write it encoded\n"
        "  directory SOURCE OUTPUT   check a dealer or club directory source, fill in its\n"
        "                            listing checks and write it encoded\n"
        "  check SOURCE              check a catalogue source only\n"
        "  decode FILE [OUTPUT]      write the decoded lines of an encoded file (standard\n"
        "                            output when OUTPUT is left out)\n"
        "  publish DATA SERVER VERSION [PROGRAM SECRETKEY]\n"
        "                            build an update server folder from a data folder;\n"
        "                            with PROGRAM, offer it signed with SECRETKEY\n"
        "  keygen BASE               write a signing key pair BASE.pub and BASE.key"_qs);
    parser.addHelpOption();
    parser.addPositionalArgument(u"command"_qs, u"catalogue, directory, check or decode"_qs);
    parser.addPositionalArgument(u"files"_qs, u"the files the command needs"_qs, u"FILE..."_qs);
    parser.process(app);

    const QStringList args = parser.positionalArguments();
    QTextStream err(stderr);
    // Bad or missing arguments exit with 2, which keeps them apart from the 1 that a failing
    // command gives.
    auto usage = [&] {
        err << "numarium-datatool: wrong arguments; see numarium-datatool --help\n";
        return 2;
    };
    if (args.isEmpty()) {
        return usage();
    }
    const QString& command = args.first();
    // Each command is matched on its name and its exact argument count, with the command itself
    // counted; anything else falls through to the usage message at the end.
    if (command == u"catalogue" && args.size() == 3) {
        return finish(compileCatalogue(args.at(1), args.at(2)));
    }
    if (command == u"directory" && args.size() == 3) {
        return finish(compileDirectory(args.at(1), args.at(2)));
    }
    if (command == u"check" && args.size() == 2) {
        return finish(checkCatalogue(args.at(1)));
    }
    // With four arguments, value(4) and value(5) give empty strings, so the request has no program
    // and nothing is signed. With six arguments, the last two name the program and its secret key.
    if (command == u"publish" && (args.size() == 4 || args.size() == 6)) {
        const PublishReport report =
            publishUpdates({args.at(1), args.at(2), args.at(3), args.value(4), args.value(5)});
        // The PublishReport is rebuilt as the report finish takes, keeping its ok flag and its
        // messages.
        return finish({report.ok, report.messages});
    }
    if (command == u"keygen" && args.size() == 2) {
        const PublishReport report = makeKeyPair(args.at(1));
        return finish({report.ok, report.messages});
    }
    if (command == u"decode" && (args.size() == 2 || args.size() == 3)) {
        QByteArray text;
        QString error;
        if (!decodeFile(args.at(1), text, &error)) {
            err << "numarium-datatool: " << args.at(1) << ": " << error << '\n';
            return 1;
        }
        QFile out;
        // With OUTPUT, the comma expression sets the file name first and then creates or truncates
        // that file; without it, the QFile wraps standard output.
        const bool opened = args.size() == 3
                                ? (out.setFileName(args.at(2)),
                                   out.open(QIODevice::WriteOnly | QIODevice::Truncate))
                                : out.open(stdout, QIODevice::WriteOnly);
        // A failed open, a short write or a failed flush all end with exit code 1 and the file's
        // error text.
        if (!opened || out.write(text) != text.size() || !out.flush()) {
            err << "numarium-datatool: cannot write the decoded text: " << out.errorString()
                << '\n';
            return 1;
        }
        return 0;
    }
    return usage();
}
