// A collection file the user made read-only is refused by every operation that would
// rewrite it, with the reason, and stays as it was; opening a collection clears the
// temporaries that saves cut off earlier left beside it.
#include "CollectionOperations.h"
#include "TestRegistry.h"
#include "collection/CollectionLoader.h"

#include <QDateTime>
#include <QTest>
#include <sys/stat.h>
#include <sys/time.h>

using namespace numarium;
using namespace numtest;

class ProtectedCollectionsTest final : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_catalogues;
    FakePrompter m_prompter;
    Dictionary m_dictionary;

private slots:
    void initTestCase() {
        // A newer edition than the fixture's stamp, so that the catalogue checks write.
        m_catalogues = m_dir.filePath(u"Catalogus"_qs);
        QVERIFY(writeOperationCatalogues(m_catalogues));
    }

    void aReadOnlyCollectionIsNotRewritten_data() {
        addOperationRows(m_catalogues, m_prompter, m_dictionary);
    }
    void aReadOnlyCollectionIsNotRewritten() {
        QFETCH(int, operation);
        const CollectionOperation op =
            collectionOperations(m_catalogues, m_prompter, m_dictionary)[operation];
        const QByteArrayView name(op.name);
        const QString fixture = name == "Convert054"   ? u"old-054.ccf"_qs
                                : name == "Convert060" ? u"old-060.ccf"_qs
                                                       : u"three-coins.ccf"_qs;
        const QString path = copyFixture(fixture, m_dir.path());
        const QByteArray before = readFile(path);
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0444), 0);
        m_prompter = FakePrompter();

        const SaveResult result = op.run(path);
        ::chmod(QFile::encodeName(path).constData(), 0644);
        QVERIFY(!result);
        QVERIFY2(result.error.startsWith(QDir::toNativeSeparators(path) + u" is alleen-lezen ("_qs),
                 qPrintable(result.error));
        QCOMPARE(readFile(path), before);
        QCOMPARE(strayFiles(m_dir.path(), {fixture, u"Catalogus"_qs}), QStringList());
        QFile::remove(path);
    }

    void theMessageIsInTheUsersLanguage() {
        QTemporaryDir dir;
        const QString path = copyFixture(u"three-coins.ccf"_qs, dir.path());
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0444), 0);
        const Translator english = [](const QString& dutch) {
            return dutch == u"is alleen-lezen" ? u"is read-only"_qs : dutch;
        };
        const SaveResult result = CollectionFile(path, english).RemoveCoin(4, false).result;
        ::chmod(QFile::encodeName(path).constData(), 0644);
        QVERIFY(result.error.startsWith(QDir::toNativeSeparators(path) + u" is read-only ("_qs));
    }

    void openingClearsTemporariesOfCutOffSaves() {
        QTemporaryDir dir;
        const QString path = copyFixture(u"three-coins.ccf"_qs, dir.path());
        const QString stale = dir.filePath(u".three-coins.ccf.k9Xw2q"_qs);
        const QString unrelated = dir.filePath(u".other.ccf.k9Xw2q"_qs);
        for (const QString& file : {stale, unrelated}) {
            QVERIFY(writeFile(file, "# Numarium verzamelingsbestand\r\n"));
            const qint64 hourAgo = QDateTime::currentSecsSinceEpoch() - 3600;
            const timeval times[2] = {{time_t(hourAgo), 0}, {time_t(hourAgo), 0}};
            QCOMPARE(::utimes(QFile::encodeName(file).constData(), times), 0);
        }
        m_prompter = FakePrompter();
        CollectionEnvironment env;
        env.catalogueFolder = m_catalogues;
        const CollectionLoadResult r =
            CollectionLoader(m_prompter, m_dictionary, env).LoadCollection(path);
        QVERIFY2(r.status == CollectionLoadResult::Status::Loaded, qPrintable(r.error));
        QVERIFY(!QFileInfo::exists(stale));
        QVERIFY(QFileInfo::exists(unrelated));
    }
};

NUMARIUM_TEST(ProtectedCollectionsTest)
#include "tst_ProtectedCollections.moc"
