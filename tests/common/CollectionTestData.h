// Small collection files for the collection and window tests, written line by line so that
// each test shows the lines it is about.
#pragma once

#include "TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <array>

namespace numtest {

// The ten header lines of a file made by the new-collection dialog.
inline QStringList header080(const QString& owner = u"Jan Peeters"_qs,
                             const QString& description = u"Belgische munten"_qs,
                             const QString& currency = u"€"_qs) {
    return {u"# Numarium verzamelingsbestand"_qs,
            u"# versie 0.80"_qs,
            u"#"_qs,
            u"# EIGENAAR: "_qs + owner,
            u"# OMSCHRIJVING: "_qs + description,
            u"# DATUM: "_qs,
            u"#"_qs,
            u"# "_qs + currency,
            u"# WENSLIJST "_qs,
            u"<WENSLIJST>"_qs};
}

struct RecordSpec {
    int number = 1;
    QString link = u"Belgie.enc"_qs;
    QString country = u"België"_qs;
    QString catalogueNumber = u"12"_qs;
    QString description = u"Leopold I"_qs;
    QString nominalValue = u"5 frank"_qs;
    QString year = u"1850"_qs;
    QString edgeLine = u"Riet;"_qs;
    QString grade = u"5"_qs;
    QString value = u"10,00"_qs;
    std::array<QString, 3> photos;
    QStringList notes;
};

// A record's lines followed by the empty line that AppendCoins writes after it.
inline QStringList record(const RecordSpec& r) {
    QStringList lines = {u"["_qs + QString::number(r.number),
                         r.link,
                         r.country,
                         r.catalogueNumber + u';' + r.description + u';' + r.nominalValue + u';' +
                             r.year,
                         r.edgeLine,
                         u"Zilver;25;37"_qs,
                         r.grade + u";mooi"_qs,
                         r.value + u";1"_qs,
                         u"20,00;Beurs Gent"_qs,
                         r.photos[0],
                         r.photos[1],
                         r.photos[2],
                         u"#Meer Info"_qs};
    lines += r.notes;
    lines << u"#END"_qs << QString();
    return lines;
}

inline QStringList record(int number, const QString& catalogueNumber = u"12"_qs,
                          const QString& grade = u"5"_qs, const QString& value = u"10,00"_qs) {
    RecordSpec r;
    r.number = number;
    r.catalogueNumber = catalogueNumber;
    r.grade = grade;
    r.value = value;
    return record(r);
}

// A record whose coin line is longer than 200 characters, which no file line limit may cut.
inline QStringList longLineRecord(int number, const QStringList& notes = {}) {
    RecordSpec r;
    r.number = number;
    r.description = QString(220, u'x');
    r.edgeLine = u"Riet;x"_qs;
    r.notes = notes;
    return record(r);
}

inline QByteArray crlf(const QStringList& lines) {
    QByteArray out;
    for (const QString& line : lines) {
        out += line.toUtf8() + "\r\n";
    }
    return out;
}

// A file's lines, split at CR LF only, so a line end of another kind stays visible.
inline QStringList linesOf(const QString& path) {
    QStringList out = QString::fromUtf8(readFile(path)).split(u"\r\n"_qs);
    if (!out.isEmpty() && out.last().isEmpty()) {
        out.removeLast();
    }
    return out;
}

inline QString fixturePath(const QString& name) {
    return QStringLiteral(NUMARIUM_FIXTURES_DIR "/collection/") + name;
}

// Copies a fixture into folder and returns the copy's path (writable, unlike the source).
inline QString copyFixture(const QString& name, const QString& folder) {
    const QString target = folder + u'/' + name;
    QFile::remove(target);
    if (!writeFile(target, readFile(fixturePath(name)))) {
        return QString();
    }
    return target;
}

// A language file Numarium.<code> in folder with these "Dutch;translation" entries.
inline bool writeLanguageFile(const QString& folder, const QString& code,
                              const QStringList& entries) {
    return writeLines(folder + u"/Numarium."_qs + code,
                      QStringList{u"["_qs + code + u"] test"_qs, u"Numarium language file"_qs,
                                  u"versie 0.83.1"_qs} +
                          entries);
}

// Files in a folder other than the ones a test put there itself (temporary files left
// behind by a rewrite).
inline QStringList strayFiles(const QString& folder, const QStringList& expected) {
    QStringList stray;
    const auto entries = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : entries) {
        if (!expected.contains(name)) {
            stray << name;
        }
    }
    return stray;
}

} // namespace numtest
