// The statistics window's pages and how they are filled.
#include "Stats.h"

#include "collection/CompletionTable.h"
#include "windows/collection/CollectionValueView.h"
#include "windows/program/Program.h"
#include "windows/widgets/FormHelpers.h"
#include "windows/widgets/SelectableLabel.h"

#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace numarium {

namespace {
using form::namedLabel;

// A caption on the left, its value on the right; values can be copied (a long path).
QLabel* addLine(QFormLayout* form, QLabel* caption, const QString& valueName) {
    QLabel* value = new SelectableLabel(caption->parentWidget());
    value->setObjectName(valueName);
    value->setWordWrap(true);
    form->addRow(caption, value);
    return value;
}

// The percentage column: a bar as long as the share held, with the figure on it.
class CompletionBar final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const int percent = std::clamp(index.data().toInt(), 0, 100);
        QRect bar = option.rect.adjusted(2, 3, -2, -3);
        bar.setWidth(bar.width() * percent / 100);
        painter->save();
        painter->fillRect(bar, option.palette.color(QPalette::Highlight).lighter(150));
        painter->restore();
        QStyledItemDelegate::paint(painter, option, index);
    }
};

// A sortable table of completion lines; numbers sort as numbers.
QTableView* completionGrid(QWidget* parent, const QString& name, const QStringList& titles,
                           const QList<CompletionLine>& lines, bool withHead) {
    auto* model = new QStandardItemModel(0, int(titles.size()), parent);
    model->setHorizontalHeaderLabels(titles);
    for (const CompletionLine& line : lines) {
        QList<QStandardItem*> cells{new QStandardItem(line.catalogue)};
        if (withHead) {
            cells << new QStandardItem(line.headOfState);
        }
        for (int figure :
             {line.completion.owned, line.completion.total, line.completion.percent()}) {
            auto* cell = new QStandardItem;
            cell->setData(figure, Qt::DisplayRole);
            cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            cells << cell;
        }
        for (QStandardItem* cell : cells) {
            cell->setEditable(false);
        }
        model->appendRow(cells);
    }
    auto* sorted = new QSortFilterProxyModel(parent);
    sorted->setSourceModel(model);
    auto* grid = new QTableView(parent);
    grid->setObjectName(name);
    grid->setModel(sorted);
    grid->setSortingEnabled(true);
    grid->sortByColumn(0, Qt::AscendingOrder);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->verticalHeader()->setVisible(false);
    grid->setItemDelegateForColumn(int(titles.size()) - 1, new CompletionBar(grid));
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->resizeColumnsToContents();
    return grid;
}

} // namespace

TFormStats::TFormStats(Program& program, CatalogueStatistics::Input figures, QWidget* parent)
    : QDialog(parent), m_program(program), m_figures(std::move(figures)) {
    setObjectName(u"FormStats"_qs);
    if (!m_figures.translate) {
        m_figures.translate = m_program.translator();
    }
    buildForm();
    FormCreate();
}

CatalogueStatistics::Input TFormStats::catalogueFigures(const Program& program,
                                                        const QString& mainWindowCaption) {
    CatalogueStatistics::Input in;
    in.currentCatalogueFile = program.settings.currentCatalogueFile;
    in.catalogueName = mainWindowCaption;
    in.displayedCoinCount = program.catalogue.displayedCoinCount;
    in.loadedCataloguePath = program.catalogue.path;
    in.keptDescription = program.catalogue.description;
    // The language in force: it is "NL" when the chosen language has no file.
    in.languageCode = program.languageCode();
    in.collectionPath = program.settings.collectionPath;
    return in;
}

void TFormStats::buildForm() {
    // Room for the value page's charts; the other pages need far less.
    setMinimumSize(420, 300);
    resize(760, 680);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    Notebook1 = new QTabWidget(this);
    Notebook1->setObjectName(u"Notebook1"_qs);

    PageGekozenCatalogus = new QWidget;
    PageGekozenCatalogus->setObjectName(u"PageGekozenCatalogus"_qs);
    LabelCatalogus2 = namedLabel(PageGekozenCatalogus, u"LabelCatalogus2"_qs);
    LabelCatalogus2->setAlignment(Qt::AlignCenter);
    QFont bold = LabelCatalogus2->font();
    bold.setBold(true);
    LabelCatalogus2->setFont(bold);
    Memo1 = new QPlainTextEdit(PageGekozenCatalogus);
    Memo1->setObjectName(u"Memo1"_qs);
    Memo1->setReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* first = new QVBoxLayout(PageGekozenCatalogus);
    first->addWidget(LabelCatalogus2);
    first->addWidget(Memo1, 1);

    PageOverCatalogus = new QWidget;
    PageOverCatalogus->setObjectName(u"PageOverCatalogus"_qs);
    auto* catalogue = new QFormLayout(PageOverCatalogus);
    Label_GekozenCatalogus = namedLabel(PageOverCatalogus, u"Label_GekozenCatalogus"_qs);
    LabelCatalogus = addLine(catalogue, Label_GekozenCatalogus, u"LabelCatalogus"_qs);
    Label_NaamCatalogus = namedLabel(PageOverCatalogus, u"Label_NaamCatalogus"_qs);
    LabelNaamCatalogus = addLine(catalogue, Label_NaamCatalogus, u"LabelNaamCatalogus"_qs);
    Label_MuntCatalogus = namedLabel(PageOverCatalogus, u"Label_MuntCatalogus"_qs);
    LabelMuntenInCatalogus = addLine(catalogue, Label_MuntCatalogus, u"LabelMuntenInCatalogus"_qs);

    PageOverCollectie = new QWidget;
    PageOverCollectie->setObjectName(u"PageOverCollectie"_qs);
    auto* collection = new QFormLayout(PageOverCollectie);
    LabelGekozenCollectie1 = namedLabel(PageOverCollectie, u"LabelGekozenCollectie1"_qs);
    LabelGekozenCollectie2 =
        addLine(collection, LabelGekozenCollectie1, u"LabelGekozenCollectie2"_qs);
    LabelNaamCollectie1 = namedLabel(PageOverCollectie, u"LabelNaamCollectie1"_qs);
    LabelNaamCollectie2 = addLine(collection, LabelNaamCollectie1, u"LabelNaamCollectie2"_qs);
    LabelMuntCollectie1 = namedLabel(PageOverCollectie, u"LabelMuntCollectie1"_qs);
    LabelMuntCollectie2 = addLine(collection, LabelMuntCollectie1, u"LabelMuntCollectie2"_qs);
    LabelWaardeCollectie1 = namedLabel(PageOverCollectie, u"LabelWaardeCollectie1"_qs);
    LabelWaardeCollectie2 = addLine(collection, LabelWaardeCollectie1, u"LabelWaardeCollectie2"_qs);

    Notebook1->addTab(PageGekozenCatalogus, QString());
    Notebook1->addTab(PageOverCatalogus, QString());
    Notebook1->addTab(PageOverCollectie, QString());
    PageWaardeTab = new QWidget;
    PageWaardeTab->setObjectName(u"PageWaardeTab"_qs);
    auto* valueLayout = new QVBoxLayout(PageWaardeTab);
    valueLayout->setContentsMargins(0, 0, 0, 0);
    Notebook1->addTab(PageWaardeTab, QString());
    PageVoltooiing = new QWidget;
    PageVoltooiing->setObjectName(u"PageVoltooiing"_qs);
    new QVBoxLayout(PageVoltooiing);
    Notebook1->addTab(PageVoltooiing, QString());
    Notebook1->setCurrentIndex(0);
    connect(Notebook1, &QTabWidget::currentChanged, this, [this](int index) {
        if (Notebook1->widget(index) == PageWaardeTab) {
            showValuePage();
        } else if (Notebook1->widget(index) == PageVoltooiing) {
            showCompletionPage();
        }
    });

    BitBtn1 = new QPushButton(u"&OK"_qs, this);
    BitBtn1->setObjectName(u"BitBtn1"_qs);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Notebook1, 1);
    layout->addWidget(BitBtn1, 0, Qt::AlignRight);
}

void TFormStats::FormCreate() {
    Notebook1->setTabText(0, m_program.Vertaal(u"Gekozen Catalogus"_qs));
    Notebook1->setTabText(1, m_program.Vertaal(u"Over Catalogus"_qs));
    Notebook1->setTabText(2, m_program.Vertaal(u"Over Verzameling"_qs));
    Notebook1->setTabText(3, m_program.Vertaal(u"Verzamelwaarde"_qs));
    Notebook1->setTabText(4, m_program.Vertaal(u"Volledigheid"_qs));
    // Every tab caption is read whole: the window is never narrower than the
    // captions of this language need.
    QTabBar* tabs = Notebook1->tabBar();
    tabs->setElideMode(Qt::ElideNone);
    tabs->setUsesScrollButtons(false);
    const QMargins margins = layout()->contentsMargins();
    const int needed = tabs->sizeHint().width() + margins.left() + margins.right() + 16;
    setMinimumWidth(needed);
    resize(std::max(width(), needed), height());
}

void TFormStats::showValuePage() {
    if (m_valueShown) {
        return;
    }
    m_valueShown = true;
    PageWaarde = new CollectionValueView(m_program, PageWaardeTab);
    PageWaarde->setObjectName(u"PageWaarde"_qs);
    PageWaardeTab->layout()->addWidget(PageWaarde);
    const QString& path = m_figures.collectionPath;
    PageWaarde->showValue(QFileInfo(path).isFile() ? path : QString(),
                          m_program.collection.currency);
}

void TFormStats::showCompletionPage() {
    if (m_completionShown) {
        return;
    }
    m_completionShown = true;
    const Translator translate = [this](const QString& dutch) { return m_program.Vertaal(dutch); };
    auto* layout = static_cast<QVBoxLayout*>(PageVoltooiing->layout());
    if (m_figures.collectionPath.isEmpty() || !m_program.collectionLoaded) {
        auto* none = new QLabel(translate(u"Geen verzameling geladen"_qs), PageVoltooiing);
        none->setObjectName(u"LabelGeenVerzameling"_qs);
        layout->addWidget(none);
        layout->addStretch(1);
        return;
    }
    QStringList files;
    const QDir folder(m_program.folders.catalogueFolder());
    for (const QString& name : folder.entryList({u"*.enc"_qs}, QDir::Files, QDir::Name)) {
        files << folder.filePath(name);
    }
    const CompletionTables tables = CompletionTable::of(files, m_program.ownedCoins, translate,
                                                        m_program.folders.localFolder());
    const QString owned = translate(u"In bezit"_qs);
    const QString listed = translate(u"In catalogus"_qs);
    GridVoltooiingCatalogus = completionGrid(PageVoltooiing, u"GridVoltooiingCatalogus"_qs,
                                             {translate(u"Catalogus"_qs), owned, listed, u"%"_qs},
                                             tables.catalogues, false);
    GridVoltooiingCatalogus->setAccessibleName(translate(u"Volledigheid per catalogus"_qs));
    GridVoltooiingStaatshoofd = completionGrid(
        PageVoltooiing, u"GridVoltooiingStaatshoofd"_qs,
        {translate(u"Catalogus"_qs), translate(u"Staatshoofd"_qs), owned, listed, u"%"_qs},
        tables.headsOfState, true);
    GridVoltooiingStaatshoofd->setAccessibleName(translate(u"Volledigheid per staatshoofd"_qs));
    layout->addWidget(GridVoltooiingCatalogus, 1);
    layout->addWidget(GridVoltooiingStaatshoofd, 2);
    if (!tables.unreadable.isEmpty()) {
        m_program.prompter.information(tables.unreadable.join(u'\r'));
    }
}

void TFormStats::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        FormShow();
    }
}

void TFormStats::FormShow() {
    setWindowTitle(m_program.Vertaal(u"Statistieken"_qs));
    Label_GekozenCatalogus->setText(m_program.withColon(u"Gekozen Catalogus"_qs));
    Label_NaamCatalogus->setText(m_program.Vertaal(u"Naam Catalogus:"_qs));
    Label_MuntCatalogus->setText(m_program.Vertaal(u"Munten in catalogus:"_qs));
    LabelGekozenCollectie1->setText(m_program.withColon(u"Gekozen Verzameling"_qs));
    LabelNaamCollectie1->setText(m_program.withColon(u"Naam Verzameling"_qs));
    LabelMuntCollectie1->setText(m_program.withColon(u"Munten in Verzameling"_qs));
    LabelWaardeCollectie1->setText(m_program.withColon(u"Waarde van de verzameling"_qs));

    const CatalogueStatistics shown = CatalogueStatistics::gather(m_figures);
    LabelWaardeCollectie2->setText(shown.collectionValue);
    LabelCatalogus->setText(shown.catalogueFile);
    LabelNaamCatalogus->setText(shown.catalogueName);
    LabelCatalogus2->setText(shown.catalogueName);
    LabelGekozenCollectie2->setText(shown.collectionFile);
    LabelNaamCollectie2->setText(shown.collectionName);
    LabelMuntCollectie2->setText(shown.coinsInCollection);
    LabelMuntenInCatalogus->setText(shown.coinsInCatalogue);
    // Each line as a line of its own; a final short line is kept as it was read.
    Memo1->setPlainText(shown.description.join(u'\n'));
    if (!shown.error.isEmpty()) {
        m_program.prompter.information(shown.error);
    }
}

} // namespace numarium
