// Coin pictures drawn with QPainter.
#include "PhotoMaker.h"

#include "CatalogueSourceCheck.h"
#include "DataCompiler.h"
#include "core/LineReader.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>

namespace numarium {

namespace {

// Colours for one face: face fills the inner field and ring the outer disc. drawCoinFace treats
// equal colours as a single-metal coin and widens the field to 0.9 of the coin radius instead of
// 0.68.
struct Metal {
    QColor face;
    QColor ring; // bimetal coins have a ring of another colour
};

// Matches words in the lower-cased Dutch metal name in a fixed order, and the first test that hits
// wins. A name holding both "nordisch" and "goud" gets the nordic colour. A name holding "koper"
// and "nikkel" but not "bimetaal" gets bronze, because the copper test runs before the nickel one.
// A name matching nothing gets a neutral grey.
Metal metalColours(const QString& metal) {
    const QString m = metal.toLower();
    const QColor gold(0xD4, 0xAF, 0x37);
    const QColor nordic(0xD9, 0xBC, 0x5A);
    const QColor silver(0xC8, 0xC8, 0xCC);
    const QColor nickel(0xB4, 0xB6, 0xAE);
    const QColor bronze(0xB0, 0x6A, 0x3A);
    const QColor brass(0xCF, 0xB5, 0x5E);
    if (m.contains(u"bimetaal")) {
        // The order in the name tells centre and ring apart: "nikkel-messing / koper-nikkel".
        const bool brassCentre = m.indexOf(u"messing") < m.indexOf(u"koper-nikkel");
        // When "messing" comes earlier in the name than "koper-nikkel", the centre is brass inside
        // a nickel ring; otherwise the two colours swap.
        return brassCentre ? Metal{brass, nickel} : Metal{nickel, brass};
    }
    if (m.contains(u"nordisch")) {
        return {nordic, nordic};
    }
    if (m.contains(u"goud")) {
        return {gold, gold};
    }
    if (m.contains(u"zilver")) {
        return {silver, silver};
    }
    if (m.contains(u"brons") || m.contains(u"koper") || m.contains(u"staal")) {
        return {bronze, bronze};
    }
    if (m.contains(u"nikkel")) {
        return {nickel, nickel};
    }
    return {QColor(0xA8, 0xA8, 0xA8), QColor(0xA8, 0xA8, 0xA8)};
}

// A font size at which text fits the width.
QFont fitted(const QString& text, double width, double maxPixels, bool bold) {
    QFont font(u"DejaVu Sans"_qs);
    font.setBold(bold);
    // Starts at maxPixels and shrinks the size by 8% a step until the text's advance fits the
    // width. For example, 64 tries the pixel sizes 64, 58, 54, 49 and so on. The loop stops once
    // the size is 8 or less, so text that never fits keeps the last size tried above 8. A
    // maxPixels of 8 or less leaves the font at its default size.
    double pixels = maxPixels;
    for (; pixels > 8; pixels *= 0.92) {
        font.setPixelSize(int(pixels));
        if (QFontMetricsF(font).horizontalAdvance(text) <= width) {
            break;
        }
    }
    return font;
}

// Centres the text in the box at the largest fitting size up to maxPixels, in shades of the given
// metal colour. Empty text draws nothing.
void drawText(QPainter& p, const QString& text, const QRectF& box, double maxPixels, bool bold,
              const QColor& colour) {
    if (text.isEmpty()) {
        return;
    }
    p.setFont(fitted(text, box.width(), maxPixels, bold));
    // Struck relief: a light edge below right, a dark one above left.
    p.setPen(colour.lighter(135));
    // The lighter copy is drawn first, shifted 1.5 px, so the darker copy drawn over it leaves
    // only a lower-right edge showing.
    p.drawText(box.translated(1.5, 1.5), Qt::AlignCenter, text);
    p.setPen(colour.darker(170));
    p.drawText(box, Qt::AlignCenter, text);
}

// Xorshift step with shifts 13, 17 and 5: it updates state in place and returns it, so one
// starting state always yields the same sequence. A state of zero stays zero.
quint32 nextRandom(quint32& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

} // namespace

// Paints in layers, each over the last: drop shadow, rim gradient, field gradient, beads, three
// text lines, then wear. At the default size 400 the coin radius r is 180, and the field radius is
// 162 for one metal or 122.4 for a bimetal coin. The gradient centres sit up and to the left of
// the middle, so the light seems to come from there.
QImage drawCoinFace(const CoinFace& face, int size) {
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(QColor(0xE6, 0xE6, 0xE2));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const Metal metal = metalColours(face.metal);
    const QPointF c(size / 2.0, size / 2.0);
    const double r = size * 0.45;
    // Shadow, rim, field.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawEllipse(c + QPointF(size * 0.012, size * 0.018), r, r);
    QRadialGradient rim(c - QPointF(r * 0.3, r * 0.3), r * 1.6);
    rim.setColorAt(0, metal.ring.lighter(125));
    rim.setColorAt(1, metal.ring.darker(140));
    p.setBrush(rim);
    p.drawEllipse(c, r, r);
    const double field = metal.ring == metal.face ? r * 0.9 : r * 0.68;
    QRadialGradient inner(c - QPointF(field * 0.35, field * 0.35), field * 1.7);
    inner.setColorAt(0, metal.face.lighter(118));
    inner.setColorAt(1, metal.face.darker(125));
    p.setBrush(inner);
    p.drawEllipse(c, field, field);
    // Beaded border inside the rim.
    const QColor detail = metal.face.darker(150);
    p.setBrush(detail);
    // 72 beads sit on a circle at 0.93 of the coin radius (167.4 px at size 400), each with radius
    // 0.012 r (about 2.2 px).
    const int beads = 72;
    for (int i = 0; i < beads; ++i) {
        const double a = 2 * M_PI * i / beads;
        p.drawEllipse(c + QPointF(std::cos(a), std::sin(a)) * (r * 0.93), r * 0.012, r * 0.012);
    }

    // The text boxes are 1.5 field radii wide. Upper, centre and lower have heights of 0.3, 0.7
    // and 0.3 field radii, stacked from 0.72 field radii above the centre down to 0.68 below it.
    const double w = field * 1.5;
    drawText(p, face.upper, QRectF(c.x() - w / 2, c.y() - field * 0.72, w, field * 0.3),
             size * 0.07, false, metal.face);
    drawText(p, face.centre, QRectF(c.x() - w / 2, c.y() - field * 0.35, w, field * 0.7),
             size * 0.16, true, metal.face);
    drawText(p, face.lower, QRectF(c.x() - w / 2, c.y() + field * 0.38, w, field * 0.3),
             size * 0.08, false, metal.face);

    if (face.wear > 0) {
        // Wear flattens the relief (a veil of the field colour) and leaves scratches.
        QColor veil = metal.face;
        // Veil opacity is the wear clamped to 0..1, times 0.75, so even wear 1 leaves a quarter of
        // the relief visible.
        veil.setAlphaF(std::clamp(face.wear, 0.0, 1.0) * 0.75);
        p.setBrush(veil);
        p.setPen(Qt::NoPen);
        p.drawEllipse(c, field, field);
        // Multiplying by a large odd constant and adding 1 spreads neighbouring seeds apart; the
        // same seed always draws the same scratches.
        quint32 state = face.seed * 2654435761u + 1;
        // One scratch per 0.025 of wear: wear 0.5 gives 20 scratches.
        const int scratches = int(face.wear * 40);
        for (int i = 0; i < scratches; ++i) {
            // Each scratch takes five draws: an angle and a distance (up to 0.85 field radii) for
            // its start point, a length of 2% to 11.9% of the image size, a direction, and a shade
            // 115 to 154 percent darker than the face. Angles are the draw modulo 6283 in
            // thousandths, roughly 0 to 2π.
            const double a = (nextRandom(state) % 6283) / 1000.0;
            const double d = (nextRandom(state) % 1000) / 1000.0 * field * 0.85;
            const double len = size * (0.02 + (nextRandom(state) % 100) / 1000.0);
            const double dir = (nextRandom(state) % 6283) / 1000.0;
            const QPointF from = c + QPointF(std::cos(a), std::sin(a)) * d;
            // A pen width of size/400 is 1 px at the default size.
            p.setPen(QPen(metal.face.darker(115 + int(nextRandom(state) % 40)), size / 400.0));
            p.drawLine(from, from + QPointF(std::cos(dir), std::sin(dir)) * len);
        }
    }
    // Ends the painter before the image is returned, so all drawing is finished on it.
    p.end();
    return image;
}

// A grey dashed circle slightly above the centre, crossed by a diagonal stroke, with a caption
// fitted into a band near the bottom. It uses no coin data.
QImage drawPlaceholder(int size) {
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(QColor(0xEE, 0xEE, 0xEE));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(size / 2.0, size * 0.42);
    const double r = size * 0.26;
    p.setPen(QPen(QColor(0xB0, 0xB0, 0xB0), size / 60.0, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r, r);
    p.setPen(QPen(QColor(0xB0, 0xB0, 0xB0), size / 40.0));
    p.drawLine(c + QPointF(-r * 0.7, r * 0.7), c + QPointF(r * 0.7, -r * 0.7));
    const QRectF text(size * 0.08, size * 0.74, size * 0.84, size * 0.14);
    p.setFont(fitted(u"No image available"_qs, text.width(), size * 0.08, true));
    p.setPen(QColor(0x80, 0x80, 0x80));
    p.drawText(text, Qt::AlignCenter, u"No image available"_qs);
    p.end();
    return image;
}

// Creates the parent folders first and ignores the outcome; a folder that cannot be made shows up
// as a failed write. Writes at quality 85. On failure the message gives the native path and the
// writer's reason, and error may be null.
bool saveJpeg(const QImage& image, const QString& path, QString* error) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImageWriter writer(path, "jpg");
    writer.setQuality(85);
    if (!writer.write(image)) {
        if (error != nullptr) {
            *error = QDir::toNativeSeparators(path) + u": "_qs + writer.errorString();
        }
        return false;
    }
    return true;
}

namespace {

// One coin type as typesOf reads it. years and numbers are parallel lists: entry k of each comes
// from the same coin line.
struct TypeEntry {
    QString headOfState;
    QString description;
    QString metal;
    QString nominalValue;
    QString photoBase;
    QStringList years;
    QStringList numbers;
};

// Compares years as integers but returns the original strings. {"1850","1848","1850"} gives "1848
// - 1850", one distinct year gives just that year, and an empty list gives an empty string.
// Non-numeric text compares as 0.
QString yearSpan(const QStringList& years) {
    if (years.isEmpty()) {
        return QString();
    }
    const auto [low, high] =
        std::minmax_element(years.begin(), years.end(), [](const QString& a, const QString& b) {
            return a.toInt() < b.toInt();
        });
    return *low == *high ? *low : *low + u" - "_qs + *high;
}

// Types of a checked source, in file order.
QList<TypeEntry> typesOf(const QStringList& lines) {
    QList<TypeEntry> types;
    QString head;
    // Starts after the 13 header lines. A "<...>" line sets the head of state for the types that
    // follow, with its first and last characters stripped.
    for (qsizetype i = 13; i < lines.size(); ++i) {
        const QString& line = lines.at(i);
        if (line.startsWith(u'<')) {
            head = line.mid(1, line.size() - 2);
            continue;
        }
        // A type needs its six following lines: offset 3 is the metal, 5 the nominal value and 6
        // the photo line, whose text before the first ';' is the photo base.
        if (!line.startsWith(u'[') || i + 6 >= lines.size()) {
            continue;
        }
        TypeEntry t;
        t.headOfState = head;
        t.description = line.mid(1, line.size() - 2);
        t.metal = lines.at(i + 3);
        t.nominalValue = lines.at(i + 5);
        t.photoBase = lines.at(i + 6).section(u';', 0, 0);
        // Coin lines run from offset 7 until a line shorter than two UTF-8 bytes, normally the
        // blank line closing the type; the outer ++i then steps past that line. Field 0 of each
        // coin line is the catalogue number and field 1 the year.
        for (i += 7; i < lines.size() && lines.at(i).toUtf8().size() >= 2; ++i) {
            const QStringList f = lines.at(i).split(u';');
            t.numbers.append(f.value(0));
            t.years.append(f.value(1));
        }
        types.append(t);
    }
    return types;
}

} // namespace

QStringList makeCataloguePhotos(const QString& sourcePath, const QString& fotosFolder,
                                int skipEvery, const QStringList& coinNumbers) {
    QStringList lines;
    SourceProblems problems = readSourceLines(sourcePath, lines);
    if (problems.isEmpty()) {
        problems = checkCatalogueSource(lines);
    }
    QStringList errors;
    for (const SourceProblem& p : problems) {
        errors.append(QDir::toNativeSeparators(sourcePath) + u':' + QString::number(p.line) +
                      u": "_qs + p.message);
    }
    if (!errors.isEmpty()) {
        return errors;
    }
    const QString photoFolder = lines.at(2);
    const QString folder = fotosFolder + u'/' + photoFolder;
    // Each coin number found is removed from this copy, so a coin gets photos only while it is
    // still wanted, and whatever is left at the end is reported as unknown.
    QStringList wanted = coinNumbers;
    const QList<TypeEntry> types = typesOf(lines);
    QString error;
    for (qsizetype t = 0; t < types.size(); ++t) {
        const TypeEntry& type = types.at(t);
        const quint32 seed = quint32(qHash(type.photoBase));
        // Uses the 1-based type position: skipEvery 3 leaves out types 3, 6, 9 and so on, and 0 or
        // less skips none. Coin photos below are still made for skipped types.
        if (skipEvery <= 0 || (t + 1) % skipEvery != 0) {
            // Field order is metal, centre, lower, upper, wear, seed. The obverse shows the head
            // of state over the year span; the reverse shows the value with the photo folder above
            // it. Wear 0 means the seed draws no scratches.
            const CoinFace obverse{type.metal, type.headOfState, yearSpan(type.years), QString(), 0,
                                   seed};
            const CoinFace reverse{
                type.metal, type.nominalValue, yearSpan(type.years), photoFolder, 0, seed};
            if (!saveJpeg(drawCoinFace(obverse), folder + u'/' + type.photoBase + u"-1.jpg"_qs,
                          &error) ||
                !saveJpeg(drawCoinFace(reverse), folder + u'/' + type.photoBase + u"-2.jpg"_qs,
                          &error)) {
                return {error};
            }
        }
        for (qsizetype c = 0; c < type.numbers.size(); ++c) {
            if (!wanted.removeOne(type.numbers.at(c))) {
                continue;
            }
            // Coin photos are named <photo folder>-<catalogue number>-1.jpg and -2.jpg. They show
            // the number above the centre text and the coin's own year below it.
            const QString base = folder + u'/' + photoFolder + u'-' + type.numbers.at(c);
            const CoinFace obverse{
                type.metal, type.headOfState, type.years.at(c), type.numbers.at(c), 0, seed};
            const CoinFace reverse{
                type.metal, type.nominalValue, type.years.at(c), type.numbers.at(c), 0, seed};
            if (!saveJpeg(drawCoinFace(obverse), base + u"-1.jpg"_qs, &error) ||
                !saveJpeg(drawCoinFace(reverse), base + u"-2.jpg"_qs, &error)) {
                return {error};
            }
        }
    }
    for (const QString& missing : wanted) {
        errors.append(QDir::toNativeSeparators(sourcePath) +
                      QStringLiteral(": no coin has the catalogue number \"%1\"").arg(missing));
    }
    return errors;
}

// Collects problems per file and carries on past an unreadable file or a bad photo name, but stops
// on the first failed save. The done table spans all files, so a photo name shared by several
// grade files is drawn once, from the first.
QStringList makeGradePhotos(const QStringList& gradeFiles, const QString& outputFolder) {
    QStringList errors;
    QHash<QString, bool> done;
    for (const QString& file : gradeFiles) {
        QList<QByteArray> raw;
        QString error;
        if (!LineReader::readAll(file, raw, &error)) {
            errors.append(QDir::toNativeSeparators(file) + u": "_qs + error);
            continue;
        }
        struct Entry {
            QString name;
            QString photo;
        };
        QList<Entry> entries;
        // Only lines before "<AMERIKA>" count. Each "[" line that has a following line gives one
        // entry, whose photo name is that next line.
        for (qsizetype i = 0; i < raw.size(); ++i) {
            const QString line = QString::fromUtf8(raw.at(i));
            if (line == u"<AMERIKA>") {
                break;
            }
            if (line.startsWith(u'[') && i + 1 < raw.size()) {
                entries.append({line.mid(1, line.size() - 2), QString::fromUtf8(raw.at(i + 1))});
            }
        }
        for (qsizetype k = 0; k < entries.size(); ++k) {
            const QString& photo = entries.at(k).photo;
            // Empty and already-drawn names are skipped, but k still counts them, so wear follows
            // the position in the whole list.
            if (photo.isEmpty() || done.contains(photo)) {
                continue;
            }
            // Rejects any name with a slash or backslash, or with a leading dot, so every file
            // lands directly in outputFolder.
            if (photo.contains(u'/') || photo.contains(u'\\') || photo.startsWith(u'.')) {
                errors.append(
                    QDir::toNativeSeparators(file) +
                    QStringLiteral(": photo name \"%1\" must be a plain name").arg(photo));
                continue;
            }
            done.insert(photo, true);
            // The first entry is the most worn; the last ones are as struck.
            const double wear =
                entries.size() > 1 ? 1.0 - double(k) / double(entries.size() - 2) : 0.0;
            // Seeds are k+1 for the obverse and k+101 for the reverse, so the two faces get
            // different scratches.
            const quint32 seed = quint32(k + 1);
            // Wear falls linearly from 1 at k 0 to 0 at k equal to the count minus 2, and the last
            // entry's negative value is clamped to 0. With six entries, k 0..5 give 1, 0.75, 0.5,
            // 0.25, 0 and 0. A lone entry gets 0.
            const double w = std::max(0.0, wear);
            const CoinFace obverse{u"Zilver"_qs, u"Numarium"_qs, QString(), u"Voorbeeld"_qs, w,
                                   seed};
            const CoinFace reverse{u"Zilver"_qs, u"1 gulden"_qs, u"Voorbeeld"_qs, QString(), w,
                                   seed + 100};
            if (!saveJpeg(drawCoinFace(obverse), outputFolder + u'/' + photo + u"-1.jpg"_qs,
                          &error) ||
                !saveJpeg(drawCoinFace(reverse), outputFolder + u'/' + photo + u"-2.jpg"_qs,
                          &error)) {
                errors.append(error);
                return errors;
            }
        }
    }
    return errors;
}

} // namespace numarium
