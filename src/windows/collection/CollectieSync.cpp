// The collection window and other programs that change its file (a second copy of this
// program, a folder kept in step by a sync tool): the file is watched and read again when
// it was replaced, and every command that names coins by number first makes sure the file
// is still the one the list was read from.
#include "Collectie.h"
#include "CollectionGridModel.h"
#include "collection/CollectionFile.h"
#include "core/FileStamp.h"
#include "core/Numbers.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

namespace numarium {

namespace {

// A filter list's choice, kept across a new reading of the file.
struct Choice {
    QString text;
    bool widest = true; // "all": the first entry, or the last one of the year-to list
};

Choice choiceOf(const QComboBox* box, bool widestIsLast) {
    const int at = box->currentIndex();
    const bool widest = at < 0 || at == (widestIsLast ? box->count() - 1 : 0);
    return {box->currentText(), widest};
}

// Back to the choice when the list still holds it; otherwise the list stays at its widest.
bool restore(QComboBox* box, const Choice& choice) {
    if (choice.widest) {
        return false;
    }
    const int at = box->findText(choice.text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (at < 0) {
        return false;
    }
    const QSignalBlocker block(box);
    box->setCurrentIndex(at);
    return true;
}

} // namespace

void TForm2::watchCollection() {
    if (m_watcher == nullptr) {
        m_watcher = new QFileSystemWatcher(this);
        connect(m_watcher, &QFileSystemWatcher::fileChanged, this,
                [this] { collectionFileChanged(); });
        // The folder too: a program that removes the file and writes it anew is only seen
        // there, and the watch on the file itself ends with the file it watched.
        connect(m_watcher, &QFileSystemWatcher::directoryChanged, this,
                [this] { collectionFileChanged(); });
    }
    const QString& path = m_program.settings.collectionPath;
    QStringList wanted;
    if (!path.isEmpty()) {
        if (QFileInfo(path).isFile()) {
            wanted << path;
        }
        wanted << QFileInfo(path).absolutePath();
    }
    const QStringList watched = m_watcher->files() + m_watcher->directories();
    for (const QString& old : watched) {
        if (!wanted.contains(old)) {
            m_watcher->removePath(old);
        }
    }
    for (const QString& want : wanted) {
        if (!watched.contains(want)) {
            // A save of this program replaces the file: the new one is watched from here on.
            m_watcher->addPath(want);
        }
    }
}

void TForm2::collectionFileChanged() {
    const QString& path = m_program.settings.collectionPath;
    if (path.isEmpty() || !m_program.collectionLoaded) {
        return;
    }
    watchCollection();
    if (m_loading) {
        m_changedWhileLoading = true;
        return;
    }
    // This program's own saves move the stamp on to the file they wrote.
    if (FileStamp::of(path) == m_program.collection.fileStamp) {
        return;
    }
    if (!QFileInfo(path).isFile()) {
        // Perhaps only for a moment; the list stays until the file is back (the folder's
        // watch tells), and a command meanwhile finds no file.
        setStatusText(0, m_program.Vertaal(u"Verzameling niet gevonden"_qs));
        return;
    }
    reloadKeepingView();
    setStatusText(
        0, m_program.Vertaal(
               u"De verzameling is door een ander programma gewijzigd en opnieuw ingelezen."_qs));
}

bool TForm2::collectionStillShown() {
    const QString& path = m_program.settings.collectionPath;
    if (!m_program.collectionLoaded || FileStamp::of(path) == m_program.collection.fileStamp) {
        return true;
    }
    reloadChangedCollection();
    return false;
}

void TForm2::reloadChangedCollection() {
    const KeptSelection kept = reloadKeepingView();
    m_program.prompter.information(
        kept == KeptSelection::Gone
            ? m_program.Vertaal(
                  u"De verzameling is intussen gewijzigd en opnieuw ingelezen. De gekozen munt staat er niet meer in, er is niets gewijzigd."_qs)
            : m_program.Vertaal(
                  u"De verzameling is intussen gewijzigd en opnieuw ingelezen. Probeer opnieuw."_qs));
}

TForm2::KeptSelection TForm2::reloadKeepingView() {
    const Choice country = choiceOf(ComboBoxLand, false);
    const Choice value = choiceOf(ComboBoxNomWaarde, false);
    const Choice from = choiceOf(ComboBoxJaar1, false);
    const Choice to = choiceOf(ComboBoxJaar2, true);
    const int sorted = m_sortedColumn;
    // The coin as the details panel shows it, read from the file with its number.
    std::optional<CollectionCoin> selected;
    const std::optional<int> number = selectedNumber();
    if (number && m_program.selectedCollectionCoin &&
        m_program.selectedCollectionCoin->coin.number == *number) {
        selected = m_program.selectedCollectionCoin->coin;
    }

    LaadVerzameling();
    if (!m_program.collectionLoaded) {
        return selected ? KeptSelection::Gone : KeptSelection::None;
    }
    bool narrowed = false;
    narrowed |= restore(ComboBoxLand, country);
    narrowed |= restore(ComboBoxNomWaarde, value);
    narrowed |= restore(ComboBoxJaar1, from);
    narrowed |= restore(ComboBoxJaar2, to);
    if (narrowed) {
        ReloadFiltered(); // with the search, when one is typed
    }
    if (sorted >= 0) {
        sortOnColumn(sorted);
    }
    if (!selected) {
        return KeptSelection::None;
    }
    const std::optional<int> found =
        CollectionFile(m_program.settings.collectionPath).FindCoinByContent(*selected);
    for (int row = 0; found && row < gridModel->rowCount(); ++row) {
        if (gridModel->row(row).number == *found) {
            selectRow(row);
            StringGrid1Click();
            return KeptSelection::Kept;
        }
    }
    // Nothing stays selected: a command must not fall on a coin the user did not choose.
    StringGrid1->selectionModel()->clear();
    m_program.selectedCollectionCoin.reset();
    clearDetails();
    return KeptSelection::Gone;
}

void TForm2::showInNewLanguage() {
    translateCaptions();
    if (m_program.collectionLoaded) {
        reloadKeepingView();
    }
}

void TForm2::totalsChanged() {
    // A load appends its rows in many batches: the sums are made once it is through.
    if (m_totalsPending) {
        return;
    }
    m_totalsPending = true;
    QMetaObject::invokeMethod(
        this, [this] { showTotals(); }, Qt::QueuedConnection);
}

void TForm2::showTotals() {
    m_totalsPending = false;
    const CollectionTotals totals = gridModel->totals();
    if (totals.coins == 0) {
        LabelTotalen->clear();
        return;
    }
    const QString currency = m_program.collection.currency;
    LabelTotalen->setText(QString::number(totals.coins) + u' ' + m_program.Vertaal(u"munten"_qs) +
                          u" · "_qs + m_program.withColon(u"Catalogus Waarde"_qs) + u' ' +
                          formatMoneyGrouped(totals.catalogueValue) + u' ' + currency + u" · "_qs +
                          m_program.withColon(u"Aankoopprijs"_qs) + u' ' +
                          formatMoneyGrouped(totals.purchasePrice) + u' ' + currency);
}

} // namespace numarium
