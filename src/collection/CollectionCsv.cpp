#include "CollectionCsv.h"

#include "CollectionRecord.h"
#include "CollectionScanner.h"
#include "GradeScale.h"
#include "core/Numbers.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace numarium {

namespace {

constexpr char ByteOrderMark[] = "\xEF\xBB\xBF";

bool readsAsFormula(const QString& text) {
    if (text.isEmpty()) {
        return false;
    }
    switch (text.front().unicode()) {
    case u'=':
    case u'+':
    case u'@':
    case u'\t':
    case u'\r':
        return true;
    case u'-':
        return text.size() > 1 && !parseDecimal(text).has_value();
    default:
        return false;
    }
}

QString notFound(const QString& path, const Translator& translate) {
    return translated(translate, u"Verzameling niet gevonden"_qs) + u": "_qs +
           QDir::toNativeSeparators(path);
}

SaveResult writeFile(const QString& csvPath, const QByteArray& content,
                     const Translator& translate) {
    const SaveResult saved =
        safeWriteFile(csvPath, content, translated(translate, SafeWriter::defaultReadOnlyText()));
    if (saved) {
        return saved;
    }
    return SaveResult::failure(translated(translate, u"Het bestand kon niet geschreven worden"_qs) +
                               u": "_qs + QDir::toNativeSeparators(csvPath) + u'\n' + saved.error);
}

} // namespace

QStringList CollectionCsv::columnTitles(const Translator& translate) {
    const auto tr = [&](const char16_t* dutch) {
        return translated(translate, QString::fromUtf16(dutch));
    };
    return {tr(u"Nummer"),
            tr(u"Catalogus"),
            tr(u"Land"),
            tr(u"Cat. Nr"),
            tr(u"Omschrijving"),
            tr(u"Nom. Waarde"),
            tr(u"Jaar"),
            tr(u"Rand"),
            tr(u"Varia"),
            tr(u"Metaal"),
            tr(u"Gewicht"),
            tr(u"Diameter"),
            tr(u"Kwaliteit"),
            tr(u"Kwaliteitsnummer"),
            tr(u"Extra Kwaliteitsinfo"),
            tr(u"Catalogus Waarde"),
            tr(u"Aankoopprijs"),
            tr(u"Oorsprong"),
            tr(u"Foto 1"),
            tr(u"Foto 2"),
            tr(u"Foto 3"),
            tr(u"Meer informatie")};
}

QStringList CollectionCsv::fieldsOf(const CollectionCoin& coin, const Translator& translate) {
    return {QString::number(coin.number),
            coin.catalogueLink,
            translated(translate, coin.country),
            coin.catalogueNumber,
            coin.description,
            coin.nominalValue,
            coin.year,
            coin.edge.isEmpty() ? QString() : translated(translate, coin.edge),
            coin.varia,
            coin.metal,
            coin.weight,
            coin.diameter,
            GradeScale::displayText(coin.grade, translate),
            coin.grade,
            coin.gradeExtra,
            coin.catalogueValue,
            coin.purchasePrice,
            coin.origin,
            coin.photos[0],
            coin.photos[1],
            coin.photos[2],
            coin.notes.join(u'\n')};
}

void CollectionCsv::appendField(QByteArray& out, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    const bool formula = readsAsFormula(text);
    bool quote = false;
    for (const char c : bytes) {
        if (c == Separator || c == '"' || c == '\n' || c == '\r') {
            quote = true;
            break;
        }
    }
    if (!quote && !formula) {
        out += bytes;
        return;
    }
    if (quote) {
        out += '"';
    }
    if (formula) {
        out += '\'';
    }
    for (const char c : bytes) {
        if (c == '"') {
            out += '"';
        }
        out += c;
    }
    if (quote) {
        out += '"';
    }
}

void CollectionCsv::appendRow(QByteArray& out, const QStringList& fields) {
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0) {
            out += Separator;
        }
        appendField(out, fields.at(i));
    }
    out += "\r\n";
}

SaveResult CollectionCsv::exportCoins(const QString& collectionPath,
                                      const std::optional<QList<int>>& numbers,
                                      const QString& csvPath, const Translator& translate) {
    CollectionScanner scanner(collectionPath);
    if (!scanner.isOpen()) {
        return SaveResult::failure(QFileInfo::exists(collectionPath)
                                       ? QDir::toNativeSeparators(collectionPath) + u": "_qs +
                                             scanner.errorString()
                                       : notFound(collectionPath, translate));
    }
    QByteArray out(ByteOrderMark);
    out.reserve(qsizetype(std::min<qint64>(QFileInfo(collectionPath).size() * 3 / 2, 1 << 30)));
    appendRow(out, columnTitles(translate));

    // The shown list may be in any order: its coins are gathered first, then written in
    // its order. A number the list shows twice is written twice, as it is shown.
    QHash<int, QByteArray> wanted;
    if (numbers) {
        wanted.reserve(numbers->size());
        for (const int number : *numbers) {
            wanted.insert(number, QByteArray());
        }
    }
    CollectionPiece piece;
    while (scanner.next(piece)) {
        if (piece.kind != CollectionPiece::Kind::Record) {
            continue;
        }
        if (!numbers) {
            appendRow(out, fieldsOf(CollectionRecord::parse(piece), translate));
            continue;
        }
        const auto found = wanted.find(piece.number);
        if (found != wanted.end() && found->isEmpty()) {
            appendRow(*found, fieldsOf(CollectionRecord::parse(piece), translate));
        }
    }
    if (scanner.failed()) {
        return SaveResult::failure(QDir::toNativeSeparators(collectionPath) + u": "_qs +
                                   scanner.errorString());
    }
    if (numbers) {
        for (const int number : *numbers) {
            out += wanted.value(number);
        }
    }
    return writeFile(csvPath, out, translate);
}

SaveResult CollectionCsv::exportWishList(const QStringList& entries, const QString& csvPath,
                                         const Translator& translate) {
    QByteArray out(ByteOrderMark);
    appendRow(out, {translated(translate, u"Wenslijst"_qs)});
    for (const QString& entry : entries) {
        appendRow(out, {entry});
    }
    return writeFile(csvPath, out, translate);
}

} // namespace numarium
