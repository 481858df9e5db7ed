// libFuzzer entry for the configuration file reader: any bytes as Numarium.ini.
#include "FuzzInput.h"
#include "core/ConfigFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace numarium;
    const QString path =
        numfuzz::scratchFile(QStringLiteral("Numarium.ini"), numfuzz::bytesOf(data, size));
    Settings settings;
    const ConfigReadResult read = ReadConfig(path, settings);
    numfuzz::require(read.status != ConfigReadResult::Status::NoFile, "the file is there");
    // Whatever was read can be written again, and what is written reads back completely.
    const QByteArray written = configFileContent(settings);
    const QString again = numfuzz::scratchFile(QStringLiteral("Numarium-again.ini"), written);
    Settings reread;
    const ConfigReadResult second = ReadConfig(again, reread);
    if (read.status == ConfigReadResult::Status::Read) {
        numfuzz::require(second.status == ConfigReadResult::Status::Read,
                         "a file written from read settings reads completely");
        numfuzz::require(configFileContent(reread) == written,
                         "settings written and read back write the same file");
    }
    return 0;
}
