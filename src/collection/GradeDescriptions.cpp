#include "GradeDescriptions.h"

#include "core/Errors.h"
#include "core/LineReader.h"
#include "core/LongText.h"
#include "core/TextCheck.h"

#include <QFileInfo>

namespace numarium {

namespace {

const QString AmericanMark = u"<AMERIKA>"_qs;

bool isEntryStart(const QString& line) {
    return line.startsWith(u'[');
}

// The name between the first and the last character of an entry line, as long as a name
// may be: the list shows it, and the entry is found again by it.
QString entryName(const QString& line) {
    return line.size() < 2 ? QString()
                           : cutText(QStringView(line).sliced(1, line.size() - 2),
                                     GradeDescriptions::MaxNameLength);
}

// Reads the European part of the file, line by line, until visit returns false.
template <typename Visit> void readEuropean(const QString& path, Visit visit) {
    const QFileInfo file(path);
    if (!file.isFile() || file.size() > GradeDescriptions::MaxFileBytes) {
        return;
    }
    LineReader reader(path);
    if (!reader.isOpen()) {
        throw FileError(path + u": "_qs + reader.errorString());
    }
    QByteArray raw;
    while (reader.readLine(raw)) {
        const QString line = QString::fromUtf8(raw);
        if (line == AmericanMark || !visit(line)) {
            return;
        }
    }
}

} // namespace

QString GradeDescriptions::filePath(const QString& localFolder, const QString& languageCode) {
    return localFolder + u'/' + languageCode + u".Kwaliteit"_qs;
}

GradeDescriptions::Damage GradeDescriptions::damage(const QString& path) {
    const QFileInfo file(path);
    if (!file.isFile()) {
        return Damage::None;
    }
    if (file.size() > MaxFileBytes) {
        return Damage::TooLarge;
    }
    LineReader reader(path);
    if (!reader.isOpen()) {
        throw FileError(path + u": "_qs + reader.errorString());
    }
    bool european = true;
    bool grades = false;
    QByteArray line;
    while (reader.readLine(line)) {
        if (!isPlainText(line)) {
            return Damage::NotText;
        }
        european = european && QByteArrayView(line) != QByteArrayView("<AMERIKA>");
        grades = grades || (european && line.startsWith('['));
    }
    if (reader.failed()) {
        throw FileError(path + u": "_qs + reader.errorString());
    }
    return grades ? Damage::None : Damage::NoGrades;
}

QStringList GradeDescriptions::names(const QString& path) {
    QStringList found;
    readEuropean(path, [&found](const QString& line) {
        if (isEntryStart(line)) {
            found << entryName(line);
        }
        return true;
    });
    return found;
}

GradeDescription GradeDescriptions::find(const QString& path, const QString& name) {
    GradeDescription result;
    enum class State { Looking, PhotoLine, Description } state = State::Looking;
    readEuropean(path, [&](const QString& line) {
        switch (state) {
        case State::Looking:
            // Matched the way the list was filled, so every listed name can be shown.
            if (isEntryStart(line) && entryName(line) == name) {
                result.found = true;
                state = State::PhotoLine;
            }
            return true;
        case State::PhotoLine:
            result.photoName = line;
            state = State::Description;
            return true;
        case State::Description:
            if (line.startsWith(u'[') || line.startsWith(u'<')) {
                return false;
            }
            result.lines << line.left(MaxLineLength);
            return true;
        }
        return false;
    });
    return result;
}

QStringList GradeDescriptions::examplePhotos(const QString& dataFolder, const QString& photoName) {
    const QString placeHolder = dataFolder + u"/Fotos/No_image_available.jpg"_qs;
    QStringList photos;
    for (const char16_t* suffix : {u"-1.jpg", u"-2.jpg"}) {
        const QString path =
            dataFolder + u"/Fotos/Data/"_qs + photoName + QString::fromUtf16(suffix);
        photos << (!photoName.isEmpty() && QFileInfo(path).isFile() ? path : placeHolder);
    }
    return photos;
}

} // namespace numarium
