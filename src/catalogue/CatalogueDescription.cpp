// Finding and keeping the description sections of a catalogue file.
#include "CatalogueDescription.h"

namespace numarium {

void DescriptionScanner::feedSlow(QByteArrayView line, bool cut) {
    if (m_dutch.state == Section::Seeking) {
        if (line == m_dutch.mark) {
            m_dutch.state = Section::Collecting;
            // The English mark counts only after the Dutch one, from the next line on.
            m_english.state = Section::Seeking;
        }
        return;
    }
    collect(m_dutch, line, cut);
    collect(m_english, line, cut);
}

void DescriptionScanner::collect(Section& section, QByteArrayView line, bool cut) {
    switch (section.state) {
    case Section::Waiting:
    case Section::Ended:
        return;
    case Section::Seeking:
        if (line == section.mark) {
            section.state = Section::Collecting;
        }
        return;
    case Section::Collecting:
        break;
    }
    section.bytes += line.size();
    section.unknown = section.unknown || cut || (m_keepAtMost >= 0 && section.bytes > m_keepAtMost);
    if (section.unknown) {
        section.lines.clear(); // nothing of it will be used
    } else {
        section.lines.append(QString::fromUtf8(line));
    }
    if (line.size() < 3) {
        section.state = Section::Ended;
    }
}

const DescriptionScanner::Section&
DescriptionScanner::sectionFor(const QString& languageCode) const {
    return languageCode == u"NL" ? m_dutch : m_english;
}

bool DescriptionScanner::finished(const QString& languageCode) const {
    return sectionFor(languageCode).state == Section::Ended;
}

std::optional<QStringList> DescriptionScanner::lines(const QString& languageCode) const {
    const Section& section = sectionFor(languageCode);
    if (section.unknown) {
        return std::nullopt;
    }
    return section.lines;
}

std::optional<QStringList> KeptDescription::linesFor(const QString& filePath,
                                                     const QString& languageCode) const {
    const std::optional<QStringList>& kept = languageCode == u"NL" ? dutch : english;
    if (!kept || filePath != path || !stamp || FileStamp::of(filePath) != stamp) {
        return std::nullopt;
    }
    return kept;
}

} // namespace numarium
