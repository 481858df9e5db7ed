// The preferences window's update page: the download program chooser and the online
// update. Both belong to the online update, which fills them in.
#include "Program.h"
#include "Taal.h"

namespace numarium {

void TFormTaal::SpeedButton2Click() {
    m_program.prompter.information(m_program.Vertaal(u"Nog geen functie toegekend"_qs));
}

void TFormTaal::ButtonUpdate2Click() {
    m_program.prompter.information(m_program.Vertaal(u"Nog geen functie toegekend"_qs));
}

} // namespace numarium
