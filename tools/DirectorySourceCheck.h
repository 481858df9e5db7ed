// Checks a readable dealer or club directory source (the decoded line form of
// Dealers.enc / Clubs.enc) and fills in the check fields of its listings in the one form
// the reader accepts (directory/ListingCheck.h).
#pragma once

#include "SourceProblem.h"
#include "core/Cipher.h"

#include <QStringList>

namespace numarium {

struct DirectorySourceSummary {
    QString version; // header line 2
    int countries = 0;
    int entries = 0;
};

// On success `output` holds the lines to encode: the source lines with entry line 1 of
// every "1", "3", "V1", "V3", "X" and "VX" listing written with its full check field.
// In the source a dated listing gives its end date (the check mark may be left out) and a
// permanent one may leave the check field empty.
SourceProblems prepareDirectorySource(const QStringList& lines, QStringList& output,
                                      const QByteArray& key = defaultCipherKey(),
                                      DirectorySourceSummary* summary = nullptr);

} // namespace numarium
