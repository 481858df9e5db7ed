// Every Dutch text the sources hand to the translation lookup as a literal must have a line
// in each shipped language file; otherwise that text shows up in Dutch in that language.
// The sources are scanned for Vertaal(u"..."), tr(u"...") and NL(u"..."); the demo data
// for the fields the program shows translated.
#include "TestFiles.h"
#include "TestRegistry.h"
#include "catalogue/CatalogueReader.h"
#include "catalogue/CatalogueStatistics.h"
#include "core/DataTexts.h"
#include "core/LineReader.h"
#include "directory/DealerDirectory.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

struct SourceText {
    QString text;
    QString where; // file:line of its first use
};

// The source with comments and raw strings blanked out (line breaks kept, so line numbers
// stay right); ordinary string and character literals are left as they are.
QString withoutComments(const QString& source) {
    QString out = source;
    const qsizetype n = out.size();
    qsizetype i = 0;
    auto blank = [&out](qsizetype from, qsizetype to) {
        for (qsizetype k = from; k < to; ++k) {
            if (out[k] != u'\n') {
                out[k] = u' ';
            }
        }
    };
    while (i < n) {
        const QChar c = out.at(i);
        const QChar next = i + 1 < n ? out.at(i + 1) : QChar();
        if (c == u'/' && next == u'/') {
            qsizetype end = out.indexOf(u'\n', i);
            end = end < 0 ? n : end;
            blank(i, end);
            i = end;
        } else if (c == u'/' && next == u'*') {
            qsizetype end = out.indexOf(u"*/"_qs, i + 2);
            end = end < 0 ? n : end + 2;
            blank(i, end);
            i = end;
        } else if (c == u'R' && next == u'"' &&
                   (i == 0 ||
                    !(out.at(i - 1).isLetterOrNumber() && out.at(i - 1) != u'u' &&
                      out.at(i - 1) != u'U' && out.at(i - 1) != u'L' && out.at(i - 1) != u'8'))) {
            // Raw string R"delim( ... )delim": nothing inside is a comment or a quote.
            const qsizetype open = out.indexOf(u'(', i + 2);
            if (open < 0) {
                break;
            }
            const QString close = u')' + out.mid(i + 2, open - i - 2) + u'"';
            const qsizetype found = out.indexOf(close, open + 1);
            const qsizetype end = found < 0 ? n : found + close.size();
            blank(i, end); // never an argument of the lookup; may look like one inside
            i = end;
        } else if (c == u'"' || c == u'\'') {
            qsizetype k = i + 1;
            while (k < n && out.at(k) != c && out.at(k) != u'\n') {
                k += out.at(k) == u'\\' ? 2 : 1;
            }
            i = k + 1;
        } else {
            ++i;
        }
    }
    return out;
}

// Reads the body of a literal whose opening quote is at `quote`; returns the position after
// the closing quote, or -1. C++ escapes are resolved.
qsizetype readLiteral(const QString& s, qsizetype quote, QString& text) {
    qsizetype i = quote + 1;
    while (i < s.size()) {
        const QChar c = s.at(i);
        if (c == u'"') {
            return i + 1;
        }
        if (c == u'\n') {
            return -1;
        }
        if (c != u'\\' || i + 1 >= s.size()) {
            text += c;
            ++i;
            continue;
        }
        const QChar e = s.at(i + 1);
        i += 2;
        switch (e.unicode()) {
        case 'n':
            text += u'\n';
            break;
        case 'r':
            text += u'\r';
            break;
        case 't':
            text += u'\t';
            break;
        case 'u':
        case 'x': {
            const qsizetype digits = e == u'u' ? 4 : 2;
            bool ok = false;
            const uint code = s.mid(i, digits).toUInt(&ok, 16);
            if (ok) {
                text += QChar(char16_t(code));
                i += digits;
            } else {
                text += u'\\' + QString(e);
            }
            break;
        }
        default: // \" \\ \' \?
            text += e;
        }
    }
    return -1;
}

// Every literal text passed to Vertaal, a tr lambda or NL in one source file.
QList<SourceText> textsInSource(const QString& source, const QString& fileName) {
    // withColon(tr, u"Land") and program.withColon(u"Land") look "Land" up too.
    static const QRegularExpression call(
        uR"((?<![A-Za-z0-9_])(Vertaal|tr|NL|withColon)\s*\(\s*(?:[A-Za-z_][\w.]*\s*,\s*)?(?:u8|u|U|L)?")"_qs);
    static const QRegularExpression nextPiece(uR"(\G(?:_qs)?\s*(?:u8|u|U|L)?")"_qs);
    const QString code = withoutComments(source);
    QList<SourceText> found;
    auto it = call.globalMatch(code);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        QString text;
        qsizetype pos = readLiteral(code, m.capturedEnd() - 1, text);
        // Adjacent literals are one text: u"a" u"b".
        while (pos > 0) {
            const QRegularExpressionMatch piece = nextPiece.match(code, pos);
            if (!piece.hasMatch()) {
                break;
            }
            pos = readLiteral(code, piece.capturedEnd() - 1, text);
        }
        if (pos < 0) {
            continue;
        }
        const int line = int(code.left(m.capturedStart()).count(u'\n')) + 1;
        found.append({text, fileName + u':' + QString::number(line)});
    }
    return found;
}

QList<SourceText> textsInSources(const QString& srcFolder) {
    QList<SourceText> found;
    QDirIterator files(srcFolder, {u"*.cpp"_qs, u"*.h"_qs}, QDir::Files,
                       QDirIterator::Subdirectories);
    QStringList paths;
    while (files.hasNext()) {
        paths << files.next();
    }
    paths.sort();
    for (const QString& path : paths) {
        const QString source = QString::fromUtf8(numtest::readFile(path));
        found += textsInSource(source, QDir(srcFolder).relativeFilePath(path));
    }
    return found;
}

// The texts of the shipped demo data that the program shows through the lookup: a
// catalogue's file name, title, country and filter captions, each coin type's edge and metal, each
// coin's remark; the country list; the dealer and club directories' country names.
QList<SourceText> textsInDemoData(const QString& dataFolder) {
    QList<SourceText> found;
    const QDir data(dataFolder);
    auto add = [&found, &data](const QString& text, const QString& path, qsizetype index) {
        if (!text.isEmpty() && text != u"-") {
            found.append({text, data.relativeFilePath(path) + u':' + QString::number(index + 1)});
        }
    };
    auto linesOf = [](const QString& path) {
        QStringList lines = QString::fromUtf8(numtest::readFile(path)).split(u'\n');
        for (QString& line : lines) {
            if (line.endsWith(u'\r')) {
                line.chop(1);
            }
        }
        return lines;
    };

    QStringList catalogues = QDir(dataFolder + u"/Catalogus"_qs).entryList({u"*.txt"_qs});
    catalogues.sort();
    for (const QString& name : std::as_const(catalogues)) {
        const QString path = dataFolder + u"/Catalogus/"_qs + name;
        const QStringList lines = linesOf(path);
        if (lines.size() < 13) {
            continue;
        }
        add(lines.at(0), path, 0);
        add(name.chopped(4), path, 0); // the status bar names the catalogue by its file
        const QString country = lines.at(6);
        add(country.mid(country.indexOf(u'=') + 1), path, 6);
        for (qsizetype i = 8; i < 12; ++i) {
            add(lines.at(i), path, i);
        }
        for (qsizetype i = 13; i < lines.size(); ++i) {
            if (!lines.at(i).startsWith(u'[')) {
                continue;
            }
            // [description], diameter, edge, metal, weight, nominal value, photo line, then
            // the coin lines up to an empty line.
            add(lines.value(i + 2), path, i + 2);
            add(lines.value(i + 3), path, i + 3);
            qsizetype k = i + 7;
            for (; k < lines.size() && !lines.at(k).isEmpty(); ++k) {
                add(lines.at(k).section(u';', 7, 7), path, k);
            }
            i = k;
        }
    }

    const QString countryList = dataFolder + u"/Catalogus/Landen.lst"_qs;
    const QStringList countries = linesOf(countryList);
    for (qsizetype i = 0; i < countries.size(); ++i) {
        add(countries.at(i), countryList, i);
    }

    for (const QString& name : {u"Dealers.txt"_qs, u"Clubs.txt"_qs}) {
        const QString path = dataFolder + u"/Data/"_qs + name;
        const QStringList lines = linesOf(path);
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
            if (lines.at(i) == u"[") {
                add(lines.at(i + 1), path, i + 1);
            }
        }
    }
    return found;
}

struct LanguageFile {
    QStringList lines;
    QSet<QString> keys;
    bool read = false;
};

LanguageFile readLanguageFile(const QString& path) {
    LanguageFile file;
    QList<QByteArray> raw;
    file.read = numarium::LineReader::readAll(path, raw);
    for (const QByteArray& line : raw) {
        const QString text = QString::fromUtf8(line);
        file.lines << text;
        const qsizetype semi = text.indexOf(u';');
        if (semi >= 0) {
            file.keys.insert(text.left(semi));
        }
    }
    return file;
}

QString languageFilePath(const QString& code) {
    return QStringLiteral(NUMARIUM_SOURCE_DIR) + u"/data/Local/Numarium."_qs + code;
}

// The data texts the program shows by the rules of core/DataTexts.h, read from the staged
// demo data with the program's own readers (the catalogues and directories are encoded).
struct DataText {
    enum Kind { HeadOfState, FaceValue, CoinType, Region, DescriptionLine };
    Kind kind;
    QString text;
    QString where;
};

QList<DataText> dataTextsInStage(const QString& stage) {
    QList<DataText> found;
    QStringList catalogues = QDir(stage + u"/Catalogus"_qs).entryList({u"*.enc"_qs});
    catalogues.sort();
    for (const QString& name : std::as_const(catalogues)) {
        const QString path = stage + u"/Catalogus/"_qs + name;
        numarium::CatalogueReader reader(path);
        reader.readHeader();
        for (auto item = reader.next(); item != numarium::CatalogueReader::Item::End;
             item = reader.next()) {
            if (item == numarium::CatalogueReader::Item::HeadOfState) {
                found.append(
                    {DataText::HeadOfState, QString::fromUtf8(reader.headOfState()), name});
            } else if (item == numarium::CatalogueReader::Item::CoinType) {
                found.append(
                    {DataText::FaceValue, QString::fromUtf8(reader.coinType().nominalValue), name});
                found.append(
                    {DataText::CoinType, QString::fromUtf8(reader.coinType().description), name});
            }
        }
        for (const QString& line : numarium::CatalogueStatistics::readDescription(path, u"NL"_qs)) {
            found.append({DataText::DescriptionLine, line, name});
        }
    }
    for (const bool clubs : {false, true}) {
        const QString path = numarium::DealerDirectory::path(stage, clubs);
        const numarium::DealerDirectory directory = numarium::DealerDirectory::read(path);
        for (const numarium::DirectorySection& section : directory.sections()) {
            for (const numarium::TDealer& entry : section.entries) {
                found.append({DataText::Region, entry.region, QFileInfo(path).fileName()});
            }
        }
    }
    return found;
}

} // namespace

class LanguageFilesTest final : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        m_texts = textsInSources(QStringLiteral(NUMARIUM_SOURCE_DIR) + u"/src"_qs);
        QVERIFY2(!m_texts.isEmpty(), "no translatable texts found in the sources");
        const QList<SourceText> demo =
            textsInDemoData(QStringLiteral(NUMARIUM_SOURCE_DIR) + u"/data"_qs);
        QVERIFY2(!demo.isEmpty(), "no translated texts found in the demo data");
        m_texts += demo;
    }

    void scannerFindsEveryForm() {
        // A small source with each way a text reaches the lookup, and look-alikes that don't.
        const QString source =
            QStringList{
                u""_qs,
                u"a = Vertaal(u\"Bestand\");"_qs,
                u"b = Vertaal(u\"Open Catalogus\"_qs);"_qs,
                u"c = tr(u\"Sluiten\"_qs);"_qs,
                u"d = NL(u\"Goed/Zeer Goed\");"_qs,
                u"e = m_program.Vertaal("_qs,
                u"    u\"Geen Internet Browser gevonden\");"_qs,
                u"f = Vertaal(u\"Zeg \\\"ja\\\" of \\\\nee\\\\\");"_qs,
                u"g = Vertaal(u\"Twee \" u\"delen\"_qs);"_qs,
                u"h = Vertaal(u\"caf\\u00e9\");"_qs,
                u"// Vertaal(u\"In commentaar\");"_qs,
                u"/* NL(u\"Ook in commentaar\") */"_qs,
                u"i = u\"Vertaal(u\\\"In een tekst\\\")\";"_qs,
                u"j = str(u\"Geen oproep\");"_qs,
                u"k = Vertaal(dutch);"_qs,
                u"l = Vertaal(u\":\");"_qs,
                u"m = R\"(Vertaal(u\"In een ruwe tekst\"))\";"_qs,
                u"n = Vertaal(u\"Na ruwe tekst\"); // \"quoted\" comment"_qs,
                u"o = withColon(tr, u\"Met dubbelpunt\"_qs);"_qs,
                u"p = m_program.withColon(u\"Ook met dubbelpunt\"_qs);"_qs,
                u"q = withColon(tr, caption);"_qs,
            }
                .join(u'\n');
        QStringList texts;
        QStringList places;
        for (const SourceText& t : textsInSource(source, u"x.cpp"_qs)) {
            texts << t.text;
            places << t.where;
        }
        QCOMPARE(texts, (QStringList{u"Bestand"_qs, u"Open Catalogus"_qs, u"Sluiten"_qs,
                                     u"Goed/Zeer Goed"_qs, u"Geen Internet Browser gevonden"_qs,
                                     u"Zeg \"ja\" of \\nee\\"_qs, u"Twee delen"_qs, u"café"_qs,
                                     u":"_qs, u"Na ruwe tekst"_qs, u"Met dubbelpunt"_qs,
                                     u"Ook met dubbelpunt"_qs}));
        QCOMPARE(places.first(), u"x.cpp:2"_qs);
        QCOMPARE(places.at(4), u"x.cpp:6"_qs);
    }

    void languageFileHasItsHeader_data() {
        QTest::addColumn<QString>("code");
        QTest::addRow("EN") << u"EN"_qs;
        QTest::addRow("FR") << u"FR"_qs;
        QTest::addRow("DE") << u"DE"_qs;
    }
    void languageFileHasItsHeader() {
        QFETCH(QString, code);
        const LanguageFile file = readLanguageFile(languageFilePath(code));
        QVERIFY2(file.read, qPrintable(languageFilePath(code)));
        QVERIFY(file.lines.size() >= 3);
        // Line 1 is what the preferences window lists, line 3 what the update compares;
        // neither may ever be taken for a translation.
        static const QRegularExpression display(uR"(^\[([A-Z]{2})\] \S.*$)"_qs);
        const QRegularExpressionMatch m = display.match(file.lines.at(0));
        QVERIFY2(m.hasMatch(), qPrintable(file.lines.at(0)));
        QCOMPARE(m.captured(1), code);
        QVERIFY(!file.lines.at(0).contains(u';'));
        QVERIFY(!file.lines.at(2).isEmpty());
        QVERIFY(!file.lines.at(2).contains(u';'));
    }

    void everyTextCanBeALanguageFileKey() {
        // A key cannot hold ";" or a line break, so such a text is never translated.
        QStringList bad;
        for (const SourceText& t : std::as_const(m_texts)) {
            if (t.text.size() > 1 &&
                (t.text.contains(u';') || t.text.contains(u'\n') || t.text.contains(u'\r'))) {
                bad << t.where + u": "_qs + t.text;
            }
        }
        for (const QString& line : std::as_const(bad)) {
            qInfo().noquote() << line;
        }
        QVERIFY2(bad.isEmpty(), "texts above hold \";\" or a line break");
    }

    void everyTextHasATranslation_data() {
        QTest::addColumn<QString>("code");
        QTest::addRow("EN") << u"EN"_qs;
        QTest::addRow("FR") << u"FR"_qs;
        QTest::addRow("DE") << u"DE"_qs;
    }
    void everyTextHasATranslation() {
        QFETCH(QString, code);
        const LanguageFile file = readLanguageFile(languageFilePath(code));
        QVERIFY2(file.read, qPrintable(languageFilePath(code)));
        QMap<QString, QString> missing; // text -> first use, sorted for reading
        for (const SourceText& t : std::as_const(m_texts)) {
            if (t.text.size() > 1 && !file.keys.contains(t.text) && !missing.contains(t.text)) {
                missing.insert(t.text, t.where);
            }
        }
        // Listed one per line: a single failure message would be cut short.
        for (auto it = missing.cbegin(); it != missing.cend(); ++it) {
            qInfo().noquote() << u"Numarium.%1 lacks: %2  (%3)"_qs.arg(code, it.key(), it.value());
        }
        QVERIFY2(missing.isEmpty(),
                 qPrintable(u"Numarium.%1 lacks the %2 texts listed above"_qs.arg(
                     code, QString::number(missing.size()))));
    }

    void everyDataTextHasATranslation_data() {
        QTest::addColumn<QString>("code");
        QTest::addRow("EN") << u"EN"_qs;
        QTest::addRow("FR") << u"FR"_qs;
        QTest::addRow("DE") << u"DE"_qs;
    }
    void everyDataTextHasATranslation() {
        // Every head of state, face value (whole or by its unit), part of a coin-type
        // description, region and clause of a catalogue description of the demo data, under
        // the rule the program shows it by. A head of state added to a catalogue without its
        // translations fails here.
        QFETCH(QString, code);
        const QString stage = QStringLiteral(NUMARIUM_STAGE_DIR);
        const QList<DataText> texts = dataTextsInStage(stage);
        QVERIFY2(std::any_of(texts.cbegin(), texts.cend(),
                             [](const DataText& t) { return t.kind == DataText::Region; }),
                 qPrintable(u"no staged demo data in "_qs + stage + u": build it first"_qs));
        const LanguageFile file = readLanguageFile(languageFilePath(code));
        QVERIFY(file.read);
        const auto hasKey = [&file](const QString& key) { return file.keys.contains(key); };
        QMap<QString, QString> missing;
        for (const DataText& t : texts) {
            QStringList keys;
            switch (t.kind) {
            case DataText::HeadOfState:
            case DataText::Region:
                if (!t.text.isEmpty() && !hasKey(t.text)) {
                    keys << t.text;
                }
                break;
            case DataText::FaceValue:
                numarium::DataTexts::faceValueCovered(hasKey, t.text, &keys);
                break;
            case DataText::CoinType:
                numarium::DataTexts::coinTypeCovered(hasKey, t.text, &keys);
                break;
            case DataText::DescriptionLine:
                for (const QString& key : numarium::DataTexts::descriptionKeys(t.text)) {
                    if (!hasKey(key)) {
                        keys << key;
                    }
                }
                break;
            }
            for (const QString& key : std::as_const(keys)) {
                missing.insert(key, t.where);
            }
        }
        for (auto it = missing.cbegin(); it != missing.cend(); ++it) {
            qInfo().noquote() << u"Numarium.%1 lacks: %2  (%3)"_qs.arg(code, it.key(), it.value());
        }
        QVERIFY2(missing.isEmpty(),
                 qPrintable(u"Numarium.%1 lacks the %2 data texts listed above"_qs.arg(
                     code, QString::number(missing.size()))));
    }

private:
    QList<SourceText> m_texts;
};

NUMARIUM_TEST(LanguageFilesTest)
#include "tst_LanguageFiles.moc"
