// The catalogue window's checklist: the coins it shows, each with an open box to tick, its
// catalogue number, year and face value, and whether the collection holds it. Printed like
// the other lists, or written as CSV.
#pragma once

#include "core/PrintLayout.h"
#include "core/SafeSave.h"
#include "core/Translator.h"

#include <QList>
#include <QString>

namespace numarium {

struct ChecklistRow {
    QString catalogueNumber;
    QString year;
    QString faceValue;
    int copies = 0; // held in the collection
};

struct ChecklistInput {
    QString title; // the catalogue, as the window's caption shows it
    QList<ChecklistRow> rows;
    Translator translate;
};

class ChecklistPrint final {
public:
    static constexpr auto JobTitle = u"Haldervin's Numarium - Checklist";
    // The owned mark: "In bezit", with the number of copies when more than one.
    static QString ownedMark(int copies, const Translator& translate);

    static PrintDocument layout(const ChecklistInput& input, const PrintGeometry& geometry);
    static SaveResult exportCsv(const ChecklistInput& input, const QString& csvPath);
};

} // namespace numarium
