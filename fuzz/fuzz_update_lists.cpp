// libFuzzer entry for the readers of the update server's lists: the version list's lines
// and the names taken from them, and the photo list. Whatever the bytes, every name that
// passes the checks must be safe to put in a path.
#include "update/PhotoList.h"
#include "update/VersionList.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QByteArray& line : numarium::splitTextLines(bytes)) {
        for (const QByteArray& name :
             {numarium::catalogueName(line), numarium::languageFileName(line)}) {
            if (numarium::isUsableServerName(name) &&
                (name.contains('/') || name.contains("..") || name.contains('\0'))) {
                std::abort();
            }
        }
    }
    for (const numarium::PhotoListEntry& photo : numarium::parsePhotoList(bytes)) {
        if (photo.name.contains(u'/') || photo.folder.contains(u".."_qs) ||
            !photo.folder.startsWith(u'/')) {
            std::abort();
        }
    }
    return 0;
}
