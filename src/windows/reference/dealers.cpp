// The directory window's handlers: the country, region and name steps, the card, the web
// labels and the bottom label. Reading and the listing rules live in directory/.
#include "dealers.h"

#include "DealerCardPrinter.h"
#include "catalogue/WebLinks.h"
#include "core/DataTexts.h"
#include "core/Errors.h"
#include "core/LongText.h"
#include "core/Translatable.h"
#include "directory/DealerCard.h"
#include "directory/DealerDirectory.h"
#include "windows/program/Program.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QToolButton>
#include <QUrl>

namespace numarium {

TFormDealers::TFormDealers(Program& program, QWidget* parent)
    : QDialog(parent), m_program(program) {
    setObjectName(u"FormDealers"_qs);
    buildForm();
    FormCreate();
    connect(ComboBoxLand, &QComboBox::activated, this, [this] { ComboBoxLandSelect(); });
    connect(ComboBoxRegio, &QComboBox::activated, this, [this] { ComboBoxRegioSelect(); });
    // Programmatic changes block the list's signals, so this follows the user's choice only,
    // by mouse or keyboard.
    connect(ListBox1, &QListWidget::currentRowChanged, this, [this] { ListBox1Click(); });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
}

QString TFormDealers::Vertaal(const QString& dutch) const {
    return m_program.Vertaal(dutch);
}

QString TFormDealers::allRegions() const {
    return Vertaal(u"Alle"_qs);
}

void TFormDealers::FormCreate() {
    setWindowTitle(Vertaal(u"Handelaars"_qs));
    setLabelCaptions();
    Label1->setText(
        Vertaal(u"Klik hier voor meer informatie om ook in deze lijst te worden opgenomen"_qs));
    const QString print = Vertaal(u"Afdrukken"_qs);
    SpeedButton1->setToolTip(print);
    SpeedButton1->setAccessibleName(print);
    Memo1->setAccessibleName(Vertaal(u"Opmerking"_qs));
}

void TFormDealers::setLabelCaptions() {
    const std::pair<QLabel*, QString> captions[] = {
        {LabelLand, NL(u"Land")},    {LabelRegio, NL(u"Regio")},  {LabelNaam1, NL(u"Naam")},
        {LabelAdres1, NL(u"Adres")}, {LabelTel1, NL(u"Tel1")},    {LabelTel2, NL(u"Tel2")},
        {LabelFax1, NL(u"Fax")},     {LabelEmail1, NL(u"Email")}, {Labelhttp1, NL(u"Website")},
    };
    for (const auto& [label, dutch] : captions) {
        label->setText(m_program.withColon(dutch));
    }
}

void TFormDealers::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        FormShow();
    }
}

void TFormDealers::FormShow() {
    setWindowTitle(m_program.dealersOrClubs ? Vertaal(u"Verenigingen"_qs)
                                            : Vertaal(u"Handelaars"_qs));
    setLabelCaptions();
    ListBox1->setAccessibleName(windowTitle());
    const bool read = guarded([this] {
        const DealerDirectory directory = readDirectory();
        // Said once, when the window opens; the steps after it read the file again.
        if (directory.damage() != DealerDirectory::Damage::None) {
            m_program.prompter.information(
                QDir::toNativeSeparators(directoryPath()) + u'\r' +
                (directory.damage() == DealerDirectory::Damage::TooLarge
                     ? Vertaal(u"Dit adressenbestand is te groot en wordt niet gelezen."_qs)
                     : Vertaal(u"Dit adressenbestand is beschadigd of onvolledig."_qs)));
        }
        const QSignalBlocker blocker(ComboBoxLand);
        ComboBoxLand->clear();
        ComboBoxLand->addItems(DealerCard::sortedForBox(
            directory.countries([this](const QString& dutch) { return Vertaal(dutch); })));
        ComboBoxLand->setCurrentIndex(0);
    });
    // The region step ends with the name step, which looks the first entry up; it is not
    // run a second time, so a faulty first entry is reported once. A file that cannot be
    // read is reported once too, not again by every step.
    if (read) {
        ComboBoxLandSelect();
    }
}

void TFormDealers::ComboBoxLandSelect() {
    const bool read = guarded([this] {
        const DealerDirectory directory = readDirectory();
        const QSignalBlocker blocker(ComboBoxRegio);
        ComboBoxRegio->clear();
        ComboBoxRegio->addItem(allRegions());
        ComboBoxRegio->addItems(DealerCard::sortedForBox(directory.regions(
            ComboBoxLand->currentText(), [this](const QString& dutch) { return Vertaal(dutch); })));
        ComboBoxRegio->setCurrentIndex(0);
    });
    if (read) {
        ComboBoxRegioSelect();
    }
}

void TFormDealers::ComboBoxRegioSelect() {
    bool filled = false;
    guarded([this, &filled] {
        const DealerDirectory directory = readDirectory();
        const QStringList names =
            directory.names(ComboBoxLand->currentText(), ComboBoxRegio->currentText(), allRegions(),
                            [this](const QString& dutch) { return Vertaal(dutch); });
        const QSignalBlocker blocker(ListBox1);
        ListBox1->clear();
        ListBox1->addItems(names);
        if (!names.isEmpty()) {
            ListBox1->setCurrentRow(0);
            filled = true;
        }
    });
    if (filled) {
        ListBox1Click();
    }
}

void TFormDealers::ListBox1Click() {
    const QListWidgetItem* chosen = ListBox1->currentItem();
    if (chosen == nullptr) {
        return;
    }
    guarded([this, name = chosen->text()] {
        GetDealer(name, ComboBoxRegio->currentText());
        // A field of a damaged file may be any length; the card shows a readable part.
        LabelNaam2->setText(labelText(m_dealer.name));
        LabelAdres2->setText(labelText(m_dealer.address1));
        LabelAdres3->setText(labelText(m_dealer.address2) + u',');
        LabelAdres4->setText(labelText(DataTexts::region(m_program.translator(), m_dealer.region)));
        LabelTel3->setText(labelText(m_dealer.phone1));
        LabelTel4->setText(labelText(m_dealer.phone2));
        LabelFax2->setText(labelText(m_dealer.fax));
        LabelEmail2->setText(labelText(m_dealer.email));
        LabelEmail2->setToolTip(m_dealer.email); // whole, when the card has no room for it
        Labelhttp2->setText(labelText(m_dealer.website));
        Memo1->setPlainText(viewText(DealerCard::shownRemarks(m_dealer)).text);
    });
}

void TFormDealers::GetDealer(const QString& name, const QString& region) {
    const DealerLookup found = readDirectory().GetDealer(
        ComboBoxLand->currentText(), name, region, allRegions(), m_program.clock.today(),
        [this](const QString& dutch) { return Vertaal(dutch); });
    // A name that is no longer there (the file changed under the window) leaves the card
    // as it was rather than showing another entry.
    if (found.found) {
        m_dealer = found.dealer;
        m_listingValid = found.listingValid;
    }
}

void TFormDealers::Labelhttp2Click() {
    if (!DealerCard::websiteOpens(m_dealer.website)) {
        return;
    }
    guarded([this] {
        WebLinks links(m_program.runner, m_program.prompter,
                       [this](const QString& dutch) { return Vertaal(dutch); });
        links.setBrowserPath(m_program.settings.browserPath);
        links.Browseto(m_dealer.website);
    });
}

void TFormDealers::LabelEmail2Click() {
    // Opened by the desktop's mail program.
    if (const auto address = DealerCard::mailAddress(m_dealer.email)) {
        QUrl mail;
        mail.setScheme(u"mailto"_qs);
        mail.setPath(*address);
        QDesktopServices::openUrl(mail);
    }
}

void TFormDealers::Label1Click() {
    if (m_program.dealersOrClubs) {
        m_program.prompter.information(Vertaal(u"Zend al U informatie naar:"_qs) + u'\r' +
                                       DealerCard::contactAddress());
        return;
    }
    guarded([this] {
        WebLinks links(m_program.runner, m_program.prompter,
                       [this](const QString& dutch) { return Vertaal(dutch); });
        links.setBrowserPath(m_program.settings.browserPath);
        links.Browseto(DealerCard::listingPageAddress());
    });
}

void TFormDealers::SpeedButton1Click() {
    // The card of the entry on display; an expired listing prints as it is shown.
    guarded([this] { DealerCardPrinter::print(m_program, m_dealer); });
}

QString TFormDealers::directoryPath() const {
    return DealerDirectory::path(m_program.folders.dataFolder, m_program.dealersOrClubs);
}

DealerDirectory TFormDealers::readDirectory() const {
    return DealerDirectory::read(directoryPath());
}

bool TFormDealers::guarded(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const NumariumError& error) {
        m_program.prompter.information(error.message());
        return false;
    }
}

void TFormDealers::setHighlighted(QLabel* label, bool on) {
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText,
                     on ? QColor(Qt::red) : colours.color(QPalette::ToolTipText));
    label->setPalette(colours);
}

bool TFormDealers::eventFilter(QObject* watched, QEvent* event) {
    auto* label = qobject_cast<QLabel*>(watched);
    if (label == nullptr || (label != Label1 && label != LabelEmail2 && label != Labelhttp2)) {
        return QDialog::eventFilter(watched, event);
    }
    const auto click = [this, label] {
        if (label == Labelhttp2) {
            Labelhttp2Click();
        } else if (label == LabelEmail2) {
            LabelEmail2Click();
        } else if (label == Label1) {
            Label1Click();
        }
    };
    switch (event->type()) {
    case QEvent::Enter:
        setHighlighted(label, true);
        break;
    case QEvent::Leave:
        setHighlighted(label, false);
        break;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton &&
            label->rect().contains(mouse->position().toPoint())) {
            click();
            return true;
        }
        break;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
            click();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace numarium
