// Checks a readable catalogue source (the decoded line form of a catalogue file) for
// everything the catalogue readers would misread or silently drop: a coin-type block
// without its six lines, a coin line without its eight ";"-ended fields, a block that is
// not ended by an empty line before the next "<" or "[" line, a year that is not a whole
// number, over-long lines that the loader cuts, and lines it ignores.
#pragma once

#include "SourceProblem.h"

#include <QStringList>

namespace numarium {

struct CatalogueSourceSummary {
    QString country;     // from header line 7
    QString photoFolder; // header line 3
    int headsOfState = 0;
    int coinTypes = 0;
    int coinLines = 0;
    int proofs = 0;
    int restrikes = 0;
};

// The longest line the loader reads whole (header lines 9 to 12 excepted).
inline constexpr int CatalogueLineLimit = 250;

SourceProblems checkCatalogueSource(const QStringList& lines,
                                    CatalogueSourceSummary* summary = nullptr);

} // namespace numarium
