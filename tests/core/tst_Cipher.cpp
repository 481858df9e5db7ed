// The line cipher against bytes worked out by hand from the algorithm.
#include "TestRegistry.h"
#include "core/Cipher.h"

#include <QTest>

using namespace numarium;

class CipherTest final : public QObject {
    Q_OBJECT
private slots:
    void decodesHandEncodedBytes_data() {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QByteArray>("plain");
        // "Ab" with key "AB...": 'A'+'A' = 0x82, 'b'+'B' = 0xA4.
        const QByteArray key("ABCDEFGHIJKLMNOPQRS");
        QTest::addRow("two bytes") << key << QByteArray("\x82\xA4") << QByteArray("Ab");
        // 0x10 - 'A' (0x41) wraps to 0xCF.
        QTest::addRow("wraps below zero") << key << QByteArray("\x10") << QByteArray("\xCF");
        QTest::addRow("empty line") << key << QByteArray() << QByteArray();
        // 20 bytes of 'a'+key: the 20th byte uses key position 1 again ('A').
        QByteArray stored;
        for (int i = 0; i < 20; ++i) {
            stored.append(char('a' + key.at(i % 19)));
        }
        QTest::addRow("key restarts after 19 bytes") << key << stored << QByteArray(20, 'a');
        // A UTF-8 "é" (C3 A9) with key "AB": C3+41 = 0x104 -> 0x04, A9+42 = 0xEB.
        QTest::addRow("multi-byte text") << key << QByteArray("\x04\xEB") << QByteArray("\xC3\xA9");
    }
    void decodesHandEncodedBytes() {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, stored);
        QFETCH(QByteArray, plain);
        QCOMPARE(Decode(stored, key), plain);
        QCOMPARE(Encode(plain, key), stored);
    }

    void noStateCarriesOverBetweenCalls() {
        const QByteArray line = Encode("Willem III;1849;");
        QCOMPARE(Decode(line), Decode(line));
        QCOMPARE(Decode(line), QByteArray("Willem III;1849;"));
    }

    void buildKeyHasNineteenPrintableCharacters() {
        const QByteArray key = defaultCipherKey();
        QCOMPARE(key.size(), 19);
        for (char c : key) {
            QVERIFY(c >= 0x20 && c < 0x7F);
        }
    }
};

NUMARIUM_TEST(CipherTest)
#include "tst_Cipher.moc"
