// The new/edit collection dialog offscreen: a new file with its header and currency, an
// edit that changes only the owner and description lines, the checks on the two fields,
// and failed writes and cancels that leave every file and the open collection alone.
#include "CollectionTestData.h"
#include "FakeProcessRunner.h"
#include "FakePrompter.h"
#include "TestFiles.h"
#include "TestProgram.h"
#include "TestRegistry.h"
#include "windows/collection/Collectie.h"
#include "windows/dialogs/NieuweVerzameling.h"
#include "windows/main/MainWindowLink.h"
#include "windows/main/MainWindowStart.h"
#include "windows/widgets/Dialoog.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>

using namespace numarium;

namespace {

// The exact texts the prompter's informations are compared with.
const QString Created = u"Verzameling is aangemaakt en kan worden gebruikt"_qs;
const QString Edited = u"Verzameling is aangepast"_qs;
const QString FillIn = u"Gelieve eigenaar en omschrijving in te vullen"_qs;
// '\r' separates the two lines. A failure message adds another '\r' and the system's reason after
// them.
const QString WriteFailed =
    u"Fout in het wegschrijven van het bestand.\rControleer of je wel de juiste folder hebt gekozen."_qs;

// Answers as the scripted prompter does and remembers what the save dialog was given.
class SaveDialogSpy final : public Prompter {
public:
    // Holds a reference to the script. init() builds the script before the spy, and cleanup()
    // resets the spy first.
    explicit SaveDialogSpy(numtest::FakePrompter& script) : m_script(script) {}

    // Filled only by saveFile; they stay as they were when no save dialog is asked.
    QString folder;
    QString suggestedName;
    QString filter;

    void information(const QString& text) override { m_script.information(text); }
    bool question(const QString& text) override { return m_script.question(text); }
    QString openFile(const QString& title, const QString& startFolder,
                     const QString& fileFilter) override {
        return m_script.openFile(title, startFolder, fileFilter);
    }
    QString saveFile(const QString& title, const QString& startFolder, const QString& suggested,
                     const QString& fileFilter, const QString& defaultSuffix) override {
        // The spy records the arguments, then forwards them, so the answer still comes from the
        // script's queue.
        folder = startFolder;
        suggestedName = suggested;
        filter = fileFilter;
        return m_script.saveFile(title, startFolder, suggested, fileFilter, defaultSuffix);
    }
    std::optional<PrintTarget> choosePrinter(const QString& jobTitle) override {
        return m_script.choosePrinter(jobTitle);
    }

private:
    numtest::FakePrompter& m_script;
};

// The header of a file converted from the oldest format: the rate on line 9.
QStringList convertedHeader(const QString& owner, const QString& description,
                            const QString& currency) {
    QStringList lines = numtest::header080(owner, description, currency);
    lines[5] = u"# DATUM: 12-05-2005"_qs;
    lines.insert(8, u"# 1,39"_qs);
    lines[9] = u"# WENSLIJST"_qs;
    return lines;
}

// What follows the header: a wish entry, a record with a line longer than 200 characters,
// a record whose notes look like header lines, and the catalogue section.
QStringList collectionBody() {
    // The notes line "# EIGENAAR: niet de eigenaar" looks like an owner header line. An edit that
    // rewrote every such line would change it, and the edit test compares the whole file.
    return QStringList{
               u"België: 20 - 20 frank (1870) Zeldzaam -  300,00  450,00  600,00  900,00"_qs,
               QString()} +
           numtest::longLineRecord(3, {u"# EIGENAAR: niet de eigenaar"_qs}) +
           QStringList{u"[7"_qs,
                       QString(),
                       u"Eigen land"_qs,
                       u";Zelf ingevoerd;1 munt;2001"_qs,
                       u";"_qs,
                       u";;"_qs,
                       u"3;"_qs,
                       u"-;1"_qs,
                       u";"_qs,
                       QString(),
                       QString(),
                       QString(),
                       u"#Meer Info"_qs,
                       u"#END"_qs,
                       QString(),
                       u"#CATALOGUS"_qs,
                       u"Belgie.enc;01-03-2024"_qs};
}

} // namespace

class NieuweVerzamelingTest final : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // Every member is rebuilt in init(), so each test starts from a fresh program, prompter and
    // folder.
    std::unique_ptr<numtest::FakePrompter> m_script;
    std::unique_ptr<SaveDialogSpy> m_prompter;
    std::unique_ptr<numtest::FakeProcessRunner> m_runner;
    Clock m_clock;
    // The program takes the spy, runner and clock by reference, so it is reset before the spy and
    // script in cleanup().
    std::unique_ptr<Program> m_program;
    std::unique_ptr<MainWindowLink> m_form;
    std::unique_ptr<TForm2> m_form2;
    std::unique_ptr<TFormDialoog> m_progress;
    // The collection file as it was when an information box was shown: what the dialog
    // wrote, before the main window's loading had a chance to touch it.
    QMap<QString, QByteArray> m_fileAtMessage;

    QString path(const QString& name) const { return m_dir->filePath(name); }

    // What the collection loader leaves behind for an open collection.
    void openCollection(const QString& file, const QString& owner, const QString& description,
                        const QString& currency) {
        // Sets the fields the loader would set, without reading the file. So a test can have an
        // open collection whose file is missing.
        m_program->settings.collectionPath = file;
        m_program->collection.path = file;
        m_program->collection.owner = owner;
        m_program->collection.description = description;
        m_program->collection.currency = currency;
    }

    std::unique_ptr<TFormNieuweVerzameling> dialog(const QString& mode) {
        // The mode is set before the dialog is built. FormShow is then called directly rather than
        // show(), so the window itself is not shown.
        m_program->editorMode = mode;
        auto made = std::make_unique<TFormNieuweVerzameling>(*m_program, *m_form);
        made->FormShow();
        return made;
    }

    static void fillIn(TFormNieuweVerzameling& form, const QString& owner,
                       const QString& description) {
        form.EditEigenaar->setText(owner);
        form.EditOmschrijving->setText(description);
    }

    // The names in the temporary folder, so that a stray temporary file shows up.
    QStringList filesInFolder() const {
        // Hidden is included so a leftover dot file also counts. NoDotAndDotDot keeps "." and ".."
        // out of the comparison.
        return QDir(m_dir->path())
            .entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    }

private slots:
    void init() {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_script = std::make_unique<numtest::FakePrompter>();
        m_prompter = std::make_unique<SaveDialogSpy>(*m_script);
        m_runner = std::make_unique<numtest::FakeProcessRunner>();
        m_program = std::make_unique<Program>(*m_prompter, *m_runner, m_clock);
        // Nothing but the data folder that takes the versions of replaced files.
        const QString dataHome = path(u"program/xdg-data"_qs);
        // Only XDG_DATA_HOME gets a value; every other variable reads as empty.
        const EnvironmentLookup environment = [dataHome](const QString& name) {
            return name == u"XDG_DATA_HOME" ? dataHome : QString();
        };
        // The program's own folder lies apart from the collections under test.
        m_form =
            makeMainWindow(*m_program, path(u"program/numarium"_qs), QStringList(), environment);
        m_form2 = std::make_unique<TForm2>(*m_program, *m_form);
        m_progress = std::make_unique<TFormDialoog>();
        // The main window gets plain pointers to the companion and progress windows. cleanup()
        // resets the main window first.
        m_form->setCompanions(m_form2.get(), m_progress.get());
        // The last collection folder is created, so the save dialog starts in a real folder. The
        // tests also check that nothing lands there after a failure or cancel.
        m_program->settings.lastCollectionFolder = path(u"collections"_qs);
        QVERIFY(QDir().mkpath(path(u"collections"_qs)));
        m_fileAtMessage.clear();
        // Snapshots the open collection file at each information box, keyed by its text. No file
        // gives an empty array, and a repeated text keeps only the last snapshot.
        m_script->onInformation = [this](const QString& text) {
            const QString open = m_program->settings.collectionPath;
            m_fileAtMessage.insert(text, QFileInfo(open).isFile() ? numtest::readFile(open)
                                                                  : QByteArray());
        };
    }
    // The main window goes before the companions it points at. The program goes before the
    // prompter, runner and clock it refers to. The spy goes before the script it wraps, and the
    // temporary folder goes last.
    void cleanup() {
        m_form.reset();
        m_form2.reset();
        m_progress.reset();
        m_program.reset();
        m_prompter.reset();
        m_script.reset();
        m_dir.reset();
    }

    void showingSetsCaptionsAndFields_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<bool>("currencyEnabled");
        // A new collection takes the preferences' currency (£ here). An edit shows the open
        // collection's own currency ($) in a disabled list.
        QTest::addRow("new: the preferences' currency, empty fields")
            << u"NIEUW"_qs << u"Nieuwe verzameling"_qs << u"Opslaan als ..."_qs << QString()
            << u"£"_qs << true;
        QTest::addRow("edit: the collection's own currency, fixed")
            << u"EDIT"_qs << u"Editeer verzameling"_qs << u"Opslaan ..."_qs << u"Jan Peeters"_qs
            << u"$"_qs << false;
        // BIJVOEGEN behaves as an edit: only NIEUW counts as new.
        QTest::addRow("any mode but new edits")
            << u"BIJVOEGEN"_qs << u"Editeer verzameling"_qs << u"Opslaan ..."_qs
            << u"Jan Peeters"_qs << u"$"_qs << false;
    }
    void showingSetsCaptionsAndFields() {
        QFETCH(QString, mode);
        QFETCH(QString, caption);
        QFETCH(QString, button);
        QFETCH(QString, owner);
        QFETCH(QString, currency);
        QFETCH(bool, currencyEnabled);
        m_program->settings.currencySymbol = u"£"_qs;
        openCollection(path(u"open.ccf"_qs), u"Jan Peeters"_qs, u"Belgische munten"_qs, u"$"_qs);
        m_program->editorMode = mode;
        TFormNieuweVerzameling form(*m_program, *m_form);
        // Showing fills the dialog; a second opening starts afresh.
        form.EditEigenaar->setText(u"left over"_qs);
        form.show();
        // Waits until the window is exposed, so the show handling has run before the checks.
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.windowTitle(), caption);
        QCOMPARE(numtest::withoutMnemonic(form.BitBtnOpslaan->text()), button);
        QCOMPARE(numtest::withoutMnemonic(form.BitBtnCancel->text()), u"Annuleren"_qs);
        QCOMPARE(form.LabelEigenaar->text(), u"Eigenaar van de verzameling:"_qs);
        QCOMPARE(form.LabelOmschrijving->text(), u"Omschrijving verzameling:"_qs);
        QCOMPARE(form.LabelMunt->text(), u"Opslaan in deze munt:"_qs);
        QCOMPARE(form.EditEigenaar->text(), owner);
        QCOMPARE(form.EditOmschrijving->text(),
                 owner.isEmpty() ? QString() : u"Belgische munten"_qs);
        QCOMPARE(form.ComboBoxMunt->currentText(), currency);
        QCOMPARE(form.ComboBoxMunt->isEnabled(), currencyEnabled);
        // The list holds exactly these four symbols, in this order, in every mode.
        const QStringList choices = {u"€"_qs, u"$"_qs, u"£"_qs, u"Y"_qs};
        QCOMPARE(form.ComboBoxMunt->count(), 4);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(form.ComboBoxMunt->itemText(i), choices.at(i));
        }
        form.close();
    }

    void textsInTheUsersLanguage() {
        // The language file has three header lines, then "Dutch;English" pairs. The label's colon
        // is added outside the translation: "Opslaan in deze munt" becomes "Store in this
        // currency:".
        QVERIFY(numtest::writeLines(
            path(u"program/Local/Numarium.EN"_qs),
            {u"[EN] English"_qs, u"Numarium language file"_qs, u"versie 1"_qs,
             u"Opslaan in deze munt;Store in this currency"_qs,
             u"Nieuwe verzameling;New collection"_qs,
             u"Fout in het wegschrijven van het bestand.;Error writing the file."_qs,
             u"Controleer of je wel de juiste folder hebt gekozen.;Check the folder."_qs}));
        m_program->setLanguageCode(u"EN"_qs);
        auto form = dialog(u"NIEUW"_qs);
        QCOMPARE(form->windowTitle(), u"New collection"_qs);
        QCOMPARE(form->LabelMunt->text(), u"Store in this currency:"_qs);
        // The failure message is put together from its translated lines.
        fillIn(*form, u"Jan"_qs, u"Munten"_qs);
        // The folder "missing" does not exist, so the write fails and the translated failure
        // message is shown.
        m_script->saveFileAnswers.enqueue(path(u"missing/Munten.ccf"_qs));
        form->BitBtnOpslaanClick();
        QVERIFY(m_script->informations().value(0).startsWith(
            u"Error writing the file.\rCheck the folder.\r"_qs));
    }

    void newCollectionIsCreatedAndOpened_data() {
        QTest::addColumn<QString>("preferred");
        QTest::addColumn<QString>("picked"); // empty: the currency proposed is kept
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("currency");
        // The last row answers with open.ccf, the collection that is open at the time, and still
        // expects it to be written.
        QTest::addRow("proposed euro, a bare name gets .ccf")
            << u"€"_qs << QString() << u"collections/Belgische munten"_qs
            << u"collections/Belgische munten.ccf"_qs << u"€"_qs;
        QTest::addRow("dollar of the preferences")
            << u"$"_qs << QString() << u"collections/usa.ccf"_qs << u"collections/usa.ccf"_qs
            << u"$"_qs;
        QTest::addRow("another currency picked in the list")
            << u"€"_qs << u"Y"_qs << u"collections/japan.ccf"_qs << u"collections/japan.ccf"_qs
            << u"Y"_qs;
        QTest::addRow("an existing file of that name is replaced")
            << u"£"_qs << QString() << u"open.ccf"_qs << u"open.ccf"_qs << u"£"_qs;
    }
    void newCollectionIsCreatedAndOpened() {
        QFETCH(QString, preferred);
        QFETCH(QString, picked);
        QFETCH(QString, answer);
        QFETCH(QString, file);
        QFETCH(QString, currency);
        // open.ccf starts with the owner "Oud". After the save the program must hold the new
        // header, whichever file was chosen.
        QVERIFY(numtest::writeLines(path(u"open.ccf"_qs),
                                    numtest::header080(u"Oud"_qs, u"Oud"_qs, u"€"_qs) +
                                        collectionBody()));
        openCollection(path(u"open.ccf"_qs), u"Oud"_qs, u"Oud"_qs, u"€"_qs);
        m_program->settings.currencySymbol = preferred;
        auto form = dialog(u"NIEUW"_qs);
        // An empty "picked" keeps the currency the dialog proposed from the preferences.
        if (!picked.isEmpty()) {
            form->ComboBoxMunt->setCurrentIndex(form->ComboBoxMunt->findText(picked));
        }
        fillIn(*form, u"Jan Peeters"_qs, u"Belgische munten"_qs);
        // The save dialog's answer is queued before the click; the spy passes it on.
        m_script->saveFileAnswers.enqueue(path(answer));

        QTest::mouseClick(form->BitBtnOpslaan, Qt::LeftButton);

        // The save dialog starts where collections were opened last and proposes the
        // description as the name.
        QCOMPARE(m_prompter->folder, path(u"collections"_qs));
        QCOMPARE(m_prompter->suggestedName, u"Belgische munten"_qs);
        QCOMPARE(m_prompter->filter, u"Coin Collection Files|*.ccf|All Files|*.*"_qs);

        QCOMPARE(m_script->informations().value(0), Created);
        // The file as it stood at the "created" message: the new header and one empty line, with
        // CRLF line ends.
        QCOMPARE(
            m_fileAtMessage.value(Created),
            numtest::crlf(numtest::header080(u"Jan Peeters"_qs, u"Belgische munten"_qs, currency)
                          << QString()));
        QCOMPARE(m_program->settings.collectionPath, path(file));
        QCOMPARE(m_program->collection.currency, currency);
        // Opened through the main window: the loaded header is the new one.
        QCOMPARE(m_program->collection.owner, u"Jan Peeters"_qs);
        QCOMPARE(m_program->collection.description, u"Belgische munten"_qs);
        QCOMPARE(form->result(), int(QDialog::Accepted));
        // A temporary file beside the new one would mean the write was not finished.
        QVERIFY(!QFileInfo::exists(path(file) + u".tmp"_qs));
    }

    // The dialog adds ".ccf" to a bare name itself, before it asks about replacing a file;
    // a name whose dot starts no extension gets it afterwards, and the question with it.
    void aFileTheSuffixNamesIsNotReplacedUnasked_data() {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<bool>("replace");
        QTest::addRow("existing file kept") << true << false;
        QTest::addRow("existing file replaced") << true << true;
        QTest::addRow("new file") << false << false;
    }
    void aFileTheSuffixNamesIsNotReplacedUnasked() {
        QFETCH(bool, exists);
        QFETCH(bool, replace);
        // The file the dialog should arrive at once ".ccf" is added to the answer below.
        const QString written = path(u"Munten 2.0.ccf"_qs);
        const QByteArray old =
            numtest::crlf(numtest::header080(u"Oud"_qs, u"Oud"_qs, u"€"_qs) + collectionBody());
        if (exists) {
            QVERIFY(numtest::writeFile(written, old));
        }
        auto form = dialog(u"NIEUW"_qs);
        fillIn(*form, u"Jan"_qs, u"Munten 2.0"_qs);
        m_script->saveFileAnswers.enqueue(path(u"Munten 2.0"_qs));
        // Used only when the file exists and the replace question is asked; otherwise it stays in
        // the queue.
        m_script->questionAnswers.enqueue(replace);

        QTest::mouseClick(form->BitBtnOpslaan, Qt::LeftButton);

        // The first prompt is the save dialog, with "ccf" as its default suffix.
        QCOMPARE(m_script->asked.value(0).kind, numtest::FakePrompter::Asked::SaveFile);
        QCOMPARE(m_script->asked.value(0).defaultSuffix, u"ccf"_qs);
        QCOMPARE(m_script->questions().size(), exists ? 1 : 0);
        if (exists) {
            QVERIFY(m_script->questions().first().contains(u"Munten 2.0.ccf"_qs));
        }
        const bool created = !exists || replace;
        // For example, exists true and replace false gives created false. The old bytes must then
        // still be there and the dialog is rejected.
        QCOMPARE(numtest::readFile(written) == old, !created);
        QCOMPARE(form->result(), int(created ? QDialog::Accepted : QDialog::Rejected));
        // Nothing is ever written under the bare name without the suffix.
        QVERIFY(!QFileInfo::exists(path(u"Munten 2.0"_qs)));
    }

    void proposedNameIsTheDescriptionAsTyped_data() {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("proposed");
        // Blanks are kept in the proposed name. A slash becomes '-' so the name cannot point into
        // a folder.
        QTest::addRow("blanks kept") << u"  Munten  "_qs << u"  Munten  "_qs;
        QTest::addRow("a slash would name a folder")
            << u"Euro 1999/2002"_qs << u"Euro 1999-2002"_qs;
    }
    void proposedNameIsTheDescriptionAsTyped() {
        QFETCH(QString, description);
        QFETCH(QString, proposed);
        auto form = dialog(u"NIEUW"_qs);
        fillIn(*form, u"Jan"_qs, description);
        // No answer is queued, so this save dialog is cancelled. Only the proposed name is
        // recorded.
        form->BitBtnOpslaanClick();
        QCOMPARE(m_prompter->suggestedName, proposed);
        // The file keeps the description as typed.
        m_script->saveFileAnswers.enqueue(path(u"collections/a.ccf"_qs));
        form->BitBtnOpslaanClick();
        // The description is written as typed, slash included, on its own CRLF line.
        const QByteArray line = "# OMSCHRIJVING: " + description.toUtf8() + "\r\n";
        QVERIFY(numtest::readFile(path(u"collections/a.ccf"_qs)).contains(line));
    }

    void ownerAndDescriptionMustBeFilledIn_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("description");
        QTest::addColumn<bool>("accepted");
        QTest::addRow("new, no owner") << u"NIEUW"_qs << QString() << u"Munten"_qs << false;
        QTest::addRow("new, no description") << u"NIEUW"_qs << u"Jan"_qs << QString() << false;
        QTest::addRow("new, neither") << u"NIEUW"_qs << QString() << QString() << false;
        // Blank-only text passes the check, so the save dialog is asked, and there cancelled.
        QTest::addRow("new, blanks count as filled in")
            << u"NIEUW"_qs << u" "_qs << u"  "_qs << true;
        QTest::addRow("edit, owner emptied") << u"EDIT"_qs << QString() << u"Munten"_qs << false;
        QTest::addRow("edit, description emptied") << u"EDIT"_qs << u"Jan"_qs << QString() << false;
    }
    void ownerAndDescriptionMustBeFilledIn() {
        QFETCH(QString, mode);
        QFETCH(QString, owner);
        QFETCH(QString, description);
        QFETCH(bool, accepted);
        const QByteArray original =
            numtest::crlf(numtest::header080(u"Jan"_qs, u"Munten"_qs, u"€"_qs) << QString());
        QVERIFY(numtest::writeFile(path(u"open.ccf"_qs), original));
        openCollection(path(u"open.ccf"_qs), u"Jan"_qs, u"Munten"_qs, u"€"_qs);
        const QStringList before = filesInFolder();
        auto form = dialog(mode);
        fillIn(*form, owner, description);
        form->BitBtnOpslaanClick(); // the save dialog, if asked, is cancelled

        // The save dialog is reached only when the check passes. A failed check shows FillIn
        // instead.
        const bool askedForFile =
            std::any_of(m_script->asked.cbegin(), m_script->asked.cend(), [](const auto& a) {
                return a.kind == numtest::FakePrompter::Asked::SaveFile;
            });
        QCOMPARE(askedForFile, accepted);
        QCOMPARE(m_script->informations(), accepted ? QStringList() : QStringList{FillIn});
        // Nothing written, the dialog stays open with what was typed.
        QCOMPARE(numtest::readFile(path(u"open.ccf"_qs)), original);
        QCOMPARE(filesInFolder(), before);
        // The collections folder stays empty in every row, since no save answer is queued.
        QVERIFY(QDir(path(u"collections"_qs)).isEmpty());
        QCOMPARE(form->result(), int(QDialog::Rejected));
        QCOMPARE(form->EditEigenaar->text(), owner);
        QCOMPARE(m_program->settings.collectionPath, path(u"open.ccf"_qs));
    }

    void editRewritesOwnerAndDescriptionOnly_data() {
        QTest::addColumn<bool>("converted");
        QTest::addColumn<QString>("currency");
        // The edit keeps the file's own currency even though the disabled list offers no change.
        QTest::addRow("new-style header, dollar kept though the list is fixed") << false << u"$"_qs;
        QTest::addRow("header of a converted file, pound") << true << u"£"_qs;
        QTest::addRow("yen") << false << u"Y"_qs;
    }
    void editRewritesOwnerAndDescriptionOnly() {
        QFETCH(bool, converted);
        QFETCH(QString, currency);
        // Both header builders take the same arguments, so one function picks the file's layout.
        const auto header = converted ? convertedHeader : numtest::header080;
        const QString file = path(u"open.ccf"_qs);
        QVERIFY(numtest::writeLines(
            file, header(u"Jan Peeters"_qs, u"Belgische munten"_qs, currency) + collectionBody()));
        openCollection(file, u"Jan Peeters"_qs, u"Belgische munten"_qs, currency);
        const QStringList before = filesInFolder();
        // The preferences' currency plays no part in an edit.
        m_program->settings.currencySymbol = u"€"_qs;
        auto form = dialog(u"EDIT"_qs);
        // The semicolon also separates fields in records, yet it must come back as typed.
        fillIn(*form, u"Marie Claes"_qs, u"Munten van België; en meer"_qs);

        QTest::mouseClick(form->BitBtnOpslaan, Qt::LeftButton);

        QCOMPARE(m_script->informations().value(0), Edited);
        // The whole file is compared: only the owner and description lines differ. The body,
        // including the notes that look like header lines, is unchanged.
        QCOMPARE(
            m_fileAtMessage.value(Edited),
            numtest::crlf(header(u"Marie Claes"_qs, u"Munten van België; en meer"_qs, currency) +
                          collectionBody()));
        QCOMPARE(m_program->settings.collectionPath, file);
        QCOMPARE(m_program->collection.currency, currency);
        // Re-opened through the main window: every window shows the new header.
        QCOMPARE(m_program->collection.owner, u"Marie Claes"_qs);
        QCOMPARE(m_program->collection.description, u"Munten van België; en meer"_qs);
        QCOMPARE(form->result(), int(QDialog::Accepted));
        // No save dialog for an edit, and no temporary file left behind.
        QVERIFY(m_script->asked.size() >= 1);
        QCOMPARE(m_script->asked.first().kind, numtest::FakePrompter::Asked::Information);
        QCOMPARE(filesInFolder(), before);
    }

    void cancelLeavesTheOpenCollectionAlone_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("viaSaveDialog");
        QTest::addRow("new, the save dialog cancelled") << u"NIEUW"_qs << true;
        QTest::addRow("new, Annuleren") << u"NIEUW"_qs << false;
        QTest::addRow("edit, Annuleren after typing") << u"EDIT"_qs << false;
    }
    void cancelLeavesTheOpenCollectionAlone() {
        QFETCH(QString, mode);
        QFETCH(bool, viaSaveDialog);
        const QString file = path(u"open.ccf"_qs);
        const QByteArray original =
            numtest::crlf(numtest::header080(u"Jan Peeters"_qs, u"Belgische munten"_qs, u"$"_qs) +
                          collectionBody());
        QVERIFY(numtest::writeFile(file, original));
        openCollection(file, u"Jan Peeters"_qs, u"Belgische munten"_qs, u"$"_qs);
        const QStringList before = filesInFolder();
        auto form = dialog(mode);
        // Shown, so that isVisible() can tell a closed dialog from one still open.
        form->show();
        fillIn(*form, u"Marie"_qs, u"Andere munten"_qs);
        if (viaSaveDialog) {
            // No save answer is queued, so the save dialog is cancelled.
            QTest::mouseClick(form->BitBtnOpslaan, Qt::LeftButton);
            QVERIFY(form->isVisible()); // the dialog stays open
        } else {
            QTest::mouseClick(form->BitBtnCancel, Qt::LeftButton);
            QVERIFY(!form->isVisible());
        }
        QCOMPARE(form->result(), int(QDialog::Rejected));
        QCOMPARE(numtest::readFile(file), original);
        QCOMPARE(filesInFolder(), before);
        QVERIFY(QDir(path(u"collections"_qs)).isEmpty());
        QCOMPARE(m_program->settings.collectionPath, file);
        QCOMPARE(m_program->collection.currency, u"$"_qs);
        // No message at all on a cancel, not even a "fill in" one, since both fields are filled.
        QVERIFY(m_script->informations().isEmpty());
    }

    void failedWriteKeepsTheOpenCollection_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("answer");        // new: the file chosen
        QTest::addColumn<QStringList>("openLines"); // edit: the open file's lines
        QTest::addColumn<QString>("reason");
        const QStringList good =
            numtest::header080(u"Jan"_qs, u"Munten"_qs, u"$"_qs) + collectionBody();
        // The edit rows queue a save answer too. An edit never asks for a file, as the edit test
        // shows.
        QTest::addRow("new, in a folder that does not exist")
            << u"NIEUW"_qs << u"missing/Munten.ccf"_qs << good << QString();
        QTest::addRow("new, a folder of that name")
            << u"NIEUW"_qs << u"taken.ccf"_qs << good << QString();
        // With no lines the file is never written, so the edit finds it missing.
        QTest::addRow("edit, the file has gone")
            << u"EDIT"_qs << QString() << QStringList() << u"Verzameling niet gevonden"_qs;
        QTest::addRow("edit, a header without owner and currency lines")
            << u"EDIT"_qs << QString()
            << QStringList{u"# Numarium verzamelingsbestand"_qs, u"<WENSLIJST>"_qs,
                           u"Een wens van vroeger"_qs, QString()}
            << u"<file> is geen verzamelingsbestand"_qs; // no version line
    }
    void failedWriteKeepsTheOpenCollection() {
        QFETCH(QString, mode);
        QFETCH(QString, answer);
        QFETCH(QStringList, openLines);
        QFETCH(QString, reason);
        const QString file = path(u"open.ccf"_qs);
        if (!openLines.isEmpty()) {
            QVERIFY(numtest::writeLines(file, openLines));
        }
        const QByteArray original = numtest::readFile(file);
        // Made for every row, so "taken.ccf" is a folder, and the second new row cannot write a
        // file there.
        QVERIFY(QDir().mkpath(path(u"taken.ccf"_qs)));
        openCollection(file, u"Jan"_qs, u"Munten"_qs, u"$"_qs);
        // Pound in the preferences and dollar in the open collection, so a switch to the new
        // dialog's currency would show in the check at 776.
        m_program->settings.currencySymbol = u"£"_qs;
        const QStringList before = filesInFolder();
        auto form = dialog(mode);
        fillIn(*form, u"Marie"_qs, u"Andere munten"_qs);
        m_script->saveFileAnswers.enqueue(path(answer));

        form->BitBtnOpslaanClick();

        // The message, with the system's reason on a line of its own.
        const QStringList shown = m_script->informations();
        QCOMPARE(shown.size(), 1);
        QVERIFY2(shown.first().startsWith(WriteFailed + u'\r'), qPrintable(shown.first()));
        if (!reason.isEmpty()) {
            // The rest of the message, after the fixed text and its '\r', must be the reason
            // exactly. Rows with an empty reason check only the fixed text.
            QCOMPARE(shown.first().mid(WriteFailed.size() + 1),
                     QString(reason).replace(u"<file>"_qs, QDir::toNativeSeparators(file)));
        }
        // Nothing changed: the open collection stays open, in its own currency, and the
        // dialog stays open for another try.
        QCOMPARE(numtest::readFile(file), original);
        QCOMPARE(filesInFolder(), before);
        QVERIFY(QDir(path(u"collections"_qs)).isEmpty());
        QCOMPARE(m_program->settings.collectionPath, file);
        QCOMPARE(m_program->collection.currency, u"$"_qs);
        QCOMPARE(form->result(), int(QDialog::Rejected));
    }

    void runsAsAModalDialog() {
        auto form = std::make_unique<TFormNieuweVerzameling>(*m_program, *m_form);
        // The mode is set after construction and before exec(). The caption check at 792 shows it
        // is read when the dialog is shown.
        m_program->editorMode = u"NIEUW"_qs;
        m_script->saveFileAnswers.enqueue(path(u"collections/modal"_qs));
        // The timer fires once exec()'s event loop runs: it fills in, saves, and rejects only if
        // the dialog is still open.
        QTimer::singleShot(0, form.get(), [&form] {
            fillIn(*form, u"Jan"_qs, u"Munten"_qs);
            QTest::mouseClick(form->BitBtnOpslaan, Qt::LeftButton);
            if (form->isVisible()) {
                form->reject(); // never leave the test waiting on the dialog
            }
        });
        QCOMPARE(form->exec(), int(QDialog::Accepted));
        QCOMPARE(form->windowTitle(), u"Nieuwe verzameling"_qs);
        // The bare answer "modal" gets ".ccf", and the new file becomes the open collection.
        QCOMPARE(m_program->settings.collectionPath, path(u"collections/modal.ccf"_qs));
        QVERIFY(QFileInfo(path(u"collections/modal.ccf"_qs)).isFile());
    }
};

NUMARIUM_TEST(NieuweVerzamelingTest)
#include "tst_NieuweVerzameling.moc"
