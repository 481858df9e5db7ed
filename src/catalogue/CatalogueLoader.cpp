// The catalogue loader. It decodes every line once and never holds more of the catalogue
// than the current block; a shown coin becomes a row around a copy of its decoded line, so
// the only texts made during a load are the translated remarks and the filter lists.
#include "CatalogueLoader.h"

#include "CatalogueReader.h"
#include "CoinLine.h"
#include "GridSort.h"
#include "core/ByteHash.h"
#include "core/DataTexts.h"
#include "core/Errors.h"
#include "core/Translatable.h"

#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace numarium {

namespace {

// The distinct years of a full load. Most years are a few digits long, so they are kept
// as numbers to spare building a text for every coin.
class YearSet final {
public:
    void add(QByteArrayView year) {
        if (year.size() < 8) {
            quint64 key = quint64(year.size()) << 56;
            for (qsizetype i = 0; i < year.size(); ++i) {
                key |= quint64(quint8(year[i])) << (8 * i);
            }
            if (m_small.contains(key)) {
                return;
            }
            m_small.insert(key);
        } else {
            const QByteArray bytes = year.toByteArray();
            if (m_large.contains(bytes)) {
                return;
            }
            m_large.insert(bytes);
        }
        m_years.append(QString::fromUtf8(year));
    }

    // Sorted as text, as the year lists sort themselves.
    QStringList sorted() const {
        QStringList out = m_years;
        std::stable_sort(out.begin(), out.end(),
                         [](const QString& a, const QString& b) { return gridTextLess(a, b); });
        return out;
    }

private:
    QSet<quint64> m_small;
    QSet<QByteArray> m_large;
    QStringList m_years;
};

QString progressText(const QString& head, const QString& colon, const QByteArray& coinLine,
                     const QString& value) {
    const CoinLine fields = CoinLine::split(coinLine);
    return head + colon + u' ' + QString::fromUtf8(fields[CoinLine::CatalogueNumber]) + u" - "_qs +
           value + u" ("_qs + QString::fromUtf8(fields[CoinLine::Year]) + u')';
}

class Loader final {
public:
    Loader(const LoadRequest& request, CatalogueRowSink& sink, LoadResult& result)
        : m_request(request), m_sink(sink), m_result(result),
          m_rows(m_request.currency.conversionRate()) {
        if (!m_request.isUnfiltered()) {
            m_filter =
                CoinFilter({m_request.yearFrom, m_request.yearTo, m_request.selectedHeadOfState,
                            m_request.selectedNominalValue, m_request.searchText});
        }
    }

    // False when the file has no catalogue's header; nothing is handed over then.
    bool run(CatalogueReader& reader) {
        if (m_result.fullLoad) {
            m_result.headsOfState.append(m_request.allText);
            m_result.nominalValues.append(m_request.allText);
            m_result.storedHeadsOfState.append(u"Alle"_qs);
            m_result.storedNominalValues.append(u"Alle"_qs);
            m_valuesSeen.insert(m_request.allText);
        }
        m_result.header = reader.readHeader();
        if (reader.headerDamaged()) {
            m_result.header = CatalogueHeader();
            return false;
        }
        m_sink.headerRead(m_result.header);
        m_sinceProgress.start();
        for (;;) {
            switch (reader.next()) {
            case CatalogueReader::Item::HeadOfState:
                startSection(reader.headOfState());
                tick(nullptr);
                break;
            case CatalogueReader::Item::CoinType:
                startType(reader.coinType());
                tick(nullptr);
                break;
            case CatalogueReader::Item::Coin:
                coin(reader.coinLine());
                tick(&reader.coinLine());
                break;
            case CatalogueReader::Item::End:
                if (m_result.fullLoad) {
                    m_result.years = m_years.sorted();
                }
                return true;
            }
        }
    }

private:
    // Heads of state and face values are listed, shown and filtered in the user's language;
    // two stored texts that read alike are one entry of their list. The search finds a
    // head of state or a description in either form.
    void startSection(const QByteArray& head) {
        const QString stored = QString::fromUtf8(head);
        m_head = DataTexts::headOfState(m_request.translate, stored);
        if (m_filter.searching()) {
            m_headUpper = asciiUpper(m_head + u'\n' + stored);
        }
        if (m_result.fullLoad && !m_headsSeen.contains(m_head)) {
            m_headsSeen.insert(m_head);
            m_result.headsOfState.append(m_head);
            m_result.storedHeadsOfState.append(stored);
        }
    }

    const QString& shownFaceValue(const QByteArray& stored) {
        auto it = m_faceValues.constFind(stored);
        if (it == m_faceValues.cend()) {
            it = m_faceValues.insert(
                stored, DataTexts::faceValue(m_request.translate, QString::fromUtf8(stored)));
        }
        return *it;
    }

    void startType(const RawCoinType& type) {
        m_nominalValue = shownFaceValue(type.nominalValue);
        m_nominalText.reset();
        if (m_filter.searching()) {
            const QString stored = QString::fromUtf8(type.description);
            m_descriptionUpper =
                asciiUpper(DataTexts::coinType(m_request.translate, stored) + u'\n' + stored);
        }
        if (m_result.fullLoad && !m_valuesSeen.contains(m_nominalValue)) {
            m_valuesSeen.insert(m_nominalValue);
            m_result.nominalValues.append(m_nominalValue);
            m_result.storedNominalValues.append(QString::fromUtf8(type.nominalValue));
        }
    }

    // A remark as rows show it: translated, and kept in the row store once it is shown.
    struct Remark {
        QString text;
        std::optional<quint32> stored;
    };

    // Remarks repeat a great deal within a catalogue; each distinct one is translated
    // once per load, and its rows share the one text.
    Remark& translatedRemark(QByteArrayView remark) {
        if (remark.isEmpty()) {
            return m_noRemark;
        }
        const std::string_view key(remark.data(), std::size_t(remark.size()));
        if (const auto it = m_remarks.find(key); it != m_remarks.end()) {
            return it->second;
        }
        Remark fresh{translated(m_request.translate, QString::fromUtf8(remark)), std::nullopt};
        if (m_remarks.size() < MaxCachedRemarks) {
            return m_remarks.emplace(key, std::move(fresh)).first->second;
        }
        m_uncachedRemark = std::move(fresh);
        return m_uncachedRemark;
    }

    void coin(const QByteArray& line) {
        const CoinLine fields = CoinLine::split(line);
        const QByteArrayView number = fields[CoinLine::CatalogueNumber];
        const QByteArrayView year = fields[CoinLine::Year];

        Remark* remark = nullptr;
        bool shown = m_filter.passes(year, m_nominalValue, m_head);
        if (shown && m_filter.searching()) {
            remark = &translatedRemark(fields[CoinLine::Remark]);
            shown = m_filter.searchMatches(m_headUpper, asciiUpper(remark->text), year,
                                           m_descriptionUpper);
        }
        shown = shown && m_request.strikeTypes.shows(number);

        if (shown && m_result.unfiltered) {
            ++m_result.displayedCoinCount;
        }
        if (shown && m_request.showsNumber) {
            shown = m_request.showsNumber(number);
        }
        if (shown) {
            if (remark == nullptr) {
                remark = &translatedRemark(fields[CoinLine::Remark]);
            }
            appendRow(line, *remark);
        }
        if (m_result.fullLoad) {
            m_years.add(year);
        }
    }

    // Looking at the clock costs more than a line; every few items is often enough.
    void tick(const QByteArray* coinLine) {
        if (++m_sinceCheck < 16) {
            return;
        }
        m_sinceCheck = 0;
        if (m_sinceProgress.elapsed() >= m_request.progressInterval.count()) {
            if (coinLine != nullptr) {
                m_progressText = progressText(m_head, m_colon, *coinLine, m_nominalValue);
            }
            m_sink.progress(m_progressText);
            m_sinceProgress.start();
        }
    }

    void appendRow(const QByteArray& line, Remark& remark) {
        if (!m_nominalText) {
            m_nominalText = m_rows.addText(m_nominalValue);
        }
        if (!remark.stored) {
            remark.stored = m_rows.addText(remark.text);
        }
        m_sink.appendRow(m_rows.row(line, *m_nominalText, *remark.stored));
        ++m_result.rowCount;
    }

    const LoadRequest& m_request;
    CatalogueRowSink& m_sink;
    LoadResult& m_result;
    CoinFilter m_filter;

    QString m_head; // as shown
    QString m_headUpper;
    QSet<QString> m_headsSeen;
    QHash<QByteArray, QString> m_faceValues; // stored -> shown
    QString m_nominalValue;
    QString m_descriptionUpper;
    QString m_progressText;
    const QString m_colon = colonIn(m_request.translate);
    // Looked up for every coin with a remark.
    struct RemarkHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::size_t(byteHash(text)); }
    };
    std::unordered_map<std::string, Remark, RemarkHash, std::equal_to<>> m_remarks;
    static constexpr std::size_t MaxCachedRemarks = 4096;
    Remark m_uncachedRemark;
    Remark m_noRemark{QString(), CatalogueRowStore::EmptyText};
    CatalogueRowStore m_rows;
    std::optional<quint32> m_nominalText; // the current type's nominal value in m_rows

    QSet<QString> m_valuesSeen;
    YearSet m_years;
    QElapsedTimer m_sinceProgress;
    int m_sinceCheck = 0;
};

// A description is a few lines; a longer one is read again when it is shown rather than
// held for as long as the catalogue is loaded.
constexpr qsizetype MaxKeptDescriptionBytes = 64 * 1024;

} // namespace

LoadResult loadCatalogue(const LoadRequest& request, CatalogueRowSink& sink) {
    LoadResult result;
    result.fullLoad = request.isFullLoad();
    result.unfiltered = request.isUnfiltered();
    const std::optional<FileStamp> stamp = FileStamp::of(request.fileName);
    if (!stamp) {
        result.status = LoadResult::Status::FileMissing;
        return result;
    }
    CatalogueReader reader(request.fileName);
    if (!reader.isOpen()) {
        result.status = LoadResult::Status::Failed;
        result.error = reader.errorString();
        return result;
    }
    DescriptionScanner descriptions(MaxKeptDescriptionBytes);
    reader.scanDescriptions(&descriptions);
    Loader loader(request, sink, result);
    try {
        if (!loader.run(reader) && !reader.failed()) {
            result.status = LoadResult::Status::Damaged;
            result.error = QDir::toNativeSeparators(request.fileName) + u'\r' +
                           translated(request.translate,
                                      NL(u"Dit bestand is geen catalogus of is beschadigd."));
            return result;
        }
    } catch (const ConversionError& e) {
        result.status = LoadResult::Status::Failed;
        result.error = e.message();
        result.conversionError = true;
        return result;
    } catch (const NumariumError& e) {
        result.status = LoadResult::Status::Failed;
        result.error = e.message();
        return result;
    }
    if (reader.failed()) {
        result.status = LoadResult::Status::Failed;
        result.error = reader.errorString();
        return result;
    }
    if (reader.cutOff()) {
        result.damage = QDir::toNativeSeparators(request.fileName) + u'\r' +
                        translated(request.translate,
                                   NL(u"Dit catalogusbestand is onvolledig of beschadigd.")) +
                        u'\r' +
                        translated(request.translate,
                                   NL(u"Alleen de munten tot aan de beschadiging worden getoond."));
    }
    // A file written to while it was read may hold other sections than those passed.
    if (FileStamp::of(request.fileName) == stamp) {
        result.description.path = request.fileName;
        result.description.stamp = stamp;
        result.description.dutch = descriptions.lines(u"NL"_qs);
        result.description.english = descriptions.lines(u"EN"_qs);
    }
    return result;
}

} // namespace numarium
