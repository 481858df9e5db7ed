#include "ImportWriter.h"

#include "CoinPhotos.h"
#include "CollectionRecord.h"
#include "CollectionRewrite.h"
#include "core/Translatable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <array>
#include <charconv>
#include <climits>

namespace numarium {

namespace {

using Kind = CollectionPiece::Kind;

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void removeAll(const QStringList& paths) {
    for (const QString& path : paths) {
        QFile::remove(path);
    }
}

} // namespace

QString ImportWriter::photoFolder(const QString& collectionPath) {
    return CoinPhotos::folderOf(collectionPath);
}

ImportWriter::ImportWriter(QString collectionPath, Translator translate)
    : m_path(std::move(collectionPath)), m_translate(std::move(translate)) {}

bool ImportWriter::writePhotos(ImportBatch& batch, QStringList& written, QString* error) {
    if (batch.photos.isEmpty()) {
        return true;
    }
    QHash<QString, QString> renamed;
    for (ImportPhoto& photo : batch.photos) {
        const QFileInfo wanted(photo.path);
        if (!QDir().mkpath(wanted.absolutePath())) {
            *error = withColon(m_translate, u"De map voor de foto's kon niet gemaakt worden"_qs) +
                     u' ' + QDir::toNativeSeparators(wanted.absolutePath());
            return false;
        }
        // The same picture imported before is used again; another one with the same name
        // is not overwritten.
        QString path = photo.path;
        for (int n = 2; QFileInfo::exists(path) && readAll(path) != photo.bytes; ++n) {
            path = wanted.absolutePath() + u'/' + wanted.completeBaseName() + u'-' +
                   QString::number(n) + u'.' + wanted.suffix();
        }
        if (!QFileInfo::exists(path)) {
            const SaveResult saved = safeWriteFile(path, photo.bytes);
            if (!saved) {
                *error = saved.error;
                return false;
            }
            written << path;
        }
        // Stored relative to the collection, as the coin editor stores the photos it copies,
        // so that the collection and its photos move together.
        renamed.insert(photo.path, CoinPhotos(m_path).storedPath(path));
    }
    for (CollectionCoin& coin : batch.coins) {
        for (QString& photo : coin.photos) {
            photo = renamed.value(photo, photo);
        }
    }
    return true;
}

ImportWriteResult ImportWriter::write(ImportBatch batch, const Progress& progress) {
    ImportWriteResult out;
    if (!QFileInfo(m_path).isFile()) {
        out.result = SaveResult::failure(Vertaal(u"Verzameling niet gevonden"));
        return out;
    }
    QStringList photosWritten;
    QString photoError;
    if (!writePhotos(batch, photosWritten, &photoError)) {
        removeAll(photosWritten);
        out.result = SaveResult::failure(photoError);
        return out;
    }
    CollectionRewrite rewrite(m_path, m_translate);
    if (m_checkState) {
        rewrite.requireState(&m_state);
    }
    if (!rewrite.begin()) {
        removeAll(photosWritten);
        out.result = rewrite.failure();
        return out;
    }
    const int total = int(batch.coins.size());
    int highest = 0;
    bool wishesWritten = batch.wishes.isEmpty();
    bool sawMark = false;
    bool cancelled = false;
    const auto writeWishes = [&] {
        for (const QString& entry : std::as_const(batch.wishes)) {
            rewrite.writeText(entry);
        }
        wishesWritten = true;
    };
    const auto writeCoins = [&] {
        std::array<char, 16> digits{};
        digits[0] = '[';
        if (highest > INT_MAX - total) {
            rewrite.abandon(Vertaal(u"Het bestand is geen geldig verzamelingsbestand"));
            return;
        }
        out.firstNumber = highest + 1;
        for (int i = 0; i < total; ++i) {
            if (progress && i % 256 == 0 && !progress(i, total)) {
                cancelled = true;
                rewrite.abandon(Vertaal(u"Het importeren is afgebroken"));
                return;
            }
            ++highest;
            const auto end =
                std::to_chars(digits.data() + 1, digits.data() + digits.size(), highest).ptr;
            const CollectionCoin& coin = batch.coins.at(i);
            rewrite.writeLine(QByteArrayView(digits.data(), end - digits.data()));
            rewrite.writeText(coin.catalogueLink);
            rewrite.writeLines(CollectionRecord::bodyLines(coin));
            rewrite.writeLine(QByteArray());
        }
        out.lastNumber = highest;
    };
    CollectionPiece piece;
    bool coinsWritten = false;
    while (rewrite.next(piece)) {
        if (piece.kind == Kind::WishListMark) {
            sawMark = true;
        } else if (sawMark && !wishesWritten && piece.kind != Kind::WishEntry) {
            writeWishes();
        }
        if (piece.kind == Kind::CatalogueMark && !coinsWritten) {
            writeCoins();
            coinsWritten = true;
        }
        if (piece.kind == Kind::Record) {
            highest = std::max(highest, piece.number);
        }
        rewrite.copy(piece);
    }
    if (!wishesWritten) {
        if (!sawMark) {
            rewrite.abandon(Vertaal(u"Het bestand is geen geldig verzamelingsbestand"));
        } else {
            // A wish list that runs to the end of the file: its entries, then its end.
            writeWishes();
            rewrite.writeLine(QByteArray());
        }
    }
    if (!coinsWritten) {
        writeCoins();
    }
    out.result = rewrite.finish();
    out.cancelled = cancelled;
    if (!out.result) {
        removeAll(photosWritten);
        out.firstNumber = out.lastNumber = 0;
    }
    return out;
}

} // namespace numarium
