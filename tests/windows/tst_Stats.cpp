// The statistics window offscreen: the description in the user's language, the catalogue
// facts and the collection facts as the labels show them.
#include "FakeProcessRunner.h"
#include "FakePrompter.h"
#include "MainWindowFixture.h"
#include "TestFiles.h"
#include "TestRegistry.h"
#include "windows/program/Program.h"
#include "windows/reference/Stats.h"

#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace numarium;
using numtest::child;
using numtest::linkOf;

namespace {

QStringList header(const QString& title) {
    return {title,
            u"2010"_qs,
            u"NL"_qs,
            QString(),
            QString(),
            QString(),
            u"LAND=Nederland"_qs,
            QString(),
            u"Staatshoofd"_qs,
            u"Waarde"_qs,
            u"Jaar"_qs,
            u"tot"_qs,
            QString()};
}

const QStringList Body{u"<Beatrix>"_qs, u"[1 Gulden]"_qs, u"25 mm"_qs,
                       u"Gekarteld"_qs, u"Zilver"_qs,     u"10 g"_qs,
                       u"1 Gulden"_qs,  u"gulden;x"_qs,   u"G1;2001;1000;1,00;2,00;3,00;4,00;;"_qs,
                       QString()};

const QStringList DutchSection{u"]NL["_qs, u"Munten van het Koninkrijk."_qs, u"Sinds 1815."_qs,
                               QString()};
const QStringList EnglishSection{u"]EN["_qs,        u"Coins of the Kingdom."_qs,
                                 u"Since 1815."_qs, u"Prices in euro."_qs,
                                 QString(),         u"Not part of it."_qs};

} // namespace

class StatsTest final : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    numtest::FakePrompter m_prompter;
    numtest::FakeProcessRunner m_runner;
    Clock m_clock;

    QString localFolder() const { return m_dir.path() + u"/Local"_qs; }

    // A program whose language files exist for EN and FR, so a language stays as chosen.
    std::unique_ptr<Program> program(const QString& language) {
        auto p = std::make_unique<Program>(m_prompter, m_runner, m_clock);
        p->folders.dataFolder = m_dir.path();
        p->dictionary.setLocalFolder(localFolder());
        p->setLanguageCode(language);
        return p;
    }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        for (const QString& code : {u"EN"_qs, u"FR"_qs}) {
            QVERIFY(numtest::writeLines(
                localFolder() + u"/Numarium."_qs + code,
                {u"["_qs + code + u"] x"_qs, u"Numarium language file"_qs, u"versie 1"_qs}));
        }
    }
    void init() { m_prompter.clear(); }

    void descriptionInUserLanguage_data() {
        QTest::addColumn<QStringList>("sections");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("shown");
        const QStringList both = DutchSection + EnglishSection;
        QTest::addRow("Dutch") << both << u"NL"_qs
                               << u"Munten van het Koninkrijk.\nSinds 1815.\n"_qs;
        QTest::addRow("English, up to and with the empty line")
            << both << u"EN"_qs << u"Coins of the Kingdom.\nSince 1815.\nPrices in euro.\n"_qs;
        QTest::addRow("other languages read the English text")
            << both << u"FR"_qs << u"Coins of the Kingdom.\nSince 1815.\nPrices in euro.\n"_qs;
        QTest::addRow("no English section") << DutchSection << u"EN"_qs << QString();
        QTest::addRow("no sections at all") << QStringList() << u"NL"_qs << QString();
    }
    void descriptionInUserLanguage() {
        QFETCH(QStringList, sections);
        QFETCH(QString, language);
        QFETCH(QString, shown);
        const QString path = m_dir.path() + u"/Catalogus/NL.enc"_qs;
        QVERIFY(numtest::writeEncodedLines(path, header(u"Nederland"_qs) + Body + sections));
        auto p = program(language);
        p->settings.currentCatalogueFile = u"NL.enc"_qs;
        p->catalogue.path = path;
        p->catalogue.displayedCoinCount = 1;

        TFormStats stats(*p, TFormStats::catalogueFigures(*p, u"Nederland"_qs));
        stats.FormShow();
        QCOMPARE(stats.Memo1->toPlainText(), shown);
        QVERIFY(stats.Memo1->isReadOnly());
        QCOMPARE(stats.LabelCatalogus2->text(), u"Nederland"_qs);
        QVERIFY(m_prompter.informations().isEmpty());
    }

    // The window that a full load opens shows the description the load passed; opened
    // again after the file changed, it shows the file's new text.
    void descriptionAfterLoad_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("rewrite");
        QTest::addColumn<QStringList>("shown");
        const QString dutch = u"Munten van het Koninkrijk.\nSinds 1815.\n"_qs;
        const QString english = u"Coins of the Kingdom.\nSince 1815.\nPrices in euro.\n"_qs;
        QTest::addRow("Dutch") << u"NL"_qs << false << QStringList{dutch, dutch};
        QTest::addRow("English") << u"EN"_qs << false << QStringList{english, english};
        QTest::addRow("English, file rewritten after the load")
            << u"EN"_qs << true << QStringList{english, u"A new edition.\n"_qs};
    }
    void descriptionAfterLoad() {
        QFETCH(QString, language);
        QFETCH(bool, rewrite);
        QFETCH(QStringList, shown);
        numtest::MainWindowFixture f;
        f.settings.languageCode = language;
        QVERIFY(f.writeLanguage(u"EN"_qs, {}));
        QVERIFY(f.writeCatalogue(u"Test.enc"_qs, Body + DutchSection + EnglishSection));
        QVERIFY(f.writeConfig());
        QStringList memos;
        f.modals.onModal = [&memos](QDialog* dialog) {
            if (auto* stats = qobject_cast<TFormStats*>(dialog)) {
                memos << stats->Memo1->toPlainText();
            }
            dialog->reject();
        };
        QMainWindow& form = f.start();
        const Program& program = linkOf(form).program();
        QVERIFY(program.catalogue.description.linesFor(program.catalogue.path, language));
        if (rewrite) {
            QVERIFY(f.writeCatalogue(u"Test.enc"_qs,
                                     Body + DutchSection +
                                         QStringList{u"]EN["_qs, u"A new edition."_qs, QString()}));
        }
        child<QAction>(form, "MenuItemStats")->trigger();
        QCOMPARE(memos, shown);
    }

    void catalogueAndCollectionFacts() {
        const QString path = m_dir.path() + u"/Catalogus/BE.enc"_qs;
        QVERIFY(numtest::writeEncodedLines(path, header(u"België"_qs) + Body));
        auto p = program(u"NL"_qs);
        p->settings.currentCatalogueFile = u"BE.enc"_qs;
        p->settings.collectionPath = u"/home/jan/munten.ccf"_qs;
        p->catalogue.path = path;
        p->catalogue.displayedCoinCount = 412;

        CatalogueStatistics::Input figures = TFormStats::catalogueFigures(*p, u"België"_qs);
        figures.collectionOwner = u"Jan"_qs;
        figures.collectionDescription = u"Euromunten"_qs;
        figures.coinCount = 37;
        figures.totalCatalogueValue = 1234.50;
        figures.collectionCurrency = u"€"_qs;
        TFormStats stats(*p, figures);
        stats.FormShow();

        QCOMPARE(stats.windowTitle(), u"Statistieken"_qs);
        QCOMPARE(stats.Notebook1->currentWidget(), stats.PageGekozenCatalogus);
        QCOMPARE(stats.Notebook1->tabText(2), u"Over Verzameling"_qs);
        QCOMPARE(stats.LabelCatalogus->text(), u"BE.enc"_qs);
        QCOMPARE(stats.LabelNaamCatalogus->text(), u"België"_qs);
        QCOMPARE(stats.LabelMuntenInCatalogus->text(), u"412"_qs);
        QCOMPARE(stats.Label_MuntCatalogus->text(), u"Munten in catalogus:"_qs);
        QCOMPARE(stats.LabelGekozenCollectie2->text(), u"/home/jan/munten.ccf"_qs);
        QCOMPARE(stats.LabelNaamCollectie2->text(), u"Jan: Euromunten"_qs);
        QCOMPARE(stats.LabelMuntCollectie2->text(), u"37"_qs);
        QCOMPARE(stats.LabelWaardeCollectie1->text(), u"Waarde van de verzameling:"_qs);
        QCOMPARE(stats.LabelWaardeCollectie2->text(), u"1.234,50 €"_qs);
    }

    void withoutCollectionOnlyTheValueLine() {
        auto p = program(u"NL"_qs);
        p->settings.collectionPath.clear();
        CatalogueStatistics::Input figures = TFormStats::catalogueFigures(*p, QString());
        figures.collectionCurrency = u"$"_qs;
        TFormStats stats(*p, figures);
        stats.FormShow();
        QCOMPARE(stats.LabelWaardeCollectie2->text(), u"0,00 $"_qs);
        QVERIFY(stats.LabelGekozenCollectie2->text().isEmpty());
        QVERIFY(stats.LabelNaamCollectie2->text().isEmpty());
        QVERIFY(stats.LabelMuntCollectie2->text().isEmpty());
    }

    void missingCatalogueFileLeavesItsFactsEmpty() {
        auto p = program(u"NL"_qs);
        p->settings.currentCatalogueFile = u"weg.enc"_qs;
        p->catalogue.path = m_dir.path() + u"/Catalogus/weg.enc"_qs;
        p->catalogue.displayedCoinCount = 5;
        TFormStats stats(*p, TFormStats::catalogueFigures(*p, u"Weg"_qs));
        stats.FormShow();
        QCOMPARE(stats.LabelCatalogus->text(), u"weg.enc"_qs);
        QVERIFY(stats.LabelMuntenInCatalogus->text().isEmpty());
        QVERIFY(stats.Memo1->toPlainText().isEmpty());
        QVERIFY(m_prompter.informations().isEmpty());
    }

    void captionsInUserLanguage() {
        QVERIFY(numtest::writeLines(localFolder() + u"/Numarium.DE"_qs,
                                    {u"[DE] Deutsch"_qs, u"Numarium language file"_qs,
                                     u"versie 1"_qs, u"Statistieken;Statistik"_qs,
                                     u"Gekozen Catalogus;Gewählter Katalog"_qs}));
        auto p = program(u"DE"_qs);
        TFormStats stats(*p, TFormStats::catalogueFigures(*p, QString()));
        QCOMPARE(stats.Notebook1->tabText(0), u"Gewählter Katalog"_qs);
        QTimer::singleShot(0, &stats, &QDialog::accept);
        stats.exec();
        QCOMPARE(stats.windowTitle(), u"Statistik"_qs);
        QCOMPARE(stats.Label_GekozenCatalogus->text(), u"Gewählter Katalog:"_qs);
    }
};

NUMARIUM_TEST(StatsTest)
#include "tst_Stats.moc"
