// The collection window's captions in the user's language, set each time it is shown.
#include "Collectie.h"
#include "CollectionGridModel.h"
#include "core/Translatable.h"
#include "windows/widgets/ColumnWidths.h"
#include "windows/widgets/Mnemonics.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <utility>

namespace numarium {

void TForm2::translateCaptions() {
    auto tr = [this](const QString& dutch) { return m_program.Vertaal(dutch); };
    MenuItemBestand->setTitle(tr(u"Bestand"_qs));
    MenuItemBeeld->setTitle(tr(u"Beeld"_qs));
    MenuItemMunt->setTitle(tr(u"Munt"_qs));
    collectionFile.translate(tr);
    MenuItemExporteer->setText(tr(u"Exporteer"_qs));
    MenuItemImporteer->setText(tr(u"Importeer ..."_qs));
    MenuItemOngedaanMaken->setText(tr(u"Ongedaan maken"_qs));
    MenuItemVorigeVersies->setText(tr(u"Vorige versies ..."_qs));
    MenuItemWaarde->setText(tr(u"Waarde ..."_qs));
    MenuItemSnelZoeken->setText(tr(u"Snel zoeken"_qs));
    LabelSnelZoeken->setText(withColon(tr, u"Zoeken"_qs));
    EditSnelZoeken->setPlaceholderText(tr(u"Land, naam, nummer, jaar, kwaliteit, notities"_qs));
    EditSnelZoeken->setAccessibleName(tr(u"Snel zoeken"_qs));
    EditSnelZoeken->setToolTip(tr(u"Snel zoeken"_qs) + u" (Ctrl+F)"_qs);
    MenuItem10->setText(tr(u"Print"_qs));
    MenuItemVerberg->setText(tr(u"Verberg"_qs));
    MenuItemModeVerzameling->setText(tr(u"Verzameling"_qs));
    MenuItemSluiten->setText(tr(u"Afsluiten"_qs));
    MenuItemMode->setTitle(tr(u"Mode"_qs));
    MenuItemModeCatalogus->setText(tr(u"Catalogus"_qs));
    MenuItemModeZoeken->setText(tr(u"Zoeken"_qs));
    MenuItemZoeken->setText(tr(u"Zoeken"_qs));
    MenuItemVerbergWerkbalk->setText(tr(u"Verberg werkbalk"_qs));
    for (QMenu* menu : {MenuItemSorteerOp, MenuItemSorteerOp1}) {
        menu->setTitle(tr(u"Sorteren op"_qs));
    }
    for (QAction* a : {MenuItemSorteerOrigineel, MenuItemSorteerOrigineel1}) {
        a->setText(tr(u"Origineel"_qs));
    }
    for (QAction* a : {MenuItemSorteerLand, MenuItemSorteerLand1}) {
        a->setText(tr(u"Land"_qs));
    }
    for (QAction* a : {MenuItemSorteerCatNr, MenuItemSorteerCatNr1}) {
        a->setText(tr(u"Cat. Nr"_qs));
    }
    for (QAction* a : {MenuItemSorteerNomWaarde, MenuItemSorteerNomWaarde1}) {
        a->setText(tr(u"Nom. Waarde"_qs));
    }
    for (QAction* a : {MenuItemSorteerJaartal, MenuItemSorteerJaartal1}) {
        a->setText(tr(u"Jaartal"_qs));
    }
    for (QAction* a : {MenuItemSorteerKwaliteit, MenuItemSorteerKwaliteit1}) {
        a->setText(tr(u"Kwaliteit"_qs));
    }
    MenuItemDetails->setText(PanelDetails->isVisible() ? tr(u"Verberg Details"_qs)
                                                       : tr(u"Toon Details"_qs));
    MenuItemWenslijst->setText(tr(u"Wenslijst"_qs));
    MenuItemMuntBijvoegen->setText(tr(u"Munt bijvoegen"_qs));
    for (QAction* a : {MenuItemEditMunt1, MenuItemEditMunt2}) {
        a->setText(tr(u"Munt aanpassen"_qs));
    }
    for (QAction* a : {MenuItemUitVerzameling, MenuItemUitVerzameling2}) {
        a->setText(tr(u"Uit verzameling halen"_qs));
    }
    for (QAction* a : {MenuItemVolgordeOpslaan1, MenuItemVolgordeOpslaan2}) {
        a->setText(tr(u"Huidige volgorde opslaan"_qs));
    }

    Label1->setText(withColon(tr, u"Land"_qs));
    Label2->setText(withColon(tr, u"Waarde"_qs));
    Label3->setText(withColon(tr, u"Jaar"_qs));
    Label4->setText(withColon(tr, u"tot"_qs));
    LabelLand1->setText(withColon(tr, u"Land"_qs));
    LabelNomWaarde1->setText(withColon(tr, u"Nom. Waarde"_qs));
    LabelJaar1->setText(withColon(tr, u"Jaar"_qs));
    LabelKwaliteit1->setText(withColon(tr, u"Kwaliteit"_qs));
    LabelCatWaarde1->setText(withColon(tr, u"Catalogus Waarde"_qs));
    LabelExtraKwaliteit1->setText(withColon(tr, u"Extra Kwaliteitsinfo"_qs));
    LabelMetaal1->setText(withColon(tr, u"Metaal"_qs));
    LabelDiameter1->setText(withColon(tr, u"Diameter"_qs));
    LabelGewicht1->setText(withColon(tr, u"Gewicht"_qs));
    LabelRand1->setText(withColon(tr, u"Rand"_qs));
    LabelOorsprong1->setText(withColon(tr, u"Oorsprong"_qs));
    LabelMeerInfo->setText(withColon(tr, u"Meer informatie"_qs));
    ButtonHeleTekst->setText(tr(u"Hele tekst tonen ..."_qs));

    const QStringList headings{QString(),          NL(u"Land"), NL(u"Cat. Nr"),
                               NL(u"Nom. Waarde"), NL(u"Jaar"), NL(u"Kwaliteit"),
                               NL(u"Cat. Waarde"), NL(u"Varia")};
    m_columnWidths->showHeadings(*gridModel, headings, m_program.dictionary);

    // The tool buttons show only icons: their hints and accessible names say what they do.
    const std::pair<QToolButton*, QString> hints[] = {
        {SpeedButton2, tr(u"Filters wissen"_qs)},
        {SpeedButtonAddCoin, tr(u"Munt bijvoegen"_qs)},
        {SpeedButtonSaveVolgorde, tr(u"Huidige volgorde opslaan"_qs)},
        {SpeedButton6, tr(u"Overzicht afdrukken"_qs)},
        {SpeedButtonToonFotos, tr(u"Fotos tonen"_qs)},
        {SpeedButtonEditMunt, tr(u"Munt aanpassen"_qs)},
        {SpeedButtonUp, tr(u"Naar boven"_qs)},
        {SpeedButtonDown, tr(u"Naar beneden"_qs)},
        {SpeedButton1, tr(u"Uit verzameling halen"_qs)},
        {SpeedButtonHide, tr(u"Verberg"_qs)},
    };
    for (const auto& [button, hint] : hints) {
        button->setToolTip(hint);
        button->setAccessibleName(hint);
    }
    giveMnemonics(menuBar());
    giveMnemonics(PopupMenu1);
    showTotals();
}

} // namespace numarium
