// Where a rewrite of a user's file must land when the path is a symbolic link.
#pragma once

#include <QString>

namespace numarium {

// The file a symbolic link points at, so that replacing it keeps the link; any other
// path (and a link whose target cannot be resolved) is returned as it is.
QString saveTargetOf(const QString& path);

} // namespace numarium
