// The configuration file Numarium.ini: 54 lines in a fixed order, no keys.
#pragma once

#include "SafeSave.h"
#include "Settings.h"

#include <optional>

namespace numarium {

struct ConfigReadResult {
    enum class Status {
        NoFile,   // defaults, language "EN", no catalogue chosen
        Outdated, // an older file: only its language was taken over; tell the user
        Read,     // every field read
        Damaged,  // every field read, but a number line was no number: that field kept its
                  // default (badLine and error name the first such line)
        Failed,   // the file could not be read
        TooLarge, // larger than MaxConfigFileBytes: not read at all, defaults (size says how
                  // large it was)
    };
    Status status = Status::NoFile;
    QString error;   // the conversion error's text when Damaged, the read error's when Failed
    qint64 size = 0; // TooLarge: the file's size in bytes
    int badLine = 0; // Damaged: the first line (counted from 1) that was no number
    // A currency symbol other than the four the program knows, as the file held it; the
    // settings then hold "€".
    std::optional<QString> unknownCurrency;
};

inline constexpr char ConfigFormatMark[] = "Config V0.80";

// The file holds 54 lines: ten paths and names (a path is at most 4 096 bytes), flags,
// numbers and rates. Even with every path at its longest it stays below 48 KB, so a larger
// file is not one the program wrote, and reading it could only put megabytes into values
// that end up in menus and messages.
inline constexpr qint64 MaxConfigFileBytes = 64 * 1024;

// Reads the file into settings (which should hold the defaults). The window bounds and
// grid widths are taken over as they are read.
ConfigReadResult ReadConfig(const QString& path, Settings& settings);

// The file's content for these settings, lines ending in CR LF.
QByteArray configFileContent(const Settings& settings);

// Replaces the file atomically; a failure leaves the old file as it was, and so does a
// write-protected file (readOnlyText, translated, says so after its name).
SaveResult SaveConfig(const QString& path, const Settings& settings,
                      const QString& readOnlyText = SafeWriter::defaultReadOnlyText());

} // namespace numarium
