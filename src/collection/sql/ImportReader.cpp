#include "ImportReader.h"

#include "OpenNumismatImport.h"
#include "collection/TellicoImport.h"
#include "collection/ZipArchive.h"
#include "core/Translatable.h"

#include <QFile>

namespace numarium {

namespace {

// A Tellico file with its pictures is rarely more than some tens of megabytes.
constexpr qint64 MaxTellicoBytes = 512LL * 1024 * 1024;

} // namespace

ImportKind ImportReader::kindOf(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error != nullptr) {
            *error = path + u": "_qs + file.errorString();
        }
        return ImportKind::Unreadable;
    }
    const QByteArray start = file.read(4096);
    if (OpenNumismatImport::looksLikeSqlite(start)) {
        return ImportKind::OpenNumismat;
    }
    if (ZipArchive::looksLikeZip(start)) {
        return ImportKind::Tellico;
    }
    QByteArrayView text(start);
    if (text.startsWith("\xEF\xBB\xBF")) {
        text = text.sliced(3);
    }
    if (text.trimmed().startsWith("<?xml") || text.trimmed().startsWith("<tellico") ||
        text.trimmed().startsWith("<!DOCTYPE")) {
        return ImportKind::Tellico;
    }
    return ImportKind::Csv;
}

ImportBatch ImportReader::readTellico(const QString& path, const QString& photoFolder,
                                      const Translator& translate) {
    ImportBatch batch;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        batch.error = path + colonIn(translate) + u' ' + file.errorString();
        return batch;
    }
    if (file.size() > MaxTellicoBytes) {
        batch.error = translated(translate, NL(u"Het bestand is te groot om te importeren"));
        return batch;
    }
    return TellicoImport::read(file.readAll(), photoFolder, translate);
}

ImportBatch ImportReader::read(const QString& path, const QString& photoFolder,
                               const Translator& translate) {
    ImportBatch batch;
    switch (kindOf(path, &batch.error)) {
    case ImportKind::Unreadable:
        return batch;
    case ImportKind::OpenNumismat:
        return OpenNumismatImport::read(path, photoFolder, translate);
    case ImportKind::Tellico:
        return readTellico(path, photoFolder, translate);
    case ImportKind::Csv:
        break;
    }
    const CsvTable table = CsvImport::read(path, translate);
    if (!table.error.isEmpty()) {
        batch.error = table.error;
        return batch;
    }
    if (!table.hasTitleRow) {
        batch.error = translated(
            translate,
            NL(u"Het bestand heeft geen titelrij: de kolommen kunnen niet toegewezen worden"));
        return batch;
    }
    return CsvImport::coins(table, CsvImport::proposeMapping(table, translate), translate);
}

} // namespace numarium
