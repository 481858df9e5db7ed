// In every shipped language the two main windows read as that language: no menu holds an
// item named as the menu itself, and no caption shows a Dutch key whose translation
// differs from it.
#include "MainWindowFixture.h"
#include "TestFiles.h"
#include "TestProgram.h"
#include "TestRegistry.h"
#include "windows/collection/Collectie.h"

#include <QAbstractButton>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QTabWidget>
#include <QTest>

using namespace numarium;
using numtest::MainWindowFixture;

namespace {

QString shippedLanguageFile(const QString& code) {
    return QStringLiteral(NUMARIUM_SOURCE_DIR) + u"/data/Local/Numarium."_qs + code;
}

// The Dutch keys of a language file whose translation is not the key itself.
QSet<QString> keysShownDifferently(const QString& code) {
    QSet<QString> keys;
    for (QByteArray line : numtest::readFile(shippedLanguageFile(code)).split('\n')) {
        line = line.trimmed();
        const qsizetype semi = line.indexOf(';');
        if (semi > 0 && line.left(semi) != line.mid(semi + 1)) {
            keys.insert(QString::fromUtf8(line.left(semi)));
        }
    }
    return keys;
}

// A caption without its mnemonic and without the colon after it.
QString bare(const QString& caption) {
    QString text = numtest::withoutMnemonic(caption).trimmed();
    if (text.endsWith(u':')) {
        text.chop(1);
    }
    return text.trimmed();
}

// Every caption the user can read in the window: menus and their items, labels, buttons,
// group titles and tabs.
QStringList captionsOf(QWidget& window) {
    QStringList captions;
    for (QMenu* menu : window.findChildren<QMenu*>()) {
        captions << menu->title();
        for (QAction* action : menu->actions()) {
            captions << action->text();
        }
    }
    for (QLabel* label : window.findChildren<QLabel*>()) {
        captions << label->text();
    }
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        captions << button->text();
    }
    for (QGroupBox* group : window.findChildren<QGroupBox*>()) {
        captions << group->title();
    }
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            captions << tabs->tabText(i);
        }
    }
    return captions;
}

} // namespace

class WindowCaptionsTest final : public QObject {
    Q_OBJECT

private slots:
    void windowsReadInTheirLanguage_data() {
        QTest::addColumn<QString>("code");
        QTest::addRow("EN") << u"EN"_qs;
        QTest::addRow("FR") << u"FR"_qs;
        QTest::addRow("DE") << u"DE"_qs;
    }
    void windowsReadInTheirLanguage() {
        QFETCH(QString, code);
        MainWindowFixture f;
        QVERIFY(
            QFile::copy(shippedLanguageFile(code), f.dataFolder() + u"/Local/Numarium."_qs + code));
        QVERIFY(f.writeCatalogue(u"Test.enc"_qs,
                                 QStringList{u"<Victoria>"_qs} +
                                     MainWindowFixture::coinType(u"Type A"_qs, u"Crown"_qs, u"a"_qs,
                                                                 {u"A1;1850;100;1;2;3;4;;"_qs})));
        f.settings.languageCode = code;
        QVERIFY(f.writeConfig());
        QMainWindow& form = f.start();
        TForm2& collection = f.collectionWindow();
        collection.translateCaptions();

        const QSet<QString> dutch = keysShownDifferently(code);
        for (QWidget* window : {static_cast<QWidget*>(&form), static_cast<QWidget*>(&collection)}) {
            for (QMenu* menu : window->findChildren<QMenu*>()) {
                const QString title = bare(menu->title());
                for (QAction* action : menu->actions()) {
                    QVERIFY2(action->menu() != nullptr || title.isEmpty() ||
                                 bare(action->text()) != title,
                             qPrintable(title));
                }
            }
            QStringList left;
            for (const QString& caption : captionsOf(*window)) {
                if (dutch.contains(bare(caption)) || dutch.contains(caption)) {
                    left << caption;
                }
            }
            QVERIFY2(left.isEmpty(), qPrintable(left.join(u" | "_qs)));
        }
    }
};

NUMARIUM_TEST(WindowCaptionsTest)
#include "tst_WindowCaptions.moc"
