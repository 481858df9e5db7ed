// The photo viewer's controls and handlers.
#include "ToonFotos.h"

#include "collection/CoinPhotos.h"
#include "windows/program/Program.h"
#include "windows/widgets/Mnemonics.h"
#include "windows/widgets/PhotoView.h"

#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>

namespace numarium {

namespace {

QFrame* whitePanel(QWidget* parent, const QString& name) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);
    return panel;
}

PhotoView* photoView(QWidget* parent, const QString& name) {
    auto* view = new PhotoView(parent);
    view->setObjectName(name);
    return view;
}

} // namespace

TFormToonFotos::TFormToonFotos(Program& program, QWidget* parent)
    : QDialog(parent), m_program(program) {
    setObjectName(u"FormToonFotos"_qs);
    buildForm();
    FormCreate();
}

TFormToonFotos::~TFormToonFotos() = default;

void TFormToonFotos::buildForm() {
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    resize(900, 640);
    setWindowState(windowState() | Qt::WindowMaximized);

    PanelThumbnails = whitePanel(this, u"PanelThumbnails"_qs);
    ScrollBox1 = new QScrollArea(PanelThumbnails);
    ScrollBox1->setObjectName(u"ScrollBox1"_qs);
    ScrollBox1->setWidgetResizable(true);
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QWidget* column = whitePanel(nullptr, u"PanelColumn"_qs);
    auto* columnLayout = new QVBoxLayout(column);
    Image2 = photoView(column, u"Image2"_qs);
    Image3 = photoView(column, u"Image3"_qs);
    Image4 = photoView(column, u"Image4"_qs);
    for (PhotoView* view : {Image2, Image3, Image4}) {
        view->setFixedSize(160, 160);
        view->setCursor(Qt::PointingHandCursor);
        columnLayout->addWidget(view);
    }
    columnLayout->addStretch(1);
    ScrollBox1->setWidget(column);
    auto* thumbnailLayout = new QVBoxLayout(PanelThumbnails);
    thumbnailLayout->setContentsMargins(0, 0, 0, 0);
    thumbnailLayout->addWidget(ScrollBox1);
    PanelThumbnails->setFixedWidth(200);

    PanelFoto = whitePanel(this, u"PanelFoto"_qs);
    Image1 = photoView(PanelFoto, u"Image1"_qs);
    auto* photoLayout = new QVBoxLayout(PanelFoto);
    photoLayout->addWidget(Image1);

    BitBtn1 = new QPushButton(this);
    BitBtn1->setObjectName(u"BitBtn1"_qs);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtn1);

    auto* panels = new QHBoxLayout;
    panels->addWidget(PanelThumbnails);
    panels->addWidget(PanelFoto, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(panels, 1);
    layout->addLayout(buttons);

    connect(Image2, &PhotoView::clicked, this, [this] { Image2Click(); });
    connect(Image3, &PhotoView::clicked, this, [this] { Image3Click(); });
    connect(Image4, &PhotoView::clicked, this, [this] { Image4Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

void TFormToonFotos::FormCreate() {
    setWindowTitle(m_program.Vertaal(u"Overzicht fotos"_qs));
    BitBtn1->setText(m_program.Vertaal(u"Sluiten"_qs));
    giveMnemonics({BitBtn1});
}

void TFormToonFotos::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        FormShow();
    }
}

QString TFormToonFotos::photoPath(int k) const {
    if (!m_program.selectedCollectionCoin || k < 1 || k > 3) {
        return QString();
    }
    // A photo kept beside the collection is stored relative to the collection file.
    return CoinPhotos(m_program.settings.collectionPath)
        .resolve(m_program.selectedCollectionCoin->coin.photos.at(std::size_t(k - 1)));
}

PhotoView* TFormToonFotos::thumbnail(int k) const {
    switch (k) {
    case 1:
        return Image2;
    case 2:
        return Image3;
    case 3:
        return Image4;
    default:
        return nullptr;
    }
}

QPixmap TFormToonFotos::readPhoto(int k, QStringList& unreadable) const {
    const QString path = photoPath(k);
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        return QPixmap(); // a missing photo is simply not shown
    }
    QPixmap picture(path);
    if (picture.isNull()) {
        unreadable << path;
    }
    return picture;
}

void TFormToonFotos::reportUnreadable(const QStringList& unreadable) {
    if (unreadable.isEmpty()) {
        return;
    }
    QStringList lines;
    for (const QString& path : unreadable) {
        lines << m_program.withColon(u"Deze foto kan niet gelezen worden"_qs) + u' ' + path;
    }
    m_program.prompter.information(lines.join(u'\r'));
}

void TFormToonFotos::FormShow() {
    Image1->setPhoto(QPixmap());
    // A damaged photo is named once; the others are still shown.
    QStringList unreadable;
    for (int k = 1; k <= 3; ++k) {
        const QPixmap picture = readPhoto(k, unreadable);
        thumbnail(k)->setPhoto(picture, picture.isNull() ? QString() : photoPath(k));
    }
    if (!Image2->photo().isNull()) {
        Image1->setPhoto(Image2->photo(), Image2->photoPath());
    }
    reportUnreadable(unreadable);
}

void TFormToonFotos::thumbnailClick(int k) {
    const PhotoView* thumb = thumbnail(k);
    if (!thumb->photo().isNull()) {
        Image1->setPhoto(thumb->photo(), thumb->photoPath());
        return;
    }
    // An empty thumbnail leaves the large photo as it was; a damaged one says so again.
    QStringList unreadable;
    const QPixmap picture = readPhoto(k, unreadable);
    if (!picture.isNull()) {
        thumbnail(k)->setPhoto(picture, photoPath(k));
        Image1->setPhoto(picture, photoPath(k));
    }
    reportUnreadable(unreadable);
}

void TFormToonFotos::BitBtn1Click() {
    reject();
}

} // namespace numarium
