// Listing rules and the check form of directory entries.
#include "ListingCheck.h"

#include "core/Errors.h"
#include "core/Numbers.h"

#include <QCryptographicHash>

namespace numarium {

namespace {

int digitsAt(const QString& text, qsizetype from, qsizetype count) {
    // A date field has a fixed width, so it can hold neither a sign nor a group separator.
    const QString piece = text.mid(from, count);
    if (piece.size() != count || piece.startsWith(u'-') || piece.contains(u'.')) {
        throw ConversionError::invalidInteger(piece);
    }
    return toInteger(piece);
}

// The check is tied to this build's key so that it cannot be made up from the file alone.
QByteArray checkHash(const QByteArray& key, const QString& type, const QString& name) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(key);
    hash.addData(QByteArrayView("\x1f"));
    hash.addData(type.toUtf8());
    hash.addData(QByteArrayView("\x1f"));
    hash.addData(name.toUtf8());
    return hash.result();
}

} // namespace

ListingDate readListingDate(const QString& text) {
    ListingDate date;
    date.day = digitsAt(text, 0, 2);
    date.month = digitsAt(text, 3, 2);
    date.year = digitsAt(text, 6, 4);
    return date;
}

int listingYears(const QString& type) {
    if (type == u"1" || type == u"V1") {
        return 1;
    }
    if (type == u"3" || type == u"V3") {
        return 3;
    }
    return 0;
}

bool listingHasCheckMark(const QString& type) {
    return type == u"V1" || type == u"V3";
}

bool listingHasCheckText(const QString& type) {
    return type == u"X" || type == u"VX";
}

QString listingCheckMark(const QString& type, const QByteArray& key) {
    // Two capital letters: they cannot be taken for part of the date in front of them.
    const QByteArray h = checkHash(key, type, QString());
    QString mark;
    mark += QChar(u'A' + static_cast<unsigned char>(h.at(0)) % 26);
    mark += QChar(u'A' + static_cast<unsigned char>(h.at(1)) % 26);
    return mark;
}

QString listingCheckText(const QString& name, const QString& type, const QByteArray& key) {
    return type + u'-' + QString::fromLatin1(checkHash(key, type, name).toHex().left(12).toUpper());
}

QString listingEndDate(const QString& startDate, int years) {
    const ListingDate start = readListingDate(startDate);
    return QString::asprintf("%02d-%02d-%04d", start.day, start.month, start.year + years);
}

QString listingCheckField(const QString& type, const QString& startDate, const QString& name,
                          const QByteArray& key) {
    if (const int years = listingYears(type); years > 0) {
        QString field = listingEndDate(startDate, years);
        if (listingHasCheckMark(type)) {
            field += listingCheckMark(type, key);
        }
        return field;
    }
    if (listingHasCheckText(type)) {
        return listingCheckText(name, type, key);
    }
    return QString();
}

bool ListingValid(const TDealer& dealer, const QDate& today, const QByteArray& key) {
    const QString& type = dealer.listingType;
    if (const int years = listingYears(type); years > 0) {
        const ListingDate start = readListingDate(dealer.startDate);
        const ListingDate end = readListingDate(dealer.checkField);
        bool valid =
            end.day == start.day && end.month == start.month && end.year == start.year + years;
        const ListingDate now{today.day(), today.month(), today.year()};
        valid = valid && now <= end;
        if (listingHasCheckMark(type)) {
            valid = valid && dealer.checkField.mid(10, 2) == listingCheckMark(type, key);
        }
        return valid;
    }
    if (listingHasCheckText(type)) {
        return dealer.checkField == listingCheckText(dealer.name, type, key);
    }
    return true;
}

} // namespace numarium
