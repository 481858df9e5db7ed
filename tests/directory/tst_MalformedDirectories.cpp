// Damaged dealer and club directories: each reads what can be read, never crashes, says
// what is wrong so that the window can tell the user, and the file is never written.
#include "TestFiles.h"
#include "TestRegistry.h"
#include "core/Cipher.h"
#include "core/Errors.h"
#include "directory/DealerDirectory.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace numarium;

namespace {

QList<QByteArray> directoryLines() {
    return {"Numarium handelaars",
            "versie 7",
            "[",
            "Nederland",
            "<",
            "G;;",
            "Noord;Straat 1;1011 AA Amsterdam;Noord-Holland",
            "020 1;020 2;020 3",
            "noord@example.org;https://noord.example.org",
            "Eerste opmerking",
            ">",
            "[",
            "Belgi\xC3\xAB",
            "<",
            "G;;",
            "Kaai;Kaai 5;2000 Antwerpen;Antwerpen",
            ";;",
            ";",
            ">"};
}

QByteArray encoded(const QList<QByteArray>& lines, const QByteArray& end = "\r\n") {
    QByteArray out;
    for (const QByteArray& line : lines) {
        out += Encode(line) + end;
    }
    return out;
}

} // namespace

class MalformedDirectoriesTest final : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void damagedDirectories_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QStringList>("countries"); // empty with sections false: any
        QTest::addColumn<bool>("known");            // whether countries is what must be read
        QTest::addColumn<int>("damage");            // a DealerDirectory::Damage; -1: any but None

        constexpr int none = int(DealerDirectory::Damage::None);
        constexpr int noSections = int(DealerDirectory::Damage::NoSections);
        constexpr int cutOff = int(DealerDirectory::Damage::CutOff);
        const QStringList both{u"Nederland"_qs, u"Belgi\u00eb"_qs};
        const QList<QByteArray> whole = directoryLines();
        QTest::addRow("complete") << encoded(whole) << both << true << none;
        QTest::addRow("empty") << QByteArray() << QStringList() << true << noSections;
        QTest::addRow("header only")
            << encoded(whole.mid(0, 2)) << QStringList() << true << noSections;
        QByteArray cut = encoded(whole.mid(0, 9));
        cut.chop(5);
        QTest::addRow("truncated in an entry")
            << cut << QStringList{u"Nederland"_qs} << true << cutOff;
        QTest::addRow("truncated after a line of an entry")
            << encoded(whole.mid(0, 8)) << QStringList{u"Nederland"_qs} << true << cutOff;
        QTest::addRow("truncated before an entry's >")
            << encoded(whole.mid(0, 10)) << QStringList{u"Nederland"_qs} << true << cutOff;
        QTest::addRow("truncated after a section mark")
            << encoded(whole.mid(0, 12)) << QStringList{u"Nederland"_qs, QString()} << true
            << cutOff;
        QByteArray binary(4096, '\0');
        for (qsizetype i = 0; i < binary.size(); ++i) {
            binary[i] = char((i * 151 + 7) % 256);
        }
        QTest::addRow("binary") << binary << QStringList() << false << -1;
        QRandomGenerator random(32);
        for (int round = 0; round < 3; ++round) {
            QByteArray bytes(1 << 14, '\0');
            random.fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
            QTest::addRow("random bytes %d", round) << bytes << QStringList() << false << -1;
        }
        QList<QByteArray> latin1 = whole;
        latin1[12] = "Belgi\xEB";
        QTest::addRow("non-UTF-8 country")
            << encoded(latin1) << QStringList{u"Nederland"_qs, u"Belgi\uFFFD"_qs} << true << none;
        QTest::addRow("CR-only line ends") << encoded(whole, "\r") << both << true << none;
        QList<QByteArray> longLine = whole;
        longLine[9] = QByteArray(1 << 20, 'x');
        QTest::addRow("a 1 MB remark") << encoded(longLine) << both << true << none;
    }
    void damagedDirectories() {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, countries);
        QFETCH(bool, known);
        QFETCH(int, damage);
        const QString path = m_dir.filePath(u"Dealers.enc"_qs);
        QVERIFY(numtest::writeFile(path, content));
        const DealerDirectory directory = DealerDirectory::read(path);
        if (known) {
            QCOMPARE(directory.countries(), countries);
        }
        if (damage >= 0) {
            QCOMPARE(int(directory.damage()), damage);
        } else {
            QVERIFY(directory.damage() != DealerDirectory::Damage::None);
        }
        // Every listed name can be looked up.
        const QString all = u"Alle"_qs;
        for (const QString& country : directory.countries()) {
            for (const QString& name : directory.names(country, all, all)) {
                try {
                    QVERIFY(directory.GetDealer(country, name, all, all, QDate(2026, 1, 1)).found);
                } catch (const ConversionError&) {
                    // Listing dates that are no digits are reported to the user as such.
                }
            }
        }
        QCOMPARE(numtest::readFile(path), content);
    }

    // Turned away by its size before a byte is read (a hole: no disk, zeros if read).
    void aHugeFileIsNotRead() {
        const QString path = m_dir.filePath(u"Clubs.enc"_qs);
        QVERIFY(numtest::writeFile(path, encoded(directoryLines())));
        QVERIFY(QFile::resize(path, qint64(1) << 30));
        const DealerDirectory directory = DealerDirectory::read(path);
        QCOMPARE(directory.damage(), DealerDirectory::Damage::TooLarge);
        QVERIFY(directory.sections().isEmpty());
    }
};

NUMARIUM_TEST(MalformedDirectoriesTest)
#include "tst_MalformedDirectories.moc"
