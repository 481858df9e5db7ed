#include "LinkTarget.h"

#include <QFileInfo>

namespace numarium {

QString saveTargetOf(const QString& path) {
    const QFileInfo info(path);
    if (info.isSymLink()) {
        const QString resolved = info.canonicalFilePath();
        if (!resolved.isEmpty()) {
            return resolved;
        }
    }
    return path;
}

} // namespace numarium
