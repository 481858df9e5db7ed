// Replays the collection reader's fuzz corpus, so every input that once mattered to the
// fuzzer is checked on each test run, also where no fuzzer is built.
#include "../../fuzz/FeedCollectionReader.h"
#include "TestRegistry.h"

#include <QDir>
#include <QTest>

class FuzzCorpusTest final : public QObject {
    Q_OBJECT
private slots:
    void corpusReadsCleanly_data() {
        QTest::addColumn<QString>("path");
        const QDir corpus(QStringLiteral(NUMARIUM_SOURCE_DIR "/fuzz/corpus"));
        const auto names = corpus.entryList(QDir::Files, QDir::Name);
        QVERIFY(!names.isEmpty());
        for (const QString& name : names) {
            QTest::addRow("%s", qPrintable(name)) << corpus.filePath(name);
        }
    }
    void corpusReadsCleanly() {
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString failure = numfuzz::feedCollectionReader(file.readAll());
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
};

NUMARIUM_TEST(FuzzCorpusTest)
#include "tst_FuzzCorpus.moc"
