// Reads the collection that will be opened at start on a thread of its own, while the
// program builds its windows, so that opening it finds the reading done. What was read is
// only handed out when the file is still exactly the one that was read (same file, size and
// change times) and in the same language; otherwise the caller reads the file as usual.
//
// Started once, by the main window as it is made. The reading thread touches nothing but its
// own copy of the target and the file: it reads the language file itself (not the program's
// dictionary) and shares no state with the user-interface thread. Every member function is
// called from the thread that made the object; take() and the destructor wait for the
// reading to end before they touch its result.
#pragma once

#include "CollectionReader.h"
#include "core/FileStamp.h"
#include "core/Folders.h"

#include <QString>
#include <QStringList>
#include <future>
#include <memory>
#include <optional>

namespace numarium {

class CollectionPrefetch final {
public:
    // What to read: path, its texts translated with the language file of languageCode in
    // localFolder (as the program's own lookup does).
    struct Target {
        QString path;
        QString localFolder;
        QString languageCode;
    };

    explicit CollectionPrefetch(Target target);

    // The collection the program opens at start: the one named by the arguments after the
    // program, else the remembered one of the stored configuration; nothing when there is
    // none. Only the reading runs on a thread of its own: a start without a collection
    // pays for no thread.
    static std::unique_ptr<CollectionPrefetch>
    ofCollectionOpenedAtStart(const QString& programFilePath,
                              const QStringList& argumentsAfterProgram,
                              const EnvironmentLookup& environment);
    ~CollectionPrefetch(); // waits for the reading to end
    CollectionPrefetch(const CollectionPrefetch&) = delete;
    CollectionPrefetch& operator=(const CollectionPrefetch&) = delete;

    // Waits until the reading has ended.
    void wait() const;

    // What was read, when it was this file in this language (of this language folder) and
    // the file has not changed since; empty otherwise. Waits for the reading to end. Hands
    // the contents out once, and with them (when asked) the state of the file they were
    // read from.
    std::optional<CollectionContents> take(const QString& path, const QString& languageCode,
                                           const QString& localFolder,
                                           std::optional<FileStamp>* stamp = nullptr);

private:
    struct Read {
        Target target;
        std::optional<CollectionContents> contents;
        std::optional<FileStamp> stamp; // the same before and after the reading, else empty
    };

    std::future<Read> m_read;
};

} // namespace numarium
