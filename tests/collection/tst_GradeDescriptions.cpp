// The grade description file: which grades it lists, where an entry's description ends,
// long lines, and what the American part and a missing file give.
#include "TestFiles.h"
#include "TestRegistry.h"
#include "collection/GradeDescriptions.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace numarium;

class GradeDescriptionsTest final : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString write(const QStringList& lines) {
        const QString path = m_dir.filePath(u"NL.Kwaliteit"_qs);
        [&] { QVERIFY(numtest::writeLines(path, lines)); }();
        return path;
    }

private slots:
    void names_data() {
        QTest::addColumn<QStringList>("file");
        QTest::addColumn<QStringList>("names");
        QTest::addRow("lines before the first entry are no grades")
            << QStringList{u"Intro"_qs, u"Fraai ]"_qs, u"[Fraai]"_qs, u"F"_qs, u"text"_qs}
            << QStringList{u"Fraai"_qs};
        QTest::addRow("American designations are not listed")
            << QStringList{u"[Fraai]"_qs, u"F"_qs, u"<AMERIKA>"_qs, u"[Fine (F-12)]"_qs, u"F"_qs}
            << QStringList{u"Fraai"_qs};
        QTest::addRow("a name keeps its inner brackets and blanks")
            << QStringList{u"[Zeer Fraai [ZF]]"_qs, u"F"_qs, u"[ FDC ]"_qs}
            << QStringList{u"Zeer Fraai [ZF]"_qs, u" FDC "_qs};
        QTest::addRow("an empty file") << QStringList() << QStringList();
    }
    void names() {
        QFETCH(QStringList, file);
        QFETCH(QStringList, names);
        QCOMPARE(GradeDescriptions::names(write(file)), names);
    }

    void find_data() {
        QTest::addColumn<QStringList>("file");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("photoName");
        QTest::addColumn<QStringList>("lines");
        const QStringList file{u"[Fraai]"_qs,   u"K-05"_qs,       u"Gesleten."_qs, QString(),
                               u"Leesbaar."_qs, u"[Prachtig]"_qs, QString(),       u"Mooi."_qs,
                               u"<AMERIKA>"_qs, u"[Fine]"_qs,     u"K-05"_qs,      u"Worn."_qs};
        QTest::addRow("ends at the next entry, empty lines kept")
            << file << u"Fraai"_qs << true << u"K-05"_qs
            << QStringList{u"Gesleten."_qs, QString(), u"Leesbaar."_qs};
        QTest::addRow("ends at a line starting with <")
            << file << u"Prachtig"_qs << true << QString() << QStringList{u"Mooi."_qs};
        QTest::addRow("after <AMERIKA> nothing is found")
            << file << u"Fine"_qs << false << QString() << QStringList();
        QTest::addRow("names are compared exactly")
            << file << u"fraai"_qs << false << QString() << QStringList();
        QTest::addRow("the last entry runs to the end of the file")
            << QStringList{u"[FDC]"_qs, u"K-11"_qs, u"Geen slijtage."_qs, u"Volle glans."_qs}
            << u"FDC"_qs << true << u"K-11"_qs
            << QStringList{u"Geen slijtage."_qs, u"Volle glans."_qs};
        QTest::addRow("long lines are cut to 200 characters")
            << QStringList{u"[QP]"_qs, u"K-12"_qs, QString(250, u'x')} << u"QP"_qs << true
            << u"K-12"_qs << QStringList{QString(200, u'x')};
        QTest::addRow("an entry without its photo line")
            << QStringList{u"[QP]"_qs} << u"QP"_qs << true << QString() << QStringList();
    }
    void find() {
        QFETCH(QStringList, file);
        QFETCH(QString, name);
        QFETCH(bool, found);
        QFETCH(QString, photoName);
        QFETCH(QStringList, lines);
        const GradeDescription grade = GradeDescriptions::find(write(file), name);
        QCOMPARE(grade.found, found);
        QCOMPARE(grade.photoName, photoName);
        QCOMPARE(grade.lines, lines);
    }

    void missingFileGivesNothing() {
        const QString missing = m_dir.filePath(u"EN.Kwaliteit"_qs);
        QVERIFY(GradeDescriptions::names(missing).isEmpty());
        QVERIFY(!GradeDescriptions::find(missing, u"Fraai"_qs).found);
    }

    void examplePhotosFallBackToThePlaceHolder() {
        const QString data = m_dir.filePath(u"data"_qs);
        QVERIFY(numtest::writeFile(data + u"/Fotos/Data/K-05-1.jpg"_qs, "jpg"));
        const QString placeHolder = data + u"/Fotos/No_image_available.jpg"_qs;
        QCOMPARE(GradeDescriptions::examplePhotos(data, u"K-05"_qs),
                 (QStringList{data + u"/Fotos/Data/K-05-1.jpg"_qs, placeHolder}));
        QCOMPARE(GradeDescriptions::examplePhotos(data, QString()),
                 (QStringList{placeHolder, placeHolder}));
    }

    // Damaged files: the grades that can be listed are listed and shown, what is wrong is
    // told (for the window to say), nothing crashes and the file is only read.
    void malformedFiles_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("firstLines"); // description lines of the first grade
        QTest::addColumn<int>("damage");     // a GradeDescriptions::Damage

        constexpr int none = int(GradeDescriptions::Damage::None);
        QTest::addRow("header only") << QByteArray("Numarium kwaliteiten\r\n") << QStringList() << 0
                                     << int(GradeDescriptions::Damage::NoGrades);
        QTest::addRow("only American grades")
            << QByteArray("<AMERIKA>\r\n[Fine]\r\nK-05\r\n") << QStringList() << 0
            << int(GradeDescriptions::Damage::NoGrades);
        QTest::addRow("cut after a name")
            << QByteArray("[Fraai]") << QStringList{u"Fraai"_qs} << 0 << none;
        QTest::addRow("CR-only line ends")
            << QByteArray("[Fraai]\rK-05\rGesleten.\r[Pracht]\rK-09\rMooi.\r")
            << QStringList{u"Fraai"_qs, u"Pracht"_qs} << 1 << none;
        QByteArray binary(4096, '\0');
        for (int i = 0; i < binary.size(); ++i) {
            binary[i] = char((i * 37 + 11) % 256);
        }
        QTest::addRow("binary") << binary << QStringList() << 0
                                << int(GradeDescriptions::Damage::NotText);
        QTest::addRow("not UTF-8") << QByteArray("[Tr\xE8s beau]\r\nK-07\r\nPresque neuf.\r\n")
                                   << QStringList{u"Tr\uFFFDs beau"_qs} << 1 << none;
        QTest::addRow("a line of almost 1 MB")
            << (QByteArray("[Fraai]\r\nK-05\r\n") + QByteArray((1 << 20) - 100, 'x') + "\r\n")
            << QStringList{u"Fraai"_qs} << 1 << none;
        // A name is at most 48 characters: a longer one is listed cut, and found by that.
        QTest::addRow("a name of 300 characters")
            << (QByteArray("[") + QByteArray(300, 'n') + "]\r\nK-05\r\nMooi.\r\n")
            << QStringList{QString(GradeDescriptions::MaxNameLength, u'n') + u'…'} << 1 << none;
    }
    void malformedFiles() {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, names);
        QFETCH(int, firstLines);
        QFETCH(int, damage);
        const QString path = m_dir.filePath(u"XX.Kwaliteit"_qs);
        QVERIFY(numtest::writeFile(path, content));
        QCOMPARE(int(GradeDescriptions::damage(path)), damage);
        const QStringList listed = GradeDescriptions::names(path);
        QCOMPARE(listed, names);
        for (const QString& name : listed) {
            const GradeDescription entry = GradeDescriptions::find(path, name);
            QVERIFY2(entry.found, qPrintable(name));
            for (const QString& line : entry.lines) {
                QVERIFY(line.size() <= GradeDescriptions::MaxLineLength);
            }
        }
        if (!listed.isEmpty()) {
            QCOMPARE(GradeDescriptions::find(path, listed.first()).lines.size(), firstLines);
        }
        QCOMPARE(numtest::readFile(path), content);
    }

    // Turned away by its size before a byte is read (a hole: no disk, zeros if read).
    void aHugeFileIsNotRead() {
        const QString path = m_dir.filePath(u"DE.Kwaliteit"_qs);
        QVERIFY(numtest::writeFile(path, "[Fraai]\r\nK-05\r\nMooi.\r\n"));
        QVERIFY(QFile::resize(path, qint64(1) << 30));
        QCOMPARE(GradeDescriptions::damage(path), GradeDescriptions::Damage::TooLarge);
        QVERIFY(GradeDescriptions::names(path).isEmpty());
        QVERIFY(!GradeDescriptions::find(path, u"Fraai"_qs).found);
    }

    void aMissingFileIsNoDamage() {
        QCOMPARE(GradeDescriptions::damage(m_dir.filePath(u"FR.Kwaliteit"_qs)),
                 GradeDescriptions::Damage::None);
    }
};

NUMARIUM_TEST(GradeDescriptionsTest)
#include "tst_GradeDescriptions.moc"
