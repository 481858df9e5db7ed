// Builds the collection window's controls and menus with their design captions (Dutch).
#include "Collectie.h"
#include "CollectionGridModel.h"
#include "windows/widgets/FormHelpers.h"
#include "windows/widgets/Mnemonics.h"
#include "windows/widgets/SelectableLabel.h"
#include "windows/widgets/TextListBox.h"

#include <QAction>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace numarium {

namespace {
using form::item;
using form::named;
using form::subMenu;

QToolButton* toolButton(QWidget* parent, const char16_t* name, const QIcon& icon) {
    return form::toolButton(parent, name, icon, 20);
}
} // namespace

void TForm2::buildMenus() {
    QMenuBar* bar = menuBar();
    MenuItemBestand = named(bar->addMenu(u"Bestand"_qs), u"MenuItemBestand");
    collectionFile.build(MenuItemBestand);
    MenuItemExporteer = item(MenuItemBestand, u"MenuItemExporteer", u"Exporteer");
    MenuItemExporteer->setEnabled(false);
    MenuItemImporteer = item(MenuItemBestand, u"MenuItemImporteer", u"Importeer ...");
    MenuItemImporteer->setEnabled(false);
    MenuItem10 = item(MenuItemBestand, u"MenuItem10", u"Print");
    MenuItemBestand->addSeparator();
    MenuItemVerberg = item(MenuItemBestand, u"MenuItemVerberg", u"Verberg");
    MenuItemSluiten = item(MenuItemBestand, u"MenuItemSluiten", u"Afsluiten");

    MenuItemBeeld = named(bar->addMenu(u"Beeld"_qs), u"MenuItemBeeld");
    MenuItemMode = subMenu(MenuItemBeeld, u"MenuItemMode", u"Mode");
    MenuItemModeCatalogus = item(MenuItemMode, u"MenuItemModeCatalogus", u"Catalogus");
    MenuItemModeCatalogus->setCheckable(true);
    MenuItemModeVerzameling = item(MenuItemMode, u"MenuItemModeVerzameling", u"Verzameling");
    MenuItemModeZoeken = item(MenuItemMode, u"MenuItemModeZoeken", u"Zoeken");
    MenuItemModeZoeken->setEnabled(false);
    MenuItemZoeken = item(MenuItemBeeld, u"MenuItemZoeken", u"Zoeken");
    MenuItemZoeken->setEnabled(false);
    MenuItemVerbergWerkbalk = item(MenuItemBeeld, u"MenuItemVerbergWerkbalk", u"Verberg werkbalk");
    MenuItemVerbergWerkbalk->setEnabled(false);
    MenuItemSorteerOp = subMenu(MenuItemBeeld, u"MenuItemSorteerOp", u"Sorteren op");
    MenuItemSorteerOrigineel = item(MenuItemSorteerOp, u"MenuItemSorteerOrigineel", u"Origineel");
    MenuItemSorteerLand = item(MenuItemSorteerOp, u"MenuItemSorteerLand", u"Land");
    MenuItemSorteerCatNr = item(MenuItemSorteerOp, u"MenuItemSorteerCatNr", u"Cat. Nr");
    MenuItemSorteerNomWaarde = item(MenuItemSorteerOp, u"MenuItemSorteerNomWaarde", u"Nom. Waarde");
    MenuItemSorteerJaartal = item(MenuItemSorteerOp, u"MenuItemSorteerJaartal", u"Jaartal");
    MenuItemSorteerKwaliteit = item(MenuItemSorteerOp, u"MenuItemSorteerKwaliteit", u"Kwaliteit");
    MenuItemDetails = item(MenuItemBeeld, u"MenuItemDetails", u"Toon Details");
    MenuItemWenslijst = item(MenuItemBeeld, u"MenuItemWenslijst", u"Wenslijst");

    MenuItemMunt = named(bar->addMenu(u"Munt"_qs), u"MenuItemMunt");
    MenuItemMuntBijvoegen = item(MenuItemMunt, u"MenuItemMuntBijvoegen", u"Munt bijvoegen");
    MenuItemEditMunt1 = item(MenuItemMunt, u"MenuItemEditMunt1", u"Munt aanpassen");
    MenuItemUitVerzameling =
        item(MenuItemMunt, u"MenuItemUitVerzameling", u"Uit verzameling halen");
    MenuItemVolgordeOpslaan1 =
        item(MenuItemMunt, u"MenuItemVolgordeOpslaan1", u"Huidige volgorde opslaan");
    MenuItemVolgordeOpslaan1->setEnabled(false);

    PopupMenu1 = named(new QMenu(this), u"PopupMenu1");
    MenuItemEditMunt2 = item(PopupMenu1, u"MenuItemEditMunt2", u"Munt aanpassen");
    MenuItemUitVerzameling2 =
        item(PopupMenu1, u"MenuItemUitVerzameling2", u"Uit verzameling halen");
    MenuItemVolgordeOpslaan2 =
        item(PopupMenu1, u"MenuItemVolgordeOpslaan2", u"Huidige volgorde opslaan");
    MenuItemVolgordeOpslaan2->setEnabled(false);
    MenuItemSorteerOp1 = subMenu(PopupMenu1, u"MenuItemSorteerOp1", u"Sorteren op");
    MenuItemSorteerOrigineel1 =
        item(MenuItemSorteerOp1, u"MenuItemSorteerOrigineel1", u"Origineel");
    MenuItemSorteerLand1 = item(MenuItemSorteerOp1, u"MenuItemSorteerLand1", u"Land");
    MenuItemSorteerCatNr1 = item(MenuItemSorteerOp1, u"MenuItemSorteerCatNr1", u"Cat. Nr");
    MenuItemSorteerNomWaarde1 =
        item(MenuItemSorteerOp1, u"MenuItemSorteerNomWaarde1", u"Nom. Waarde");
    MenuItemSorteerJaartal1 = item(MenuItemSorteerOp1, u"MenuItemSorteerJaartal1", u"Jaartal");
    MenuItemSorteerKwaliteit1 =
        item(MenuItemSorteerOp1, u"MenuItemSorteerKwaliteit1", u"Kwaliteit");
}

void TForm2::buildForm() {
    auto* central = named(new QWidget(this), u"CentralWidget");
    setCentralWidget(central);
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(8, 8, 8, 8);

    auto* filters = new QGridLayout();
    auto caption = [central](const char16_t* name, const char16_t* text) {
        auto* label = named(new QLabel(QString::fromUtf16(text), central), name);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return label;
    };
    Label1 = caption(u"Label1", u"Land:");
    Label2 = caption(u"Label2", u"Waarde:");
    Label3 = caption(u"Label3", u"Jaar:");
    Label4 = caption(u"Label4", u"tot:");
    ComboBoxLand = named(new QComboBox(central), u"ComboBoxLand");
    ComboBoxNomWaarde = named(new QComboBox(central), u"ComboBoxNomWaarde");
    ComboBoxJaar1 = named(new QComboBox(central), u"ComboBoxJaar1");
    ComboBoxJaar2 = named(new QComboBox(central), u"ComboBoxJaar2");
    for (QComboBox* box : {ComboBoxLand, ComboBoxNomWaarde, ComboBoxJaar1, ComboBoxJaar2}) {
        useTextList(box);
    }
    ComboBoxLand->setMinimumWidth(160);
    ComboBoxNomWaarde->setMinimumWidth(160);
    SpeedButton2 =
        toolButton(central, u"SpeedButton2", style()->standardIcon(QStyle::SP_BrowserReload));
    SpeedButtonAddCoin = toolButton(central, u"SpeedButtonAddCoin",
                                    style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    filters->addWidget(Label1, 0, 0);
    filters->addWidget(ComboBoxLand, 0, 1);
    filters->addWidget(Label3, 0, 2);
    filters->addWidget(ComboBoxJaar1, 0, 3);
    filters->addWidget(SpeedButton2, 0, 4);
    filters->addWidget(Label2, 1, 0);
    filters->addWidget(ComboBoxNomWaarde, 1, 1);
    filters->addWidget(Label4, 1, 2);
    filters->addWidget(ComboBoxJaar2, 1, 3);
    filters->addWidget(SpeedButtonAddCoin, 1, 4);
    LabelSnelZoeken = caption(u"LabelSnelZoeken", u"Zoeken:");
    EditSnelZoeken = named(new QLineEdit(central), u"EditSnelZoeken");
    EditSnelZoeken->setClearButtonEnabled(true);
    EditSnelZoeken->setMinimumWidth(200);
    LabelSnelZoeken->setBuddy(EditSnelZoeken);
    filters->addWidget(LabelSnelZoeken, 0, 5);
    filters->addWidget(EditSnelZoeken, 0, 6);
    filters->setColumnStretch(7, 1);
    outer->addLayout(filters);

    auto* middle = new QHBoxLayout();
    gridModel = new CollectionGridModel(this);
    StringGrid1 = named(new QTableView(central), u"StringGrid1");
    StringGrid1->setModel(gridModel);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    StringGrid1->setDragDropMode(QAbstractItemView::InternalMove);
    StringGrid1->verticalHeader()->setVisible(false);
    StringGrid1->verticalHeader()->setDefaultSectionSize(20);
    middle->addWidget(StringGrid1, 1);

    PanelDetails = named(new QFrame(central), u"PanelDetails");
    PanelDetails->setFixedWidth(300);
    PanelDetails->setFrameShape(QFrame::StyledPanel);
    PanelDetails->hide();
    auto* details = new QGridLayout(PanelDetails);
    LabelMuntOmschrijving = named(new QLabel(PanelDetails), u"LabelMuntOmschrijving");
    LabelMuntOmschrijving->setWordWrap(true);
    QFont bold = LabelMuntOmschrijving->font();
    bold.setBold(true);
    LabelMuntOmschrijving->setFont(bold);
    details->addWidget(LabelMuntOmschrijving, 0, 0, 1, 3);
    int row = 1;
    auto pair = [&](QLabel*& captionLabel, const char16_t* captionName, const char16_t* text,
                    QLabel*& value, const char16_t* valueName) {
        captionLabel = named(new QLabel(QString::fromUtf16(text), PanelDetails), captionName);
        value = named(new SelectableLabel(PanelDetails), valueName);
        value->setWordWrap(true);
        details->addWidget(captionLabel, row, 0, Qt::AlignRight | Qt::AlignTop);
        details->addWidget(value, row, 1);
        ++row;
    };
    pair(LabelLand1, u"LabelLand1", u"Land:", LabelLand2, u"LabelLand2");
    pair(LabelNomWaarde1, u"LabelNomWaarde1", u"Nom. Waarde:", LabelNomWaarde2, u"LabelNomWaarde2");
    pair(LabelJaar1, u"LabelJaar1", u"Jaar:", LabelJaar2, u"LabelJaar2");
    pair(LabelKwaliteit1, u"LabelKwaliteit1", u"Kwaliteit:", LabelKwaliteit2, u"LabelKwaliteit2");
    pair(LabelCatWaarde1, u"LabelCatWaarde1", u"Catalogus Waarde:", LabelCatWaarde2,
         u"LabelCatWaarde2");
    LabelEuro = named(new QLabel(PanelDetails), u"LabelEuro");
    details->addWidget(LabelEuro, row - 1, 2);
    pair(LabelExtraKwaliteit1, u"LabelExtraKwaliteit1", u"Extra Kwaliteitsinfo:",
         LabelExtraKwaliteit2, u"LabelExtraKwaliteit2");
    pair(LabelMetaal1, u"LabelMetaal1", u"Metaal:", LabelMetaal2, u"LabelMetaal2");
    pair(LabelDiameter1, u"LabelDiameter1", u"Diameter:", LabelDiameter2, u"LabelDiameter2");
    pair(LabelGewicht1, u"LabelGewicht1", u"Gewicht:", LabelGewicht2, u"LabelGewicht2");
    pair(LabelRand1, u"LabelRand1", u"Rand:", LabelRand2, u"LabelRand2");
    pair(LabelOorsprong1, u"LabelOorsprong1", u"Oorsprong:", LabelOorsprong2, u"LabelOorsprong2");
    LabelMeerInfo = named(new QLabel(u"Meer informatie:"_qs, PanelDetails), u"LabelMeerInfo");
    details->addWidget(LabelMeerInfo, row++, 0, 1, 3);
    MemoInfo = named(new QPlainTextEdit(PanelDetails), u"MemoInfo");
    MemoInfo->setReadOnly(true);
    details->addWidget(MemoInfo, row++, 0, 1, 3);
    ButtonHeleTekst =
        named(new QPushButton(u"Hele tekst tonen ..."_qs, PanelDetails), u"ButtonHeleTekst");
    ButtonHeleTekst->hide();
    details->addWidget(ButtonHeleTekst, row++, 0, 1, 3, Qt::AlignRight);
    LabelCatalogusLink = named(new QLabel(PanelDetails), u"LabelCatalogusLink");
    details->addWidget(LabelCatalogusLink, row++, 0, 1, 3);
    LabelVolgnummer = named(new QLabel(u"# / #"_qs, PanelDetails), u"LabelVolgnummer");
    details->addWidget(LabelVolgnummer, row++, 0, 1, 3);
    details->setColumnStretch(1, 1);
    middle->addWidget(PanelDetails);
    outer->addLayout(middle, 1);

    Panel3 = named(new QFrame(central), u"Panel3");
    auto* tools = new QHBoxLayout(Panel3);
    tools->setContentsMargins(0, 0, 0, 0);
    SpeedButtonSaveVolgorde = toolButton(Panel3, u"SpeedButtonSaveVolgorde",
                                         style()->standardIcon(QStyle::SP_DialogSaveButton));
    SpeedButtonSaveVolgorde->setEnabled(false);
    SpeedButton6 = toolButton(Panel3, u"SpeedButton6", style()->standardIcon(QStyle::SP_FileIcon));
    SpeedButtonToonFotos =
        toolButton(Panel3, u"SpeedButtonToonFotos", style()->standardIcon(QStyle::SP_DirIcon));
    SpeedButtonEditMunt = toolButton(Panel3, u"SpeedButtonEditMunt",
                                     style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    SpeedButtonUp = toolButton(Panel3, u"SpeedButtonUp", style()->standardIcon(QStyle::SP_ArrowUp));
    SpeedButtonDown =
        toolButton(Panel3, u"SpeedButtonDown", style()->standardIcon(QStyle::SP_ArrowDown));
    SpeedButton1 = toolButton(Panel3, u"SpeedButton1", style()->standardIcon(QStyle::SP_TrashIcon));
    SpeedButtonHide =
        toolButton(Panel3, u"SpeedButtonHide", style()->standardIcon(QStyle::SP_TitleBarMinButton));
    for (QToolButton* b :
         {SpeedButtonSaveVolgorde, SpeedButton6, SpeedButtonToonFotos, SpeedButtonEditMunt,
          SpeedButtonUp, SpeedButtonDown, SpeedButton1, SpeedButtonHide}) {
        tools->addWidget(b);
    }
    tools->addStretch(1);
    outer->addWidget(Panel3);

    QStatusBar* status = statusBar();
    status->setObjectName(u"StatusBar1"_qs);
    const int widths[] = {200, 200, 26, 26};
    for (int i = 0; i < 4; ++i) {
        auto* panel = new QLabel(status);
        panel->setObjectName(u"StatusPanel"_qs + QString::number(i));
        panel->setMinimumWidth(widths[i]);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        status->addWidget(panel);
        m_statusPanels << panel;
    }
    LabelGevonden = named(new QLabel(status), u"LabelGevonden");
    status->addPermanentWidget(LabelGevonden);
    LabelTotalen = named(new QLabel(status), u"LabelTotalen");
    status->addPermanentWidget(LabelTotalen);
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved}) {
        connect(gridModel, signal, this, [this] { totalsChanged(); });
    }
    connect(gridModel, &QAbstractItemModel::modelReset, this, [this] { totalsChanged(); });
    connect(gridModel, &QAbstractItemModel::dataChanged, this, [this] { totalsChanged(); });
}

} // namespace numarium
