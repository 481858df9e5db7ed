// The wish-list window's form and handlers. The list box is the window's only copy of the
// list; every write goes through WishList, which replaces the file only when the new one
// is complete, so after a failed write both the file and the list are as they were.
#include "wenslijst.h"

#include "collection/CollectionCsv.h"
#include "collection/WishListPrint.h"
#include "windows/program/PrintJob.h"
#include "windows/program/Program.h"
#include "windows/widgets/FormHelpers.h"
#include "windows/widgets/Mnemonics.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QShowEvent>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace numarium {

namespace {

QToolButton* toolButton(QWidget* parent, const QString& name, const QIcon& icon) {
    QToolButton* button = form::toolButton(parent, name, icon);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

} // namespace

TFormWensLijst::TFormWensLijst(Program& program, QWidget* parent)
    : QDialog(parent), m_program(program) {
    setObjectName(u"FormWensLijst"_qs);
    buildForm();
}

void TFormWensLijst::buildForm() {
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(640, 400);

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(u"ListBox1"_qs);
    ListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);

    const QStyle* look = style();
    SpeedButtonWissen =
        toolButton(this, u"SpeedButtonWissen"_qs, look->standardIcon(QStyle::SP_TrashIcon));
    SpeedButtonUp = toolButton(this, u"SpeedButtonUp"_qs, look->standardIcon(QStyle::SP_ArrowUp));
    SpeedButtonDown =
        toolButton(this, u"SpeedButtonDown"_qs, look->standardIcon(QStyle::SP_ArrowDown));
    SpeedButtonOpslaan =
        toolButton(this, u"SpeedButtonOpslaan"_qs, look->standardIcon(QStyle::SP_DialogSaveButton));
    SpeedButton3 = toolButton(this, u"SpeedButton3"_qs, QIcon::fromTheme(u"document-print"_qs));
    SpeedButtonExporteer = toolButton(this, u"SpeedButtonExporteer"_qs,
                                      look->standardIcon(QStyle::SP_DialogSaveButton));
    SpeedButtonSluiten = toolButton(this, u"SpeedButtonSluiten"_qs,
                                    look->standardIcon(QStyle::SP_DialogCloseButton));

    SpeedButtonWissen->setEnabled(false);
    SpeedButtonOpslaan->setEnabled(false);

    connect(SpeedButtonWissen, &QToolButton::clicked, this, [this] { SpeedButtonWissenClick(); });
    connect(SpeedButtonUp, &QToolButton::clicked, this, [this] { SpeedButtonUpClick(); });
    connect(SpeedButtonDown, &QToolButton::clicked, this, [this] { SpeedButtonDownClick(); });
    connect(SpeedButtonOpslaan, &QToolButton::clicked, this, [this] { SpeedButtonOpslaanClick(); });
    connect(SpeedButtonSluiten, &QToolButton::clicked, this, [this] { SpeedButtonSluitenClick(); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    connect(SpeedButtonExporteer, &QToolButton::clicked, this,
            [this] { SpeedButtonExporteerClick(); });

    auto* bar = new QHBoxLayout;
    for (QToolButton* button : {SpeedButtonWissen, SpeedButtonUp, SpeedButtonDown,
                                SpeedButtonOpslaan, SpeedButton3, SpeedButtonExporteer}) {
        bar->addWidget(button);
    }
    bar->addStretch(1);
    bar->addWidget(SpeedButtonSluiten);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ListBox1, 1);
    layout->addLayout(bar);
}

void TFormWensLijst::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        FormShow();
    }
}

void TFormWensLijst::FormShow() {
    setWindowTitle(m_program.Vertaal(u"Wenslijst"_qs));
    SpeedButtonWissen->setText(m_program.Vertaal(u"Verwijderen"_qs));
    SpeedButtonUp->setText(m_program.Vertaal(u"Omhoog"_qs));
    SpeedButtonDown->setText(m_program.Vertaal(u"Omlaag"_qs));
    SpeedButtonOpslaan->setText(m_program.Vertaal(u"Volgorde opslaan"_qs));
    SpeedButton3->setText(m_program.Vertaal(u"Afdrukken"_qs));
    SpeedButtonExporteer->setText(m_program.Vertaal(u"Exporteer"_qs));
    SpeedButtonSluiten->setText(m_program.Vertaal(u"Sluiten"_qs));
    giveMnemonics({SpeedButtonWissen, SpeedButtonUp, SpeedButtonDown, SpeedButtonOpslaan,
                   SpeedButton3, SpeedButtonSluiten});
    readList();
}

void TFormWensLijst::readList(const QList<QByteArray>& selected) {
    ListBox1->clear();
    SpeedButtonWissen->setEnabled(false);
    SpeedButtonOpslaan->setEnabled(false);
    m_readStamp.reset();

    const QString& path = m_program.settings.collectionPath;
    if (!QFileInfo(path).isFile()) {
        m_program.prompter.information(
            m_program.Vertaal(u"Geen verzameling gevonden of geopend."_qs));
        return;
    }
    const WishListRead read = WishList(path, [this](const QString& dutch) {
                                  return m_program.Vertaal(dutch);
                              }).ReadWishList();
    if (!read.result) {
        m_program.prompter.information(read.result.error);
        return;
    }
    m_readStamp = read.stamp;
    ListBox1->addItems(read.entries);
    // Each entry keeps the file's own bytes: one that is not valid UTF-8 shows with
    // replacement characters, but is written back exactly as it was.
    for (int row = 0; row < ListBox1->count() && row < read.rawEntries.size(); ++row) {
        ListBox1->item(row)->setData(Qt::UserRole, read.rawEntries.at(row));
        ListBox1->item(row)->setSelected(selected.contains(read.rawEntries.at(row)));
    }
    SpeedButtonWissen->setEnabled(ListBox1->count() > 0);
}

SaveResult TFormWensLijst::writeList(const QList<QByteArray>& entries) {
    WishList list(m_program.settings.collectionPath,
                  [this](const QString& dutch) { return m_program.Vertaal(dutch); });
    list.requireState(m_readStamp);
    const SaveResult result = list.RewriteWishList(entries);
    if (result) {
        // The collection window read the same file: the change is this program's own.
        if (m_program.collection.fileStamp && m_program.collection.fileStamp == m_readStamp) {
            m_program.collection.fileStamp = list.knownState();
        }
        m_readStamp = list.knownState();
    } else if (result.changedOnDisk) {
        QList<QByteArray> selected;
        for (int row = 0; row < ListBox1->count(); ++row) {
            if (ListBox1->item(row)->isSelected()) {
                selected.append(rawEntry(row));
            }
        }
        readList(selected);
        m_program.prompter.information(m_program.Vertaal(
            u"De verzameling is intussen gewijzigd en opnieuw ingelezen. Probeer opnieuw."_qs));
    } else {
        m_program.prompter.information(result.error);
    }
    return result;
}

QByteArray TFormWensLijst::rawEntry(int row) const {
    const QListWidgetItem* item = ListBox1->item(row);
    const QVariant raw = item->data(Qt::UserRole);
    return raw.isValid() ? raw.toByteArray() : item->text().toUtf8();
}

QList<QByteArray> TFormWensLijst::rawEntries() const {
    QList<QByteArray> out;
    out.reserve(ListBox1->count());
    for (int row = 0; row < ListBox1->count(); ++row) {
        out.append(rawEntry(row));
    }
    return out;
}

QStringList TFormWensLijst::entries() const {
    QStringList out;
    out.reserve(ListBox1->count());
    for (int row = 0; row < ListBox1->count(); ++row) {
        out << ListBox1->item(row)->text();
    }
    return out;
}

void TFormWensLijst::SpeedButtonWissenClick() {
    QList<int> selected;
    QList<QByteArray> kept;
    for (int row = 0; row < ListBox1->count(); ++row) {
        if (ListBox1->item(row)->isSelected()) {
            selected << row;
        } else {
            kept.append(rawEntry(row));
        }
    }
    // Nothing to remove: no question, and no rewrite of an unchanged list.
    if (selected.isEmpty()) {
        return;
    }
    if (!m_program.prompter.question(
            m_program.Vertaal(u"Geselecteerde munt(en) verwijderen?"_qs))) {
        return;
    }
    const int focused = ListBox1->currentRow();
    if (!writeList(kept)) {
        return;
    }
    for (auto row = selected.crbegin(); row != selected.crend(); ++row) {
        delete ListBox1->takeItem(*row);
    }
    if (ListBox1->count() == 0) {
        SpeedButtonWissen->setEnabled(false);
    } else if (focused >= 0) {
        // The entry that took the focused one's place, or the last one when it was at the end.
        ListBox1->setCurrentRow(std::min(focused, ListBox1->count() - 1),
                                QItemSelectionModel::ClearAndSelect);
    }
}

void TFormWensLijst::moveFocused(int step) {
    const int from = ListBox1->currentRow();
    const int to = from + step;
    if (from < 0 || to < 0 || to >= ListBox1->count()) {
        return;
    }
    QListWidgetItem* moving = ListBox1->item(from);
    QListWidgetItem* other = ListBox1->item(to);
    const QString text = moving->text();
    const QVariant raw = moving->data(Qt::UserRole);
    moving->setText(other->text());
    moving->setData(Qt::UserRole, other->data(Qt::UserRole));
    other->setText(text);
    other->setData(Qt::UserRole, raw);
    // Only the moved entry stays selected: the selection belongs to rows, not to texts.
    ListBox1->setCurrentRow(to, QItemSelectionModel::ClearAndSelect);
    SpeedButtonOpslaan->setEnabled(true);
}

void TFormWensLijst::SpeedButtonUpClick() {
    moveFocused(-1);
}

void TFormWensLijst::SpeedButtonDownClick() {
    moveFocused(1);
}

void TFormWensLijst::SpeedButtonOpslaanClick() {
    if (!m_program.prompter.question(m_program.Vertaal(u"Huidige volgorde opslaan"_qs) + u'?')) {
        return;
    }
    SpeedButtonOpslaan->setEnabled(false);
    const SaveResult result = writeList(rawEntries());
    if (!result && !result.changedOnDisk) {
        // The order shown is still not stored; let the user try again.
        SpeedButtonOpslaan->setEnabled(true);
    }
}

void TFormWensLijst::SpeedButton3Click() {
    WishListPrintInput input;
    input.entries = entries();
    input.owner = m_program.collection.owner;
    input.description = m_program.collection.description;
    input.translate = [this](const QString& dutch) { return m_program.Vertaal(dutch); };
    PrintJob::run(
        m_program.prompter, m_program.translator(), QString::fromUtf16(WishListPrint::JobTitle),
        [&input](const PrintGeometry& geometry) { return WishListPrint::layout(input, geometry); });
}

void TFormWensLijst::SpeedButtonSluitenClick() {
    accept();
}

void TFormWensLijst::SpeedButtonExporteerClick() {
    const QFileInfo collection(m_program.settings.collectionPath);
    const QString target = m_program.prompter.saveFile(
        m_program.Vertaal(u"Exporteer"_qs), collection.absolutePath(),
        collection.completeBaseName() + u" - "_qs + m_program.Vertaal(u"Wenslijst"_qs) + u".csv"_qs,
        u"CSV (*.csv)"_qs, u"csv"_qs);
    if (target.isEmpty()) {
        return;
    }
    const SaveResult saved = CollectionCsv::exportWishList(
        entries(), target, [this](const QString& dutch) { return m_program.Vertaal(dutch); },
        m_program.settings.collectionPath);
    if (!saved) {
        m_program.prompter.information(saved.error);
    }
}

} // namespace numarium
