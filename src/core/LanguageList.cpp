#include "LanguageList.h"

#include "Dictionary.h"
#include "LineReader.h"

#include <QDir>
#include <QFileInfo>

namespace numarium {

namespace {
// "[NL] Nederlands": a code and a language's name.
constexpr qsizetype MaxEntryBytes = 200;
} // namespace

QStringList LanguageList::entries(const QString& localFolder) {
    QStringList found;
    const QDir folder(localFolder);
    const QStringList files = folder.entryList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& name : files) {
        // "*.??" with more than three characters in all: "Numarium.EN", not ".EN".
        if (name.size() <= 3 || name.at(name.size() - 3) != u'.') {
            continue;
        }
        // A file the lookup would refuse is no language to offer; and of any other only
        // the first line's start is needed.
        if (QFileInfo(folder.filePath(name)).size() > Dictionary::MaxFileBytes) {
            continue;
        }
        LineReader reader(folder.filePath(name));
        QByteArray first;
        if (!reader.isOpen() || !reader.readLine(first, MaxEntryBytes) || first.isEmpty()) {
            continue;
        }
        found << QString::fromUtf8(first);
    }
    return found;
}

QString LanguageList::codeOf(const QString& entry) {
    return entry.mid(1, 2);
}

bool LanguageList::names(const QString& entry, const QString& code) {
    return entry.contains(u'[' + code + u']');
}

QList<QStringList> LanguageList::inEveryLanguage(const QString& localFolder,
                                                 const QStringList& texts) {
    QList<QStringList> out;
    out.reserve(texts.size());
    for (const QString& text : texts) {
        out.append(QStringList{text});
    }
    for (const QString& entry : entries(localFolder)) {
        Dictionary dictionary(localFolder);
        dictionary.setLanguageCode(codeOf(entry));
        for (qsizetype i = 0; i < texts.size(); ++i) {
            out[i].append(dictionary.Vertaal(texts.at(i)));
        }
    }
    return out;
}

} // namespace numarium
