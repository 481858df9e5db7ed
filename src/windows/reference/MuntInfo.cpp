// The coin information window: its controls, filling them from CurrentCoin, and stepping
// through the main window's grid.
#include "MuntInfo.h"

#include "catalogue/CoinTypePhotos.h"
#include "core/DataTexts.h"
#include "core/Errors.h"
#include "windows/main/CatalogueGridModel.h"
#include "windows/main/MainWindowLink.h"
#include "windows/program/Program.h"
#include "windows/widgets/FormHelpers.h"
#include "windows/widgets/PhotoView.h"
#include "windows/widgets/SelectableLabel.h"

#include <QAction>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QShowEvent>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace numarium {

using form::named;

namespace {

QLabel* panel(QWidget* parent, const char16_t* name, bool bold = false) {
    auto* label = named(new SelectableLabel(parent), name);
    label->setFrameShape(QFrame::StyledPanel);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    return bold ? form::bold(label) : label;
}

QLabel* label(QWidget* parent, const char16_t* name) {
    return form::namedLabel(parent, name);
}

QToolButton* button(QWidget* parent, const char16_t* name, QStyle::StandardPixmap icon) {
    return form::toolButton(parent, name, parent->style()->standardIcon(icon), 24);
}

} // namespace

TFormInfo::TFormInfo(Program& program, MainWindowLink& mainWindow, QWidget* parent)
    : QDialog(parent), m_program(program), m_form1(mainWindow) {
    setObjectName(u"FormInfo"_qs);
    buildForm();
    FormCreate();
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(SpeedButtonPrint, &QToolButton::clicked, this, [this] { SpeedButtonPrintClick(); });
    connect(SpeedButtonMuntBijvoegen, &QToolButton::clicked, this,
            [this] { SpeedButtonMuntBijvoegenClick(); });
}

void TFormInfo::buildForm() {
    setMinimumSize(560, 420);
    resize(640, 480);

    PanelCatalogus = panel(this, u"PanelCatalogus", true);
    PanelMuntOMS = panel(this, u"PanelMuntOMS", true);
    PanelVaria = panel(this, u"PanelVaria");

    auto* facts = new QGridLayout;
    int row = 0;
    auto pair = [&](QLabel*& caption, const char16_t* captionName, QLabel*& value,
                    const char16_t* valueName) {
        caption = label(this, captionName);
        value = named(new SelectableLabel(this), valueName);
        facts->addWidget(caption, row, 0, Qt::AlignRight);
        facts->addWidget(value, row, 1);
        ++row;
    };
    pair(LabelNrTitel, u"LabelNrTitel", LabelNr, u"LabelNr");
    LabelJaar = label(this, u"LabelJaar");
    facts->addWidget(LabelJaar, 0, 2);
    pair(LabelSlagAantalTitel, u"LabelSlagAantalTitel", LabelSlagAantal, u"LabelSlagAantal");
    pair(LabelDiameterTitel, u"LabelDiameterTitel", LabelDiameter, u"LabelDiameter");
    pair(LabelGewichtTitel, u"LabelGewichtTitel", LabelGewicht, u"LabelGewicht");
    pair(LabelMetaalTitel, u"LabelMetaalTitel", LabelMetaal2, u"LabelMetaal2");
    pair(LabelRandTitel, u"LabelRandTitel", LabelRand, u"LabelRand");
    facts->setColumnStretch(1, 1);

    auto* values = new QGridLayout;
    LabelWaardeTitel = label(this, u"LabelWaardeTitel");
    LabelCurrency = label(this, u"LabelCurrency");
    values->addWidget(LabelWaardeTitel, 0, 0);
    values->addWidget(LabelCurrency, 0, 1);
    QLabel** headings[] = {&LabelFrTitel, &LabelZFrTitel, &LabelPrTitel, &LabelFDCTitel};
    const char16_t* headingNames[] = {u"LabelFrTitel", u"LabelZFrTitel", u"LabelPrTitel",
                                      u"LabelFDCTitel"};
    QLabel** prices[] = {&LabelFr, &LabelZFr, &LabelPr, &LabelFDC};
    const char16_t* priceNames[] = {u"LabelFr", u"LabelZFr", u"LabelPr", u"LabelFDC"};
    for (int i = 0; i < 4; ++i) {
        *headings[i] = label(this, headingNames[i]);
        *prices[i] = label(this, priceNames[i]);
        (*prices[i])->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        values->addWidget(*headings[i], 1 + i, 0);
        values->addWidget(*prices[i], 1 + i, 1);
    }

    PanelFoto = named(new QFrame(this), u"PanelFoto");
    PanelFoto->setStyleSheet(u"QFrame#PanelFoto { background: black; }"_qs);
    auto* photos = new QHBoxLayout(PanelFoto);
    Image1 = named(new PhotoView(PanelFoto), u"Image1");
    Image2 = named(new PhotoView(PanelFoto), u"Image2");
    for (PhotoView* image : {Image1, Image2}) {
        image->setMinimumSize(160, 160);
        photos->addWidget(image, 1);
    }

    SpeedButton2 = button(this, u"SpeedButton2", QStyle::SP_ArrowBack);
    SpeedButton1 = button(this, u"SpeedButton1", QStyle::SP_ArrowForward);
    SpeedButtonPrint = button(this, u"SpeedButtonPrint", QStyle::SP_FileDialogDetailedView);
    SpeedButtonMuntBijvoegen =
        button(this, u"SpeedButtonMuntBijvoegen", QStyle::SP_FileDialogNewFolder);

    auto* middle = new QHBoxLayout;
    middle->addLayout(facts, 1);
    middle->addLayout(values);
    auto* tools = new QHBoxLayout;
    for (QToolButton* b :
         {SpeedButton2, SpeedButton1, SpeedButtonPrint, SpeedButtonMuntBijvoegen}) {
        tools->addWidget(b);
    }
    tools->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PanelCatalogus);
    layout->addWidget(PanelMuntOMS);
    layout->addLayout(middle);
    layout->addWidget(PanelVaria);
    layout->addWidget(PanelFoto, 1);
    layout->addLayout(tools);
}

void TFormInfo::FormCreate() {
    auto tr = [this](const QString& dutch) { return m_program.Vertaal(dutch); };
    setWindowTitle(tr(u"Meer informatie ..."_qs));
    LabelNrTitel->setText(withColon(tr, u"Nr"_qs));
    LabelFrTitel->setText(tr(u"Fraai"_qs));
    LabelZFrTitel->setText(tr(u"Zeer Fraai"_qs));
    LabelPrTitel->setText(tr(u"Prachtig"_qs));
    LabelFDCTitel->setText(tr(u"FDC "_qs));
    LabelWaardeTitel->setText(withColon(tr, u"WAARDE"_qs));
    LabelSlagAantalTitel->setText(withColon(tr, u"Slagaantal"_qs));
    LabelDiameterTitel->setText(withColon(tr, u"Diameter"_qs));
    LabelGewichtTitel->setText(withColon(tr, u"Gewicht"_qs));
    LabelMetaalTitel->setText(withColon(tr, u"Metaal"_qs));
    LabelRandTitel->setText(withColon(tr, u"Rand"_qs));

    // Icon-only buttons say what they do, for the mouse and for screen readers.
    const std::pair<QToolButton*, QString> hints[] = {
        {SpeedButton2, tr(u"Vorige munt"_qs)},
        {SpeedButton1, tr(u"Volgende munt"_qs)},
        {SpeedButtonPrint, tr(u"Munt afdrukken"_qs)},
        {SpeedButtonMuntBijvoegen, tr(u"Bij verzameling voegen ..."_qs)},
    };
    for (const auto& [b, hint] : hints) {
        b->setToolTip(hint);
        b->setAccessibleName(hint);
    }
}

void TFormInfo::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TFormInfo::FormShow() {
    ShowInfo();
}

void TFormInfo::ShowInfo() {
    const CatalogueCoin& coin = m_program.catalogue.currentCoin;
    auto tr = [this](const QString& dutch) { return m_program.Vertaal(dutch); };
    PanelCatalogus->setText(tr(m_program.catalogue.header.title));
    PanelMuntOMS->setText(DataTexts::coinType(tr, coin.type.description));
    PanelVaria->setText(tr(coin.remark));
    LabelNr->setText(coin.catalogueNumber);
    LabelJaar->setText(coin.year);
    LabelMetaal2->setText(tr(coin.type.metal));
    LabelGewicht->setText(coin.type.weight);
    LabelRand->setText(tr(coin.type.edge));
    LabelDiameter->setText(coin.type.diameter);
    // An unknown mintage is no number of pieces.
    const QString mintage = coin.mintage.trimmed();
    const bool known = !mintage.isEmpty() && mintage != u"-" && mintage != u"?";
    LabelSlagAantal->setText(known ? mintage + u' ' + tr(u"st."_qs) : u"—"_qs);
    LabelFr->setText(coin.priceFr);
    LabelZFr->setText(coin.priceZFr);
    LabelPr->setText(coin.pricePr);
    LabelFDC->setText(coin.priceFDC);
    LabelCurrency->setText(m_program.settings.currencySymbol);

    // Stepping inside one coin type keeps the pictures; a new window always loads them.
    if (m_photosShown && CoinTypePhotos::sameBase(coin.type.photoBase, m_shownPhotoBase)) {
        return;
    }
    const QStringList paths = CoinTypePhotos::paths(m_program.folders.dataFolder, coin);
    PhotoView* areas[] = {Image1, Image2};
    for (int i = 0; i < 2; ++i) {
        // Read from the file itself: the pixmap cache could hand back the picture a file
        // held before it was replaced within the same second.
        const QPixmap picture = QPixmap::fromImage(QImage(paths.at(i)));
        if (picture.isNull() && QFileInfo::exists(paths.at(i))) {
            throw FileError(paths.at(i) + colonIn(tr) + u' ' + tr(u"geen geldige afbeelding"_qs));
        }
        areas[i]->setPhoto(picture, paths.at(i));
    }
    m_shownPhotoBase = coin.type.photoBase;
    m_photosShown = true;
}

void TFormInfo::stepTo(int row) {
    m_form1.selectGridRow(row);
    const QString number = m_form1.catalogueNumberAt(row);
    // Moving the selection may already have read this coin for the main window.
    if (m_program.catalogue.currentCoin.catalogueNumber != number) {
        m_form1.Laadmunt(m_program.catalogue.path, number);
    }
    ShowInfo();
}

void TFormInfo::SpeedButton1Click() {
    const int current = m_form1.currentCatalogueRow();
    if (current < 0 || current + 1 >= m_form1.catalogueRowCount()) {
        return;
    }
    stepTo(current + 1);
}

void TFormInfo::SpeedButton2Click() {
    const int current = m_form1.currentCatalogueRow();
    if (current < 1) {
        return;
    }
    stepTo(current - 1);
}

void TFormInfo::SpeedButtonPrintClick() {
    m_form1.MenuItemPrintClick();
}

void TFormInfo::SpeedButtonMuntBijvoegenClick() {
    if (m_program.settings.collectionPath.isEmpty()) {
        m_program.prompter.information(
            m_program.Vertaal(u"Gelieve eerst een verzameling te openen."_qs));
        return;
    }
    m_form1.MuntbijvoegenCollectie(m_program.catalogue.currentCoin.catalogueNumber, this);
}

} // namespace numarium
