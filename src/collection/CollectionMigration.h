// Brings collection files of the older formats "versie 0.54" and "versie 0.60" to the
// current one. Each conversion is one safe rewrite of the file.
#pragma once

#include "core/SafeSave.h"

#include <QList>
#include <QPair>
#include <QString>

namespace numarium {

class Dictionary;
class Prompter;

struct MigrationResult {
    enum class Outcome {
        Converted, // the file now has the next format
        Declined,  // the user said No: the collection is to be closed, the file is unchanged
        Failed,    // the rewrite failed (error says why), the file is unchanged
    };
    Outcome outcome = Outcome::Converted;
    QString error;
};

class CollectionMigration final {
public:
    CollectionMigration(Prompter& prompter, Dictionary& dictionary);

    // Asks whether to store the collection in the display currency; on Yes writes the
    // "versie 0.60" header with that currency and rate and turns the grade names on each
    // record's grade line into grade numbers.
    MigrationResult Convert054(const QString& path, const QString& currencySymbol,
                               double displayRate);
    // Marks the file "versie 0.80" and gives each record's edge line its Varia field.
    MigrationResult Convert060(const QString& path);

    // The grade names of the old scale with the number each stands for, translated into
    // NL, FR, EN and DE in that order, in the order they are tried. The dictionary's
    // language is restored afterwards.
    QList<QPair<QString, int>> oldGradeNames();
    // One old grade line with the first matching name replaced by its number; the line
    // itself when no name matches its grade field.
    static QString substituteGrade(const QString& line, const QList<QPair<QString, int>>& names);

private:
    QString Vertaal(QStringView dutch);

    Prompter& m_prompter;
    Dictionary& m_dictionary;
};

} // namespace numarium
