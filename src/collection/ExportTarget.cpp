#include "ExportTarget.h"

#include "CollectionHeaderCheck.h"
#include "core/FileStamp.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace numarium {

namespace {

bool sameFile(const QString& a, const QString& b) {
    const auto sa = FileStamp::of(a);
    const auto sb = FileStamp::of(b);
    return sa && sb && sa->device == sb->device && sa->inode == sb->inode;
}

// A file that can be read and whose header is a collection's.
bool isCollectionFile(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return false; // the export's own write then says what is wrong
    }
    file.close();
    return !CollectionHeaderCheck::problem(path).has_value();
}

} // namespace

std::optional<QString> ExportTarget::problem(const QString& target, const QString& openCollection,
                                             const Translator& translate) {
    if (target.isEmpty()) {
        return std::nullopt;
    }
    if ((!openCollection.isEmpty() && sameFile(target, openCollection)) ||
        isCollectionFile(target)) {
        const auto tr = [&](const char16_t* dutch) {
            return translated(translate, QString::fromUtf16(dutch));
        };
        return withColon(translate,
                         u"Een verzameling kan niet door een export overschreven worden"_qs) +
               u' ' + QDir::toNativeSeparators(target) + u'\r' +
               tr(u"Kies een andere bestandsnaam.");
    }
    return std::nullopt;
}

} // namespace numarium
