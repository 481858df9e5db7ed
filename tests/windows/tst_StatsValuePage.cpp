// The statistics window's value page: read only when it is first shown, and then the
// open collection's totals, with its charts from the chart module or, without the module,
// the totals alone and why the charts are missing.
#include "BrokenModuleFolder.h"
#include "CollectionTestData.h"
#include "FakeProcessRunner.h"
#include "FakePrompter.h"
#include "TestRegistry.h"
#include "collection/GradeScale.h"
#include "modules/charts/BarChart.h"
#include "windows/collection/CollectionValueView.h"
#include "windows/collection/Waarde.h"
#include "windows/program/Program.h"
#include "windows/program/ProgramModules.h"
#include "windows/reference/Stats.h"

#include <QFontMetrics>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <utility>

using namespace numarium;

namespace {

// munten.ccf in dir with a coin of each number and catalogue value; empty when not written.
QString writeCollection(const QTemporaryDir& dir, const QList<std::pair<int, QString>>& coins) {
    QStringList lines = numtest::header080();
    lines << QString();
    int catalogueNumber = 12;
    for (const auto& [number, value] : coins) {
        lines += numtest::record(number, QString::number(catalogueNumber++), u"5"_qs, value);
    }
    const QString path = dir.filePath(u"munten.ccf"_qs);
    return numtest::writeLines(path, lines) ? path : QString();
}

// A collection with a coin of every grade, in countries with long names.
QString writeEveryGrade(const QTemporaryDir& dir) {
    QStringList lines = numtest::header080();
    lines << QString();
    const QStringList countries = {u"Bosnië en Herzegovina"_qs, u"Verenigd Koninkrijk"_qs,
                                   u"Centraal-Afrikaanse Republiek"_qs, u"België"_qs};
    for (int grade = 1; grade <= GradeScale::GradeCount; ++grade) {
        numtest::RecordSpec r;
        r.number = grade;
        r.country = countries.at(grade % countries.size());
        r.grade = QString::number(grade);
        r.value = QString::number(grade * 1111) + u",50"_qs;
        lines += numtest::record(r);
    }
    const QString path = dir.filePath(u"munten.ccf"_qs);
    return numtest::writeLines(path, lines) ? path : QString();
}

// A label's lines as one text again: a line broken after "/" keeps it, one broken at a
// blank lost the blank.
QString joined(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) {
        if (!text.isEmpty() && !text.endsWith(u'/')) {
            text += u' ';
        }
        text += line;
    }
    return text;
}

// Every name is drawn whole or as its short name, within its room, inside the chart, and
// apart from the other names and from the bars.
void checkLabels(const BarChart* chart, const QStringList& names, const QStringList& shortNames,
                 bool mayBeShort) {
    const BarChartLayout layout = chart->chartLayout();
    const QFontMetrics fm(chart->font());
    QCOMPARE(layout.labels.size(), names.size());
    for (qsizetype i = 0; i < names.size(); ++i) {
        const BarChartLabel& label = layout.labels.at(i);
        const QString text = joined(label.lines);
        const QString where = names.at(i) + u" drawn as \""_qs + label.lines.join(u'|') + u'"';
        QVERIFY2(text == names.at(i) || (mayBeShort && label.shortName && text == shortNames.at(i)),
                 qPrintable(where));
        QVERIFY2(!text.contains(u'…'), qPrintable(where));
        for (const QString& line : label.lines) {
            QVERIFY2(fm.horizontalAdvance(line) <= label.rect.width(), qPrintable(where));
        }
        QVERIFY2(label.rect.height() >= label.lines.size() * fm.height(), qPrintable(where));
        QVERIFY2(chart->rect().contains(label.rect), qPrintable(where));
        QVERIFY2(!label.rect.intersects(layout.firstBars.at(i)), qPrintable(where));
        QVERIFY2(!label.rect.intersects(layout.amountRects.at(i)), qPrintable(where));
        QVERIFY2(!layout.firstBars.at(i).intersects(layout.amountRects.at(i)), qPrintable(where));
        for (qsizetype j = 0; j < i; ++j) {
            QVERIFY2(!label.rect.intersects(layout.labels.at(j).rect), qPrintable(where));
        }
    }
}

// The program context a window is given, with its outside world faked.
struct ProgramContext {
    numtest::FakePrompter prompter;
    numtest::FakeProcessRunner runner;
    Clock clock;
    Program program{prompter, runner, clock};
};

} // namespace

class StatsValuePageTest final : public QObject {
    Q_OBJECT
private slots:
    void theValuePageShowsTheOpenCollection() {
        QTemporaryDir dir;
        const QString path = writeCollection(dir, {{1, u"10,00"_qs}, {2, u"1.500,25"_qs}});
        QVERIFY(!path.isEmpty());
        ProgramContext context;
        Program& program = context.program;
        program.settings.collectionPath = path;
        program.collection.currency = u"€"_qs;

        TFormStats stats(program, TFormStats::catalogueFigures(program, u"Nederland"_qs));
        stats.FormShow();
        QCOMPARE(stats.PageWaarde, nullptr); // not made nor read before it is wanted
        stats.Notebook1->setCurrentWidget(stats.PageWaardeTab);

        QCOMPARE(stats.Notebook1->tabText(stats.Notebook1->indexOf(stats.PageWaardeTab)),
                 u"Verzamelwaarde"_qs);
        QVERIFY(stats.PageWaarde != nullptr);
        QCOMPARE(stats.PageWaarde->parentWidget(), stats.PageWaardeTab);
        QVERIFY(stats.PageWaarde->shown().has_value());
        QCOMPARE(stats.PageWaarde->LabelCatalogusWaarde2->text(), u"1.510,25 €"_qs);
        QCOMPARE(stats.PageWaarde->LabelAankoopprijs2->text(), u"40,00 €"_qs);
        QCOMPARE(stats.PageWaarde->LabelVerschil2->text(), u"1.470,25 €"_qs);
        QCOMPARE(stats.PageWaarde->LabelOntbrekend->text(), QString());
        QVERIFY(context.prompter.informations().isEmpty());
        // Both charts, drawn by the module, under their titles.
        QVERIFY(stats.PageWaarde->ChartLand != nullptr);
        QVERIFY(stats.PageWaarde->ChartKwaliteit != nullptr);
        QCOMPARE(stats.PageWaarde->ChartLand->accessibleName(), u"Waarde per land"_qs);
        QCOMPARE(stats.PageWaarde->ChartKwaliteit->accessibleName(), u"Waarde per kwaliteit"_qs);
        QVERIFY(stats.PageWaarde->LabelGrafieken == nullptr);
    }

    void withoutTheChartModuleTheTotalsStay_data() { numtest::BrokenModuleFolder::addCases(); }
    void withoutTheChartModuleTheTotalsStay() {
        QFETCH(QByteArray, module);
        QTemporaryDir dir;
        const QString path = writeCollection(dir, {{1, u"10,00"_qs}});
        QVERIFY(!path.isEmpty());
        ProgramContext context;
        Program& program = context.program;
        const numtest::BrokenModuleFolder broken(BarChartModuleName, module);
        QVERIFY(broken.isReady());
        CollectionValueView page(program);
        page.showValue(path, u"€"_qs);
        QCOMPARE(page.LabelCatalogusWaarde2->text(), u"10,00 €"_qs);
        QVERIFY(page.ChartLand == nullptr);
        QVERIFY(page.ChartKwaliteit == nullptr);
        QVERIFY(page.LabelGrafieken != nullptr);
        QVERIFY2(page.LabelGrafieken->text().startsWith(u"Grafieken niet beschikbaar: "_qs),
                 qPrintable(page.LabelGrafieken->text()));
        QVERIFY(page.LabelGrafieken->text().contains(QLatin1String(BarChartModuleName)));
        QVERIFY(context.prompter.informations().isEmpty());
    }

    // At the size the value window opens with, every grade and country is named whole,
    // in every language the program ships.
    void theValueWindowOpensWithEveryNameWhole_data() {
        QTest::addColumn<QString>("language");
        for (const char* language : {"NL", "EN", "FR", "DE"}) {
            QTest::addRow("%s", language) << QString::fromLatin1(language);
        }
    }
    void theValueWindowOpensWithEveryNameWhole() {
        QFETCH(QString, language);
        QTemporaryDir dir;
        const QString path = writeEveryGrade(dir);
        QVERIFY(!path.isEmpty());
        ProgramContext context;
        Program& program = context.program;
        program.dictionary.setLocalFolder(QStringLiteral(NUMARIUM_SOURCE_DIR) + u"/data/Local"_qs);
        program.setLanguageCode(language);
        program.settings.collectionPath = path;
        program.collection.currency = u"€"_qs;
        const Translator translate = [&](const QString& dutch) { return program.Vertaal(dutch); };

        TFormWaarde window(program);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const BarChart* grades = window.PageWaarde->ChartKwaliteit;
        QVERIFY(grades != nullptr);
        const QStringList names = GradeScale::gradeList(translate);
        QStringList shortNames;
        for (int n = 1; n <= GradeScale::GradeCount; ++n) {
            shortNames << GradeScale::shortName(n, translate);
        }
        if (language != u"NL") {
            QVERIFY(names.first() != u"Goed"_qs); // the language file was read
        }
        checkLabels(grades, names, shortNames, false);
        const CollectionValue& value = *window.PageWaarde->shown();
        QStringList countries;
        for (const ValueGroup& group : value.byCountry) {
            countries << group.name;
        }
        checkLabels(window.PageWaarde->ChartLand, countries, QStringList(countries.size(), {}),
                    false);
        // What a screen reader reads of the chart: each grade with its amounts.
        QVERIFY(grades->accessibleDescription().startsWith(names.first() + u": "_qs));
    }

    // Narrower than it would like, a chart writes long names over two lines or short,
    // never cut; and it never lets itself be made narrower than that.
    void aNarrowChartWrapsOrShortens_data() {
        QTest::addColumn<QSize>("size");
        QTest::addRow("room for two lines") << QSize(340, 700);
        QTest::addRow("room for one line") << QSize(340, 330);
        QTest::addRow("its minimum") << QSize(1, 1);
    }
    void aNarrowChartWrapsOrShortens() {
        QFETCH(QSize, size);
        ProgramContext context;
        Program& program = context.program;
        program.dictionary.setLocalFolder(QStringLiteral(NUMARIUM_SOURCE_DIR) + u"/data/Local"_qs);
        program.setLanguageCode(u"DE"_qs);
        const Translator translate = [&](const QString& dutch) { return program.Vertaal(dutch); };
        QWidget holder;
        QString error;
        BarChart* chart = makeBarChart(&holder, &error);
        QVERIFY2(chart != nullptr, qPrintable(error));
        QList<ValueGroup> groups;
        QStringList names;
        QStringList shortNames;
        for (int n = 1; n <= GradeScale::GradeCount; ++n) {
            names << GradeScale::displayText(QString::number(n), translate);
            shortNames << GradeScale::shortName(n, translate);
            groups << ValueGroup{names.last(), 1, 12345.0 * n, 1000.0, shortNames.last()};
        }
        chart->setData(CollectionValueView::chartData(groups, u"€"_qs, u"Overige"_qs));
        chart->resize(size.expandedTo(chart->minimumSizeHint()));
        checkLabels(chart, names, shortNames, true);
        const BarChartLayout layout = chart->chartLayout();
        const bool shortened = std::any_of(layout.labels.begin(), layout.labels.end(),
                                           [](const BarChartLabel& l) { return l.shortName; });
        const bool wrapped = std::any_of(layout.labels.begin(), layout.labels.end(),
                                         [](const BarChartLabel& l) { return l.lines.size() > 1; });
        QVERIFY(shortened || wrapped); // "Gut erhalten/Sehr gut erhalten" cannot stand whole
    }

    void theBarsTellTheirAmounts() {
        QList<ValueGroup> groups;
        for (int i = 0; i < CollectionValueView::MaxBars + 2; ++i) {
            groups << ValueGroup{u"Land "_qs + QString::number(i), 1, 1000.0 - i, 1.5, QString()};
        }
        groups[0].shortName = u"L0"_qs;
        const BarChartData data = CollectionValueView::chartData(groups, u"€"_qs, u"Overige"_qs);
        QCOMPARE(data.categories.size(), CollectionValueView::MaxBars);
        QCOMPARE(data.amountTexts.size(), CollectionValueView::MaxBars);
        QCOMPARE(data.categories.first(), u"Land 0"_qs);
        QCOMPARE(data.shortCategories.first(), u"L0"_qs);
        QCOMPARE(data.amountTexts.first(), u"1.000,00 € / 1,50 €"_qs);
        // The smallest groups are summed as one bar.
        QCOMPARE(data.categories.last(), u"Overige"_qs);
        QCOMPARE(data.shortCategories.last(), QString());
        QCOMPARE(data.amountTexts.last(), u"2.964,00 € / 4,50 €"_qs);
        QCOMPARE(data.first.last(), 2964.0);
    }
};

NUMARIUM_TEST(StatsValuePageTest)
#include "tst_StatsValuePage.moc"
