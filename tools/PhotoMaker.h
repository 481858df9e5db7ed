// Draws the demo pictures: coin faces for catalogue types and single coins, the
// place-holder picture and the grade example photos. Everything is drawn here; nothing is
// downloaded or copied.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

namespace numarium {

struct CoinFace {
    QString metal;     // a Dutch metal name; decides the colour
    QString centre;    // large text in the middle (nominal value)
    QString lower;     // smaller text below it (year or years)
    QString upper;     // smaller text above it (head of state)
    double wear = 0.0; // 0: as struck, 1: worn smooth
    quint32 seed = 1;  // scratches of a worn coin
};

// A square picture of one coin face on a plain background.
QImage drawCoinFace(const CoinFace& face, int size = 400);
// The picture shown where a photo is missing.
QImage drawPlaceholder(int size = 400);

// Saves as JPEG; false with a reason when it cannot be written.
bool saveJpeg(const QImage& image, const QString& path, QString* error);

// Photos for the coin types of a catalogue source: Fotos/<PhotoFolder>/<PhotoBase>-1.jpg
// (obverse) and -2.jpg (reverse) under fotosFolder, leaving out every skipEvery-th type
// (0: none) so the place-holder shows for some. Coin photos are made for the catalogue
// numbers in coinNumbers. Returns the problems ("file:line: text"); empty on success.
QStringList makeCataloguePhotos(const QString& sourcePath, const QString& fotosFolder,
                                int skipEvery, const QStringList& coinNumbers);

// Example photos for the PhotoName of every grade entry of the grade files, in
// outputFolder as <PhotoName>-1.jpg and -2.jpg, worn according to the entry's place in
// the list (first entry most worn).
QStringList makeGradePhotos(const QStringList& gradeFiles, const QString& outputFolder);

} // namespace numarium
