#include "DataTexts.h"

#include "Translatable.h"

#include <QRegularExpression>

namespace numarium::DataTexts {

namespace {

const QString PartSeparator = u", "_qs;
const QString AlternativeSeparator = u" / "_qs;

// The lookup's answer, or nothing when the language file has no line for the key.
std::optional<QString> lookedUp(const Translator& translate, const QString& key) {
    const QString answer = translated(translate, key);
    if (answer == key) {
        return std::nullopt;
    }
    return answer;
}

const QString ClauseSeparator = u"; "_qs;

// The semicolon between two clauses, as the language writes it (French sets a no-break
// space before it): the language file's translation of "[puntkomma]".
QString semicolonIn(const Translator& translate) {
    return lookedUp(translate, u"[puntkomma]"_qs).value_or(u";"_qs);
}

// "1", or a fraction with no whole part ("1/2", "½"): the unit is read in the singular.
bool takesSingular(const QString& number) {
    static const QRegularExpression fraction(uR"(^(\d+/\d+|[½¼¾])$)"_qs);
    return number == u"1" || fraction.match(number).hasMatch();
}

QString oneFaceValue(const Translator& translate, const QString& stored) {
    if (const auto whole = lookedUp(translate, stored)) {
        return *whole;
    }
    const auto parts = splitFaceValue(stored);
    if (!parts) {
        return stored;
    }
    const auto unit = lookedUp(translate, unitKey(parts->unit));
    if (!unit) {
        return stored;
    }
    const QStringList forms = unit->split(u'|');
    const QString& word =
        takesSingular(parts->number) ? forms.first() : forms.value(1, forms.first());
    return parts->number + u' ' + word;
}

bool oneFaceValueCovered(const HasKey& hasKey, const QString& stored, QStringList* missing) {
    if (hasKey(stored)) {
        return true;
    }
    const auto parts = splitFaceValue(stored);
    const QString key = parts ? unitKey(parts->unit) : stored;
    if (parts && hasKey(key)) {
        return true;
    }
    if (missing != nullptr) {
        missing->append(key);
    }
    return false;
}

} // namespace

QString headOfState(const Translator& translate, const QString& stored) {
    return translated(translate, stored);
}

QString region(const Translator& translate, const QString& stored) {
    return translated(translate, stored);
}

QString unitKey(const QString& unit) {
    return u"[munteenheid] "_qs + unit;
}

std::optional<FaceValueParts> splitFaceValue(const QString& text) {
    // A whole number or a decimal, optionally with a fraction ("2 1/2", "2½"), or a
    // fraction alone; then a space and the unit.
    static const QRegularExpression faceValue(
        uR"(^(\d[\d.,]*(?: \d+/\d+|[½¼¾])?|\d+/\d+|[½¼¾]) +(\S.*)$)"_qs);
    const QRegularExpressionMatch m = faceValue.match(text);
    if (!m.hasMatch()) {
        return std::nullopt;
    }
    return FaceValueParts{m.captured(1), m.captured(2)};
}

QString faceValue(const Translator& translate, const QString& stored) {
    if (const auto whole = lookedUp(translate, stored)) {
        return *whole;
    }
    if (!stored.contains(AlternativeSeparator)) {
        return oneFaceValue(translate, stored);
    }
    QStringList shown;
    for (const QString& alternative : stored.split(AlternativeSeparator)) {
        shown << oneFaceValue(translate, alternative);
    }
    return shown.join(AlternativeSeparator);
}

QString coinType(const Translator& translate, const QString& stored) {
    if (const auto whole = lookedUp(translate, stored)) {
        return *whole;
    }
    QStringList parts = stored.split(PartSeparator);
    parts.first() = faceValue(translate, parts.first());
    for (qsizetype i = 1; i < parts.size(); ++i) {
        parts[i] = translated(translate, parts.at(i));
    }
    return parts.join(PartSeparator);
}

QStringList descriptionKeys(const QString& line) {
    // The section ends with a short line (normally an empty one): it is no text.
    if (line.size() < 3) {
        return {};
    }
    return line.split(ClauseSeparator);
}

QStringList catalogueDescription(const Translator& translate, const QStringList& dutch,
                                 const QStringList& english) {
    if (dutch.isEmpty()) {
        return english;
    }
    const QString semicolon = semicolonIn(translate) + u' ';
    QStringList shown;
    for (const QString& line : dutch) {
        const QStringList keys = descriptionKeys(line);
        if (keys.isEmpty()) {
            shown << line;
            continue;
        }
        QStringList clauses;
        for (const QString& key : keys) {
            const auto answer = lookedUp(translate, key);
            if (!answer) {
                return english;
            }
            clauses << *answer;
        }
        shown << clauses.join(semicolon);
    }
    return shown;
}

bool faceValueCovered(const HasKey& hasKey, const QString& stored, QStringList* missing) {
    if (hasKey(stored)) {
        return true;
    }
    bool covered = true;
    for (const QString& alternative : stored.split(AlternativeSeparator)) {
        covered = oneFaceValueCovered(hasKey, alternative, missing) && covered;
    }
    return covered;
}

bool coinTypeCovered(const HasKey& hasKey, const QString& stored, QStringList* missing) {
    if (hasKey(stored)) {
        return true;
    }
    const QStringList parts = stored.split(PartSeparator);
    bool covered = faceValueCovered(hasKey, parts.first(), missing);
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (!hasKey(parts.at(i))) {
            covered = false;
            if (missing != nullptr) {
                missing->append(parts.at(i));
            }
        }
    }
    return covered;
}

} // namespace numarium::DataTexts
