// The program-wide state that several windows read and change: folders, settings, the
// translation lookup, the loaded catalogue and the seams to the outside world. One
// instance is made in main() and handed to each window.
#pragma once

#include "BuildConfig.h"
#include "catalogue/CatalogueCoin.h"
#include "catalogue/CatalogueDescription.h"
#include "collection/CollectionPrefetch.h"
#include "collection/CollectionState.h"
#include "collection/OwnedCoins.h"
#include "core/Clock.h"
#include "core/Dictionary.h"
#include "core/Folders.h"
#include "core/ProcessRunner.h"
#include "core/Prompter.h"
#include "core/Settings.h"
#include "core/Translator.h"
#include "update/ProgramSignature.h"
#include "windows/program/ToolkitTranslation.h"

#include <QDir>
#include <functional>
#include <memory>
#include <optional>

namespace numarium {

// What the last catalogue load left behind.
struct LoadedCatalogue {
    CatalogueHeader header;
    QString path;                // the file last passed to the loader
    int displayedCoinCount = 0;  // coins added by the last unfiltered load
    CatalogueCoin currentCoin;   // the coin last read
    KeptDescription description; // the description sections the last load passed
    // The stored texts behind the head-of-state and value lists, entry for entry.
    QStringList storedHeadsOfState;
    QStringList storedNominalValues;
};

class Program final {
public:
    Program(Prompter& prompter, ProcessRunner& runner, Clock& clock)
        : prompter(prompter), runner(runner), clock(clock) {}
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    QString Vertaal(const QString& dutch) { return dictionary.Vertaal(dutch); }
    Translator translator() {
        return [this](const QString& dutch) { return Vertaal(dutch); };
    }
    // A caption with the colon the language writes after it.
    QString withColon(const QString& dutch) { return numarium::withColon(translator(), dutch); }
    QString colon() { return colonIn(translator()); }
    // The language in force; it falls back to "NL" when its file is missing.
    QString languageCode() const { return dictionary.languageCode(); }
    void setLanguageCode(const QString& code) {
        settings.languageCode = code;
        dictionary.setLanguageCode(code);
        toolkitTranslation.switchTo(code);
    }
    // Tells the user when the language file in force is too large to be read.
    void reportRefusedLanguageFile() {
        if (const auto size = dictionary.refusedFileSize()) {
            prompter.information(Vertaal(u"Het taalbestand is te groot en wordt niet gelezen:"_qs) +
                                 u' ' + QDir::toNativeSeparators(dictionary.languageFilePath()) +
                                 u" ("_qs + QString::number(*size) + u" bytes)\r"_qs +
                                 Vertaal(u"De teksten worden in het Nederlands getoond."_qs));
        }
    }

    Prompter& prompter;
    ProcessRunner& runner;
    Clock& clock;

    // The collection to be opened at start, being read while the windows are built.
    std::unique_ptr<CollectionPrefetch> collectionPrefetch;

    Folders folders;
    Settings settings;
    double displayRate = 0; // euro to display currency
    Dictionary dictionary;
    ToolkitTranslation toolkitTranslation;
    bool startingUp = true;

    // The running program file, replaced by a program update.
    QString programFilePath;
    // Where the update fetches its files, and the key its program files are signed with
    // (tests point these at their own server and key).
    QString updateBaseAddress = QLatin1String(build::UpdateBaseAddress);
    QByteArray updatePublicKey = publicKeyFromHex(QLatin1String(build::UpdatePublicKey));

    LoadedCatalogue catalogue;

    // The open collection. Its path is settings.collectionPath (empty when none is open);
    // state.path follows it after every load.
    CollectionState collection;
    bool collectionLoaded = false;
    // The catalogue coins the open collection holds; the collection window keeps it up to
    // date with the file.
    OwnedCoins ownedCoins;
    // The coin shown in the collection window's details panel.
    std::optional<FetchedCoin> selectedCollectionCoin;
    // An online update is running. It runs once at a time, and the program is not closed
    // under its downloads and installation script, except by the update itself.
    bool updateRunning = false;
    QString editorMode;          // "BIJVOEGEN", "NIEUW" or "EDIT"
    bool dealersOrClubs = false; // false: dealers, true: clubs
};

} // namespace numarium
