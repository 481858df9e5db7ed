// Puts an import into a collection file: the photos it carries are written into the photo
// folder beside the collection, the wish-list entries are added after the list's last
// entry and the coins after the last record, numbered on from the highest number, all in
// one rewrite of the file. That rewrite keeps the file as it was among the earlier
// versions, so one undo takes the whole import back. A cancelled or failed import leaves
// the file as it was and removes the photos it wrote.
#pragma once

#include "ImportFields.h"
#include "core/FileStamp.h"
#include "core/SafeSave.h"
#include "core/Translator.h"

#include <functional>
#include <optional>

namespace numarium {

struct ImportWriteResult {
    SaveResult result;
    bool cancelled = false;
    int firstNumber = 0; // the numbers the new records were given
    int lastNumber = 0;
};

class ImportWriter final {
public:
    // Called now and then with the coins written so far; false cancels the import.
    using Progress = std::function<bool(int written, int total)>;

    // The folder that takes the photos of an import into this collection: the one the coin
    // editor copies photos into ("<name>-fotos"); they are stored relative to the collection.
    static QString photoFolder(const QString& collectionPath);

    explicit ImportWriter(QString collectionPath, Translator translate = {});

    // As CollectionFile::requireState: only while the file is still as the window read it.
    void requireState(std::optional<FileStamp> state) {
        m_checkState = true;
        m_state = std::move(state);
    }
    const std::optional<FileStamp>& knownState() const { return m_state; }

    ImportWriteResult write(ImportBatch batch, const Progress& progress = {});

private:
    QString Vertaal(QStringView dutch) const { return translated(m_translate, dutch.toString()); }
    // Writes the batch's photos; a name taken by another picture gets a number. The coins
    // follow the names given. False with the reason when one cannot be written.
    bool writePhotos(ImportBatch& batch, QStringList& written, QString* error);

    QString m_path;
    Translator m_translate;
    bool m_checkState = false;
    std::optional<FileStamp> m_state;
};

} // namespace numarium
