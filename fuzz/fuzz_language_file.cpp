// libFuzzer entry for the translation dictionary: any bytes as a language file.
#include "FuzzInput.h"
#include "core/Dictionary.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace numarium;
    const QByteArray bytes = numfuzz::bytesOf(data, size);
    numfuzz::scratchFile(QStringLiteral("Numarium.FZ"), bytes);
    Dictionary dictionary(numfuzz::scratchFolder());
    dictionary.setLanguageCode(QStringLiteral("FZ"));
    // Keys taken from the input itself reach the lookup's matching paths too.
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype i = 0; i < lines.size() && i < 8; ++i) {
        const QByteArray key = lines.at(i).split(';').first();
        dictionary.Vertaal(QString::fromUtf8(key));
    }
    const QString shortText = QStringLiteral("A");
    numfuzz::require(dictionary.Vertaal(shortText) == shortText,
                     "a text of one character is never translated");
    dictionary.Vertaal(QStringLiteral("Munt bijvoegen"));
    return 0;
}
