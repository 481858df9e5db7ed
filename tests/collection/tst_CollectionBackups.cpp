// Every rewrite of a collection keeps the file as it was, and undo puts it back byte for
// byte; twenty versions are kept; a version that cannot be kept stops the change.
#include "CollectionOperations.h"
#include "TestRegistry.h"
#include "collection/CollectionBackups.h"

#include <QTest>
#include <sys/stat.h>

using namespace numarium;
using namespace numtest;

class CollectionBackupsTest final : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_catalogues;
    QString m_root;
    FakePrompter m_prompter;
    Dictionary m_dictionary;

    static QString fixtureFor(QByteArrayView operation) {
        return operation == "Convert054"   ? u"old-054.ccf"_qs
               : operation == "Convert060" ? u"old-060.ccf"_qs
                                           : u"three-coins.ccf"_qs;
    }

private slots:
    void initTestCase() {
        m_catalogues = m_dir.filePath(u"Catalogus"_qs);
        QVERIFY(writeOperationCatalogues(m_catalogues));
    }
    void init() {
        m_root = m_dir.filePath(u"Backups"_qs);
        QDir(m_root).removeRecursively();
        CollectionBackups::setRootFolder(m_root);
    }
    void cleanup() { CollectionBackups::setRootFolder(QString()); }

    void undoGivesBackTheFileAsItWas_data() {
        addOperationRows(m_catalogues, m_prompter, m_dictionary);
    }
    void undoGivesBackTheFileAsItWas() {
        QFETCH(int, operation);
        const CollectionOperation op =
            collectionOperations(m_catalogues, m_prompter, m_dictionary)[operation];
        QTemporaryDir dir;
        const QString path = copyFixture(fixtureFor(op.name), dir.path());
        const QByteArray before = readFile(path);
        m_prompter = FakePrompter();

        QVERIFY2(op.run(path), op.name);
        CollectionBackups backups(path);
        // Some operations rewrite more than once (a conversion, then its stamp); each
        // rewrite is one step back.
        const qsizetype steps = backups.versions().size();
        QVERIFY(steps >= 1);
        for (qsizetype i = 0; i < steps; ++i) {
            const SaveResult undone = backups.undo();
            QVERIFY2(undone, qPrintable(undone.error));
        }
        QCOMPARE(readFile(path), before);
        QVERIFY(backups.versions().isEmpty());
        QVERIFY(!backups.undo());
    }

    void twentyVersionsAreKept() {
        QTemporaryDir dir;
        const QString path = copyFixture(u"three-coins.ccf"_qs, dir.path());
        QList<QByteArray> states{readFile(path)};
        for (int i = 1; i <= 21; ++i) {
            QVERIFY(WishList(path).InsertWishListEntry(u"Wens nummer "_qs + QString::number(i)));
            states << readFile(path);
        }
        CollectionBackups backups(path);
        const QList<BackupVersion> versions = backups.versions(true);
        QCOMPARE(versions.size(), CollectionBackups::KeptVersions);
        for (qsizetype i = 1; i < versions.size(); ++i) {
            QVERIFY(versions.at(i - 1).time >= versions.at(i).time); // newest first
        }
        QCOMPARE(versions.first().coinCount, 3);
        // Twenty steps back lead to the state after the first change; the original went
        // out as the oldest.
        for (int i = 20; i >= 1; --i) {
            QVERIFY(backups.undo());
            QCOMPARE(readFile(path), states.at(i));
        }
        QVERIFY(!backups.undo());
        QCOMPARE(readFile(path), states.at(1));
    }

    void aVersionThatCannotBeKeptStopsTheChange_data() {
        QTest::addColumn<bool>("protectRoot");
        QTest::addRow("the collection's own folder of versions") << false;
        QTest::addRow("the folder of all versions, before the first") << true;
    }
    void aVersionThatCannotBeKeptStopsTheChange() {
        QFETCH(bool, protectRoot);
        QTemporaryDir dir;
        const QString path = copyFixture(u"three-coins.ccf"_qs, dir.path());
        CollectionBackups backups(path);
        QString protectedFolder = m_root;
        if (protectRoot) {
            QVERIFY(QDir().mkpath(m_root));
        } else {
            QVERIFY(WishList(path).InsertWishListEntry(u"Eerste wens"_qs));
            protectedFolder = backups.folder();
        }
        const QByteArray before = readFile(path);
        QCOMPARE(::chmod(QFile::encodeName(protectedFolder).constData(), 0555), 0);

        const SaveResult result = CollectionFile(path).RemoveCoin(3, true).result;
        const SaveResult created =
            CollectionFile::CreateCollectionFile(path, u"Els"_qs, u"Nieuw"_qs, u"€"_qs);
        ::chmod(QFile::encodeName(protectedFolder).constData(), 0755);
        QVERIFY(!result);
        QVERIFY2(result.error.contains(u"reservekopie"_qs), qPrintable(result.error));
        QVERIFY(!created);
        QCOMPARE(readFile(path), before);
        QCOMPARE(strayFiles(dir.path(), {u"three-coins.ccf"_qs}), QStringList());
    }

    void collectionsOfTheSameNameKeepTheirOwnVersions() {
        QTemporaryDir first;
        QTemporaryDir second;
        const QString a = copyFixture(u"three-coins.ccf"_qs, first.path());
        const QString b = copyFixture(u"three-coins.ccf"_qs, second.path());
        QVERIFY(WishList(b).InsertWishListEntry(u"Wens in b"_qs));
        const QByteArray bChanged = readFile(b);
        QVERIFY(CollectionFile(a).RemoveCoin(3, false).result);
        QVERIFY(CollectionBackups(a).folder() != CollectionBackups(b).folder());
        QVERIFY(CollectionBackups(a).undo());
        QCOMPARE(readFile(b), bChanged);
        QCOMPARE(CollectionBackups(b).versions().size(), 1);
    }

    void aRestoreCanItselfBeUndone() {
        QTemporaryDir dir;
        const QString path = copyFixture(u"three-coins.ccf"_qs, dir.path());
        const QByteArray original = readFile(path);
        QVERIFY(CollectionFile(path).RemoveCoin(3, false).result);
        QVERIFY(CollectionFile(path).RemoveCoin(7, false).result);
        const QByteArray twoRemoved = readFile(path);
        CollectionBackups backups(path);
        const QList<BackupVersion> versions = backups.versions();
        QCOMPARE(versions.size(), 2);
        QVERIFY(backups.restore(versions.last().path));
        QCOMPARE(readFile(path), original);
        QVERIFY(backups.undo());
        QCOMPARE(readFile(path), twoRemoved);
    }

    void aFileWithoutSuffixHasVersionsToo() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"verzameling"_qs);
        QVERIFY(writeFile(path, readFile(fixturePath(u"three-coins.ccf"_qs))));
        const QByteArray before = readFile(path);
        QVERIFY(CollectionFile(path).RemoveCoin(3, false).result);
        CollectionBackups backups(path);
        QCOMPARE(backups.versions().size(), 1);
        QVERIFY(backups.undo());
        QCOMPARE(readFile(path), before);
    }

    void noVersionsWithoutAFolder() {
        CollectionBackups::setRootFolder(QString());
        QTemporaryDir dir;
        const QString path = copyFixture(u"three-coins.ccf"_qs, dir.path());
        QVERIFY(CollectionFile(path).RemoveCoin(3, false).result);
        QVERIFY(CollectionBackups(path).versions().isEmpty());
        QVERIFY(!QFileInfo::exists(m_root));
    }
};

NUMARIUM_TEST(CollectionBackupsTest)
#include "tst_CollectionBackups.moc"
