// The listing rules of directory entries and the one form of their check marks and check
// texts. The data tool writes check fields with these functions and the reader accepts
// exactly what they produce, so the two cannot drift apart.
#pragma once

#include "core/Cipher.h"
#include "directory/TDealer.h"

#include <QDate>
#include <QString>

namespace numarium {

struct ListingDate {
    int day = 0;
    int month = 0;
    int year = 0;
    auto operator<=>(const ListingDate& other) const {
        if (year != other.year) {
            return year <=> other.year;
        }
        if (month != other.month) {
            return month <=> other.month;
        }
        return day <=> other.day;
    }
    bool operator==(const ListingDate&) const = default;
};

// "dd-mm-yyyy" read from its fixed places: day in characters 1-2, month in 4-5, year in
// 7-10. A place that does not hold digits raises ConversionError ("\"1x\" is an invalid
// integer"); the separators are not looked at.
ListingDate readListingDate(const QString& text);

// Years a dated listing runs: 1 for "1" and "V1", 3 for "3" and "V3", 0 for other types.
int listingYears(const QString& type);
// Whether the type carries a check mark ("V1", "V3") or a check text ("X", "VX").
bool listingHasCheckMark(const QString& type);
bool listingHasCheckText(const QString& type);

// The two characters that follow the end date of a "V1" or "V3" listing.
QString listingCheckMark(const QString& type, const QByteArray& key = defaultCipherKey());
// The check text of a permanent listing ("X" or "VX") for an entry's name.
QString listingCheckText(const QString& name, const QString& type,
                         const QByteArray& key = defaultCipherKey());

// The end date, n years after start, in the file's form.
QString listingEndDate(const QString& startDate, int years);

// The CheckField a writer stores: the end date for "1"/"3", the end date and the check
// mark for "V1"/"V3", the check text for "X"/"VX", empty for any other type. Raises
// ConversionError when a dated type's start date is not a date.
QString listingCheckField(const QString& type, const QString& startDate, const QString& name,
                          const QByteArray& key = defaultCipherKey());

// Whether the entry's listing is current on `today`. Types without a rule are always
// valid. Raises ConversionError when a dated listing's dates are not digits.
bool ListingValid(const TDealer& dealer, const QDate& today,
                  const QByteArray& key = defaultCipherKey());

} // namespace numarium
