// Bringing a collection in line with changed catalogues: the questions asked, the values
// taken over, and the links and stamps after a catalogue was replaced or removed.
#include "CollectionTestData.h"
#include "FakePrompter.h"
#include "TestRegistry.h"
#include "collection/CatalogueReconciler.h"
#include "collection/CollectionLoader.h"
#include "core/Dictionary.h"

#include <QTest>
#include <algorithm>

using namespace numarium;
using namespace numtest;

namespace {

const QString Changed = u"De Catalogus waarop uw verzameling is gebaseerd is vernieuwd.  "
                        u"Daardoor is het mogelijk dat enkele munten veranderd zijn van waarde.\r\r"
                        u"Mag Uw verzameling aangepast worden met deze nieuwe cataloguswaarden?\r"
                        u"Kies NEE om uw eigen Waarde voor de munten te bewaren."_qs;
const QString Missing = u"De Catalogus waarop uw verzameling is gebaseerd is niet gevonden.\r\r"
                        u"Wilt U een nieuwe catalogus toewijzen?\r"
                        u"Geen nieuwe catalogus toewijzen verwijderd de link naar de catalogus."_qs;

// A catalogue whose coins the lookup finds by file name and number.
struct FakeCatalogues {
    QHash<QString, CatalogueCoin> coins; // "Belgie.enc|12"
    QStringList calls;

    void add(const QString& file, const QString& number, const QStringList& prices) {
        CatalogueCoin c;
        c.catalogueNumber = number;
        c.priceFr = prices.value(0);
        c.priceZFr = prices.value(1);
        c.pricePr = prices.value(2);
        c.priceFDC = prices.value(3);
        coins.insert(file + u'|' + number, c);
    }
    CatalogueCoinLookup lookup() {
        return [this](const QString& path, const QString& number) -> std::optional<CatalogueCoin> {
            const QString key = QFileInfo(path).fileName() + u'|' + number;
            calls << key;
            if (coins.contains(key)) {
                return coins.value(key);
            }
            return std::nullopt;
        };
    }
};

QStringList linkedRecord(int number, const QString& link, const QString& catalogueNumber,
                         const QString& grade, const QString& value,
                         const QString& country = u"België"_qs) {
    RecordSpec r;
    r.number = number;
    r.link = link;
    r.country = country;
    r.catalogueNumber = catalogueNumber;
    r.grade = grade;
    r.value = value;
    return record(r);
}

// The value line (line 8) of the record with this number.
QString valueLine(const QStringList& lines, int number) {
    return lines.value(lines.indexOf(u"["_qs + QString::number(number)) + 7);
}

QString linkLine(const QStringList& lines, int number) {
    return lines.value(lines.indexOf(u"["_qs + QString::number(number)) + 1);
}

} // namespace

class CatalogueReconcilerTest final : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_folder;
    QString m_path;
    FakePrompter m_prompter;
    FakeCatalogues m_catalogues;

    CatalogueReconciler reconciler(double displayRate = 1.0) {
        return CatalogueReconciler(m_prompter, {}, m_folder, m_catalogues.lookup(), displayRate);
    }
    void writeCatalogue(const QString& name, const QString& date) {
        QVERIFY(writeEncodedLines(m_folder + u'/' + name, {u"Titel"_qs, date, u"Foto"_qs}));
    }
    void writeCollection(const QStringList& records, const QStringList& stamps) {
        QVERIFY(writeLines(m_path, header080() + QStringList{QString()} + records +
                                       QStringList{u"#CATALOGUS"_qs} + stamps));
    }
    void answer(std::initializer_list<bool> answers) {
        for (bool a : answers) {
            m_prompter.questionAnswers.enqueue(a);
        }
    }

private slots:
    void init() {
        m_folder = m_dir.filePath(u"Catalogus"_qs);
        QDir(m_folder).removeRecursively();
        QDir().mkpath(m_folder);
        m_path = copyFixture(u"three-coins.ccf"_qs, m_dir.path());
        m_prompter = FakePrompter();
        m_catalogues = FakeCatalogues();
        m_catalogues.add(u"Belgie.enc"_qs, u"12"_qs,
                         {u"11,00"_qs, u"20,00"_qs, u"40,00"_qs, u"80,00"_qs});
        m_catalogues.add(u"Belgie.enc"_qs, u"15"_qs,
                         {u"5,00"_qs, u"8,00"_qs, u"12,00"_qs, u"30,00"_qs});
        writeCatalogue(u"Belgie.enc"_qs, u"01-06-2025"_qs);
        writeCatalogue(u"Frankrijk.enc"_qs, u"15-02-2025"_qs);
    }
    void cleanup() { QCOMPARE(strayFiles(m_dir.path(), {u"three-coins.ccf"_qs}), QStringList()); }

    void aCurrentStampAsksNothingAndWritesNothing() {
        writeCatalogue(u"Belgie.enc"_qs, u"01-03-2024"_qs);
        const QByteArray before = readFile(m_path);
        const ReconcileResult r = reconciler().Reconcile(m_path, 1.0);
        QVERIFY(r.result);
        QVERIFY(!r.valuesUpdated);
        QVERIFY(m_prompter.asked.isEmpty());
        QCOMPARE(readFile(m_path), before);
    }

    void yesTakesOverTheNewValues() {
        answer({true});
        const QStringList before = linesOf(m_path);
        const ReconcileResult r = reconciler().Reconcile(m_path, 1.0);
        QVERIFY(r.result);
        QVERIFY(r.valuesUpdated);
        QCOMPARE(r.changeCount, 1);
        QCOMPARE(m_prompter.questions(), QStringList{Changed});
        QCOMPARE(m_prompter.informations(),
                 QStringList{u"Verzameling is aangepast\rGevonden aanpassingen: 1"_qs});
        // The coin entered by hand is not looked up.
        QCOMPARE(m_catalogues.calls, (QStringList{u"Belgie.enc|12"_qs, u"Belgie.enc|15"_qs}));
        QStringList expected = before;
        expected[expected.indexOf(u"10,00;1"_qs)] = u"11,00;1"_qs;
        expected.last() = u"Belgie.enc;01-06-2025"_qs;
        QCOMPARE(linesOf(m_path), expected);
        // The next run finds every stamp current.
        m_prompter.clear();
        QVERIFY(reconciler().Reconcile(m_path, 1.0).result);
        QVERIFY(m_prompter.asked.isEmpty());
    }

    void noKeepsTheValuesAndStampsTheNewEdition() {
        writeCollection(linkedRecord(1, u"Belgie.enc"_qs, u"12"_qs, u"5"_qs, u"99,00"_qs),
                        {u"Belgie.enc;01-03-2024"_qs, u"abc"_qs, u"geen puntkomma"_qs,
                         u";zonder naam"_qs, QString()});
        answer({false});
        const ReconcileResult r = reconciler().Reconcile(m_path, 1.0);
        QVERIFY(r.result);
        QVERIFY(!r.valuesUpdated);
        // Lines that hold no stamp ask nothing and go at the rewrite.
        QCOMPARE(m_prompter.questions(), QStringList{Changed});
        const QStringList lines = linesOf(m_path);
        QCOMPARE(valueLine(lines, 1), u"99,00;1"_qs);
        QCOMPARE(lines.mid(lines.indexOf(u"#CATALOGUS"_qs)),
                 (QStringList{u"#CATALOGUS"_qs, u"Belgie.enc;01-06-2025"_qs}));
        m_prompter.clear();
        QVERIFY(reconciler().Reconcile(m_path, 1.0).result);
        QVERIFY(m_prompter.asked.isEmpty());
    }

    void valuePass_data() {
        QTest::addColumn<QString>("grade");
        QTest::addColumn<QString>("oldValue");
        QTest::addColumn<QStringList>("prices"); // empty: the catalogue lacks the coin
        QTest::addColumn<double>("displayRate");
        QTest::addColumn<QString>("line8");
        QTest::addColumn<int>("changes");
        const QStringList prices = {u"10,00"_qs, u"15,00"_qs, u"40,00"_qs, u"25,00"_qs};
        QTest::addRow("mean of two prices")
            << u"6"_qs << u"1,00"_qs << prices << 1.0 << u"12,50;1"_qs << 1;
        QTest::addRow("grade without a price drops a value")
            << u"3"_qs << u"12,00"_qs << prices << 1.0 << u"-;1"_qs << 1;
        QTest::addRow("no value stays no value")
            << u"2"_qs << u"-"_qs << prices << 1.0 << u"-;1"_qs << 0;
        QTest::addRow("display currency taken out")
            << u"11"_qs << u"1,00"_qs << prices << 1.25 << u"20,00;1"_qs << 1;
        QTest::addRow("a missing second price gives no value")
            << u"8"_qs << u"30,00"_qs << QStringList{u"1"_qs, u"-"_qs, u"2"_qs, u"3"_qs} << 1.0
            << u"-;1"_qs << 1;
        QTest::addRow("the same value written otherwise is no change")
            << u"5"_qs << u"10,0"_qs << prices << 1.0 << u"10,0;1"_qs << 0;
        // Compared as numbers, not as their two-decimal texts.
        QTest::addRow("a difference below a cent is a change")
            << u"5"_qs << u"12,501"_qs << QStringList{u"12,504"_qs, u"-"_qs, u"-"_qs, u"-"_qs}
            << 1.0 << u"12,50;1"_qs << 1;
        QTest::addRow("the same number grouped is no change")
            << u"5"_qs << u"1.500,00"_qs << QStringList{u"1500"_qs, u"-"_qs, u"-"_qs, u"-"_qs}
            << 1.0 << u"1.500,00;1"_qs << 0;
        QTest::addRow("an exponent is no number and is replaced")
            << u"5"_qs << u"1,5E3"_qs << QStringList{u"1500"_qs, u"-"_qs, u"-"_qs, u"-"_qs} << 1.0
            << u"1500,00;1"_qs << 1;
        QTest::addRow("a grade that is no grade number")
            << u"07"_qs << u"1,00"_qs << prices << 1.0 << u"1,00;1"_qs << 0;
        QTest::addRow("a coin the catalogue lacks")
            << u"5"_qs << u"1,00"_qs << QStringList() << 1.0 << u"1,00;1"_qs << 0;
    }
    void valuePass() {
        QFETCH(QString, grade);
        QFETCH(QString, oldValue);
        QFETCH(QStringList, prices);
        QFETCH(double, displayRate);
        QFETCH(QString, line8);
        QFETCH(int, changes);
        m_catalogues.coins.clear();
        if (!prices.isEmpty()) {
            m_catalogues.add(u"Belgie.enc"_qs, u"40"_qs, prices);
        }
        writeCollection(linkedRecord(1, u"Belgie.enc"_qs, u"40"_qs, grade, oldValue),
                        {u"Belgie.enc;01-03-2024"_qs});
        answer({true});
        const ReconcileResult r = reconciler(displayRate).Reconcile(m_path, 1.0);
        QVERIFY(r.result);
        QCOMPARE(r.changeCount, changes);
        QCOMPARE(valueLine(linesOf(m_path), 1), line8);
    }

    void aLookupThatRanToTheEndFindsNothing() {
        // A lookup may hand back the last coin of the file when the number is not there.
        m_catalogues.coins.clear();
        m_catalogues.add(u"Belgie.enc"_qs, u"40"_qs, {u"1,00"_qs});
        CatalogueCoinLookup lastCoin = [](const QString&, const QString&) {
            CatalogueCoin c;
            c.catalogueNumber = u"99"_qs;
            c.priceFr = u"7,00"_qs;
            return std::optional<CatalogueCoin>(c);
        };
        writeCollection(linkedRecord(1, u"Belgie.enc"_qs, u"40"_qs, u"5"_qs, u"1,00"_qs),
                        {u"Belgie.enc;01-03-2024"_qs});
        answer({true});
        CatalogueReconciler r(m_prompter, {}, m_folder, lastCoin, 1.0);
        QCOMPARE(r.Reconcile(m_path, 1.0).changeCount, 0);
        QCOMPARE(valueLine(linesOf(m_path), 1), u"1,00;1"_qs);
    }

    void aMissingCatalogue_data() {
        QTest::addColumn<bool>("assign");
        QTest::addColumn<QString>("picked"); // empty: the dialog is cancelled
        QTest::addColumn<QString>("link");   // the coins' link afterwards
        QTest::addColumn<QStringList>("stamps");
        QTest::addColumn<QStringList>("questions");
        QTest::addRow("relinked to another catalogue")
            << true << u"/elders/Frankrijk.enc"_qs << u"Frankrijk.enc"_qs
            << QStringList{u"Belgie.enc;01-06-2025"_qs, u"Frankrijk.enc;15-02-2025"_qs}
            << QStringList{Missing, Changed};
        QTest::addRow("unlinked on No")
            << false << QString() << QString() << QStringList{u"Belgie.enc;01-06-2025"_qs}
            << QStringList{Missing};
        QTest::addRow("unlinked when the dialog is cancelled")
            << true << QString() << QString() << QStringList{u"Belgie.enc;01-06-2025"_qs}
            << QStringList{Missing};
    }
    void aMissingCatalogue() {
        QFETCH(bool, assign);
        QFETCH(QString, picked);
        QFETCH(QString, link);
        QFETCH(QStringList, stamps);
        QFETCH(QStringList, questions);
        writeCatalogue(u"Belgie.enc"_qs, u"01-06-2025"_qs);
        writeCollection(linkedRecord(1, u"Oud.enc"_qs, u"7"_qs, u"5"_qs, u"3,00"_qs) +
                            linkedRecord(2, u"Belgie.enc"_qs, u"12"_qs, u"5"_qs, u"3,00"_qs) +
                            linkedRecord(3, u"C:\\Numarium\\Catalogus\\Oud.enc"_qs, u"8"_qs,
                                         u"5"_qs, u"3,00"_qs),
                        {u"Belgie.enc;01-06-2025"_qs, u"Oud.enc;01-01-2020"_qs});
        answer({assign, false}); // then No to taking over the relinked catalogue's values
        if (!picked.isEmpty()) {
            m_prompter.openFileAnswers.enqueue(picked);
        }
        const ReconcileResult r = reconciler().Reconcile(m_path, 1.0);
        QVERIFY(r.result);
        QCOMPARE(m_prompter.questions(), questions);
        const QStringList lines = linesOf(m_path);
        QCOMPARE(linkLine(lines, 1), link);
        QCOMPARE(linkLine(lines, 2), u"Belgie.enc"_qs);
        QCOMPARE(linkLine(lines, 3), link); // a link with a folder counts by its file name
        QCOMPARE(lines.mid(lines.indexOf(u"#CATALOGUS"_qs) + 1), stamps);
    }

    void relinkAndUnlinkMatchTheFileNamePart_data() {
        QTest::addColumn<QString>("newName"); // empty: unlink
        QTest::addRow("relink") << u"Frankrijk.enc"_qs;
        QTest::addRow("unlink") << QString();
    }
    void relinkAndUnlinkMatchTheFileNamePart() {
        // A name beyond ASCII, with and without a folder, beside names that only look alike.
        QFETCH(QString, newName);
        const QString old = u"België.enc"_qs;
        writeCollection(
            linkedRecord(1, old, u"7"_qs, u"5"_qs, u"3,00"_qs) +
                linkedRecord(2, u"/home/verzamelaar/België.enc"_qs, u"8"_qs, u"5"_qs, u"3,00"_qs) +
                linkedRecord(3, u"Belgie.enc"_qs, u"12"_qs, u"5"_qs, u"3,00"_qs) +
                linkedRecord(4, u"België.enc.oud"_qs, u"15"_qs, u"5"_qs, u"3,00"_qs),
            {u"België.enc;01-01-2020"_qs, u"Belgie.enc;01-06-2025"_qs});
        const QStringList before = linesOf(m_path);
        const SaveResult r = newName.isEmpty() ? reconciler().Unlink(m_path, old)
                                               : reconciler().Relink(m_path, old, newName);
        QVERIFY2(r, qPrintable(r.error));
        const QStringList lines = linesOf(m_path);
        QCOMPARE(linkLine(lines, 1), newName);
        QCOMPARE(linkLine(lines, 2), newName);
        QCOMPARE(linkLine(lines, 3), u"Belgie.enc"_qs);
        QCOMPARE(linkLine(lines, 4), u"België.enc.oud"_qs);
        // Every other line of the records is as it was.
        QCOMPARE(lines.size(), before.size() - (newName.isEmpty() ? 1 : 0));
        for (int number = 1; number <= 4; ++number) {
            const qsizetype at = lines.indexOf(u"["_qs + QString::number(number));
            const qsizetype was = before.indexOf(u"["_qs + QString::number(number));
            QCOMPARE(lines.mid(at + 2, 12), before.mid(was + 2, 12));
        }
        const QStringList stamps = lines.mid(lines.indexOf(u"#CATALOGUS"_qs) + 1);
        const QStringList expected = newName.isEmpty() ? QStringList{u"Belgie.enc;01-06-2025"_qs}
                                                       : QStringList{u"Frankrijk.enc;01-01-0001"_qs,
                                                                     u"Belgie.enc;01-06-2025"_qs};
        QCOMPARE(stamps, expected);
    }

    void theCatalogueDialogOffersCatalogueFiles() {
        writeCollection(linkedRecord(1, u"Oud.enc"_qs, u"7"_qs, u"5"_qs, u"3,00"_qs),
                        {u"Oud.enc;01-01-2020"_qs});
        answer({true, false});
        QVERIFY(reconciler().Reconcile(m_path, 1.0).result);
        const auto dialog =
            std::find_if(m_prompter.asked.cbegin(), m_prompter.asked.cend(), [](const auto& a) {
                return a.kind == numtest::FakePrompter::Asked::OpenFile;
            });
        QVERIFY(dialog != m_prompter.asked.cend());
        // "Name|patterns|Name|patterns": the dialogs turn each pair into one choice.
        const QStringList parts = dialog->filter.split(u'|');
        QCOMPARE(parts.size() % 2, 0);
        QStringList patterns;
        for (qsizetype i = 1; i < parts.size(); i += 2) {
            patterns << parts.at(i).split(u';');
        }
        QCOMPARE(patterns.first(), u"*.enc"_qs);
    }

    void aStampNameWithAFolderNamesNoCatalogue() {
        // Were the name followed, it would find Belgie.enc with this very date.
        writeCollection(linkedRecord(1, u"Belgie.enc"_qs, u"12"_qs, u"5"_qs, u"3,00"_qs),
                        {u"../Catalogus/Belgie.enc;01-06-2025"_qs});
        const ReconcileResult r = reconciler().Reconcile(m_path, 1.0);
        QVERIFY(r.result);
        QCOMPARE(m_prompter.questions(), QStringList{Missing});
        const QStringList lines = linesOf(m_path);
        QCOMPARE(lines.last(), u"#CATALOGUS"_qs);
        QCOMPARE(linkLine(lines, 1), u"Belgie.enc"_qs); // only coins of that name are unlinked
    }

    void aMissingFileIsLeftAlone() {
        const ReconcileResult r = reconciler().Reconcile(m_dir.filePath(u"geen.ccf"_qs), 1.0);
        QVERIFY(r.result);
        QVERIFY(m_prompter.asked.isEmpty());
        QVERIFY(!QFile::exists(m_dir.filePath(u"geen.ccf"_qs)));
    }

    // One load meets a changed catalogue, a removed one that is relinked, and a coin whose
    // catalogue is gone without a stamp of its own.
    void aLoadWithChangedMissingAndRelinkedCatalogues() {
        m_catalogues.add(u"Frankrijk.enc"_qs, u"F-1"_qs,
                         {u"2,00"_qs, u"4,00"_qs, u"6,00"_qs, u"8,00"_qs});
        writeCollection(
            linkedRecord(1, u"Belgie.enc"_qs, u"12"_qs, u"5"_qs, u"10,00"_qs) +
                linkedRecord(2, u"Oud.enc"_qs, u"F-1"_qs, u"7"_qs, u"1,00"_qs) +
                linkedRecord(3, u"Weg.enc"_qs, u"W-1"_qs, u"5"_qs, u"5,00"_qs, u"Nederland"_qs) +
                linkedRecord(4, QString(), u"eigen"_qs, u"5"_qs, u"2,00"_qs),
            {u"Belgie.enc;01-03-2024"_qs, u"Oud.enc;01-01-2020"_qs, u"Weg.enc;01-01-2020"_qs});
        // Belgie changed: No. Oud missing: assign Frankrijk. Then, from the top: Belgie No,
        // Frankrijk (never stamped with its edition) Yes.
        answer({false, true, false, true});
        m_prompter.openFileAnswers.enqueue(m_folder + u"/Frankrijk.enc"_qs);

        Dictionary dictionary(m_dir.filePath(u"Local"_qs));
        CollectionEnvironment env;
        env.catalogueFolder = m_folder;
        env.lookup = m_catalogues.lookup();
        const CollectionLoadResult loaded =
            CollectionLoader(m_prompter, dictionary, env).LoadCollection(m_path);
        QCOMPARE(loaded.status, CollectionLoadResult::Status::Loaded);

        QCOMPARE(m_prompter.questions(), (QStringList{Changed, Missing, Changed, Changed}));
        const QString gone =
            u"De Catalogus waarop uw verzameling is gebaseerd is niet gevonden.\r"
            u"De vorige catalogus: Weg.enc\r"
            u"Kies de catalogus van het volgende land: Nederland\r"
            u"Geen nieuwe catalogus toewijzen verwijderd de link naar de catalogus."_qs;
        QCOMPARE(m_prompter.informations(),
                 (QStringList{gone, u"Verzameling is aangepast\rGevonden aanpassingen: 2"_qs}));
        const QStringList lines = linesOf(m_path);
        QCOMPARE(valueLine(lines, 1), u"11,00;1"_qs);
        QCOMPARE(linkLine(lines, 2), u"Frankrijk.enc"_qs);
        QCOMPARE(valueLine(lines, 2), u"4,00;1"_qs);
        QCOMPARE(linkLine(lines, 3), QString()); // its catalogue dialog was cancelled
        QCOMPARE(valueLine(lines, 3), u"5,00;1"_qs);
        QCOMPARE(valueLine(lines, 4), u"2,00;1"_qs);
        QCOMPARE(lines.mid(lines.indexOf(u"#CATALOGUS"_qs) + 1),
                 (QStringList{u"Belgie.enc;01-06-2025"_qs, u"Frankrijk.enc;15-02-2025"_qs}));
        // The load after the value pass shows the new values.
        QCOMPARE(loaded.state.totalCatalogueValue, 11.0 + 4.0 + 5.0 + 2.0);
    }
};

NUMARIUM_TEST(CatalogueReconcilerTest)
#include "tst_CatalogueReconciler.moc"
