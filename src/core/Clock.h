// Today's date, replaceable in tests.
#pragma once

#include <QDate>

namespace numarium {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDate today() const { return QDate::currentDate(); }
};

} // namespace numarium
