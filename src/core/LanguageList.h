// The languages the preferences window offers: the display line ("[NL] Nederlands") of
// every language file in the language folder, and the code such a line names.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace numarium {

class LanguageList final {
public:
    // The first line of every file in localFolder whose name ends in a dot and two
    // characters and is longer than three characters, in no particular order. Files that
    // cannot be read or start with an empty line are left out.
    static QStringList entries(const QString& localFolder);
    // The two characters after the opening bracket: "[DE] Deutsch" gives "DE".
    static QString codeOf(const QString& entry);
    // Whether the entry belongs to the language with this code.
    static bool names(const QString& entry, const QString& code);
    // Each of the Dutch texts followed by its translation in every language of localFolder
    // (a text without a translation in a language appears as itself), for sizing controls
    // so that they fit whichever language the user picks.
    static QList<QStringList> inEveryLanguage(const QString& localFolder, const QStringList& texts);
};

} // namespace numarium
