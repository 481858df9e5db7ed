// The grade reference window: the European grades of the user's language, the chosen
// grade's description and its example photos, with the place-holder for missing photos.
#include "FakeProcessRunner.h"
#include "FakePrompter.h"
#include "MainWindowFixture.h"
#include "TestFiles.h"
#include "TestRegistry.h"
#include "windows/program/Program.h"
#include "windows/reference/ToonKwaliteit.h"
#include "windows/widgets/PhotoView.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace numarium;
using numtest::child;

namespace {

const QStringList GradeFile{
    u"Grade descriptions"_qs,
    u"[Fraai]"_qs,
    u"Kwaliteit-05"_qs,
    u"Duidelijk gesleten."_qs,
    QString(),
    u"Legende leesbaar."_qs,
    u"[Prachtig]"_qs,
    QString(),
    u"Bijna geen slijtage."_qs,
    u"[FDC]"_qs,
    u"Kwaliteit-11"_qs,
    u"Geen slijtage."_qs,
    u"<AMERIKA>"_qs,
    u"[Fine (F-12)]"_qs,
    u"Kwaliteit-05"_qs,
    u"Moderate wear."_qs,
};

} // namespace

class ToonKwaliteitTest final : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    numtest::FakePrompter m_prompter;
    numtest::FakeProcessRunner m_runner;
    Clock m_clock;

    QString data() const { return m_dir.path(); }
    QString placeHolder() const { return data() + u"/Fotos/No_image_available.jpg"_qs; }

    std::unique_ptr<Program> program(const QString& language) {
        auto p = std::make_unique<Program>(m_prompter, m_runner, m_clock);
        p->folders.dataFolder = data();
        p->dictionary.setLocalFolder(p->folders.localFolder());
        p->setLanguageCode(language);
        return p;
    }

    static QStringList items(const QComboBox* box) {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i) {
            texts << box->itemText(i);
        }
        return texts;
    }

private slots:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        QVERIFY(numtest::writeLines(data() + u"/Local/NL.Kwaliteit"_qs, GradeFile));
        QVERIFY(
            numtest::writeLines(data() + u"/Local/Numarium.EN"_qs,
                                {u"[EN] English"_qs, u"Numarium language file"_qs, u"versie 1"_qs,
                                 u"Kies de kwaliteit;Choose the grade"_qs, u"Kwaliteit;Grade"_qs}));
        QVERIFY(numtest::MainWindowFixture::writePhoto(placeHolder(), Qt::gray));
        QVERIFY(numtest::MainWindowFixture::writePhoto(
            data() + u"/Fotos/Data/Kwaliteit-05-1.jpg"_qs, Qt::red));
        QVERIFY(numtest::MainWindowFixture::writePhoto(
            data() + u"/Fotos/Data/Kwaliteit-05-2.jpg"_qs, Qt::blue));
    }

    void opensOnTheFirstEuropeanGrade() {
        auto p = program(u"NL"_qs);
        TFormToonKwaliteit window(*p);
        window.show();
        QCOMPARE(window.windowTitle(), u"Kwaliteit"_qs);
        QCOMPARE(items(window.ComboBoxKwaliteit),
                 (QStringList{u"Fraai"_qs, u"Prachtig"_qs, u"FDC"_qs}));
        QCOMPARE(window.ComboBoxKwaliteit->currentIndex(), 0);
        QCOMPARE(window.Memo1->toPlainText(), u"Duidelijk gesleten.\n\nLegende leesbaar."_qs);
        QCOMPARE(window.Image1->photoPath(), data() + u"/Fotos/Data/Kwaliteit-05-1.jpg"_qs);
        QCOMPARE(window.Image2->photoPath(), data() + u"/Fotos/Data/Kwaliteit-05-2.jpg"_qs);
        QVERIFY(window.RadioButtonEuropa->isChecked());
        QVERIFY(!window.RadioButtonAmerika->isEnabled());
    }

    // Every control of the top group keeps its whole caption and its own place, also with
    // long captions in another language.
    void longCaptionsKeepEveryControlWhole() {
        QVERIFY(numtest::writeLines(
            data() + u"/Local/Numarium.DE"_qs,
            {u"[DE] Deutsch"_qs, u"Numarium language file"_qs, u"versie 1"_qs,
             u"Kies de kwaliteit;Wählen Sie die Erhaltung der Münze"_qs,
             u"Europeese aanduiding;Europäische Skala der Erhaltungsgrade"_qs,
             u"Amerikaanse aanduiding;Amerikanische Skala der Erhaltungsgrade"_qs}));
        auto p = program(u"DE"_qs);
        TFormToonKwaliteit window(*p);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QList<QWidget*> controls{window.LabelKwaliteit, window.ComboBoxKwaliteit,
                                       window.RadioButtonEuropa, window.RadioButtonAmerika};
        QCOMPARE(window.RadioButtonEuropa->text(), u"Europäische Skala der Erhaltungsgrade"_qs);
        for (QWidget* control : controls) {
            QVERIFY2(control->width() >= control->sizeHint().width(),
                     qPrintable(control->objectName()));
            for (QWidget* other : controls) {
                if (other != control) {
                    QVERIFY2(!control->geometry().intersects(other->geometry()),
                             qPrintable(control->objectName() + u" / "_qs + other->objectName()));
                }
            }
        }
    }

    void choosingAGradeShowsIt_data() {
        QTest::addColumn<QString>("grade");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("photo1");
        QTest::addRow("no photo name") << u"Prachtig"_qs << u"Bijna geen slijtage."_qs << QString();
        QTest::addRow("last entry, photos missing")
            << u"FDC"_qs << u"Geen slijtage."_qs << QString();
        QTest::addRow("back to the first")
            << u"Fraai"_qs << u"Duidelijk gesleten.\n\nLegende leesbaar."_qs
            << u"/Fotos/Data/Kwaliteit-05-1.jpg"_qs;
    }
    void choosingAGradeShowsIt() {
        QFETCH(QString, grade);
        QFETCH(QString, text);
        QFETCH(QString, photo1);
        auto p = program(u"NL"_qs);
        TFormToonKwaliteit window(*p);
        window.show();
        window.ComboBoxKwaliteit->setFocus();
        // Chosen from the keyboard, as a user without a mouse does.
        window.ComboBoxKwaliteit->setCurrentIndex(
            window.ComboBoxKwaliteit->findText(grade) == 0 ? 1 : 0);
        const int target = window.ComboBoxKwaliteit->findText(grade);
        while (window.ComboBoxKwaliteit->currentIndex() != target) {
            QTest::keyClick(window.ComboBoxKwaliteit,
                            window.ComboBoxKwaliteit->currentIndex() < target ? Qt::Key_Down
                                                                              : Qt::Key_Up);
        }
        QCOMPARE(window.Memo1->toPlainText(), text);
        const QString expected = photo1.isEmpty() ? placeHolder() : data() + photo1;
        QCOMPARE(window.Image1->photoPath(), expected);
        QCOMPARE(window.Image2->photoPath(),
                 photo1.isEmpty() ? placeHolder() : data() + u"/Fotos/Data/Kwaliteit-05-2.jpg"_qs);
        QVERIFY(!window.Image1->photo().isNull());
    }

    void languageWithoutGradeFileOpensEmpty() {
        auto p = program(u"EN"_qs);
        TFormToonKwaliteit window(*p);
        window.show();
        QCOMPARE(window.windowTitle(), u"Grade"_qs);
        QCOMPARE(window.LabelKwaliteit->text(), u"Choose the grade:"_qs);
        QCOMPARE(window.ComboBoxKwaliteit->count(), 0);
        QVERIFY(window.Memo1->toPlainText().isEmpty());
        QVERIFY(window.Image1->photo().isNull());
        QVERIFY(window.Image2->photo().isNull());
        QVERIFY(m_prompter.informations().isEmpty());
    }

    // A damaged grade file says so by name when the window opens; what can be read of it
    // is still listed.
    void aDamagedFileSaysSo_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<qint64>("size"); // made this long with a hole (zeros) when larger
        QTest::addColumn<QString>("why");
        QTest::addColumn<int>("grades");

        QByteArray random(4096, '\0');
        QRandomGenerator(5).fillRange(reinterpret_cast<quint32*>(random.data()), random.size() / 4);
        const QString damaged = u"Dit kwaliteitsbestand is beschadigd of onvolledig."_qs;
        QTest::addRow("random bytes") << random << qint64(random.size()) << damaged << -1;
        QTest::addRow("no grade at all")
            << QByteArray("Kwaliteiten\r\n<AMERIKA>\r\n") << qint64(0) << damaged << 0;
        QTest::addRow("1 GB") << QByteArray("[Fraai]\r\nK\r\nMooi.\r\n") << (qint64(1) << 30)
                              << u"Dit kwaliteitsbestand is te groot en wordt niet gelezen."_qs
                              << 0;
    }
    void aDamagedFileSaysSo() {
        QFETCH(QByteArray, content);
        QFETCH(qint64, size);
        QFETCH(QString, why);
        QFETCH(int, grades);
        // English: a language with a language file, whose grade file is put in place here.
        const QString path = data() + u"/Local/EN.Kwaliteit"_qs;
        QVERIFY(numtest::writeFile(path, content));
        QVERIFY(size <= content.size() || QFile::resize(path, size));
        m_prompter.clear();
        auto p = program(u"EN"_qs);
        TFormToonKwaliteit window(*p);
        window.show();
        QCOMPARE(m_prompter.informations(),
                 QStringList{QDir::toNativeSeparators(path) + u'\r' + why});
        if (grades >= 0) {
            QCOMPARE(window.ComboBoxKwaliteit->count(), grades);
        }
        QVERIFY(QFile::remove(path));
    }

    void theMainWindowMenuOpensIt() {
        numtest::MainWindowFixture f;
        QVERIFY(numtest::writeLines(f.dataFolder() + u"/Local/NL.Kwaliteit"_qs, GradeFile));
        QVERIFY(f.writeConfig());
        f.start();
        QStringList grades;
        f.modals.onModal = [&grades](QDialog* dialog) {
            if (auto* window = qobject_cast<TFormToonKwaliteit*>(dialog)) {
                grades = items(window->ComboBoxKwaliteit);
            }
            dialog->reject();
        };
        numtest::MainWindowFixture::trigger(child<QAction>(f.form(), "MenuItemKwaliteit"));
        QTRY_VERIFY_WITH_TIMEOUT(f.timeline.contains(u"<FormToonKwaliteit>"_qs), 10000);
        QCOMPARE(grades, (QStringList{u"Fraai"_qs, u"Prachtig"_qs, u"FDC"_qs}));
    }
};

NUMARIUM_TEST(ToonKwaliteitTest)
#include "tst_ToonKwaliteit.moc"
