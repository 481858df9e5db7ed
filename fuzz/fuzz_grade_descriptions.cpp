// libFuzzer entry for the grade description file: any bytes as Local/<code>.Kwaliteit.
// Every grade the list offers can be shown, and no description line passes the cut.
#include "FuzzInput.h"
#include "collection/GradeDescriptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace numarium;
    const QString path =
        numfuzz::scratchFile(QStringLiteral("FZ.Kwaliteit"), numfuzz::bytesOf(data, size));
    const QStringList names = GradeDescriptions::names(path);
    for (qsizetype i = 0; i < names.size() && i < 16; ++i) {
        const GradeDescription entry = GradeDescriptions::find(path, names.at(i));
        numfuzz::require(entry.found, "a listed grade is found");
        for (const QString& line : entry.lines) {
            numfuzz::require(line.size() <= GradeDescriptions::MaxLineLength,
                             "description lines are cut");
        }
    }
    GradeDescriptions::find(path, QStringLiteral("Zeer Fraai"));
    // The window's look at the file on opening reads every line once more.
    GradeDescriptions::damage(path);
    return 0;
}
