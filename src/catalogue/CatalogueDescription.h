// The description sections of a catalogue file: a line "]NL[" and the Dutch lines after
// it, then a line "]EN[" and the English lines, each section up to and including its first
// line shorter than 3 bytes (or the end of the file). A full pass over the file, such as a
// catalogue load, can keep them on the way, so the statistics window need not read the
// whole file a second time.
#pragma once

#include "core/FileStamp.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>

namespace numarium {

// Finds the sections in the decoded lines of a file, handed over one by one from the
// first line on. Every line counts, wherever it stands: the first "]NL[" of the file opens
// the Dutch section, and the English one is the first "]EN[" after it.
class DescriptionScanner final {
public:
    // keepAtMost: the most bytes of section text kept before the scanner gives a section
    // up (its lines() is then nullopt); a negative number keeps everything.
    explicit DescriptionScanner(qsizetype keepAtMost = -1) : m_keepAtMost(keepAtMost) {}

    // cut: the file's line is longer than the part given (a reader that cuts long lines);
    // a section holding such a line is not known and its lines() is nullopt.
    void feed(QByteArrayView line, bool cut = false) {
        if (m_dutch.state == Section::Ended && m_english.state == Section::Ended) {
            return;
        }
        feedSlow(line, cut);
    }

    // True once the section of this language has ended: later lines change nothing.
    bool finished(const QString& languageCode) const;
    // The lines shown for this language: the Dutch section for "NL", the English one for
    // every other language; empty when the file has no such section.
    std::optional<QStringList> lines(const QString& languageCode) const;

private:
    struct Section {
        enum State { Waiting, Seeking, Collecting, Ended };
        State state;
        QByteArrayView mark;
        QStringList lines;
        qsizetype bytes = 0;
        bool unknown = false; // a line may have been cut, or the section was too long
    };

    void feedSlow(QByteArrayView line, bool cut);
    void collect(Section& section, QByteArrayView line, bool cut);
    const Section& sectionFor(const QString& languageCode) const;

    qsizetype m_keepAtMost;
    Section m_dutch{Section::Seeking, "]NL[", {}};
    Section m_english{Section::Waiting, "]EN[", {}};
};

// The sections a catalogue load passed, with the file they came from.
struct KeptDescription {
    QString path;
    std::optional<FileStamp> stamp;
    std::optional<QStringList> dutch;
    std::optional<QStringList> english;

    // The lines for this language when they were kept from the file that is at path now,
    // unchanged since; nullopt when the file has to be read.
    std::optional<QStringList> linesFor(const QString& path, const QString& languageCode) const;
};

} // namespace numarium
