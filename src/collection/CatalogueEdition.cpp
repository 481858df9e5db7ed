#include "CatalogueEdition.h"

#include "core/Cipher.h"
#include "core/LineReader.h"

#include <QFileInfo>

namespace numarium {

QString CatalogueEdition::cataloguePath(const QString& catalogueFolder, const QString& name) {
    if (name.isEmpty() || name == u"." || name == u".." || name.contains(u'/') ||
        name.contains(u'\\') || name.contains(QChar(0))) {
        return QString();
    }
    return catalogueFolder + u'/' + name;
}

bool CatalogueEdition::exists(const QString& catalogueFolder, const QString& name) {
    const QString path = cataloguePath(catalogueFolder, name);
    return !path.isEmpty() && QFileInfo(path).isFile();
}

QString CatalogueEdition::date(const QString& cataloguePath) {
    if (cataloguePath.isEmpty() || !QFileInfo(cataloguePath).isFile()) {
        return QString();
    }
    LineReader reader(cataloguePath);
    if (!reader.isOpen()) {
        return QString();
    }
    QByteArray line;
    // The catalogue loader keeps 250 bytes of this line as CatalogueDate, which is what a
    // stamp records; cutting here the same way keeps the two comparable.
    constexpr qsizetype Limit = 250;
    if (!reader.readLine(line, Limit) || !reader.readLine(line, Limit)) {
        return QString();
    }
    return QString::fromUtf8(Decode(line));
}

QString CatalogueEdition::fileNamePart(const QString& path) {
    const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.mid(cut + 1);
}

} // namespace numarium
