// The coin editor's handlers: filling the fields for the mode, the grade's catalogue
// value, the three photo slots and the save.
#include "MuntBijvoegen.h"

#include "catalogue/CoinLookup.h"
#include "collection/CoinEditorSave.h"
#include "collection/CoinPhotos.h"
#include "collection/CollectionFile.h"
#include "collection/GradeScale.h"
#include "collection/TranslatedFields.h"
#include "core/DataTexts.h"
#include "core/LongText.h"
#include "windows/collection/Collectie.h"
#include "windows/main/MainWindowLink.h"
#include "windows/widgets/PhotoView.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocument>

namespace numarium {

namespace {
// Up to this many identical coins are added at once without a question.
constexpr int ConfirmCountAbove = 100;
} // namespace

TFormMuntBijvoegen::TFormMuntBijvoegen(Program& program, MainWindowLink& mainWindow,
                                       TForm2& collectionWindow, QWidget* parent)
    : QDialog(parent), m_program(program), m_form1(mainWindow), m_form2(collectionWindow),
      m_mode(program.editorMode) {
    setObjectName(u"FormMuntBijvoegen"_qs);
    buildForm();
    connectHandlers();
}

TFormMuntBijvoegen::~TFormMuntBijvoegen() = default;

void TFormMuntBijvoegen::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        if (const QScreen* screen = this->screen()) {
            move(screen->availableGeometry().center() - rect().center());
        }
        FormShow();
    }
}

void TFormMuntBijvoegen::FormShow() {
    m_slots = {};
    selectSlot(0);
    for (int slot = 1; slot <= 3; ++slot) {
        clearPhoto(slot);
    }
    const CollectionState& collection = m_program.collection;
    LabelEigenaar->setText(collection.owner);
    LabelOmschrijving->setText(collection.description);
    LabelCurrency->setText(collection.currency);
    setCaptions();
    EditAantalMunten->setEnabled(!editing());

    {
        // Filling the list is not a choice of grade.
        const QSignalBlocker block(ComboBoxKwaliteit);
        ComboBoxKwaliteit->clear();
        ComboBoxKwaliteit->addItems(
            GradeScale::gradeList([this](const QString& dutch) { return Vertaal(dutch); }));
        ComboBoxKwaliteit->setCurrentIndex(4); // "Fraai"
        if (addingFromCatalogue()) {
            fillFromCatalogue();
        } else if (editing()) {
            fillFromCollectionCoin();
        }
    }
    if (addingFromCatalogue()) {
        ComboBoxKwaliteitChange();
    }
    // The number links a coin to its catalogue entry and stays as the catalogue gave it; a
    // coin of one's own may be given the number of any catalogue.
    EditMuntCode->setReadOnly(addingFromCatalogue() ||
                              (editing() && !m_storedCoin.catalogueLink.isEmpty()));
    // The first thing to fill: the grade of a coin the catalogue describes, the country of
    // a coin of one's own.
    PageControl1->setCurrentIndex(0);
    QWidget* first = editing() || addingFromCatalogue() ? static_cast<QWidget*>(ComboBoxKwaliteit)
                                                        : EditMuntLand;
    first->setFocus(Qt::OtherFocusReason);
}

void TFormMuntBijvoegen::fillFromCatalogue() {
    const CatalogueCoin& coin = m_program.catalogue.currentCoin;
    // The catalogue's own texts, which the file keeps for the fields the user leaves as
    // shown: a coin added in English must not store "Belgium" beside the "België" of one
    // added in Dutch.
    m_storedCoin = CollectionCoin();
    m_storedCoin.description = coin.type.description;
    m_storedCoin.nominalValue = coin.type.nominalValue;
    m_storedCoin.metal = coin.type.metal;
    m_storedCoin.edge = coin.type.edge;
    m_storedCoin.country = coin.countryLabel;
    m_storedCoin.varia = coin.remark;
    EditMuntCode->setText(coin.catalogueNumber);
    const Translator translate = m_program.translator();
    EditMuntOmschrijving->setText(DataTexts::coinType(translate, coin.type.description));
    EditMuntMetaal->setText(Vertaal(coin.type.metal));
    EditMuntRand->setText(Vertaal(coin.type.edge));
    EditMuntLand->setText(Vertaal(coin.countryLabel));
    EditMuntVaria->setText(Vertaal(coin.remark));
    EditMuntJaar->setText(coin.year);
    EditMuntGewicht->setText(coin.type.weight);
    EditMuntDiameter->setText(coin.type.diameter);
    EditMuntNomWaarde->setText(DataTexts::faceValue(translate, coin.type.nominalValue));
}

void TFormMuntBijvoegen::fillFromCollectionCoin() {
    if (!m_program.selectedCollectionCoin) {
        return;
    }
    const CollectionCoin& coin = m_program.selectedCollectionCoin->coin;
    m_storedCoin = coin;
    const Translator translate = m_program.translator();
    EditMuntCode->setText(coin.catalogueNumber);
    EditMuntJaar->setText(coin.year);
    EditMuntGewicht->setText(coin.weight);
    EditMuntDiameter->setText(coin.diameter);
    EditMuntNomWaarde->setText(DataTexts::faceValue(translate, coin.nominalValue));
    EditCatalogusWaarde->setText(coin.catalogueValue);
    EditMuntOmschrijving->setText(DataTexts::coinType(translate, coin.description));
    EditMuntMetaal->setText(Vertaal(coin.metal));
    EditMuntRand->setText(Vertaal(coin.edge));
    EditMuntLand->setText(Vertaal(coin.country));
    EditMuntVaria->setText(Vertaal(coin.varia));
    EditOorsprong->setText(coin.origin);
    EditAankoopPrijs->setText(coin.purchasePrice);
    EditKwaliteitExtra->setText(coin.gradeExtra);

    m_storedGrade = coin.grade;
    m_shownValue = coin.catalogueValue;
    m_valueSource = catalogueCoinOf(coin);
    const QString& shown = m_program.selectedCollectionCoin->gradeText;
    int match = -1;
    for (int i = 0; i < ComboBoxKwaliteit->count(); ++i) {
        if (ComboBoxKwaliteit->itemText(i) == shown) {
            match = i;
            break;
        }
    }
    ComboBoxKwaliteit->setCurrentIndex(match);

    const CoinPhotos photos(m_program.settings.collectionPath);
    for (int slot = 1; slot <= 3; ++slot) {
        PhotoSlot& s = m_slots.at(std::size_t(slot - 1));
        s.path = coin.photos.at(std::size_t(slot - 1));
        // A photo whose file is gone or unreadable is not shown, but its path is kept.
        const QString file = photos.resolve(s.path);
        s.present = !file.isEmpty() && QFileInfo(file).isFile() && showPhoto(slot, file);
    }
    // The stored lines themselves, not the collection window's rendering of them; an
    // edit that leaves them alone writes back the file's own bytes. Notes longer than the
    // editor can lay out at once are shown cut and cannot be changed here: the save then
    // keeps them exactly as stored.
    const ViewText notes = viewText(coin.notes);
    if (notes.cut) {
        MemoInfo->setPlainText(notes.text);
        MemoInfo->setReadOnly(true);
        MemoInfo->setToolTip(Vertaal(
            u"Deze notities zijn te lang om hier te bewerken, ze blijven zoals ze zijn."_qs));
    } else {
        MemoInfo->setPlainText(coin.notes.join(u'\n'));
    }
    MemoInfo->document()->setModified(false);
}

std::optional<CatalogueCoin> TFormMuntBijvoegen::catalogueCoinOf(const CollectionCoin& coin) const {
    // The link is the file's text: only a plain file name in the catalogue folder is read.
    const QString& link = coin.catalogueLink;
    if (link.isEmpty() || coin.catalogueNumber.isEmpty() || QFileInfo(link).fileName() != link ||
        link == u".."_qs) {
        return std::nullopt;
    }
    const CoinLookup lookup(
        DisplayCurrency(m_program.settings.currencySymbol, m_program.displayRate));
    const CoinLookupResult found =
        lookup.find(m_program.folders.catalogueFolder() + u'/' + link, coin.catalogueNumber);
    if (!found.found()) {
        return std::nullopt;
    }
    return found.coin;
}

void TFormMuntBijvoegen::ComboBoxKwaliteitChange() {
    const CatalogueCoin* source = nullptr;
    if (addingFromCatalogue()) {
        source = &m_program.catalogue.currentCoin;
    } else if (editing() && m_valueSource && EditCatalogusWaarde->text() == m_shownValue) {
        // A coin from the catalogue whose value the user has not typed over: the value
        // follows the grade, as when the coin was added.
        source = &*m_valueSource;
    }
    if (source == nullptr) {
        return;
    }
    m_shownValue = GradeScale::catalogueValueText(*source, ComboBoxKwaliteit->currentIndex() + 1,
                                                  m_program.displayRate, m_program.collection.rate);
    EditCatalogusWaarde->setText(m_shownValue);
}

QString TFormMuntBijvoegen::gradeText() const {
    if (ComboBoxKwaliteit->currentIndex() >= 0) {
        return ComboBoxKwaliteit->currentText();
    }
    return GradeScale::displayText(
        m_storedGrade, [this](const QString& dutch) { return m_program.Vertaal(dutch); });
}

CollectionCoin TFormMuntBijvoegen::coinFromFields() const {
    CollectionCoin coin;
    coin.country = EditMuntLand->text();
    coin.catalogueNumber = EditMuntCode->text();
    coin.description = EditMuntOmschrijving->text();
    coin.nominalValue = EditMuntNomWaarde->text();
    coin.year = EditMuntJaar->text();
    coin.edge = EditMuntRand->text();
    coin.varia = EditMuntVaria->text();
    coin.metal = EditMuntMetaal->text();
    coin.weight = EditMuntGewicht->text();
    coin.diameter = EditMuntDiameter->text();
    const int position = ComboBoxKwaliteit->currentIndex();
    if (position >= 0) {
        coin.grade = QString::number(position + 1);
    } else {
        // A grade the list does not know (an odd stored text) survives an edit untouched.
        coin.grade = editing() ? m_storedGrade : u"0"_qs;
    }
    coin.gradeExtra = EditKwaliteitExtra->text();
    coin.catalogueValue = EditCatalogusWaarde->text();
    coin.valueFlag = u"1"_qs;
    coin.purchasePrice = EditAankoopPrijs->text();
    coin.origin = EditOorsprong->text();
    for (std::size_t i = 0; i < 3; ++i) {
        coin.photos.at(i) = m_slots.at(i).path;
    }
    // Block by block: toPlainText() would turn non-breaking spaces into spaces and line
    // separators into line breaks.
    const QTextDocument* document = MemoInfo->document();
    if (!document->isEmpty()) {
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            coin.notes.append(block.text());
        }
    }
    if (editing() || addingFromCatalogue()) {
        return TranslatedFields::keepUntouched(
            coin, m_storedCoin, [this](const QString& dutch) { return m_program.Vertaal(dutch); });
    }
    return coin;
}

void TFormMuntBijvoegen::BitBtnOKClick() {
    const CollectionCoin coin = coinFromFields();
    // The file has no quoting: refuse what it cannot hold before anything is written.
    if (const auto problem = CoinFieldCheck::check(coin)) {
        showField(*problem);
        m_program.prompter.information(CoinFieldCheck::message(
            *problem, [this](const QString& dutch) { return Vertaal(dutch); }));
        return;
    }
    if (editing()) {
        saveEdit();
    } else {
        saveNew();
    }
}

void TFormMuntBijvoegen::saveNew() {
    // A slip of the keyboard ("1000000" for "1") would fill the disk with copies.
    const int count = CollectionFile::coinCountFromText(EditAantalMunten->text());
    if (count > ConfirmCountAbove &&
        !m_program.prompter.question(QString::number(count) + u' ' +
                                     Vertaal(u"munten toevoegen?"_qs))) {
        return;
    }
    const CollectionCoin coin = coinFromFields();
    const QString link =
        addingFromCatalogue() ? QFileInfo(m_program.catalogue.path).fileName() : QString();
    // The stamp names the catalogue the main window holds, also for a coin of one's own;
    // without a loaded catalogue there is no edition to record.
    CatalogueStamp stamp;
    const QString& catalogueFile = m_program.settings.currentCatalogueFile;
    if (!m_program.catalogue.path.isEmpty() && !catalogueFile.isEmpty() && catalogueFile != u"-") {
        stamp = {catalogueFile, m_program.catalogue.header.date};
    }
    const CoinEditorSaveResult saved = CoinEditorSave::addCoins(
        m_program.collection, m_program.settings.collectionPath, coin, EditAantalMunten->text(),
        link, stamp, gradeText(), [this](const QString& dutch) { return Vertaal(dutch); });
    if (saved.result.changedOnDisk) {
        // The window stays open with what was typed; OK adds it to the file as read now.
        m_form2.reloadChangedCollection();
        return;
    }
    if (!saved.result) {
        m_program.prompter.information(saved.result.error);
        return;
    }
    for (const CollectionRow& row : saved.rows) {
        m_form2.appendCollectionRow(row);
    }
    accept();
}

void TFormMuntBijvoegen::saveEdit() {
    // The fields were filled from the selected coin; written over another record they
    // would replace that coin with this one.
    const std::optional<int> number = m_form2.selectedNumber();
    const std::optional<FetchedCoin>& selected = m_program.selectedCollectionCoin;
    if (!number || !selected || selected->coin.number != *number) {
        m_program.prompter.information(Vertaal(u"Geen munt geselecteerd"_qs));
        return;
    }
    // After the file was read anew the selection is the coin found by its content; any
    // other coin selected since is not the one these fields were filled from.
    if (!selected->coin.sameContent(m_storedCoin)) {
        m_program.prompter.information(Vertaal(
            u"De gekozen munt is niet meer de munt die bewerkt wordt, er is niets gewijzigd."_qs));
        return;
    }
    const QString oldValue = selected->coin.catalogueValue;
    const CoinEditorSaveResult saved = CoinEditorSave::replaceCoin(
        m_program.collection, m_program.settings.collectionPath, *number, coinFromFields(),
        oldValue, gradeText(), [this](const QString& dutch) { return Vertaal(dutch); },
        !MemoInfo->document()->isModified());
    if (saved.result.changedOnDisk) {
        // The window stays open with the changes typed; OK writes them to the coin as the
        // file now holds it, or says that it is gone.
        m_form2.reloadChangedCollection();
        return;
    }
    if (!saved.result) {
        m_program.prompter.information(saved.result.error);
        return;
    }
    m_form2.setSelectedRowCells(saved.rows.first());
    accept();
}

void TFormMuntBijvoegen::BitBtnCancelClick() {
    reject();
}

void TFormMuntBijvoegen::showField(const CoinFieldProblem& problem) {
    QWidget* page = TabSheetAlgemeen;
    QWidget* field = nullptr;
    switch (problem.field) {
    case CoinField::Country:
        field = EditMuntLand;
        break;
    case CoinField::CatalogueNumber:
        field = EditMuntCode;
        break;
    case CoinField::Description:
        field = EditMuntOmschrijving;
        break;
    case CoinField::NominalValue:
        field = EditMuntNomWaarde;
        break;
    case CoinField::Year:
        field = EditMuntJaar;
        break;
    case CoinField::Edge:
        field = EditMuntRand;
        break;
    case CoinField::Varia:
        field = EditMuntVaria;
        break;
    case CoinField::Metal:
        field = EditMuntMetaal;
        break;
    case CoinField::Weight:
        field = EditMuntGewicht;
        break;
    case CoinField::Diameter:
        field = EditMuntDiameter;
        break;
    case CoinField::Grade:
        field = ComboBoxKwaliteit;
        break;
    case CoinField::GradeExtra:
        field = EditKwaliteitExtra;
        break;
    case CoinField::CatalogueValue:
        field = EditCatalogusWaarde;
        break;
    case CoinField::PurchasePrice:
        field = EditAankoopPrijs;
        break;
    case CoinField::Origin:
        page = TabSheetOorsprong;
        field = EditOorsprong;
        break;
    case CoinField::Notes:
        page = TabSheetOorsprong;
        field = MemoInfo;
        if (problem.noteLine >= 0) {
            const QTextBlock block = MemoInfo->document()->findBlockByNumber(problem.noteLine);
            if (block.isValid()) {
                QTextCursor cursor(block);
                MemoInfo->setTextCursor(cursor);
            }
        }
        break;
    case CoinField::Photo1:
    case CoinField::Photo2:
    case CoinField::Photo3:
        page = TabSheetFotos;
        break;
    }
    PageControl1->setCurrentWidget(page);
    if (field != nullptr) {
        field->setFocus();
    }
}

PhotoView* TFormMuntBijvoegen::image(int slot) const {
    switch (slot) {
    case 1:
        return Image1;
    case 2:
        return Image2;
    case 3:
        return Image3;
    default:
        return nullptr;
    }
}

bool TFormMuntBijvoegen::showPhoto(int slot, const QString& path) {
    const QPixmap picture(path);
    if (picture.isNull()) {
        return false;
    }
    image(slot)->setPhoto(picture, path);
    return true;
}

void TFormMuntBijvoegen::clearPhoto(int slot) {
    image(slot)->setPhoto(QPixmap());
}

void TFormMuntBijvoegen::imageClick(int slot) {
    selectSlot(photoSlot(slot).present ? slot : 0);
}

void TFormMuntBijvoegen::selectSlot(int slot) {
    m_selectedSlot = slot;
    // The chosen photo is framed, so the user sees which one "Foto verwijderen" removes.
    for (int k = 1; k <= 3; ++k) {
        auto* frame = qobject_cast<QFrame*>(image(k)->parentWidget());
        frame->setStyleSheet(
            k == slot ? u"QFrame#%1 { border: 2px solid #f0c000; }"_qs.arg(frame->objectName())
                      : QString());
    }
}

void TFormMuntBijvoegen::BitBtnFotoToevoegenClick() {
    int free = 0;
    for (int slot = 1; slot <= 3 && free == 0; ++slot) {
        if (!photoSlot(slot).present) {
            free = slot;
        }
    }
    if (free == 0) {
        return; // three photos already: there is nowhere to put a fourth
    }
    const QString path = m_program.prompter.openFile(Vertaal(u"Foto toevoegen"_qs), QString(),
                                                     Vertaal(u"Alle grafische bestanden"_qs) +
                                                         u"|*.jpg;*.bmp;*.png;*.xpm"_qs);
    if (path.size() <= 4) {
        return;
    }
    if (!showPhoto(free, path)) {
        m_program.prompter.information(
            m_program.withColon(u"Deze foto kan niet gelezen worden"_qs) + u' ' + path);
        return;
    }
    PhotoSlot& s = m_slots.at(std::size_t(free - 1));
    s.path = keptPhotoPath(path);
    s.present = true;
    selectSlot(free);
}

QString TFormMuntBijvoegen::keptPhotoPath(const QString& chosen) {
    const QString& collection = m_program.settings.collectionPath;
    if (collection.isEmpty() || !QFileInfo(collection).isFile()) {
        return chosen;
    }
    const CoinPhotos photos(collection, [this](const QString& dutch) { return Vertaal(dutch); });
    const QString folder = photos.folder();
    // A photo already in the collection's photo folder is simply kept relative to it; any
    // other may be copied there, so that it moves with the collection.
    if (!photos.holds(chosen) &&
        !m_program.prompter.question(
            Vertaal(u"De foto naar de fotomap van de verzameling kopiëren?"_qs) + u'\r' +
            QDir::toNativeSeparators(folder) + u'\r' +
            Vertaal(u"Zo blijft de foto bij de verzameling, ook als die verplaatst wordt."_qs))) {
        return chosen;
    }
    const CoinPhotos::Copied copied = photos.copyIn(chosen);
    if (!copied.ok) {
        m_program.prompter.information(
            copied.error + u'\r' + Vertaal(u"De foto wordt bewaard met haar volledige pad."_qs));
        return chosen;
    }
    return copied.stored;
}

void TFormMuntBijvoegen::BitBtnFotoVerwijderenClick() {
    if (m_selectedSlot == 0) {
        return;
    }
    clearPhoto(m_selectedSlot);
    m_slots.at(std::size_t(m_selectedSlot - 1)) = PhotoSlot();
    selectSlot(0);
}

void TFormMuntBijvoegen::SpeedButton1Click() {
    // The grade reference is the main window's; it shows itself modally over this one.
    m_form1.MenuItemKwaliteitClick();
}

} // namespace numarium
