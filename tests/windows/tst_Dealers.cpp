// The dealer and club directory window offscreen: the country, region and name steps
// driven through the boxes and the list, the card with its blanked and faulty entries, the
// web labels through the fake process runner, and the two menu commands that open it.
#include "FakeProcessRunner.h"
#include "FakePrompter.h"
#include "MainWindowFixture.h"
#include "PdfWords.h"
#include "TestFiles.h"
#include "TestRegistry.h"
#include "core/Cipher.h"
#include "core/Clock.h"
#include "directory/DealerCard.h"
#include "directory/ListingCheck.h"
#include "windows/program/Program.h"
#include "windows/reference/dealers.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrl>

using namespace numarium;
using numtest::child;

namespace {

// Takes the addresses the desktop would give the mail program.
class MailCatcher final : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

class FixedClock final : public Clock {
public:
    QDate today() const override { return QDate(2026, 12, 16); }
};

// One entry: listing line, name and region, web address and remark lines.
QStringList entry(const QString& listing, const QString& name, const QString& region,
                  const QString& website = QString(), const QStringList& remarks = {}) {
    QStringList lines{u"<"_qs, listing, name + u";Straat 1;1000 Stad;"_qs + region,
                      u"011 1;011 2;011 3"_qs, u"post@example.org;"_qs + website};
    return lines + remarks + QStringList{u">"_qs};
}

QStringList section(const QString& country, const QList<QStringList>& entries) {
    QStringList lines{u"["_qs, country};
    for (const QStringList& e : entries) {
        lines += e;
    }
    return lines;
}

QStringList items(const QComboBox* box) {
    QStringList texts;
    for (int i = 0; i < box->count(); ++i) {
        texts << box->itemText(i);
    }
    return texts;
}

QStringList items(const QListWidget* list) {
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) {
        texts << list->item(i)->text();
    }
    return texts;
}

// Chooses an entry with the keyboard, as a user going down the box does.
void choose(QComboBox* box, const QString& text) {
    const int index = box->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < index; ++i) {
        QTest::keyClick(box, Qt::Key_Down);
    }
    QCOMPARE(box->currentText(), text);
}

void click(QListWidget* list, const QString& name) {
    const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
    QVERIFY2(found.size() == 1, qPrintable(name));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(found.first()).center());
    QCOMPARE(list->currentItem()->text(), name);
}

const QString Permanent = u"G;;"_qs; // a type without a listing rule: always shown

} // namespace

class DealersWindowTest final : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    numtest::FakePrompter m_prompter;
    numtest::FakeProcessRunner m_runner;
    FixedClock m_clock;
    std::unique_ptr<Program> m_program;

    // Countries in a file order that differs from their English order, one with several
    // regions and entries of every kind the card shows.
    static QStringList directory() {
        QList<QStringList> dutch;
        dutch << entry(u"1;01-01-2026;01-01-2027"_qs, u"Noord"_qs, u"Noord-Holland"_qs,
                       u"https://noord.example.org"_qs,
                       {u"Eerste"_qs, u"x"_qs, u"Derde"_qs, u""_qs, u"Vijfde"_qs})
              << entry(u"1;01-02-2020;01-02-2021"_qs, u"Verlopen"_qs, u"Noord-Holland"_qs,
                       u"https://verlopen.example.org"_qs, {u"Oude opmerking"_qs})
              << entry(Permanent, u"Dom"_qs, u"Utrecht"_qs, u"abc"_qs)
              << entry(Permanent, u"Kort"_qs, u"Utrecht"_qs, u"a.be"_qs)
              << entry(Permanent, u"Optie"_qs, u"Utrecht"_qs, u"--kiosk"_qs)
              << entry(u"1;1x-03-2010;15-03-2011"_qs, u"Fout"_qs, u"Noord-Holland"_qs)
              << entry(Permanent, u"Amstel"_qs, u"Noord-Holland"_qs);
        return QStringList{u"Numarium handelaars"_qs, u"versie 1"_qs} +
               section(u"Nederland"_qs, dutch) +
               section(u"Belgi\u00eb"_qs, {entry(Permanent, u"Schelde"_qs, u"Antwerpen"_qs)}) +
               section(u"Oostenrijk"_qs, {entry(Permanent, u"Wien"_qs, u"Wenen"_qs)});
    }

    void writeDirectories(const QStringList& lines) {
        QVERIFY(numtest::writeEncodedLines(m_dir.filePath(u"Data/Dealers.enc"_qs), lines));
        QVERIFY(numtest::writeEncodedLines(m_dir.filePath(u"Data/Clubs.enc"_qs), lines));
    }

    // The window as a menu command shows it; the show runs its FormShow.
    std::unique_ptr<TFormDealers> open(bool clubs = false) {
        m_program->dealersOrClubs = clubs;
        auto window = std::make_unique<TFormDealers>(*m_program);
        window->show();
        return window;
    }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        QVERIFY(numtest::writeLines(
            m_dir.filePath(u"Local/Numarium.EN"_qs),
            {u"[EN] English"_qs, u"Numarium language file"_qs, u"versie 1"_qs,
             u"Nederland;Netherlands"_qs, u"Belgi\u00eb;Belgium"_qs, u"Oostenrijk;Austria"_qs,
             u"Alle;All"_qs, u"Handelaars;Dealers"_qs, u"Verenigingen;Clubs"_qs, u"Land;Country"_qs,
             u"Website;Web site"_qs, u"Zend al U informatie naar:;Send all your details to:"_qs}));
    }

    void init() {
        writeDirectories(directory());
        m_prompter.clear();
        m_runner.calls.clear();
        m_program = std::make_unique<Program>(m_prompter, m_runner, m_clock);
        m_program->folders.dataFolder = m_dir.path();
        m_program->dictionary.setLocalFolder(m_dir.filePath(u"Local"_qs));
        m_program->setLanguageCode(u"EN"_qs);
        m_program->settings.browserPath = u"/usr/bin/browser"_qs;
    }

    // A damaged file says so by name when the window opens, once; what can be read of it is
    // still listed.
    void aDamagedFileSaysSo_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<qint64>("size"); // made this long with a hole (zeros) when larger
        QTest::addColumn<QString>("why");
        QTest::addColumn<QStringList>("countries");

        QByteArray whole;
        for (const QString& line : directory()) {
            whole += Encode(line.toUtf8()) + "\r\n";
        }
        QByteArray random(4096, '\0');
        QRandomGenerator(5).fillRange(reinterpret_cast<quint32*>(random.data()), random.size() / 4);
        const QString damaged = u"Dit adressenbestand is beschadigd of onvolledig."_qs;
        QTest::addRow("random bytes") << random << qint64(0) << damaged << QStringList();
        // Cut inside the last entry: everything before it is there.
        QTest::addRow("cut off") << whole.left(whole.size() - 30) << qint64(0) << damaged
                                 << QStringList{u"Austria"_qs, u"Belgium"_qs, u"Netherlands"_qs};
        QTest::addRow("1 GB") << whole << (qint64(1) << 30)
                              << u"Dit adressenbestand is te groot en wordt niet gelezen."_qs
                              << QStringList();
    }
    void aDamagedFileSaysSo() {
        QFETCH(QByteArray, content);
        QFETCH(qint64, size);
        QFETCH(QString, why);
        QFETCH(QStringList, countries);
        const QString path = m_dir.filePath(u"Data/Dealers.enc"_qs);
        QVERIFY(numtest::writeFile(path, content));
        QVERIFY(size <= content.size() || QFile::resize(path, size));
        const auto window = open();
        QCOMPARE(m_prompter.informations(),
                 QStringList{QDir::toNativeSeparators(path) + u'\r' + why});
        QCOMPARE(items(window->ComboBoxLand), countries);
    }

    void openingShowsTheFirstCountryAndItsFirstEntry_data() {
        QTest::addColumn<bool>("clubs");
        QTest::addColumn<QString>("caption");
        QTest::addRow("dealers") << false << u"Dealers"_qs;
        QTest::addRow("clubs") << true << u"Clubs"_qs;
    }
    void openingShowsTheFirstCountryAndItsFirstEntry() {
        QFETCH(bool, clubs);
        QFETCH(QString, caption);
        const auto window = open(clubs);
        QCOMPARE(window->windowTitle(), caption);
        QCOMPARE(window->LabelLand->text(), u"Country:"_qs);
        QCOMPARE(window->Labelhttp1->text(), u"Web site:"_qs);
        // Translated, then sorted: not the file's order.
        QCOMPARE(items(window->ComboBoxLand),
                 QStringList({u"Austria"_qs, u"Belgium"_qs, u"Netherlands"_qs}));
        QCOMPARE(window->ComboBoxLand->currentText(), u"Austria"_qs);
        QCOMPARE(window->ComboBoxRegio->currentText(), u"All"_qs);
        QCOMPARE(items(window->ListBox1), QStringList{u"Wien"_qs});
        QCOMPARE(window->ListBox1->currentRow(), 0);
        QCOMPARE(window->LabelNaam2->text(), u"Wien"_qs);
        QCOMPARE(window->LabelAdres3->text(), u"1000 Stad,"_qs);
        QCOMPARE(window->LabelAdres4->text(), u"Wenen"_qs);
        QVERIFY(m_prompter.asked.isEmpty());
    }

    void regionBoxPutsAllFirst_data() {
        QTest::addColumn<QString>("country");
        QTest::addColumn<QStringList>("regions");
        QTest::addRow("several regions, sorted")
            << u"Netherlands"_qs << QStringList{u"All"_qs, u"Noord-Holland"_qs, u"Utrecht"_qs};
        QTest::addRow("a single region")
            << u"Belgium"_qs << QStringList{u"All"_qs, u"Antwerpen"_qs};
    }
    void regionBoxPutsAllFirst() {
        QFETCH(QString, country);
        QFETCH(QStringList, regions);
        const auto window = open();
        choose(window->ComboBoxLand, country);
        QCOMPARE(items(window->ComboBoxRegio), regions);
        QCOMPARE(window->ComboBoxRegio->currentIndex(), 0);
    }

    void namesFollowTheRegion_data() {
        QTest::addColumn<QString>("region");
        QTest::addColumn<QStringList>("names");
        // Every entry, in the file's order; the expired and the faulty ones too.
        QTest::addRow("all") << u"All"_qs
                             << QStringList{u"Noord"_qs, u"Verlopen"_qs, u"Dom"_qs,   u"Kort"_qs,
                                            u"Optie"_qs, u"Fout"_qs,     u"Amstel"_qs};
        QTest::addRow("one region")
            << u"Utrecht"_qs << QStringList{u"Dom"_qs, u"Kort"_qs, u"Optie"_qs};
    }
    void namesFollowTheRegion() {
        QFETCH(QString, region);
        QFETCH(QStringList, names);
        const auto window = open();
        choose(window->ComboBoxLand, u"Netherlands"_qs);
        choose(window->ComboBoxRegio, region);
        QCOMPARE(items(window->ListBox1), names);
        QCOMPARE(window->ListBox1->currentRow(), 0);
        QCOMPARE(window->LabelNaam2->text(), names.first());
    }

    void cardShowsTheChosenEntry_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shownName");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("fax");
        QTest::addColumn<QString>("website");
        QTest::addColumn<QString>("remarks");
        QTest::addRow("current, one-character and empty remarks left out")
            << u"Noord"_qs << u"Noord"_qs << u"1000 Stad,"_qs << u"Noord-Holland"_qs << u"011 3"_qs
            << u"https://noord.example.org"_qs << u"Eerste\nDerde\nVijfde"_qs;
        QTest::addRow("expired")
            << u"Verlopen"_qs << u"***"_qs << u"***,"_qs << u"***"_qs << u"***"_qs << QString()
            << u"Gegevens zijn niet meer geldig\nGelieve contact op te nemen met de auteur"_qs;
        QTest::addRow("no remarks") << u"Amstel"_qs << u"Amstel"_qs << u"1000 Stad,"_qs
                                    << u"Noord-Holland"_qs << u"011 3"_qs << QString() << QString();
    }
    void cardShowsTheChosenEntry() {
        QFETCH(QString, name);
        QFETCH(QString, shownName);
        QFETCH(QString, address);
        QFETCH(QString, region);
        QFETCH(QString, fax);
        QFETCH(QString, website);
        QFETCH(QString, remarks);
        const auto window = open();
        choose(window->ComboBoxLand, u"Netherlands"_qs);
        click(window->ListBox1, name);
        QCOMPARE(window->LabelNaam2->text(), shownName);
        QCOMPARE(window->LabelAdres3->text(), address);
        QCOMPARE(window->LabelAdres4->text(), region);
        QCOMPARE(window->LabelFax2->text(), fax);
        QCOMPARE(window->LabelEmail2->text().isEmpty(), shownName == u"***");
        QCOMPARE(window->Labelhttp2->text(), website);
        QCOMPARE(window->Memo1->toPlainText(), remarks);
        QCOMPARE(window->listingValid(), shownName != u"***");
    }

    void webAddressOpensWhenLongEnough_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("opened"); // the browser's arguments, if started
        QTest::addRow("three characters") << u"Dom"_qs << QStringList();
        QTest::addRow("four characters") << u"Kort"_qs << QStringList{u"a.be"_qs};
        QTest::addRow("would be read as an option") << u"Optie"_qs << QStringList();
        QTest::addRow("expired entry, address blanked") << u"Verlopen"_qs << QStringList();
    }
    void webAddressOpensWhenLongEnough() {
        QFETCH(QString, name);
        QFETCH(QStringList, opened);
        const auto window = open();
        choose(window->ComboBoxLand, u"Netherlands"_qs);
        click(window->ListBox1, name);
        QTest::mouseClick(window->Labelhttp2, Qt::LeftButton);
        if (opened.isEmpty()) {
            QVERIFY(m_runner.calls.isEmpty());
            return;
        }
        QCOMPARE(m_runner.calls.size(), 1);
        QCOMPARE(m_runner.calls.first().program, u"/usr/bin/browser"_qs);
        QCOMPARE(m_runner.calls.first().arguments, opened);
        // The keyboard reaches it too.
        window->Labelhttp2->setFocus();
        QTest::keyClick(window->Labelhttp2, Qt::Key_Return);
        QCOMPARE(m_runner.calls.size(), 2);
    }

    // The e-mail address opens in the desktop's mail program, by mouse or keyboard, and is
    // whole in its tooltip.
    void mailAddressOpensInTheMailProgram() {
        MailCatcher mail;
        QDesktopServices::setUrlHandler(u"mailto"_qs, &mail, "open");
        const auto unset = qScopeGuard([] { QDesktopServices::unsetUrlHandler(u"mailto"_qs); });
        const auto window = open();
        choose(window->ComboBoxLand, u"Netherlands"_qs);
        click(window->ListBox1, u"Kort"_qs);
        QCOMPARE(window->LabelEmail2->toolTip(), u"post@example.org"_qs);
        QTest::mouseClick(window->LabelEmail2, Qt::LeftButton);
        QCOMPARE(mail.opened, QList<QUrl>{QUrl(u"mailto:post@example.org"_qs)});
        window->LabelEmail2->setFocus();
        QTest::keyClick(window->LabelEmail2, Qt::Key_Return);
        QCOMPARE(mail.opened.size(), 2);
    }

    // A listing date that is no number stops the lookup with the general error report;
    // the window stays open and the next choice works.
    void faultyListingDateIsReportedAndTheWindowGoesOn() {
        const auto window = open();
        choose(window->ComboBoxLand, u"Netherlands"_qs);
        click(window->ListBox1, u"Noord"_qs);
        m_prompter.clear();
        click(window->ListBox1, u"Fout"_qs);
        QCOMPARE(m_prompter.informations(), QStringList{u"\"1x\" is an invalid integer"_qs});
        QVERIFY(window->isVisible());
        QCOMPARE(window->LabelNaam2->text(), u"Noord"_qs); // the card as it was
        click(window->ListBox1, u"Amstel"_qs);
        QCOMPARE(window->LabelNaam2->text(), u"Amstel"_qs);
        QCOMPARE(m_prompter.informations().size(), 1);
    }

    // When the entry the window opens on is the faulty one, it is reported once.
    void faultyFirstEntryIsReportedOnce() {
        writeDirectories(QStringList{u"Numarium handelaars"_qs, u"versie 1"_qs} +
                         section(u"Oostenrijk"_qs, {entry(u"3;01-01-2020;01-01-20x3"_qs,
                                                          u"Eerst fout"_qs, u"Wenen"_qs),
                                                    entry(Permanent, u"Wien"_qs, u"Wenen"_qs)}));
        const auto window = open();
        QCOMPARE(m_prompter.informations(), QStringList{u"\"20x3\" is an invalid integer"_qs});
        QCOMPARE(items(window->ListBox1), QStringList({u"Eerst fout"_qs, u"Wien"_qs}));
        click(window->ListBox1, u"Wien"_qs);
        QCOMPARE(window->LabelNaam2->text(), u"Wien"_qs);
    }

    // The file gone between the menu's check and the window: one report, an empty window.
    void unreadableFileIsReportedOnce() {
        QVERIFY(QFile::remove(m_dir.filePath(u"Data/Dealers.enc"_qs)));
        const auto window = open();
        QCOMPARE(m_prompter.informations().size(), 1);
        QVERIFY(m_prompter.informations().first().contains(u"Dealers.enc"_qs));
        QVERIFY(window->isVisible());
        QCOMPARE(window->ComboBoxLand->count(), 0);
        QCOMPARE(window->ListBox1->count(), 0);
    }

    void bottomLabel_data() {
        QTest::addColumn<bool>("clubs");
        QTest::addColumn<QStringList>("informations");
        QTest::addColumn<QStringList>("opened");
        QTest::addRow("clubs: where to send the details")
            << true << QStringList{u"Send all your details to:\r"_qs + DealerCard::contactAddress()}
            << QStringList();
        QTest::addRow("dealers: the listing page")
            << false << QStringList() << QStringList{DealerCard::listingPageAddress()};
    }
    void bottomLabel() {
        QFETCH(bool, clubs);
        QFETCH(QStringList, informations);
        QFETCH(QStringList, opened);
        const auto window = open(clubs);
        QTest::mouseClick(window->Label1, Qt::LeftButton);
        QCOMPARE(m_prompter.informations(), informations);
        QCOMPARE(m_runner.calls.isEmpty(), opened.isEmpty());
        if (!opened.isEmpty()) {
            QCOMPARE(m_runner.calls.first().arguments, opened);
        }
    }

    void labelsTurnRedUnderTheMouse_data() {
        QTest::addColumn<QString>("label");
        for (const char* name : {"Label1", "LabelEmail2", "Labelhttp2"}) {
            QTest::addRow("%s", name) << QString::fromLatin1(name);
        }
    }
    void labelsTurnRedUnderTheMouse() {
        QFETCH(QString, label);
        const auto window = open();
        auto* shown = window->findChild<QLabel*>(label);
        QVERIFY(shown != nullptr);
        const QColor resting = shown->palette().color(QPalette::WindowText);
        QCOMPARE(resting, shown->palette().color(QPalette::ToolTipText));
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(shown, &enter);
        QCOMPARE(shown->palette().color(QPalette::WindowText), QColor(Qt::red));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(shown, &leave);
        QCOMPARE(shown->palette().color(QPalette::WindowText), resting);
    }

    void printButtonIsNamedForEveryone() {
        const auto window = open();
        QCOMPARE(window->SpeedButton1->accessibleName(), m_program->Vertaal(u"Afdrukken"_qs));
        QCOMPARE(window->SpeedButton1->toolTip(), window->SpeedButton1->accessibleName());
    }

    // The print button prints the card on display; a cancelled dialog prints nothing.
    void printButtonPrintsTheShownCard_data() {
        QTest::addColumn<bool>("cancel");
        QTest::addRow("printed") << false;
        QTest::addRow("cancelled") << true;
    }
    void printButtonPrintsTheShownCard() {
        QFETCH(bool, cancel);
        const auto window = open();
        choose(window->ComboBoxLand, u"Netherlands"_qs);
        click(window->ListBox1, u"Noord"_qs);
        QTemporaryDir out;
        const QString pdfPath = out.filePath(u"card.pdf"_qs);
        if (!cancel) {
            m_prompter.printerAnswers.enqueue(PrintTarget{QString(), pdfPath, 1});
        }
        QVERIFY(window->SpeedButton1->isEnabled());
        QTest::mouseClick(window->SpeedButton1, Qt::LeftButton);
        QCOMPARE(QFileInfo::exists(pdfPath), !cancel);
        if (!cancel) {
            const QStringList lines = numtest::PdfWords(pdfPath).allLines();
            QVERIFY2(lines.contains(u"Noord"_qs), qPrintable(lines.join(u'|')));
            QVERIFY2(lines.contains(u"Eerste"_qs) && lines.contains(u"Vijfde"_qs),
                     qPrintable(lines.join(u'|')));
        }
    }
};

// The main window's two menu commands.
class DealersMenuTest final : public QObject {
    Q_OBJECT
private slots:
    void menuOpensTheDirectoryOrSaysItIsMissing_data() {
        QTest::addColumn<bool>("clubs");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QStringList>("timeline");
        QTest::addRow("dealers present") << false << true << QStringList{u"<FormDealers>"_qs};
        QTest::addRow("clubs present") << true << true << QStringList{u"<FormDealers>"_qs};
        QTest::addRow("dealers missing")
            << false << false
            << QStringList{u"Geen Dealer informatie gevonden.\rDialoog wordt gesloten."_qs};
        QTest::addRow("clubs missing")
            << true << false
            << QStringList{u"Geen Munten Club informatie gevonden.\rDialoog wordt gesloten."_qs};
    }
    void menuOpensTheDirectoryOrSaysItIsMissing() {
        QFETCH(bool, clubs);
        QFETCH(bool, present);
        QFETCH(QStringList, timeline);
        numtest::MainWindowFixture fixture;
        const QString path =
            fixture.dataFolder() + (clubs ? u"/Data/Clubs.enc"_qs : u"/Data/Dealers.enc"_qs);
        // Only the other directory is there when this one is missing.
        const QString other =
            fixture.dataFolder() + (clubs ? u"/Data/Dealers.enc"_qs : u"/Data/Clubs.enc"_qs);
        const QStringList lines{u"kop"_qs, u"versie 1"_qs, u"["_qs, u"Nederland"_qs};
        QVERIFY(numtest::writeEncodedLines(present ? path : other, lines));
        QMainWindow& form = fixture.create();
        QString caption;
        fixture.modals.onModal = [&caption](QDialog* dialog) {
            caption = dialog->windowTitle();
            dialog->reject();
        };
        numtest::MainWindowFixture::trigger(clubs ? child<QAction>(form, "MenuItemClubs")
                                                  : child<QAction>(form, "MenuItemDealers"));
        QCOMPARE(fixture.timeline, timeline);
        QCOMPARE(fixture.program().dealersOrClubs, clubs);
        if (present) {
            QCOMPARE(caption, clubs ? u"Verenigingen"_qs : u"Handelaars"_qs);
        }
    }
};

NUMARIUM_TEST(DealersWindowTest)
NUMARIUM_TEST(DealersMenuTest)
#include "tst_Dealers.moc"
