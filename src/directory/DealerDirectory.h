// Reads the dealer and club directories (DataFolder/Data/Dealers.enc and Clubs.enc):
// country sections of entries, each decoded line by line. UI-free; the directory window
// lists countries, regions and names from here and looks entries up with GetDealer.
#pragma once

#include "core/Cipher.h"
#include "directory/TDealer.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace numarium {

struct DirectorySection {
    QString country; // the Dutch name as stored
    QList<TDealer> entries;
};

// The result of a lookup: the entry (blanked when its listing is not current) and
// whether the listing is current.
struct DealerLookup {
    bool found = false;
    bool listingValid = false;
    TDealer dealer;
};

class DealerDirectory final {
public:
    using Translate = std::function<QString(const QString&)>;

    // What the reading found wrong with the file; the entries it could read are kept.
    enum class Damage {
        None,
        TooLarge,   // larger than MaxFileBytes: not read, no entries
        NotText,    // a line holds control characters: not what the tool writes
        NoSections, // not one country section: an empty file or another kind of file
        CutOff,     // the file ends inside a line or an entry; that entry is left out
    };
    // Real directories hold a few hundred entries of some 300 bytes each; one larger than
    // this is not a directory, and reading it whole would only keep the window waiting.
    static constexpr qint64 MaxFileBytes = 8 * 1024 * 1024;

    // DataFolder/Data/Dealers.enc, or Clubs.enc when clubs is true.
    static QString path(const QString& dataFolder, bool clubs);

    // Reads and decodes a directory file; raises FileError when it cannot be read.
    static DealerDirectory read(const QString& path, const QByteArray& key = defaultCipherKey());
    // Builds the directory from lines that are already decoded (UTF-8). cutOff tells that
    // the last line had no line end (it is not read).
    static DealerDirectory fromDecodedLines(const QList<QByteArray>& lines, bool cutOff = false);

    Damage damage() const { return m_damage; }

    // Header line 2, compared by the update.
    const QString& version() const { return m_version; }
    const QList<DirectorySection>& sections() const { return m_sections; }

    // The translated country names, one per section, in file order.
    QStringList countries(const Translate& translate = {}) const;
    // The distinct regions of a country's entries as shown (country and regions translated,
    // core/DataTexts.h), in file order; the region arguments below are such texts.
    QStringList regions(const QString& country, const Translate& translate = {}) const;
    // The names of a country's entries in the region, or in every region when region is
    // allRegions (the translated "Alle"), in file order; expired listings included.
    QStringList names(const QString& country, const QString& region, const QString& allRegions,
                      const Translate& translate = {}) const;

    // The first entry of the country with this name, in this region or any region when
    // region is allRegions. An entry whose listing is not current comes back blanked.
    // Raises ConversionError when the entry's listing dates are not digits.
    DealerLookup GetDealer(const QString& country, const QString& name, const QString& region,
                           const QString& allRegions, const QDate& today,
                           const Translate& translate = {},
                           const QByteArray& key = defaultCipherKey()) const;

    // What an entry shows once its listing has ended.
    static TDealer blanked();

private:
    Damage m_damage = Damage::None;
    QString m_version;
    QList<DirectorySection> m_sections;
};

} // namespace numarium
