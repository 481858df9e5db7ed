// The translation lookup as the collection logic receives it from its caller: windows pass
// the program's Vertaal, tests a plain table.
#pragma once

#include <QString>
#include <functional>

namespace numarium {

using Translate = std::function<QString(const QString& dutch)>;

// The translation of text, or text itself when no lookup was given.
inline QString translateWith(const Translate& translate, const QString& text) {
    return translate ? translate(text) : text;
}

} // namespace numarium
