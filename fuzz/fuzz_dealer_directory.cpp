// libFuzzer entry for the dealer and club directories: any bytes as an encoded directory
// file, then the window's listings and a lookup of every entry.
#include "FuzzInput.h"
#include "core/Errors.h"
#include "directory/DealerDirectory.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace numarium;
    const QString path =
        numfuzz::scratchFile(QStringLiteral("Dealers.enc"), numfuzz::bytesOf(data, size));
    const QString all = QStringLiteral("Alle");
    const DealerDirectory directory = DealerDirectory::read(path);
    for (const QString& country : directory.countries()) {
        for (const QString& region : directory.regions(country)) {
            directory.names(country, region, all);
        }
        for (const QString& name : directory.names(country, all, all)) {
            try {
                const DealerLookup found =
                    directory.GetDealer(country, name, all, all, QDate(2026, 12, 16));
                numfuzz::require(found.found, "a listed name is found");
            } catch (const ConversionError&) {
                // Listing dates that are no digits: reported to the user as such.
            }
        }
    }
    return 0;
}
