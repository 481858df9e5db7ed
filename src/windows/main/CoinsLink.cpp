// What the main window does when another window asks (MainWindowLink).
#include "CatalogueGridModel.h"
#include "Coins.h"
#include "core/DataTexts.h"
#include "core/Numbers.h"
#include "windows/widgets/TextListBox.h"

#include <QAction>
#include <QComboBox>
#include <QSet>
#include <QTableView>

namespace numarium {

namespace {

// Lists a filter's entries again from their stored texts, in the language now in force,
// and selects the entry the chosen one has become. stored is kept entry for entry with the
// list: two texts that now read alike become one entry.
void relist(QComboBox* box, QStringList& stored, const QString& all,
            const std::function<QString(const QString&)>& shown) {
    if (stored.size() != box->count() || stored.isEmpty()) {
        return;
    }
    const int chosen = box->currentIndex();
    QStringList texts{all};
    QStringList kept{stored.first()};
    QSet<QString> seen;
    int select = 0;
    for (qsizetype i = 1; i < stored.size(); ++i) {
        const QString text = shown(stored.at(i));
        if (!seen.contains(text)) {
            seen.insert(text);
            texts.append(text);
            kept.append(stored.at(i));
        }
        if (i == chosen) {
            select = int(texts.indexOf(text));
        }
    }
    replaceTexts(box, texts);
    stored = kept;
    box->setCurrentIndex(select);
}

} // namespace

void TForm1::loadCatalogueInChosenYears(const QString& fileName) {
    // Called when a preference changed: the language may be another one now.
    const Translator translate = m_program.translator();
    const QString all = Vertaal(u"Alle"_qs);
    relist(ComboBoxHoofd, m_program.catalogue.storedHeadsOfState, all,
           [&](const QString& text) { return DataTexts::headOfState(translate, text); });
    relist(ComboBoxWaarde, m_program.catalogue.storedNominalValues, all,
           [&](const QString& text) { return DataTexts::faceValue(translate, text); });
    auto year = [](const QComboBox* box) { return parseInteger(box->currentText()).value_or(0); };
    LaadCatalogus(fileName, u"0"_qs, u"0"_qs, year(ComboBoxJaar1), year(ComboBoxJaar2), QString());
}

void TForm1::clearFilterLists() {
    for (QComboBox* box : {ComboBoxHoofd, ComboBoxWaarde, ComboBoxJaar1, ComboBoxJaar2}) {
        box->clear();
    }
    const QString all = Vertaal(u"Alle"_qs);
    ComboBoxHoofd->addItem(all);
    ComboBoxWaarde->addItem(all);
}

int TForm1::catalogueRowCount() const {
    return gridModel->rowCount();
}

int TForm1::currentCatalogueRow() const {
    const QModelIndex current = StringGrid1->currentIndex();
    return current.isValid() ? current.row() : -1;
}

QString TForm1::catalogueNumberAt(int row) const {
    return gridModel->cell(row, CatalogueRow::CatalogueNumber);
}

void TForm1::setWebSearchesEnabled(bool enabled) {
    PopUpHaldervin->setEnabled(enabled);
    PopUpEbay->setEnabled(enabled);
}

void TForm1::setUpdateCommandEnabled(bool enabled) {
    MenuItemUpdates->setEnabled(enabled);
}

void TForm1::setCollectionModeChecked(bool checked) {
    MenuItemModeVerzameling->setChecked(checked);
}

} // namespace numarium
