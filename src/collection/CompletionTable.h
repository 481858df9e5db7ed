// How complete the collection is against the catalogues: per catalogue file (a country or
// area) and per head of state, the catalogue coins held and those the catalogue lists.
// Each catalogue file is read once.
#pragma once

#include "OwnedCoins.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace numarium {

struct CompletionLine {
    QString catalogue;   // the catalogue file's name without ".enc", translated
    QString headOfState; // as shown (translated); empty in the table per catalogue
    Completion completion;
};

struct CompletionTables {
    QList<CompletionLine> catalogues;
    QList<CompletionLine> headsOfState;
    QStringList unreadable; // files that could not be read, with the reason
};

class CompletionTable final {
public:
    // The catalogue files (full paths) against owned; a coin is held when the collection
    // has its number under any name of the catalogue's country (countryNamesOf, with the
    // language files of localFolder).
    static CompletionTables of(const QStringList& catalogueFiles, const OwnedCoins& owned,
                               const Translator& translate, const QString& localFolder);
};

} // namespace numarium
