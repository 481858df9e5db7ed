// The configuration file Numarium.ini: 54 lines in a fixed order, no keys.
#pragma once

#include "SafeSave.h"
#include "Settings.h"

namespace numarium {

struct ConfigReadResult {
    enum class Status {
        NoFile,   // defaults, language "EN", no catalogue chosen
        Outdated, // an older file: only its language was taken over; tell the user
        Read,     // every field read
        Failed,   // stopped at a line that is no number; fields before it were taken over
    };
    Status status = Status::NoFile;
    QString error; // the conversion or read error's text when Failed
};

inline constexpr char ConfigFormatMark[] = "Config V0.80";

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
