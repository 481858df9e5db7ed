// The signature check built against a library name that is not there, as on a system where
// libsodium is missing: it loads the library only when first asked, so the program still
// starts, but no fetched program file passes the check and nothing is signed.
#include "TestRegistry.h"
#include "update/ProgramSignature.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace numarium;

class SignatureWithoutLibrary final : public QObject {
    Q_OBJECT
private slots:
    void nothingIsCheckedOrSigned() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString program = dir.filePath(QStringLiteral("numarium"));
        const QString signature = dir.filePath(QStringLiteral("numarium.sig"));
        for (const auto& [path, bytes] : {std::pair{program, QByteArray("#!/bin/sh\n")},
                                          std::pair{signature, QByteArray(64, 's')}}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(bytes), bytes.size());
        }
        // Asked twice: a library that failed to load is not taken for a loaded one later.
        for (int i = 0; i < 2; ++i) {
            QVERIFY(checkProgramSignature(program, signature, QByteArray(32, 'k')) ==
                    SignatureCheck::NoKey);
        }
        QVERIFY(makeSigningKeyPair().publicKey.isEmpty());
        QVERIFY(signDetached("p", QByteArray(64, 's')).isEmpty());
    }
};
NUMARIUM_TEST(SignatureWithoutLibrary)

#include "tst_SignatureWithoutLibrary.moc"
