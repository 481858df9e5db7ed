// The online update has no module of its own yet; until it has, its command says so.
#include "Coins.h"

namespace numarium {

void TForm1::MenuItemUpdatesClick() {
    m_program.prompter.information(Vertaal(u"Nog geen functie toegekend"_qs));
}

} // namespace numarium
