// Files of any size offered as a collection: whether a file is a collection is decided from
// its first bytes, so that a disk image or a film chosen by mistake is refused at once and
// is not read ahead at start either; a collection with a huge note is read whole.
#include "CollectionTestData.h"
#include "TestRegistry.h"
#include "collection/CollectionFile.h"
#include "collection/CollectionHeaderCheck.h"
#include "collection/CollectionPrefetch.h"

#include <QFile>
#include <QTest>

using namespace numarium;
using namespace numtest;

class LongCollectionInputTest final : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    // A file of these bytes made size bytes long; the bytes added are a hole in the file,
    // which costs no disk and reads as zeros.
    QString sparse(const QString& name, const QByteArray& start, qint64 size) {
        const QString path = m_dir.filePath(name);
        if (!writeFile(path, start) || !QFile::resize(path, size)) {
            return QString();
        }
        return path;
    }

private slots:
    void decidedFromTheFirstBytes_data() {
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<qint64>("size"); // the file is made this long with zeros
        QTest::addColumn<bool>("collection");

        constexpr qint64 gigabyte = qint64(1) << 30;
        QTest::addRow("1 GB of zeros") << QByteArray() << gigabyte << false;
        // Line 1 is read by nobody, but a collection's is one short line: one that goes on
        // past the bytes the check reads is no collection's, whatever follows it.
        const QByteArray collection = crlf(header080() << QString()) + crlf(record(1));
        const QByteArray longFirst = QByteArray(CollectionHeaderCheck::HeaderBytes + 10, '#') +
                                     "\r\n" + collection.sliced(collection.indexOf('\n') + 1);
        QTest::addRow("a first line longer than the bytes read")
            << longFirst << qint64(longFirst.size()) << false;
        // An owner typed to the limit of the dialog's line edit still fits.
        const QByteArray longOwner = crlf(header080(QString(32767, u'é')) << QString());
        QTest::addRow("an owner of 32 767 characters")
            << longOwner << qint64(longOwner.size()) << true;
        // Whatever comes after the header is not looked at by this check.
        QTest::addRow("a collection followed by 1 GB")
            << collection << collection.size() + gigabyte << true;
        QTest::addRow("a collection") << collection << qint64(collection.size()) << true;
    }
    void decidedFromTheFirstBytes() {
        QFETCH(QByteArray, start);
        QFETCH(qint64, size);
        QFETCH(bool, collection);
        const QString path = sparse(u"offered.ccf"_qs, start, size);
        QVERIFY(!path.isEmpty());
        const auto problem = CollectionHeaderCheck::problem(path);
        QCOMPARE(!problem.has_value(), collection);
        if (problem) {
            QVERIFY(problem->contains(QDir::toNativeSeparators(path)));
        }
        QCOMPARE(QFileInfo(path).size(), size);
    }

    // The collection opened at start is read on a thread while the windows are built; a
    // file that is no collection is left to the opening, which refuses it, instead of
    // being read whole first.
    void noReadingAheadOfAnotherKindOfFile() {
        const QString path = sparse(u"film.ccf"_qs, QByteArray(), qint64(1) << 30);
        QVERIFY(!path.isEmpty());
        CollectionPrefetch prefetch({path, m_dir.path(), u"NL"_qs});
        QVERIFY(!prefetch.take(path, u"NL"_qs, m_dir.path()).has_value());
    }

    // A note of a megabyte on one line is the collector's: the file gives it back whole,
    // the windows only show less of it.
    void aHugeNoteIsReadWhole() {
        RecordSpec r;
        r.notes = {u"kort"_qs, QString(1 << 20, u'n'), u"slot"_qs};
        const QString path = m_dir.filePath(u"notities.ccf"_qs);
        QVERIFY(writeFile(path, crlf(header080() << QString()) + crlf(record(r))));
        QVERIFY(!CollectionHeaderCheck::problem(path));
        CollectionPrefetch prefetch({path, m_dir.path(), u"NL"_qs});
        QVERIFY(prefetch.take(path, u"NL"_qs, m_dir.path()).has_value());
        const auto coin = CollectionFile(path).FindCoin(1);
        QVERIFY(coin.has_value());
        QCOMPARE(coin->notes, r.notes);
    }
};

NUMARIUM_TEST(LongCollectionInputTest)
#include "tst_LongCollectionInput.moc"
