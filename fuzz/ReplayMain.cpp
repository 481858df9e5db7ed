// Runs a fuzz target once on every file of the corpus folders (or files) named on the
// command line, as a plain program: the corpus is checked on every test run, under the
// sanitizers where the build has them, without libFuzzer.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {
bool replay(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return false;
    }
    const QByteArray bytes = file.readAll();
    std::fprintf(stderr, "%s\n", qPrintable(path));
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                           std::size_t(bytes.size()));
    return true;
}
} // namespace

int main(int argc, char** argv) {
    int inputs = 0;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QFile::decodeName(argv[i]);
        QStringList paths;
        if (QFileInfo(arg).isDir()) {
            const QDir folder(arg);
            for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
                paths << folder.filePath(name);
            }
        } else {
            paths << arg;
        }
        for (const QString& path : paths) {
            if (!replay(path)) {
                return 1;
            }
            ++inputs;
        }
    }
    // An empty or missing corpus would check nothing and still pass.
    if (inputs == 0) {
        std::fprintf(stderr, "no inputs to replay\n");
        return 1;
    }
    return 0;
}
