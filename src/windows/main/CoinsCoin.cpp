// The selected coin: reading it from the catalogue file, its photos and its details.
#include "CatalogueGridModel.h"
#include "Coins.h"
#include "catalogue/CoinLookup.h"
#include "catalogue/PhotoLocator.h"
#include "core/DataTexts.h"
#include "core/Errors.h"
#include "windows/widgets/PhotoView.h"

#include <QAction>
#include <QFrame>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTableView>
#include <QToolButton>
#include <utility>

namespace numarium {

QString TForm1::selectedCatalogueNumber() const {
    const QModelIndex current = StringGrid1->currentIndex();
    return current.isValid() ? gridModel->cell(current.row(), CatalogueRow::CatalogueNumber)
                             : QString();
}

void TForm1::selectGridRow(int row) {
    if (row < 0 || row >= gridModel->rowCount()) {
        return;
    }
    StringGrid1->setCurrentIndex(gridModel->index(row, 0));
    StringGrid1->selectionModel()->select(
        gridModel->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TForm1::StringGrid1Click() {
    // Before any catalogue has been loaded (a first start whose chooser was cancelled)
    // there is no coin to show.
    if (m_program.catalogue.path.isEmpty()) {
        return;
    }
    Laadmunt(m_program.catalogue.path, selectedCatalogueNumber());
}

void TForm1::applyPhoto(PhotoView* area, const PhotoAreaAction& action) {
    if (action.kind == PhotoAreaAction::Kind::Keep) {
        return;
    }
    const QPixmap photo(action.path);
    if (photo.isNull()) {
        // A missing place-holder was reported at start-up; the area just stays empty.
        if (action.kind == PhotoAreaAction::Kind::Placeholder) {
            area->setPhoto(QPixmap(), action.path);
            return;
        }
        throw FileError(action.path + colonIn(m_program.translator()) + u' ' +
                        Vertaal(u"geen geldige afbeelding"_qs));
    }
    area->setPhoto(photo, action.path);
}

void TForm1::Laadmunt(const QString& fileName, const QString& number) {
    const CoinLookup lookup(
        DisplayCurrency(m_program.settings.currencySymbol, m_program.displayRate));
    const CoinLookupResult result = lookup.find(fileName, number);
    if (result.status == CoinLookupResult::Status::Failed) {
        throw FileError(result.error);
    }
    if (!result.hasCoin) {
        return;
    }
    const CatalogueCoin& coin = result.coin;
    m_program.catalogue.currentCoin = coin;

    // The panel's own state: the window may be hidden behind the collection window.
    const PhotoUpdate photos = m_photos->select(coin, !PanelFoto->isHidden());
    applyPhoto(Image1, photos.upper);
    applyPhoto(Image2, photos.lower);

    const Translator translate = m_program.translator();
    LabelMuntOmschrijving->setText(DataTexts::coinType(translate, coin.type.description));
    LabelNomWaarde->setText(DataTexts::faceValue(translate, coin.type.nominalValue));
    LabelJaar->setText(coin.year);
    LabelMetaal2->setText(Vertaal(coin.type.metal));
    LabelGewicht2->setText(coin.type.weight);
    LabelDiameter2->setText(coin.type.diameter);
    LabelRand2->setText(Vertaal(coin.type.edge));
    LabelSlagAantal2->setText(coin.mintage);
    // A text longer than the panel has room for is whole in its tooltip (an edge
    // inscription in French or German).
    for (QLabel* value : {LabelMuntOmschrijving, LabelNomWaarde, LabelMetaal2, LabelRand2}) {
        value->setToolTip(value->text());
    }
}

void TForm1::MenuItemFotoTonenClick() {
    if (!PanelFoto->isHidden()) {
        PanelFoto->hide();
        MenuItemFotoTonen->setText(Vertaal(u"Toon Fotos"_qs));
        return;
    }
    PanelFoto->show();
    MenuItemFotoTonen->setText(Vertaal(u"Verberg Fotos"_qs));
    StringGrid1Click();
}

void TForm1::SpeedButtonDetailsClick() {
    Image1->hide();
    Image2->hide();
    PanelDetails->show();
}

void TForm1::SpeedButtonFotosClick() {
    PanelDetails->hide();
    Image1->show();
    Image2->show();
}

void TForm1::connectCoinHandlers() {
    connect(StringGrid1, &QTableView::clicked, this, [this](const QModelIndex& index) {
        // Pressing the mouse on another row made it current, which showed its coin already.
        if (index.row() == std::exchange(m_rowShownByRowChange, -1)) {
            return;
        }
        StringGrid1Click();
    });
    connect(StringGrid1, &QTableView::doubleClicked, this, [this] { StringGrid1DblClick(); });
    // Moving through the grid with the keyboard selects coins too.
    connect(StringGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                if (current.isValid() && previous.isValid() && isEnabled()) {
                    StringGrid1Click();
                    m_rowShownByRowChange = current.row();
                }
            });
    connect(MenuItemFotoTonen, &QAction::triggered, this, [this] { MenuItemFotoTonenClick(); });
    connect(SpeedButtonDetails, &QToolButton::clicked, this, [this] { SpeedButtonDetailsClick(); });
    connect(SpeedButtonFotos, &QToolButton::clicked, this, [this] { SpeedButtonFotosClick(); });
    connect(Image1, &PhotoView::clicked, this, [this] { SpeedButtonDetailsClick(); });
    connect(Image2, &PhotoView::clicked, this, [this] { SpeedButtonDetailsClick(); });
    for (QObject* watched : std::initializer_list<QObject*>{Panel1, LabelNomWaarde, LabelJaar,
                                                            LabelNomWaarde2, LabelJaar2}) {
        watched->installEventFilter(this);
    }
}

} // namespace numarium
