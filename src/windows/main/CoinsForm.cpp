// Builds the main window's controls and menus, with their design captions (Dutch);
// VertaalForm puts them in the user's language.
#include "CatalogueGridModel.h"
#include "Coins.h"
#include "windows/widgets/ColumnWidths.h"
#include "windows/widgets/FormHelpers.h"
#include "windows/widgets/Mnemonics.h"
#include "windows/widgets/PhotoView.h"
#include "windows/widgets/SelectableLabel.h"
#include "windows/widgets/TextListBox.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPalette>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

namespace numarium {

namespace {
using form::item;
using form::named;
using form::subMenu;

QLabel* captionLabel(QWidget* parent, const char16_t* name, const char16_t* text, int width,
                     bool bold) {
    auto* label = form::namedLabel(parent, name, QString::fromUtf16(text));
    label->setFixedWidth(width);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return bold ? form::bold(label) : label;
}

QToolButton* speedButton(QWidget* parent, const char16_t* name, const QIcon& icon,
                         const QString& text = QString()) {
    auto* button = form::toolButton(parent, name, icon);
    if (!text.isEmpty()) {
        button->setText(text);
        button->setToolButtonStyle(icon.isNull() ? Qt::ToolButtonTextOnly
                                                 : Qt::ToolButtonTextBesideIcon);
    }
    return button;
}

QAction* checkItem(QMenu* menu, const char16_t* name, const char16_t* caption, bool checked) {
    QAction* action = item(menu, name, caption);
    action->setCheckable(true);
    action->setChecked(checked);
    return action;
}

// A label of the photo panel: white on its black, from the panel's palette.
QLabel* valueLabel(QWidget* parent, const char16_t* name) {
    return named(new SelectableLabel(parent), name);
}
} // namespace

void TForm1::buildMenus() {
    QMenuBar* bar = menuBar();
    MenuItemBestand = named(bar->addMenu(u"Bestand"_qs), u"MenuItemBestand");
    MenuItemCatalogus = item(MenuItemBestand, u"MenuItemCatalogus", u"Open Catalogus");
    MenuItemBestand->addSeparator();
    m_collectionFile.build(MenuItemBestand);
    MenuItemBestand->addSeparator();
    MenuItemSluiten = item(MenuItemBestand, u"MenuItemSluiten", u"Afsluiten");

    MenuItemBeeld = named(bar->addMenu(u"Beeld"_qs), u"MenuItemBeeld");
    MenuItemMode = subMenu(MenuItemBeeld, u"MenuItemMode", u"Mode");
    MenuItemModeCatalogus = checkItem(MenuItemMode, u"MenuItemModeCatalogus", u"Catalogus", true);
    MenuItemModeVerzameling =
        checkItem(MenuItemMode, u"MenuItemModeVerzameling", u"Verzameling", false);
    MenuItemModeZoeken = item(MenuItemMode, u"MenuItemModeZoeken", u"Zoeken");
    MenuItemModeZoeken->setEnabled(false);
    MenuItemSorteerOp = subMenu(MenuItemBeeld, u"MenuItemSorteerOp", u"Sorteren op");
    MenuItemSorteerCatalogus = item(MenuItemSorteerOp, u"MenuItemSorteerCatalogus", u"Catalogus");
    MenuItemSorteerNomWaarde = item(MenuItemSorteerOp, u"MenuItemSorteerNomWaarde", u"Nom. Waarde");
    MenuItemSorteerJaartal = item(MenuItemSorteerOp, u"MenuItemSorteerJaartal", u"Jaartal");
    MenuItemWeergave = subMenu(MenuItemBeeld, u"MenuItemWeergave", u"Slagsoorten");
    MenuItemProefslagen = checkItem(MenuItemWeergave, u"MenuItemProefslagen", u"Proefslagen", true);
    MenuItemNaslagen = checkItem(MenuItemWeergave, u"MenuItemNaslagen", u"Naslagen", true);
    MenuItemCirculatiemunten =
        checkItem(MenuItemWeergave, u"MenuItemCirculatiemunten", u"Circulatiemunten", true);
    MenuItemFotoTonen = item(MenuItemBeeld, u"MenuItemFotoTonen", u"Toon Fotos");
    MenuItemWenslijst = item(MenuItemBeeld, u"MenuItemWenslijst", u"Wenslijst");
    MenuItemWenslijst->setEnabled(false);
    MenuItemZoeken = item(MenuItemBeeld, u"MenuItemZoeken", u"Zoeken");
    MenuItemZoeken->setShortcut(QKeySequence(Qt::Key_F3));
    // Owned and missing: which coins the grid shows, and what to do with the gaps.
    MenuItemBeeld->addSeparator();
    auto* ownedGroup = new QActionGroup(this);
    MenuItemToonAlle = checkItem(MenuItemBeeld, u"MenuItemToonAlle", u"Toon alle", true);
    MenuItemAlleenInBezit =
        checkItem(MenuItemBeeld, u"MenuItemAlleenInBezit", u"Alleen in bezit", false);
    MenuItemAlleenOntbrekend =
        checkItem(MenuItemBeeld, u"MenuItemAlleenOntbrekend", u"Alleen ontbrekend", false);
    for (QAction* a : {MenuItemToonAlle, MenuItemAlleenInBezit, MenuItemAlleenOntbrekend}) {
        ownedGroup->addAction(a);
    }
    MenuItemOntbrekendeWenslijst =
        item(MenuItemBeeld, u"MenuItemOntbrekendeWenslijst", u"Ontbrekende op wenslijst zetten");
    MenuItemChecklist = item(MenuItemBeeld, u"MenuItemChecklist", u"Checklist afdrukken");
    MenuItemChecklistExporteren =
        item(MenuItemBeeld, u"MenuItemChecklistExporteren", u"Checklist exporteren");

    MenuItemInst = named(bar->addMenu(u"Instellingen"_qs), u"MenuItemInst");
    MenuItemVoorkeuren = item(MenuItemInst, u"MenuItemVoorkeuren", u"Voorkeuren");
    MenuItemUpdates = item(MenuItemInst, u"MenuItemUpdates", u"Controleren op updates");

    MenuItemEncy = named(bar->addMenu(u"Encyclopedie"_qs), u"MenuItemEncy");
    MenuItemWoordenboek = item(MenuItemEncy, u"MenuItemWoordenboek", u"Woordenboek");
    MenuItemWoordenboek->setEnabled(false);
    MenuItemWMM = item(MenuItemEncy, u"MenuItemWMM", u"Munten Markeringen");
    MenuItemWMM->setEnabled(false);
    MenuItemKwaliteit = item(MenuItemEncy, u"MenuItemKwaliteit", u"Kwaliteit");
    MenuItemEncy->addSeparator();
    MenuItemDealers = item(MenuItemEncy, u"MenuItemDealers", u"Handelaars");
    MenuItemClubs = item(MenuItemEncy, u"MenuItemClubs", u"Verenigingen");

    MenuItemHelp = named(bar->addMenu(u"Help"_qs), u"MenuItemHelp");
    MenuItemAbout = item(MenuItemHelp, u"MenuItemAbout", u"Info over");
    MenuItemStats = item(MenuItemHelp, u"MenuItemStats", u"Statistieken");
    MenuItemHelp->addSeparator();
    MenuItemBlog = item(MenuItemHelp, u"MenuItemBlog", u"Numarium Blog");
    MenuItemGift = item(MenuItemHelp, u"MenuItemGift", u"Doe een gift");

    PopupMenu1 = named(new QMenu(this), u"PopupMenu1");
    PopUpBijVerzameling = item(PopupMenu1, u"PopUpBijVerzameling", u"Bij verzameling voegen ...");
    PopUpWenslijst = item(PopupMenu1, u"PopUpWenslijst", u"Bij wenslijst voegen");
    PopUpWenslijst->setEnabled(false);
    MenuItemPrint = item(PopupMenu1, u"MenuItemPrint", u"Print");
    PopupMenu1->addSeparator();
    PopUpChard = item(PopupMenu1, u"PopUpChard", u"Search at ");
    PopUpChard->setVisible(false);
    PopUpHaldervin = item(PopupMenu1, u"PopUpHaldervin", u"Zoeken bij ");
    PopUpEbay = item(PopupMenu1, u"PopUpEbay", u"Zoeken bij EBAY");
    PopupMenu1->addSeparator();
    MenuItemSorteerOp1 = subMenu(PopupMenu1, u"MenuItemSorteerOp1", u"Sorteren op");
    MenuItemSorteerCatalogus1 =
        item(MenuItemSorteerOp1, u"MenuItemSorteerCatalogus1", u"Catalogus");
    MenuItemSorteerNomWaarde1 =
        item(MenuItemSorteerOp1, u"MenuItemSorteerNomWaarde1", u"Nom. Waarde");
    MenuItemSorteerJaartal1 = item(MenuItemSorteerOp1, u"MenuItemSorteerJaartal1", u"Jaartal");
}

void TForm1::buildForm() {
    auto* central = named(new QWidget(this), u"CentralWidget");
    setCentralWidget(central);
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(8, 8, 8, 8);
    outer->setSpacing(6);

    // Filters: two rows of label + list, then the two buttons.
    auto* filters = new QGridLayout();
    filters->setHorizontalSpacing(6);
    Label1 = captionLabel(central, u"Label1", u"Staatshoofd:", 120, true);
    Label2 = captionLabel(central, u"Label2", u"Waarde:", 120, true);
    Label3 = captionLabel(central, u"Label3", u"Jaar:", 65, true);
    Label4 = captionLabel(central, u"Label4", u"tot:", 65, true);
    ComboBoxHoofd = named(new QComboBox(central), u"ComboBoxHoofd");
    ComboBoxHoofd->setFixedWidth(152);
    ComboBoxWaarde = named(new QComboBox(central), u"ComboBoxWaarde");
    ComboBoxWaarde->setFixedWidth(152);
    ComboBoxJaar1 = named(new QComboBox(central), u"ComboBoxJaar1");
    ComboBoxJaar1->setFixedWidth(96);
    ComboBoxJaar2 = named(new QComboBox(central), u"ComboBoxJaar2");
    ComboBoxJaar2->setFixedWidth(96);
    for (QComboBox* box : {ComboBoxHoofd, ComboBoxWaarde, ComboBoxJaar1, ComboBoxJaar2}) {
        box->setMaxVisibleItems(24);
        useTextList(box);
    }
    SpeedButton1 = speedButton(central, u"SpeedButton1",
                               style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    SpeedButton1->setFixedSize(26, 26);
    SpeedButton1->setToolTip(u"Bij verzameling voegen ..."_qs);
    SpeedButton4 = speedButton(central, u"SpeedButton4",
                               style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    SpeedButton4->setFixedSize(26, 26);
    SpeedButton4->setToolTip(u"Verzameling"_qs);
    filters->addWidget(Label1, 0, 0);
    filters->addWidget(ComboBoxHoofd, 0, 1);
    filters->addWidget(Label3, 0, 2);
    filters->addWidget(ComboBoxJaar1, 0, 3);
    filters->addWidget(SpeedButton1, 0, 4);
    filters->addWidget(Label2, 1, 0);
    filters->addWidget(ComboBoxWaarde, 1, 1);
    filters->addWidget(Label4, 1, 2);
    filters->addWidget(ComboBoxJaar2, 1, 3);
    filters->addWidget(SpeedButton4, 1, 4);
    ComboBoxBezit = named(new QComboBox(central), u"ComboBoxBezit");
    ComboBoxBezit->addItems({u"Toon alle"_qs, u"Alleen in bezit"_qs, u"Alleen ontbrekend"_qs});
    ComboBoxBezit->setAccessibleName(u"Tonen"_qs);
    filters->addWidget(ComboBoxBezit, 0, 5);
    filters->setColumnStretch(6, 1);
    outer->addLayout(filters);

    // Grid and photo panel side by side. The grid's header is the first control that
    // measures a text: what that needs must be there by now.
    auto* middle = new QHBoxLayout();
    middle->setSpacing(8);
    gridModel = new CatalogueGridModel(this);
    StringGrid1 = named(new QTableView(central), u"StringGrid1");
    StringGrid1->setModel(gridModel);
    StringGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    StringGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    StringGrid1->setWordWrap(false);
    StringGrid1->verticalHeader()->setVisible(false);
    StringGrid1->verticalHeader()->setDefaultSectionSize(20);
    QHeaderView* header = StringGrid1->horizontalHeader();
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setSortIndicatorShown(true);
    header->setSortIndicator(-1, Qt::AscendingOrder);
    // The spacer between the prices and the remark keeps its own narrow width.
    header->setMinimumSectionSize(6);
    header->setSectionResizeMode(CatalogueRow::Spacer, QHeaderView::Fixed);
    // Fitting the columns to their rows looks at a sample, not at a whole catalogue.
    header->setResizeContentsPrecision(250);
    // The owned mark comes last in the model, so every other column keeps its number, and
    // is shown first; it is hidden while no collection is open.
    header->moveSection(CatalogueGridModel::OwnedColumn, 0);
    header->setSectionResizeMode(CatalogueGridModel::OwnedColumn, QHeaderView::Fixed);
    StringGrid1->setColumnWidth(CatalogueGridModel::OwnedColumn, 30);
    StringGrid1->setColumnHidden(CatalogueGridModel::OwnedColumn, true);
    const Settings defaults;
    m_columnWidths = std::make_unique<ColumnWidths>(
        StringGrid1,
        QList<int>(defaults.mainGridColumnWidths.begin(), defaults.mainGridColumnWidths.end()));
    middle->addWidget(StringGrid1, 1);

    PanelFoto = named(new QFrame(central), u"PanelFoto");
    PanelFoto->setFixedWidth(300);
    // White on black; the panel's labels and buttons take their colours from it. (A palette
    // rather than a style sheet: style sheets made building the window markedly slower.)
    PanelFoto->setAutoFillBackground(true);
    QPalette dark = PanelFoto->palette();
    dark.setColor(QPalette::Window, Qt::black);
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Button, QColor(48, 48, 48));
    dark.setColor(QPalette::ButtonText, Qt::white);
    PanelFoto->setPalette(dark);
    PanelFoto->hide();
    auto* photoLayout = new QVBoxLayout(PanelFoto);
    photoLayout->setContentsMargins(4, 4, 4, 4);
    Image1 = named(new PhotoView(PanelFoto), u"Image1");
    Image2 = named(new PhotoView(PanelFoto), u"Image2");
    photoLayout->addWidget(Image1, 1);
    photoLayout->addWidget(Image2, 1);
    PanelDetails = named(new QFrame(PanelFoto), u"PanelDetails");
    PanelDetails->hide();
    auto* detailsLayout = new QVBoxLayout(PanelDetails);
    LabelMuntOmschrijving = valueLabel(PanelDetails, u"LabelMuntOmschrijving");
    LabelMuntOmschrijving->setWordWrap(true);
    QFont bold = LabelMuntOmschrijving->font();
    bold.setBold(true);
    LabelMuntOmschrijving->setFont(bold);
    detailsLayout->addWidget(LabelMuntOmschrijving);
    Panel1 = named(new QFrame(PanelDetails), u"Panel1");
    auto* pairs = new QGridLayout(Panel1);
    auto addPair = [&](int row, QLabel*& caption, const char16_t* captionName,
                       const char16_t* captionText, QLabel*& value, const char16_t* valueName) {
        caption = valueLabel(Panel1, captionName);
        caption->setText(QString::fromUtf16(captionText));
        value = valueLabel(Panel1, valueName);
        pairs->addWidget(caption, row, 0, Qt::AlignRight | Qt::AlignTop);
        pairs->addWidget(value, row, 1);
    };
    addPair(0, LabelNomWaarde2, u"LabelNomWaarde2", u"Nom. Waarde:", LabelNomWaarde,
            u"LabelNomWaarde");
    addPair(1, LabelJaar2, u"LabelJaar2", u"Jaar:", LabelJaar, u"LabelJaar");
    addPair(2, LabelSlagaantal, u"LabelSlagaantal", u"Slagaantal:", LabelSlagAantal2,
            u"LabelSlagAantal2");
    addPair(3, LabelMetaal, u"LabelMetaal", u"Metaal:", LabelMetaal2, u"LabelMetaal2");
    addPair(4, LabelGewicht, u"LabelGewicht", u"Gewicht:", LabelGewicht2, u"LabelGewicht2");
    addPair(5, LabelDiameter, u"LabelDiameter", u"Diameter:", LabelDiameter2, u"LabelDiameter2");
    LabelRand = valueLabel(Panel1, u"LabelRand");
    LabelRand->setText(u"Rand:"_qs);
    LabelRand2 = valueLabel(Panel1, u"LabelRand2");
    LabelRand2->setWordWrap(true);
    pairs->addWidget(LabelRand, 6, 0, Qt::AlignRight | Qt::AlignTop);
    pairs->addWidget(LabelRand2, 7, 0, 1, 2);
    pairs->setRowStretch(8, 1);
    detailsLayout->addWidget(Panel1, 1);
    photoLayout->addWidget(PanelDetails, 1);
    auto* photoButtons = new QHBoxLayout();
    SpeedButtonDetails = speedButton(PanelFoto, u"SpeedButtonDetails", QIcon(), u"Details"_qs);
    SpeedButtonFotos = speedButton(PanelFoto, u"SpeedButtonFotos", QIcon(), u"Fotos"_qs);
    for (QToolButton* b : {SpeedButtonDetails, SpeedButtonFotos}) {
        photoButtons->addWidget(b);
    }
    photoLayout->addLayout(photoButtons);
    middle->addWidget(PanelFoto);
    outer->addLayout(middle, 1);

    // Search panel, hidden until F3.
    PanelZoeken = named(new QFrame(central), u"PanelZoeken");
    PanelZoeken->setFixedHeight(64);
    PanelZoeken->setFrameShape(QFrame::StyledPanel);
    PanelZoeken->hide();
    auto* search = new QHBoxLayout(PanelZoeken);
    LabelZoeken = named(new QLabel(u"Zoeken:"_qs, PanelZoeken), u"LabelZoeken");
    EditZoeken = named(new QLineEdit(PanelZoeken), u"EditZoeken");
    SpeedButtonZoeken = speedButton(PanelZoeken, u"SpeedButtonZoeken",
                                    style()->standardIcon(QStyle::SP_FileDialogContentsView));
    SpeedButtonExitZoeken = speedButton(PanelZoeken, u"SpeedButtonExitZoeken",
                                        style()->standardIcon(QStyle::SP_DialogCloseButton));
    ButtonUitZoeken =
        named(new QPushButton(u"Uitgebreid zoeken ..."_qs, PanelZoeken), u"ButtonUitZoeken");
    ButtonUitZoeken->setEnabled(false);
    search->addWidget(LabelZoeken);
    search->addWidget(EditZoeken, 1);
    search->addWidget(SpeedButtonZoeken);
    search->addWidget(SpeedButtonExitZoeken);
    search->addWidget(ButtonUitZoeken);
    outer->addWidget(PanelZoeken);

    // Status bar: catalogue, collection, currency, coins shown.
    QStatusBar* status = statusBar();
    status->setObjectName(u"StatusBar1"_qs);
    status->setSizeGripEnabled(true);
    // The fifth: how many of the coins shown the open collection holds.
    const int panelWidths[] = {120, 300, 24, 160, 220};
    for (int i = 0; i < 5; ++i) {
        auto* panel = new QLabel(status);
        panel->setObjectName(u"StatusPanel"_qs + QString::number(i));
        panel->setFixedWidth(panelWidths[i]);
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Sunken);
        status->addWidget(panel, i == 1 ? 1 : 0);
        m_statusPanels << panel;
    }
    m_statusPanels.at(1)->setMinimumWidth(300);
    m_statusPanels.at(1)->setMaximumWidth(QWIDGETSIZE_MAX);
}

} // namespace numarium
