// The texts of the catalogues and directories that are shown in the user's language: heads
// of state, face values, coin-type descriptions, dealer and club regions and a catalogue's
// description. The files keep their Dutch texts; each kind has one rule here, used wherever
// the text is shown, so a list and the filter behind it always agree.
//
// Heads of state and regions are whole lookups ("Koningin Wilhelmina", "Wenen").
// A face value is a number and a unit. A language-file line for the whole text wins
// ("Sovereign"); otherwise the unit is looked up under "[munteenheid] " + unit, whose
// translation is either one word or "singular|plural" ("guilder|guilders"): "1 gulden"
// reads "1 guilder", "10 gulden" "10 guilders" from the one line, and every number of a
// known unit is covered. Several face values joined by " / " are each translated.
// A coin-type description is a face value and further parts, joined by ", ": a line for
// the whole text wins, otherwise the face value follows its rule and every other part is a
// whole lookup ("1 cent, eikentak" reads "1 cent, oak twig").
#pragma once

#include "Translator.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace numarium::DataTexts {

QString headOfState(const Translator& translate, const QString& stored);
QString region(const Translator& translate, const QString& stored);
QString faceValue(const Translator& translate, const QString& stored);
QString coinType(const Translator& translate, const QString& stored);

// A catalogue's description in a language other than Dutch: the Dutch lines translated
// through the lookup when every one of them has a translation, otherwise the English
// section the file carries (empty when it has none). A key holds no ";", so a line is
// looked up clause by clause (split at "; ") and joined again with the language's
// semicolon, the translation of "[puntkomma]".
QStringList catalogueDescription(const Translator& translate, const QStringList& dutch,
                                 const QStringList& english);
// The keys a line of the Dutch description is looked up with; none for the short line
// that ends the section.
QStringList descriptionKeys(const QString& line);

// The lookup key of a face-value unit: "[munteenheid] gulden".
QString unitKey(const QString& unit);

// A face value split into its number and its unit ("2 1/2" and "gulden"); nothing when it
// does not begin with a number followed by a word.
struct FaceValueParts {
    QString number;
    QString unit;
};
std::optional<FaceValueParts> splitFaceValue(const QString& text);

// Whether a language file with these keys translates the text completely under the rule
// of its kind; missing receives the keys that would make it so.
using HasKey = std::function<bool(const QString& key)>;
bool faceValueCovered(const HasKey& hasKey, const QString& stored, QStringList* missing = nullptr);
bool coinTypeCovered(const HasKey& hasKey, const QString& stored, QStringList* missing = nullptr);

} // namespace numarium::DataTexts
