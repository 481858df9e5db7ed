// Directory reading. The grammar follows the lookup the window makes: header lines up to
// the first "[", then per section the country line and entries "<", four entry lines,
// up to five remark lines and ">".
#include "DealerDirectory.h"

#include "core/DataTexts.h"
#include "core/Errors.h"
#include "core/LineReader.h"
#include "core/TextCheck.h"
#include "directory/ListingCheck.h"

#include <QDir>
#include <QFileInfo>

namespace numarium {

namespace {

// Splits into `count` fields: each is the text before the next ";", the last one the rest.
// Once the ";" run out the remaining fields are empty and the last holds what is left, so
// a line without any ";" lands whole in its last field.
QStringList splitFields(const QString& line, int count) {
    QStringList fields;
    QString rest = line;
    for (int i = 0; i < count - 1; ++i) {
        const qsizetype at = rest.indexOf(u';');
        if (at < 0) {
            fields.append(QString());
            continue;
        }
        fields.append(rest.left(at));
        rest = rest.mid(at + 1);
    }
    fields.append(rest);
    return fields;
}

bool isMarker(const QString& line) {
    return line == u"[" || line == u"<";
}

} // namespace

QString DealerDirectory::path(const QString& dataFolder, bool clubs) {
    return dataFolder + (clubs ? u"/Data/Clubs.enc"_qs : u"/Data/Dealers.enc"_qs);
}

DealerDirectory DealerDirectory::read(const QString& path, const QByteArray& key) {
    // The size is looked at before a byte is read.
    if (QFileInfo(path).size() > MaxFileBytes) {
        DealerDirectory refused;
        refused.m_damage = Damage::TooLarge;
        return refused;
    }
    LineReader reader(path);
    if (!reader.isOpen()) {
        throw FileError(QDir::toNativeSeparators(path) + u": "_qs + reader.errorString());
    }
    QList<QByteArray> lines;
    QByteArray line;
    while (reader.readLine(line)) {
        lines.append(Decode(line, key));
    }
    if (reader.failed()) {
        throw FileError(QDir::toNativeSeparators(path) + u": "_qs + reader.errorString());
    }
    const bool cutOff = reader.lastLineUnended();
    if (cutOff) {
        // What is left of a line cut off may end anywhere, inside a name or a number.
        lines.removeLast();
    }
    return fromDecodedLines(lines, cutOff);
}

DealerDirectory DealerDirectory::fromDecodedLines(const QList<QByteArray>& raw, bool cutOff) {
    DealerDirectory directory;
    QStringList lines;
    lines.reserve(raw.size());
    bool text = true;
    for (const QByteArray& line : raw) {
        text = text && isPlainText(line);
        lines.append(QString::fromUtf8(line));
    }
    qsizetype i = 0;
    const qsizetype n = lines.size();
    auto next = [&]() { return i < n ? lines.at(i++) : QString(); };

    while (i < n && lines.at(i) != u"[") {
        if (i == 1) {
            directory.m_version = lines.at(i);
        }
        ++i;
    }
    DirectorySection* section = nullptr;
    while (i < n) {
        const QString line = next();
        if (line == u"[") {
            cutOff = cutOff || i >= n; // a section without its country line
            directory.m_sections.append(DirectorySection{next(), {}});
            section = &directory.m_sections.last();
            continue;
        }
        if (line != u"<" || section == nullptr) {
            continue; // lines between entries are not part of any entry
        }
        if (n - i < 4) {
            // The file ends before the entry's four lines: all that is left of it is a
            // part, which would show as an entry with empty fields.
            cutOff = true;
            break;
        }
        TDealer entry;
        const QStringList l1 = splitFields(next(), 3);
        const QStringList l2 = splitFields(next(), 4);
        const QStringList l3 = splitFields(next(), 3);
        const QStringList l4 = splitFields(next(), 2);
        entry.listingType = l1[0];
        entry.startDate = l1[1];
        entry.checkField = l1[2];
        entry.name = l2[0];
        entry.address1 = l2[1];
        entry.address2 = l2[2];
        entry.region = l2[3];
        entry.phone1 = l3[0];
        entry.phone2 = l3[1];
        entry.fax = l3[2];
        entry.email = l4[0];
        entry.website = l4[1];
        size_t stored = 0;
        bool ended = false;
        for (; stored < entry.remarks.size() && i < n; ++stored) {
            // An entry whose ">" is missing must not swallow the next entry or section.
            if (isMarker(lines.at(i))) {
                ended = true;
                break;
            }
            const QString remark = next();
            if (remark == u">") {
                ended = true;
                break;
            }
            entry.remarks[stored] = remark;
        }
        // The file ended where the entry still needed its ">".
        cutOff = cutOff || (!ended && stored < entry.remarks.size());
        section->entries.append(entry);
    }
    if (!text) {
        directory.m_damage = Damage::NotText;
    } else if (directory.m_sections.isEmpty()) {
        directory.m_damage = Damage::NoSections;
    } else if (cutOff) {
        directory.m_damage = Damage::CutOff;
    }
    return directory;
}

QStringList DealerDirectory::countries(const Translate& translate) const {
    QStringList out;
    for (const DirectorySection& s : m_sections) {
        out.append(translated(translate, s.country));
    }
    return out;
}

QStringList DealerDirectory::regions(const QString& country, const Translate& translate) const {
    QStringList out;
    for (const DirectorySection& s : m_sections) {
        if (translated(translate, s.country) != country) {
            continue;
        }
        for (const TDealer& e : s.entries) {
            const QString shown = DataTexts::region(translate, e.region);
            if (!out.contains(shown)) {
                out.append(shown);
            }
        }
    }
    return out;
}

QStringList DealerDirectory::names(const QString& country, const QString& region,
                                   const QString& allRegions, const Translate& translate) const {
    QStringList out;
    for (const DirectorySection& s : m_sections) {
        if (translated(translate, s.country) != country) {
            continue;
        }
        for (const TDealer& e : s.entries) {
            if (region == allRegions || DataTexts::region(translate, e.region) == region) {
                out.append(e.name);
            }
        }
    }
    return out;
}

TDealer DealerDirectory::blanked() {
    TDealer d;
    const QString stars = u"***"_qs;
    d.name = d.address1 = d.address2 = d.region = d.phone1 = d.phone2 = d.fax = stars;
    // Shown as they stand, in every language.
    d.remarks[0] = u"Gegevens zijn niet meer geldig"_qs;
    d.remarks[1] = u"Gelieve contact op te nemen met de auteur"_qs;
    return d;
}

DealerLookup DealerDirectory::GetDealer(const QString& country, const QString& name,
                                        const QString& region, const QString& allRegions,
                                        const QDate& today, const Translate& translate,
                                        const QByteArray& key) const {
    DealerLookup result;
    for (const DirectorySection& s : m_sections) {
        if (translated(translate, s.country) != country) {
            continue;
        }
        for (const TDealer& e : s.entries) {
            if (e.name == name &&
                (region == allRegions || DataTexts::region(translate, e.region) == region)) {
                result.found = true;
                result.listingValid = ListingValid(e, today, key);
                result.dealer = result.listingValid ? e : blanked();
                if (!result.listingValid) {
                    // Kept so the caller still knows which listing it was.
                    result.dealer.listingType = e.listingType;
                    result.dealer.startDate = e.startDate;
                    result.dealer.checkField = e.checkField;
                }
                return result;
            }
        }
    }
    return result;
}

} // namespace numarium
