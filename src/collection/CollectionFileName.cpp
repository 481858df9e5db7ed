#include "CollectionFileName.h"

namespace numarium {

QString CollectionFileName::filter() {
    return u"Coin Collection Files|*.ccf|All Files|*.*"_qs;
}

QString CollectionFileName::proposedName(const QString& description) {
    QString name = description;
    name.replace(u'/', u'-');
    return name;
}

QString CollectionFileName::withDefaultSuffix(const QString& chosenPath) {
    const qsizetype slash = chosenPath.lastIndexOf(u'/');
    const QStringView fileName = QStringView(chosenPath).sliced(slash + 1);
    // "notes." or ".hidden" already say what they are; only a bare name gets the suffix.
    if (fileName.isEmpty() || fileName.contains(u'.')) {
        return chosenPath;
    }
    return chosenPath + u".ccf"_qs;
}

} // namespace numarium
