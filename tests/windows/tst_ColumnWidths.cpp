// The main grid's column widths: by default wide enough for what they show in every
// language the program has, the spacer at its narrow width; a width the user set wins and
// is the one the configuration keeps.
#include "MainWindowFixture.h"
#include "TestFiles.h"
#include "TestRegistry.h"
#include "core/ConfigFile.h"
#include "core/Dictionary.h"
#include "windows/main/CatalogueGridModel.h"

#include <QFile>
#include <QHeaderView>
#include <QMainWindow>
#include <QTableView>
#include <QTest>

using namespace numarium;
using numtest::child;
using numtest::MainWindowFixture;

namespace {

const QStringList Languages{u"EN"_qs, u"FR"_qs, u"DE"_qs};

// The shipped language files, a catalogue whose numbers carry the proof marker, and the
// window started on it in English.
QMainWindow& startWithLongTexts(MainWindowFixture& f) {
    for (const QString& code : Languages) {
        const QString name = u"/Local/Numarium."_qs + code;
        if (!QFile::copy(QStringLiteral(NUMARIUM_SOURCE_DIR) + u"/data"_qs + name,
                         f.dataFolder() + name)) {
            qFatal("cannot copy the language files");
        }
    }
    f.settings.languageCode = u"EN"_qs;
    f.settings.showProofStrikes = true;
    const QStringList body = QStringList{u"<Willem III>"_qs} +
                             MainWindowFixture::coinType(
                                 u"10 gulden"_qs, u"10 gulden"_qs, u"w"_qs,
                                 {u"NL-W3-10G-1875.es.;1875;1234567;380,00;400,00;450,00;12.345,00;"
                                  u"Geslagen in de Verenigde Staten;"_qs,
                                  // Numbers as wide as each other in whole pixels, not
                                  // once laid out (in the usual test font).
                                  u"NL-W3-10G-1875-000.es.;1876;1;1,00;2,00;3,00;4,00;x;"_qs,
                                  u"NL-W3-10G-1875-0kw.es.;1877;1;1,00;2,00;3,00;4,00;x;"_qs});
    if (!f.writeCatalogue(u"Test.enc"_qs, body) || !f.writeConfig()) {
        qFatal("cannot write the fixture");
    }
    return f.start();
}

} // namespace

class ColumnWidthsTest final : public QObject {
    Q_OBJECT
private slots:
    // The widest text by its letters' advances is not the widest once kerning has drawn
    // some letters together: the column still takes every text whole.
    void kernedTextsKeepTheirColumnWide() {
        MainWindowFixture f;
        const QStringList body =
            QStringList{u"<Willem III>"_qs} +
            MainWindowFixture::coinType(
                u"10 gulden"_qs, u"10 gulden"_qs, u"w"_qs,
                {// Wider letter by letter; "AV" is drawn closer in the usual test font.
                 u"AVAVAVAVAVAVAVAVAVAV;1875;1;1,00;2,00;3,00;4,00;x;"_qs,
                 u"NNNNNNNNNNNNNNNNNN;1876;1;1,00;2,00;3,00;4,00;x;"_qs});
        QVERIFY(f.writeCatalogue(u"Test.enc"_qs, body));
        QVERIFY(f.writeConfig());
        QMainWindow& form = f.start();
        QCOMPARE(numtest::catalogueModel(form)->rowCount(), 2);
        const QTableView* grid = child<QTableView>(form, "StringGrid1");
        const QFontMetricsF metrics(grid->font());
        const QString kerned =
            numtest::catalogueModel(form)->cell(0, CatalogueRow::CatalogueNumber);
        QVERIFY(metrics.horizontalAdvance(kerned) <
                metrics.horizontalAdvance(
                    numtest::catalogueModel(form)->cell(1, CatalogueRow::CatalogueNumber)));
        QVERIFY(grid->columnWidth(CatalogueRow::CatalogueNumber) >=
                static_cast<const QAbstractItemView*>(grid)->sizeHintForColumn(
                    CatalogueRow::CatalogueNumber));
    }

    void columnsShowTheirTextsInEveryLanguage() {
        MainWindowFixture f;
        QMainWindow& form = startWithLongTexts(f);
        QTableView* grid = child<QTableView>(form, "StringGrid1");
        QCOMPARE(numtest::catalogueModel(form)->rowCount(), 3);

        const QFontMetrics cells(grid->font());
        for (int c = 0; c < CatalogueRow::ColumnCount; ++c) {
            for (int row = 0; row < numtest::catalogueModel(form)->rowCount(); ++row) {
                const QString text = numtest::catalogueModel(form)->cell(row, c);
                QVERIFY2(grid->columnWidth(c) > cells.horizontalAdvance(text), qPrintable(text));
            }
            // At least what the list itself asks for its cells, so that none is cut short.
            if (c != CatalogueRow::Spacer) {
                QVERIFY2(grid->columnWidth(c) >=
                             static_cast<const QAbstractItemView*>(grid)->sizeHintForColumn(c),
                         qPrintable(QString::number(c)));
            }
        }

        // Each heading, in whichever language the user may pick.
        const QFontMetrics headings(grid->horizontalHeader()->font());
        const std::pair<int, QString> dutch[] = {{CatalogueRow::NominalValue, u"Nom. Waarde"_qs},
                                                 {CatalogueRow::Year, u"Jaartal"_qs},
                                                 {CatalogueRow::Mintage, u"Slagaantal"_qs},
                                                 {CatalogueRow::PriceFr, u"Fr."_qs},
                                                 {CatalogueRow::PriceZFr, u"Z.Fr."_qs},
                                                 {CatalogueRow::PricePr, u"Pr."_qs},
                                                 {CatalogueRow::PriceFDC, u"FDC."_qs},
                                                 {CatalogueRow::Remark, u"Opmerking"_qs}};
        for (const QString& code : Languages) {
            Dictionary dictionary(f.dataFolder() + u"/Local"_qs);
            dictionary.setLanguageCode(code);
            for (const auto& [column, text] : dutch) {
                const QString shown = dictionary.Vertaal(text);
                QVERIFY2(grid->columnWidth(column) > headings.horizontalAdvance(shown),
                         qPrintable(code + u": "_qs + shown));
            }
        }
        QCOMPARE(grid->columnWidth(CatalogueRow::Spacer), 6);
    }

    void theUsersWidthWins() {
        MainWindowFixture f;
        const Settings defaults;
        f.settings.mainGridColumnWidths[CatalogueRow::NominalValue] = 250;
        QMainWindow& form = startWithLongTexts(f);
        QCOMPARE(child<QTableView>(form, "StringGrid1")->columnWidth(CatalogueRow::NominalValue),
                 250);

        // The user drags the year column; the others stay the program's to fit.
        child<QTableView>(form, "StringGrid1")
            ->horizontalHeader()
            ->resizeSection(CatalogueRow::Year, 140);
        form.close();
        Settings stored;
        QCOMPARE(ReadConfig(f.configPath(), stored).status, ConfigReadResult::Status::Read);
        auto expected = defaults.mainGridColumnWidths;
        expected[CatalogueRow::NominalValue] = 250;
        expected[CatalogueRow::Year] = 140;
        QCOMPARE(stored.mainGridColumnWidths, expected);
    }
};

NUMARIUM_TEST(ColumnWidthsTest)
#include "tst_ColumnWidths.moc"
