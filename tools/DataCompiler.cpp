// Source reading, encoding with its line-break check, and the compile steps.
#include "DataCompiler.h"

#include "CatalogueSourceCheck.h"
#include "DirectorySourceCheck.h"
#include "core/LineReader.h"
#include "core/SafeSave.h"
#include "directory/DealerDirectory.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <climits>

namespace numarium {

namespace {

// Gives "path:line: message", or "path: message" when the line is 0, with separators in the
// platform's native form.
QString located(const QString& path, const SourceProblem& p) {
    const QString file = QDir::toNativeSeparators(path);
    if (p.line > 0) {
        return file + u':' + QString::number(p.line) + u": "_qs + p.message;
    }
    return file + u": "_qs + p.message;
}

// The returned report keeps ok false; its last message gives the total, for example "refused (1
// problem)" or "refused (3 problems)".
CompileReport refused(const QString& path, SourceProblems problems) {
    // In file order; faults of the file as a whole last.
    std::stable_sort(problems.begin(), problems.end(), [](const auto& a, const auto& b) {
        return (a.line == 0 ? INT_MAX : a.line) < (b.line == 0 ? INT_MAX : b.line);
    });
    CompileReport report;
    for (const SourceProblem& p : problems) {
        report.messages.append(located(path, p));
    }
    report.messages.append(QDir::toNativeSeparators(path) +
                           QStringLiteral(": refused (%1 problem%2); nothing written")
                               .arg(problems.size())
                               .arg(problems.size() == 1 ? QString() : u"s"_qs));
    return report;
}

// Reads the encoded bytes back the way the program does and compares line by line, so a
// fault in the encoding can never reach a user.
SourceProblems verifyRoundTrip(const QStringList& lines, const QByteArray& encoded,
                               const QByteArray& key, QList<QByteArray>* decoded = nullptr) {
    // QBuffer needs a non-const byte array, so it reads from a local copy of the encoded bytes.
    QByteArray copy = encoded;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    // The same LineReader that the program uses splits the lines, so line breaks are found exactly
    // as they will be when the file is read.
    LineReader reader(buffer);
    QList<QByteArray> back;
    QByteArray line;
    while (reader.readLine(line)) {
        back.append(Decode(line, key));
    }
    if (back.size() != lines.size()) {
        return {{0, QStringLiteral("the encoded file reads back as %1 lines instead of %2")
                        .arg(back.size())
                        .arg(lines.size())}};
    }
    for (qsizetype i = 0; i < back.size(); ++i) {
        // Comparison is on the UTF-8 bytes, and only the first differing line is reported.
        if (back.at(i) != lines.at(i).toUtf8()) {
            return {{int(i + 1), QStringLiteral("the line does not read back as written")}};
        }
    }
    // The caller's list is filled only when every line matched.
    if (decoded != nullptr) {
        *decoded = back;
    }
    return {};
}

CompileReport write(const QString& outputPath, const QByteArray& encoded) {
    // The folder is created first; if that fails, the failure surfaces as the write error below.
    QDir().mkpath(QFileInfo(outputPath).absolutePath());
    const SaveResult saved = safeWriteFile(outputPath, encoded);
    CompileReport report;
    if (!saved) {
        report.messages.append(QDir::toNativeSeparators(outputPath) + u": "_qs + saved.error);
        return report;
    }
    report.ok = true;
    return report;
}

} // namespace

// Every line is appended, even one that is not valid UTF-8, so list indices stay aligned with file
// line numbers.
SourceProblems readSourceLines(const QString& path, QStringList& lines) {
    lines.clear();
    QList<QByteArray> raw;
    QString error;
    if (!LineReader::readAll(path, raw, &error)) {
        return {{0, QStringLiteral("cannot be read: %1").arg(error)}};
    }
    // Only the first line can carry the UTF-8 byte-order mark EF BB BF, and only those three bytes
    // are removed.
    if (!raw.isEmpty() && raw.first().startsWith("\xEF\xBB\xBF")) {
        raw.first().remove(0, 3);
    }
    SourceProblems problems;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        // A new decoder for each line keeps an error from one line from carrying its state into
        // the next.
        QStringDecoder decoder(QStringDecoder::Utf8);
        QString text = decoder(raw.at(i));
        if (decoder.hasError()) {
            problems.append({int(i + 1), QStringLiteral("the line is not valid UTF-8 text")});
        }
        lines.append(text);
    }
    return problems;
}

SourceProblems encodeLines(const QStringList& lines, const QByteArray& key, QByteArray& encoded) {
    SourceProblems problems;
    encoded.clear();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray plain = lines.at(i).toUtf8();
        const QByteArray line = Encode(plain, key);
        // Only the first CR or LF byte of each line is reported, at its 1-based position; the line
        // is still appended, so encoding goes on and every faulty line gets reported.
        for (qsizetype b = 0; b < line.size(); ++b) {
            if (line.at(b) == '\r' || line.at(b) == '\n') {
                problems.append(
                    {int(i + 1),
                     QStringLiteral("byte %1 of this line would be encoded as a %2 byte, which "
                                    "would split the line when it is read; reword the line or "
                                    "move the character (the encoding depends on the byte's "
                                    "position)")
                         .arg(b + 1)
                         .arg(line.at(b) == '\r' ? QStringLiteral("carriage-return")
                                                 : QStringLiteral("line-feed"))});
                break;
            }
        }
        encoded += line;
        encoded += "\r\n";
    }
    return problems;
}

namespace {

// Reads and checks a catalogue source; the report is refused or holds the summary.
CompileReport checkedCatalogue(const QString& sourcePath, QStringList& lines) {
    // The content check runs only on a file read cleanly, so it never sees lines that failed to
    // decode.
    SourceProblems problems = readSourceLines(sourcePath, lines);
    CatalogueSourceSummary summary;
    if (problems.isEmpty()) {
        problems = checkCatalogueSource(lines, &summary);
    }
    if (!problems.isEmpty()) {
        return refused(sourcePath, problems);
    }
    CompileReport report;
    report.ok = true;
    report.messages.append(
        QStringLiteral("%1: %2: %3 heads of state, %4 coin types, %5 coin lines (%6 proofs, %7 "
                       "restrikes)")
            .arg(QDir::toNativeSeparators(sourcePath), summary.country)
            .arg(summary.headsOfState)
            .arg(summary.coinTypes)
            .arg(summary.coinLines)
            .arg(summary.proofs)
            .arg(summary.restrikes));
    return report;
}

} // namespace

// Runs the same reading and checks as compileCatalogue, then discards the lines.
CompileReport checkCatalogue(const QString& sourcePath) {
    QStringList lines;
    return checkedCatalogue(sourcePath, lines);
}

CompileReport compileCatalogue(const QString& sourcePath, const QString& outputPath,
                               const QByteArray& key) {
    QStringList lines;
    const CompileReport report = checkedCatalogue(sourcePath, lines);
    if (!report.ok) {
        return report;
    }
    QByteArray encoded;
    // The round trip is checked only after a clean encoding, because a CR or LF byte would already
    // make the file read back wrongly.
    SourceProblems problems = encodeLines(lines, key, encoded);
    if (problems.isEmpty()) {
        problems = verifyRoundTrip(lines, encoded, key);
    }
    if (!problems.isEmpty()) {
        return refused(sourcePath, problems);
    }
    // On success the write report's messages are replaced by the check summary; on failure it
    // keeps its write error.
    CompileReport written = write(outputPath, encoded);
    if (written.ok) {
        written.messages = report.messages;
    }
    return written;
}

// Steps run in order and each runs only if all before it were clean: read, check and prepare
// (which may rewrite listing lines), encode, read back, parse with the directory reader, and
// write.
CompileReport compileDirectory(const QString& sourcePath, const QString& outputPath,
                               const QByteArray& key) {
    QStringList source;
    SourceProblems problems = readSourceLines(sourcePath, source);
    QStringList lines;
    DirectorySourceSummary summary;
    if (problems.isEmpty()) {
        problems = prepareDirectorySource(source, lines, key, &summary);
    }
    QByteArray encoded;
    if (problems.isEmpty()) {
        problems = encodeLines(lines, key, encoded);
    }
    QList<QByteArray> decoded;
    if (problems.isEmpty()) {
        problems = verifyRoundTrip(lines, encoded, key, &decoded);
    }
    if (problems.isEmpty()) {
        // The reader must find exactly the entries the check counted.
        qsizetype entries = 0;
        // The reader parses the decoded bytes exactly as they will be read from disk.
        const DealerDirectory directory = DealerDirectory::fromDecodedLines(decoded);
        for (const DirectorySection& s : directory.sections()) {
            entries += s.entries.size();
        }
        // Both totals must match: the number of entries and the number of country sections.
        if (entries != summary.entries || directory.sections().size() != summary.countries) {
            problems.append({0, QStringLiteral("the reader finds %1 entries in %2 countries "
                                               "instead of %3 in %4")
                                    .arg(entries)
                                    .arg(directory.sections().size())
                                    .arg(summary.entries)
                                    .arg(summary.countries)});
        }
    }
    if (!problems.isEmpty()) {
        return refused(sourcePath, problems);
    }
    CompileReport report = write(outputPath, encoded);
    if (report.ok) {
        report.messages.append(QStringLiteral("%1: version %2, %3 countries, %4 entries")
                                   .arg(QDir::toNativeSeparators(sourcePath), summary.version)
                                   .arg(summary.countries)
                                   .arg(summary.entries));
    }
    return report;
}

// A LF follows every decoded line, the last one included; on a read failure the error is filled in
// by LineReader::readAll.
bool decodeFile(const QString& path, QByteArray& text, QString* error, const QByteArray& key) {
    QList<QByteArray> lines;
    if (!LineReader::readAll(path, lines, error)) {
        return false;
    }
    text.clear();
    for (const QByteArray& line : lines) {
        text += Decode(line, key);
        text += '\n';
    }
    return true;
}

} // namespace numarium
