// Readying memory for writing must never change what it holds: blocks written before,
// blocks whose edges share pages with other data, and blocks too small to bother with; the
// same for readying every page of a block, whatever its size, and for turning a range into
// large pages.
#include "TestRegistry.h"
#include "core/FreshMemory.h"

#include <QTest>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

using namespace numarium;

class FreshMemoryTest final : public QObject {
    Q_OBJECT
private slots:
    void keepsWhatTheMemoryHolds_data() {
        QTest::addColumn<qsizetype>("bytes");
        QTest::addColumn<qsizetype>("offset"); // where the readied part begins
        QTest::addColumn<qsizetype>("length"); // how much of the block is readied
        QTest::addColumn<bool>("everyPage");   // readyPages rather than prepareForWriting
        constexpr qsizetype MiB = 1 << 20;
        for (const bool everyPage : {false, true}) {
            const char* how = everyPage ? "every page" : "for writing";
            QTest::addRow("%s: a whole large block", how)
                << 6 * MiB << qsizetype(0) << 6 * MiB << everyPage;
            QTest::addRow("%s: a part with edges inside pages", how)
                << 6 * MiB << qsizetype(1001) << 4 * MiB + 77 << everyPage;
            QTest::addRow("%s: a small block", how)
                << qsizetype(4096) << qsizetype(16) << qsizetype(1000) << everyPage;
            QTest::addRow("%s: a few pages with edges inside pages", how)
                << qsizetype(5 * 4096) << qsizetype(100) << qsizetype(4 * 4096) << everyPage;
            QTest::addRow("%s: nothing", how)
                << qsizetype(4096) << qsizetype(0) << qsizetype(0) << everyPage;
        }
    }
    void keepsWhatTheMemoryHolds() {
        QFETCH(qsizetype, bytes);
        QFETCH(qsizetype, offset);
        QFETCH(qsizetype, length);
        QFETCH(bool, everyPage);
        std::unique_ptr<unsigned char[]> block(new unsigned char[std::size_t(bytes)]);
        for (qsizetype i = 0; i < bytes; ++i) {
            block[std::size_t(i)] = static_cast<unsigned char>(i * 7 + 3);
        }

        if (everyPage) {
            readyPages(block.get() + offset, std::size_t(length));
        } else {
            prepareForWriting(block.get() + offset, std::size_t(length));
        }

        for (qsizetype i = 0; i < bytes; ++i) {
            if (block[std::size_t(i)] != static_cast<unsigned char>(i * 7 + 3)) {
                QFAIL(qPrintable(QStringLiteral("byte %1 changed").arg(i)));
            }
        }
        // Still writable everywhere.
        block[std::size_t(offset)] = 1;
        block[std::size_t(bytes - 1)] = 2;
        QCOMPARE(block[std::size_t(bytes - 1)], 2);
    }

    // Turning a range into large pages keeps what it holds, written or not.
    void largePagesKeepWhatTheMemoryHolds_data() {
        QTest::addColumn<int>("writtenEvery"); // every how manieth 4 KiB page was written
        QTest::addRow("every page written") << 1;
        QTest::addRow("a few pages written") << 37;
        QTest::addRow("nothing written") << 0;
    }
    void largePagesKeepWhatTheMemoryHolds() {
        QFETCH(int, writtenEvery);
        constexpr std::size_t Huge = std::size_t(2) << 20;
        std::unique_ptr<unsigned char[]> block(new unsigned char[3 * Huge]);
        const auto start = (reinterpret_cast<std::uintptr_t>(block.get()) + Huge - 1) & ~(Huge - 1);
        auto* range = reinterpret_cast<unsigned char*>(start);
        for (std::size_t page = 0; writtenEvery > 0 && page < Huge / 4096;
             page += std::size_t(writtenEvery)) {
            for (std::size_t i = 0; i < 4096; ++i) {
                range[page * 4096 + i] = static_cast<unsigned char>(page * 13 + i * 7 + 3);
            }
        }
        const std::vector<unsigned char> before(range, range + Huge);

        readyHugePages(range, Huge);

        QVERIFY(std::equal(before.begin(), before.end(), range));
        range[0] = 1;
        range[Huge - 1] = 2;
        QCOMPARE(range[Huge - 1], 2);
    }

    void acceptsNoBlock() {
        prepareForWriting(nullptr, 8 << 20);
        readyPages(nullptr, 8 << 20);
        readyHugePages(nullptr, 8 << 20);
    }
};

NUMARIUM_TEST(FreshMemoryTest)
#include "tst_FreshMemory.moc"
