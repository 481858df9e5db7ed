#include "Importeer.h"

#include "windows/program/Program.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace numarium {

namespace {
// The first reasons are shown; the count says how many there are in all.
constexpr int ShownReasons = 20;
} // namespace

TFormImporteer::TFormImporteer(Program& program, const QString& fileName, QWidget* parent)
    : QDialog(parent), m_program(program) {
    setObjectName(u"FormImporteer"_qs);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(program.Vertaal(u"Importeer"_qs));
    LabelBestand = new QLabel(program.withColon(u"Bestand"_qs) + u' ' + fileName, this);
    LabelBestand->setObjectName(u"LabelBestand"_qs);
    LabelKolommen = new QLabel(
        program.Vertaal(u"Kies boven elke kolom het veld van de verzameling"_qs) + u':', this);
    LabelKolommen->setObjectName(u"LabelKolommen"_qs);
    StringGridVoorbeeld = new QTableWidget(this);
    StringGridVoorbeeld->setObjectName(u"StringGridVoorbeeld"_qs);
    StringGridVoorbeeld->setAccessibleName(program.Vertaal(u"Voorbeeld"_qs));
    StringGridVoorbeeld->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGridVoorbeeld->verticalHeader()->setVisible(false);
    LabelKolommen->setBuddy(StringGridVoorbeeld);
    LabelSamenvatting = new QLabel(this);
    LabelSamenvatting->setObjectName(u"LabelSamenvatting"_qs);
    LabelSamenvatting->setWordWrap(true);
    MemoOvergeslagen = new QPlainTextEdit(this);
    MemoOvergeslagen->setObjectName(u"MemoOvergeslagen"_qs);
    MemoOvergeslagen->setReadOnly(true);
    MemoOvergeslagen->setAccessibleName(program.Vertaal(u"Overgeslagen"_qs));
    MemoOvergeslagen->setMaximumHeight(110);
    ButtonImporteer = new QPushButton(program.Vertaal(u"Importeer"_qs), this);
    ButtonImporteer->setObjectName(u"ButtonImporteer"_qs);
    ButtonImporteer->setDefault(true);
    ButtonAnnuleren = new QPushButton(program.Vertaal(u"Annuleren"_qs), this);
    ButtonAnnuleren->setObjectName(u"ButtonAnnuleren"_qs);
    connect(ButtonImporteer, &QPushButton::clicked, this, &QDialog::accept);
    connect(ButtonAnnuleren, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch(1);
    buttons->addWidget(ButtonImporteer);
    buttons->addWidget(ButtonAnnuleren);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(LabelBestand);
    layout->addWidget(LabelKolommen);
    layout->addWidget(StringGridVoorbeeld, 1);
    layout->addWidget(LabelSamenvatting);
    layout->addWidget(MemoOvergeslagen);
    layout->addLayout(buttons);
    resize(820, 480);
}

void TFormImporteer::setTable(CsvTable table, const QList<ImportField>& mapping) {
    m_table = std::move(table);
    const int columns = m_table.columnCount;
    const int first = m_table.hasTitleRow ? 1 : 0;
    const int rows = std::min<int>(PreviewRows, int(m_table.rows.size()) - first);
    // Row 0 holds the choices; the data rows follow.
    StringGridVoorbeeld->setColumnCount(columns);
    StringGridVoorbeeld->setRowCount(1 + std::max(rows, 0));
    const QStringList titles = m_table.titles();
    const QList<ImportField> choices = ImportFields::choices();
    const QString column = m_program.Vertaal(u"Kolom"_qs);
    const QString colon = colonIn(m_program.translator());
    for (int c = 0; c < columns; ++c) {
        const QString title = c < titles.size() && !titles.at(c).isEmpty()
                                  ? titles.at(c)
                                  : column + u' ' + QString::number(c + 1);
        StringGridVoorbeeld->setHorizontalHeaderItem(c, new QTableWidgetItem(title));
        auto* combo = new QComboBox(StringGridVoorbeeld);
        combo->setObjectName(u"ComboBoxKolom"_qs + QString::number(c + 1));
        combo->setAccessibleName(column + u' ' + QString::number(c + 1) + colon + u' ' + title);
        for (const ImportField field : choices) {
            const QString caption = ImportFields::caption(field);
            combo->addItem(field == ImportField::Varia ? caption : m_program.Vertaal(caption),
                           int(field));
        }
        combo->setCurrentIndex(
            std::max<int>(0, int(choices.indexOf(mapping.value(c, ImportField::Ignore)))));
        connect(combo, &QComboBox::currentIndexChanged, this, [this] { ComboBoxKolomChange(); });
        StringGridVoorbeeld->setCellWidget(0, c, combo);
        ComboBoxKolom << combo;
        for (int r = 0; r < rows; ++r) {
            const QStringList& row = m_table.rows.at(first + r);
            // One line of a cell with line breaks: the preview is a glance, not the record.
            QString text = row.value(c);
            text.replace(u'\n', u' ');
            text.replace(u'\r', u' ');
            StringGridVoorbeeld->setItem(1 + r, c, new QTableWidgetItem(text));
        }
    }
    StringGridVoorbeeld->resizeColumnsToContents();
    ComboBoxKolomChange();
}

void TFormImporteer::setBatch(ImportBatch batch) {
    m_batch = std::move(batch);
    LabelKolommen->hide();
    StringGridVoorbeeld->hide();
    resize(560, 260);
    showSummary();
}

QList<ImportField> TFormImporteer::mapping() const {
    QList<ImportField> out;
    for (const QComboBox* combo : ComboBoxKolom) {
        out << ImportField(combo->currentData().toInt());
    }
    return out;
}

void TFormImporteer::ComboBoxKolomChange() {
    m_batch = CsvImport::coins(m_table, mapping(),
                               [this](const QString& dutch) { return m_program.Vertaal(dutch); });
    showSummary();
}

void TFormImporteer::showSummary() {
    const Translator translate = [this](const QString& dutch) { return m_program.Vertaal(dutch); };
    LabelSamenvatting->setText(ImportFields::summary(m_batch, true, translate));
    const QStringList reasons = m_batch.skipReasons.mid(0, ShownReasons);
    MemoOvergeslagen->setPlainText(reasons.join(u'\n'));
    MemoOvergeslagen->setVisible(!reasons.isEmpty());
    ButtonImporteer->setEnabled(!m_batch.coins.isEmpty() || !m_batch.wishes.isEmpty());
}

} // namespace numarium
