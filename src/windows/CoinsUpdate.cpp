// Catalogue loading, the chooser, photos, collections and the update are added by their
// own modules; until then these commands tell the user they are not available yet.
#include "Coins.h"

#include "catalogue/CatalogueStatistics.h"

namespace numarium {

void TForm1::MenuItemUpdatesClick() {
    m_program.prompter.information(Vertaal(u"Nog geen functie toegekend"_qs));
}


} // namespace numarium


#include "Collectie.h"

namespace numarium {

void TForm1::MuntbijvoegenCollectie(const QString&) {
    m_program.prompter.information(Vertaal(u"Nog geen functie toegekend"_qs));
}

void TForm1::MenuItemNieuweVerzamelingClick() {
    m_program.prompter.information(Vertaal(u"Nog geen functie toegekend"_qs));
}

void TForm1::MenuItemEditVerzamelingClick() {
    m_program.prompter.information(Vertaal(u"Nog geen functie toegekend"_qs));
}

void TForm1::MenuItemWenslijstClick() {
    m_program.prompter.information(Vertaal(u"Nog geen functie toegekend"_qs));
}

void TForm2::SpeedButtonToonFotosClick() {}

} // namespace numarium
