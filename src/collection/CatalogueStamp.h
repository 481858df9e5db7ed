// One line of a collection's catalogue section: which edition of a catalogue the values of
// the collection were last taken from.
#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace numarium {

struct CatalogueStamp {
    QString fileName; // a catalogue file name in the catalogue folder, "Belgie.enc"
    QString date;     // the catalogue's edition date, its decoded second line

    QString line() const { return fileName + u';' + date; }

    // The stamp a line holds. Lines of 4 bytes or fewer hold none (short leftovers of old
    // rewrites); neither does a line without ";" or with nothing before it, since such a
    // line names no catalogue that could be compared or relinked.
    static std::optional<CatalogueStamp> parse(QByteArrayView line);
};

} // namespace numarium
