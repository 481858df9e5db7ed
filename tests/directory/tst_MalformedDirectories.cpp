// Damaged dealer and club directories: each reads what can be read, never crashes, and
// the file is never written.
#include "TestFiles.h"
#include "TestRegistry.h"
#include "core/Cipher.h"
#include "core/Errors.h"
#include "directory/DealerDirectory.h"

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

        const QList<QByteArray> whole = directoryLines();
        QTest::addRow("complete") << encoded(whole)
                                  << QStringList{u"Nederland"_qs, u"Belgi\u00eb"_qs} << true;
        QTest::addRow("empty") << QByteArray() << QStringList() << true;
        QTest::addRow("header only") << encoded(whole.mid(0, 2)) << QStringList() << true;
        QByteArray cut = encoded(whole.mid(0, 9));
        cut.chop(5);
        QTest::addRow("truncated in an entry") << cut << QStringList{u"Nederland"_qs} << true;
        QByteArray binary(4096, '\0');
        for (qsizetype i = 0; i < binary.size(); ++i) {
            binary[i] = char((i * 151 + 7) % 256);
        }
        QTest::addRow("binary") << binary << QStringList() << false;
        QList<QByteArray> latin1 = whole;
        latin1[12] = "Belgi\xEB";
        QTest::addRow("non-UTF-8 country")
            << encoded(latin1) << QStringList{u"Nederland"_qs, u"Belgi\uFFFD"_qs} << true;
        QTest::addRow("CR-only line ends")
            << encoded(whole, "\r") << QStringList{u"Nederland"_qs, u"Belgi\u00eb"_qs} << true;
        QList<QByteArray> longLine = whole;
        longLine[9] = QByteArray(1 << 20, 'x');
        QTest::addRow("a 1 MB remark")
            << encoded(longLine) << QStringList{u"Nederland"_qs, u"Belgi\u00eb"_qs} << true;
    }
    void damagedDirectories() {
        QFETCH(QByteArray, content);
        QFETCH(QStringList, countries);
        QFETCH(bool, known);
        const QString path = m_dir.filePath(u"Dealers.enc"_qs);
        QVERIFY(numtest::writeFile(path, content));
        const DealerDirectory directory = DealerDirectory::read(path);
        if (known) {
            QCOMPARE(directory.countries(), countries);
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
};

NUMARIUM_TEST(MalformedDirectoriesTest)
#include "tst_MalformedDirectories.moc"
