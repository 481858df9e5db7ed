// Readying the heap must leave every allocation as it was, before and after. (Whether the
// allocations that follow land on the readied pages depends on what the heap went through
// before: the start-up benchmark and its page-fault counts show that.)
#include "TestRegistry.h"
#include "core/ReadiedHeap.h"

#include <QTest>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace numarium;

namespace {

// Small allocations, each filled with its own byte.
std::vector<unsigned char*> filledBlocks(int count, std::size_t size) {
    std::vector<unsigned char*> blocks;
    for (int i = 0; i < count; ++i) {
        auto* block = static_cast<unsigned char*>(std::malloc(size));
        std::memset(block, i & 0xff, size);
        blocks.push_back(block);
    }
    return blocks;
}

bool stillFilled(const std::vector<unsigned char*>& blocks, std::size_t size) {
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        for (std::size_t b = 0; b < size; ++b) {
            if (blocks[i][b] != static_cast<unsigned char>(i & 0xff)) {
                return false;
            }
        }
    }
    return true;
}

void freeAll(const std::vector<unsigned char*>& blocks) {
    for (unsigned char* block : blocks) {
        std::free(block);
    }
}

} // namespace

class ReadiedHeapTest final : public QObject {
    Q_OBJECT
private slots:
    void keepsEveryAllocation_data() {
        QTest::addColumn<qsizetype>("bytes");
        QTest::addRow("nothing") << qsizetype(0);
        QTest::addRow("less than a block") << qsizetype(1000);
        QTest::addRow("less than a megabyte") << qsizetype(900 * 1024);
        QTest::addRow("a start's worth") << qsizetype(1536 * 1024);
        QTest::addRow("several large pages' worth") << qsizetype(9) * 1024 * 1024;
        QTest::addRow("more than it takes at most") << qsizetype(64) * 1024 * 1024;
    }
    void keepsEveryAllocation() {
        QFETCH(qsizetype, bytes);
        const std::size_t size = 200;
        const auto before = filledBlocks(500, size);
        {
            ReadiedHeap heap{std::size_t(bytes)};
            const auto during = filledBlocks(2000, size);
            QVERIFY(stillFilled(before, size));
            QVERIFY(stillFilled(during, size));
            heap.release();
            heap.release(); // once is enough; again does nothing
            QVERIFY(stillFilled(during, size));
            freeAll(during);
        }
        const auto after = filledBlocks(500, size);
        QVERIFY(stillFilled(before, size));
        QVERIFY(stillFilled(after, size));
        freeAll(before);
        freeAll(after);
    }
};

NUMARIUM_TEST(ReadiedHeapTest)
#include "tst_ReadiedHeap.moc"
