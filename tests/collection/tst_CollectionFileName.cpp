// The file name a new collection is proposed and saved under.
#include "TestRegistry.h"
#include "collection/CollectionFileName.h"

#include <QTest>

using namespace numarium;

class CollectionFileNameTest final : public QObject {
    Q_OBJECT
private slots:
    void proposedName_data() {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("proposed");
        // proposedName keeps the description exactly as typed, leading and trailing blanks
        // included.
        QTest::addRow("as typed, blanks kept")
            << u" Belgische munten "_qs << u" Belgische munten "_qs;
        // Only the slash is changed here: "Euro 1999/2002" becomes "Euro 1999-2002", since a slash
        // inside a file name would be read as a folder separator.
        QTest::addRow("a slash would name a folder")
            << u"Euro 1999/2002"_qs << u"Euro 1999-2002"_qs;
    }
    void proposedName() {
        QFETCH(QString, description);
        QFETCH(QString, proposed);
        QCOMPARE(CollectionFileName::proposedName(description), proposed);
    }

    void defaultSuffix_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        QTest::addRow("bare name") << u"/home/jan/Munten"_qs << u"/home/jan/Munten.ccf"_qs;
        QTest::addRow("own extension kept")
            << u"/home/jan/Munten.ccf"_qs << u"/home/jan/Munten.ccf"_qs;
        QTest::addRow("other extension kept")
            << u"/home/jan/Munten.txt"_qs << u"/home/jan/Munten.txt"_qs;
        // Only the last part of the path counts: "jan.p" holds a dot but "Munten" does not, so
        // ".ccf" is still added.
        QTest::addRow("dot in a folder is no extension")
            << u"/home/jan.p/Munten"_qs << u"/home/jan.p/Munten.ccf"_qs;
        QTest::addRow("name without folder") << u"Munten"_qs << u"Munten.ccf"_qs;
        // The text after the last dot here is "0", yet the expected result still adds ".ccf",
        // giving "Munten 2.0.ccf".
        QTest::addRow("a version is no extension")
            << u"/home/jan/Munten 2.0"_qs << u"/home/jan/Munten 2.0.ccf"_qs;
        // A name that ends in a dot is left as chosen, and no ".ccf" is appended after it.
        QTest::addRow("a trailing dot is kept") << u"/home/jan/notes."_qs << u"/home/jan/notes."_qs;
    }
    void defaultSuffix() {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        QCOMPARE(CollectionFileName::withDefaultSuffix(chosen), written);
    }
};

NUMARIUM_TEST(CollectionFileNameTest)
#include "tst_CollectionFileName.moc"
