#include "Waarde.h"

#include "CollectionValueView.h"
#include "windows/program/Program.h"

#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace numarium {

TFormWaarde::TFormWaarde(Program& program, QWidget* parent) : QDialog(parent), m_program(program) {
    setObjectName(u"FormWaarde"_qs);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    PageWaarde = new CollectionValueView(program, this);
    PageWaarde->setObjectName(u"PageWaarde"_qs);
    BitBtn1 = new QPushButton(u"&OK"_qs, this);
    BitBtn1->setObjectName(u"BitBtn1"_qs);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageWaarde, 1);
    layout->addWidget(BitBtn1, 0, Qt::AlignRight);
    FormShow();
    // Large enough for the charts' names and amounts on one line each, as far as the
    // screen allows; the layout keeps the window from shrinking below the charts' minimum.
    QSize opening = layout->sizeHint().expandedTo(QSize(760, 720));
    if (const QScreen* shown = screen()) {
        opening = opening.boundedTo(shown->availableGeometry().size() * 0.95);
    }
    resize(opening);
}

void TFormWaarde::FormShow() {
    setWindowTitle(m_program.Vertaal(u"Waarde van de verzameling"_qs) + u" - "_qs +
                   m_program.collection.statusText(m_program.translator()));
    PageWaarde->showValue(m_program.settings.collectionPath, m_program.collection.currency);
}

} // namespace numarium
