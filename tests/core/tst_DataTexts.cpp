// The rules by which catalogue and directory texts are shown in the user's language.
#include "TestRegistry.h"
#include "core/DataTexts.h"

#include <QHash>
#include <QSet>
#include <QTest>

namespace {

// A French language file in miniature.
numarium::Translator french() {
    static const QHash<QString, QString> lines{
        {u"Koningin Wilhelmina"_qs, u"Reine Wilhelmine"_qs},
        {u"Wenen"_qs, u"Vienne"_qs},
        {u"[munteenheid] gulden"_qs, u"florin|florins"_qs},
        {u"[munteenheid] dukaat"_qs, u"ducat"_qs},
        {u"[munteenheid] frank"_qs, u"franc|francs"_qs},
        {u"[munteenheid] florin"_qs, u"florin|florins"_qs},
        {u"Sovereign"_qs, u"Souverain"_qs},
        {u"eikentak"_qs, u"rameau de chêne"_qs},
        {u"Franz Joseph I"_qs, u"François-Joseph Ier"_qs},
        {u"1 euro, boom"_qs, u"1 euro, arbre (à part)"_qs},
        {u"Opgenomen jaartallen:"_qs, u"Millésimes repris\u00a0:"_qs},
        {u"Eerste zin"_qs, u"Première phrase"_qs},
        {u"tweede zin."_qs, u"deuxième phrase."_qs},
        {u"[puntkomma]"_qs, u"\u00a0;"_qs},
    };
    return [](const QString& dutch) { return lines.value(dutch, dutch); };
}

} // namespace

class DataTextsTest final : public QObject {
    Q_OBJECT
private slots:
    void shownText_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addRow("head of state")
            << u"head"_qs << u"Koningin Wilhelmina"_qs << u"Reine Wilhelmine"_qs;
        QTest::addRow("unknown head of state stays")
            << u"head"_qs << u"Koning Onbekend"_qs << u"Koning Onbekend"_qs;
        QTest::addRow("region") << u"region"_qs << u"Wenen"_qs << u"Vienne"_qs;
        QTest::addRow("unit plural") << u"value"_qs << u"10 gulden"_qs << u"10 florins"_qs;
        QTest::addRow("unit singular for one") << u"value"_qs << u"1 gulden"_qs << u"1 florin"_qs;
        QTest::addRow("fraction with a whole")
            << u"value"_qs << u"2 1/2 gulden"_qs << u"2 1/2 florins"_qs;
        QTest::addRow("fraction alone is singular")
            << u"value"_qs << u"1/2 gulden"_qs << u"1/2 florin"_qs;
        QTest::addRow("one form for both") << u"value"_qs << u"4 dukaat"_qs << u"4 ducat"_qs;
        QTest::addRow("any number of a known unit")
            << u"value"_qs << u"250 frank"_qs << u"250 francs"_qs;
        QTest::addRow("whole text wins") << u"value"_qs << u"Sovereign"_qs << u"Souverain"_qs;
        QTest::addRow("two face values")
            << u"value"_qs << u"4 florin / 10 frank"_qs << u"4 florins / 10 francs"_qs;
        QTest::addRow("unknown unit stays") << u"value"_qs << u"5 mark"_qs << u"5 mark"_qs;
        QTest::addRow("no number stays") << u"value"_qs << u"gulden"_qs << u"gulden"_qs;
        QTest::addRow("empty") << u"value"_qs << QString() << QString();
        QTest::addRow("description by parts")
            << u"type"_qs << u"1 dukaat, Franz Joseph I"_qs << u"1 ducat, François-Joseph Ier"_qs;
        QTest::addRow("description part without line stays")
            << u"type"_qs << u"1 gulden, eikentak, Juliana"_qs
            << u"1 florin, rameau de chêne, Juliana"_qs;
        QTest::addRow("whole description wins")
            << u"type"_qs << u"1 euro, boom"_qs << u"1 euro, arbre (à part)"_qs;
        QTest::addRow("description typed by a collector")
            << u"type"_qs << u"Mijn mooiste munt"_qs << u"Mijn mooiste munt"_qs;
    }
    void shownText() {
        QFETCH(QString, kind);
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        using namespace numarium::DataTexts;
        const numarium::Translator tr = french();
        const QString got = kind == u"head"     ? headOfState(tr, stored)
                            : kind == u"region" ? region(tr, stored)
                            : kind == u"value"  ? faceValue(tr, stored)
                                                : coinType(tr, stored);
        QCOMPARE(got, shown);
        // Without a language file every text is shown as stored.
        const QString dutch = kind == u"value" ? faceValue({}, stored) : coinType({}, stored);
        if (kind == u"value" || kind == u"type") {
            QCOMPARE(dutch, stored);
        }
    }

    void catalogueDescription_data() {
        QTest::addColumn<QStringList>("dutch");
        QTest::addColumn<QStringList>("english");
        QTest::addColumn<QStringList>("shown");
        const QStringList english{u"Years listed:"_qs, u""_qs};
        QTest::addRow("every line translated")
            << QStringList{u"Opgenomen jaartallen:"_qs, u"Eerste zin; tweede zin."_qs, u""_qs}
            << english
            << QStringList{u"Millésimes repris\u00a0:"_qs,
                           u"Première phrase\u00a0; deuxième phrase."_qs, u""_qs};
        QTest::addRow("one clause missing: the English text")
            << QStringList{u"Opgenomen jaartallen:"_qs, u"Eerste zin; derde zin."_qs, u""_qs}
            << english << english;
        QTest::addRow("no Dutch section: the English text") << QStringList{} << english << english;
        QTest::addRow("neither") << QStringList{} << QStringList{} << QStringList{};
    }
    void catalogueDescription() {
        QFETCH(QStringList, dutch);
        QFETCH(QStringList, english);
        QFETCH(QStringList, shown);
        QCOMPARE(numarium::DataTexts::catalogueDescription(french(), dutch, english), shown);
    }

    void coverageNamesTheMissingKeys() {
        const QSet<QString> keys{u"[munteenheid] gulden"_qs, u"Beatrix"_qs, u"Penny"_qs};
        const auto hasKey = [&keys](const QString& key) { return keys.contains(key); };
        QStringList missing;
        QVERIFY(numarium::DataTexts::coinTypeCovered(hasKey, u"2 1/2 gulden, Beatrix"_qs));
        QVERIFY(numarium::DataTexts::faceValueCovered(hasKey, u"Penny"_qs));
        QVERIFY(!numarium::DataTexts::coinTypeCovered(hasKey, u"5 frank, Leopold II"_qs, &missing));
        QCOMPARE(missing, (QStringList{u"[munteenheid] frank"_qs, u"Leopold II"_qs}));
        missing.clear();
        QVERIFY(!numarium::DataTexts::faceValueCovered(hasKey, u"Sovereign"_qs, &missing));
        QCOMPARE(missing, QStringList{u"Sovereign"_qs});
    }
};

NUMARIUM_TEST(DataTextsTest)
#include "tst_DataTexts.moc"
