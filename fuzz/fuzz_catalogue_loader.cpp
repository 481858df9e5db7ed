// libFuzzer entry for the catalogue loader: the input is an encoded catalogue file, read
// through the line reader and Decode by a full load, a filtered load and the quick look
// at its header.
#include "FuzzInput.h"
#include "catalogue/CatalogueLoader.h"
#include "catalogue/CatalogueReader.h"

namespace {

class CountingSink final : public numarium::CatalogueRowSink {
public:
    void appendRow(numarium::CatalogueRow&& row) override {
        Q_UNUSED(row);
        ++rows;
    }
    int rows = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace numarium;
    const QString path =
        numfuzz::scratchFile(QStringLiteral("Fuzzland.enc"), numfuzz::bytesOf(data, size));

    LoadRequest full;
    full.fileName = path;
    full.progressInterval = std::chrono::milliseconds(0);
    CountingSink sink;
    const LoadResult loaded = loadCatalogue(full, sink);
    numfuzz::require(loaded.rowCount == sink.rows, "the load counts the rows it handed over");
    numfuzz::require(loaded.status != LoadResult::Status::FileMissing, "the file is there");

    // A filtered load walks the same file another way.
    LoadRequest filtered = full;
    filtered.yearFrom = 1800;
    filtered.yearTo = 2100;
    filtered.searchText = QStringLiteral("a");
    CountingSink filteredSink;
    const LoadResult narrowed = loadCatalogue(filtered, filteredSink);
    if (loaded.status == LoadResult::Status::Loaded &&
        narrowed.status == LoadResult::Status::Loaded) {
        numfuzz::require(filteredSink.rows <= sink.rows, "a filter never adds rows");
    }

    QString error;
    CatalogueReader::peekHeader(path, &error);
    return 0;
}
