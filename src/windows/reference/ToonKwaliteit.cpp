// The grade reference window: its controls and its two handlers.
#include "ToonKwaliteit.h"

#include "collection/GradeDescriptions.h"
#include "core/Errors.h"
#include "windows/program/Program.h"
#include "windows/widgets/FormHelpers.h"
#include "windows/widgets/PhotoView.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

namespace numarium {

using form::named;

TFormToonKwaliteit::TFormToonKwaliteit(Program& program, QWidget* parent)
    : QDialog(parent), m_program(program) {
    setObjectName(u"FormToonKwaliteit"_qs);
    buildForm();
    connect(ComboBoxKwaliteit, &QComboBox::activated, this, [this] { ComboBoxKwaliteitSelect(); });
}

void TFormToonKwaliteit::buildForm() {
    setWindowTitle(u"Kwaliteit"_qs);
    // No minimum of its own: the layout's, made from the captions in the chosen language,
    // keeps every control whole.
    resize(640, 520);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }

    GroupBox1 = named(new QGroupBox(this), u"GroupBox1");
    LabelKwaliteit = named(new QLabel(u"Kies de kwaliteit:"_qs, GroupBox1), u"LabelKwaliteit");
    ComboBoxKwaliteit = named(new QComboBox(GroupBox1), u"ComboBoxKwaliteit");
    ComboBoxKwaliteit->setMinimumWidth(220);
    LabelKwaliteit->setBuddy(ComboBoxKwaliteit);
    RadioButtonEuropa =
        named(new QRadioButton(u"Europeese aanduiding"_qs, GroupBox1), u"RadioButtonEuropa");
    RadioButtonEuropa->setChecked(true);
    RadioButtonAmerika =
        named(new QRadioButton(u"Amerikaanse aanduiding"_qs, GroupBox1), u"RadioButtonAmerika");
    RadioButtonAmerika->setEnabled(false);
    // The grade list on one line, the two scales on the next: long captions (German) need
    // the room.
    auto* top = new QGridLayout(GroupBox1);
    top->addWidget(LabelKwaliteit, 0, 0);
    top->addWidget(ComboBoxKwaliteit, 0, 1, 1, 2);
    top->addWidget(RadioButtonEuropa, 1, 1);
    top->addWidget(RadioButtonAmerika, 1, 2);
    top->setColumnStretch(2, 1);

    Memo1 = named(new QPlainTextEdit(this), u"Memo1");
    Memo1->setReadOnly(true);
    Image1 = named(new PhotoView(this), u"Image1");
    Image2 = named(new PhotoView(this), u"Image2");
    auto* photos = new QHBoxLayout;
    for (PhotoView* image : {Image1, Image2}) {
        image->setMinimumSize(160, 120);
        photos->addWidget(image, 1);
    }

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1);
    layout->addWidget(Memo1, 1);
    layout->addLayout(photos, 1);
}

void TFormToonKwaliteit::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

QString TFormToonKwaliteit::gradeFile() const {
    return GradeDescriptions::filePath(m_program.folders.localFolder(), m_program.languageCode());
}

void TFormToonKwaliteit::FormShow() {
    auto tr = [this](const QString& dutch) { return m_program.Vertaal(dutch); };
    setWindowTitle(tr(u"Kwaliteit"_qs));
    LabelKwaliteit->setText(withColon(tr, u"Kies de kwaliteit"_qs));
    RadioButtonEuropa->setText(tr(u"Europeese aanduiding"_qs));
    RadioButtonAmerika->setText(tr(u"Amerikaanse aanduiding"_qs));
    for (PhotoView* image : {Image1, Image2}) {
        image->setToolTip(tr(u"Voorbeeld"_qs));
        image->setAccessibleName(image->toolTip());
    }

    ComboBoxKwaliteit->clear();
    // A damaged file says so; what can be read of it is still listed.
    if (const auto damage = GradeDescriptions::damage(gradeFile());
        damage != GradeDescriptions::Damage::None) {
        m_program.prompter.information(
            QDir::toNativeSeparators(gradeFile()) + u'\r' +
            (damage == GradeDescriptions::Damage::TooLarge
                 ? tr(u"Dit kwaliteitsbestand is te groot en wordt niet gelezen."_qs)
                 : tr(u"Dit kwaliteitsbestand is beschadigd of onvolledig."_qs)));
    }
    ComboBoxKwaliteit->addItems(GradeDescriptions::names(gradeFile()));
    if (ComboBoxKwaliteit->count() > 0) {
        ComboBoxKwaliteit->setCurrentIndex(0);
        ComboBoxKwaliteitSelect();
    }
}

void TFormToonKwaliteit::ComboBoxKwaliteitSelect() {
    Memo1->clear();
    const GradeDescription grade =
        GradeDescriptions::find(gradeFile(), ComboBoxKwaliteit->currentText());
    if (!grade.found) {
        return;
    }
    const QStringList photos =
        GradeDescriptions::examplePhotos(m_program.folders.dataFolder, grade.photoName);
    PhotoView* areas[] = {Image1, Image2};
    for (int i = 0; i < 2; ++i) {
        // Read from the file itself: the pixmap cache could hand back the picture a file
        // held before it was replaced within the same second.
        const QPixmap picture = QPixmap::fromImage(QImage(photos.at(i)));
        if (picture.isNull() && QFileInfo::exists(photos.at(i))) {
            throw FileError(photos.at(i) + colonIn(m_program.translator()) + u' ' +
                            m_program.Vertaal(u"geen geldige afbeelding"_qs));
        }
        areas[i]->setPhoto(picture, photos.at(i));
    }
    Memo1->setPlainText(grade.lines.join(u'\n'));
    Memo1->moveCursor(QTextCursor::Start);
}

} // namespace numarium
