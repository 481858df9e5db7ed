// One entry of the dealer or club directory, as the directory window shows it.
#pragma once

#include <QString>
#include <array>

namespace numarium {

struct TDealer {
    QString name;
    QString address1;
    QString address2;
    QString region;
    QString phone1;
    QString phone2;
    QString fax;
    QString email;
    QString website;
    QString listingType;
    QString startDate;  // "dd-mm-yyyy"
    QString checkField; // end date (and check mark), or a check text
    std::array<QString, 5> remarks;
};

} // namespace numarium
