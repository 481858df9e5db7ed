// The catalogue file format: 13 header lines, then "<...>" head-of-state lines and
// "[...]" coin-type blocks of six fixed lines followed by coin lines up to a short line.
#include "CatalogueReader.h"

#include "CoinLine.h"
#include "core/Cipher.h"
#include "core/TextCheck.h"

namespace numarium {

namespace {
QString text(QByteArrayView bytes) {
    return QString::fromUtf8(bytes);
}
} // namespace

CoinType RawCoinType::toCoinType(const QString& headOfState) const {
    CoinType t;
    t.headOfState = headOfState;
    t.description = text(description);
    t.diameter = text(diameter);
    t.edge = text(edge);
    t.metal = text(metal);
    t.weight = text(weight);
    t.nominalValue = text(nominalValue);
    const PhotoLine photo = PhotoLine::split(photoLine);
    t.photoBase = text(photo.base);
    t.photoExtra = text(photo.extra);
    return t;
}

CatalogueReader::CatalogueReader(const QString& path)
    : m_reader(path), m_path(path), m_key(defaultCipherKey()) {}

QString CatalogueReader::errorString() const {
    return m_path + u": "_qs + m_reader.errorString();
}

bool CatalogueReader::readBodyLine(QByteArray& decoded, qsizetype maxBytes) {
    // The line is decoded straight from the reader's buffer: the only copy made is the
    // decoded line, which a shown coin's grid row then keeps.
    QByteArrayView raw;
    if (!m_reader.readLineView(raw) || m_reader.lastLineUnended()) {
        // A line without its line end is what is left of a cut-off file: it may stop
        // anywhere, in the middle of a price or a number, so it is not read as a line.
        m_cutOff = m_cutOff || m_reader.lastLineUnended();
        decoded.clear();
        return false;
    }
    const bool cut = maxBytes > 0 && raw.size() > maxBytes;
    if (cut) {
        raw = raw.first(maxBytes);
    }
    decoded = Decode(QByteArray::fromRawData(raw.data(), raw.size()), m_key);
    if (m_scanner != nullptr) {
        m_scanner->feed(decoded, cut);
    }
    return true;
}

QByteArray CatalogueReader::inner(const QByteArray& line) {
    return line.size() <= 2 ? QByteArray() : line.sliced(1, line.size() - 2);
}

CatalogueHeader CatalogueReader::readHeader(int lineCount) {
    CatalogueHeader header;
    QByteArray line;
    m_headerDamaged = false;
    for (int n = 1; n <= lineCount; ++n) {
        // The four filter captions may be longer than a body line and are read whole.
        const bool whole = n >= 9 && n <= 12;
        if (!readBodyLine(line, whole ? 0 : MaxLineBytes)) {
            m_headerDamaged = true;
            break;
        }
        if (!isPlainText(line) || (n == 7 && (line.size() < 5 || line.at(4) != '='))) {
            m_headerDamaged = true;
        }
        switch (n) {
        case 1:
            header.title = text(line);
            break;
        case 2:
            header.date = text(line);
            break;
        case 3:
            header.photoFolder = text(line);
            break;
        case 7:
            // A five-character prefix ending in "=" comes before the country.
            header.countryLabel =
                text(QByteArrayView(line).sliced(std::min<qsizetype>(5, line.size())));
            header.countryLine = text(line);
            break;
        case 9:
        case 10:
        case 11:
        case 12:
            header.filterCaptions[n - 9] = text(line);
            break;
        default:
            break;
        }
    }
    return header;
}

CatalogueHeader CatalogueReader::peekHeader(const QString& path, QString* error) {
    CatalogueReader reader(path);
    CatalogueHeader header;
    if (reader.isOpen()) {
        header = reader.readHeader(7);
    }
    if ((!reader.isOpen() || reader.failed()) && error != nullptr) {
        *error = reader.errorString();
    }
    return header;
}

CatalogueReader::Item CatalogueReader::next() {
    while (readBodyLine(m_line)) {
        if (m_inBlock) {
            // A short line ends the block; a two-byte line is passed over. Anything longer
            // is a coin line, even one that starts with "<" or "[": blocks end with an
            // empty line.
            if (m_line.size() < 2) {
                m_inBlock = false;
                continue;
            }
            if (m_line.size() == 2) {
                continue;
            }
            return Item::Coin;
        }
        if (m_line.startsWith('<')) {
            m_headOfState = inner(m_line);
            return Item::HeadOfState;
        }
        if (m_line.startsWith('[')) {
            m_type.description = inner(m_line);
            QByteArray* const fields[] = {&m_type.diameter,     &m_type.edge,
                                          &m_type.metal,        &m_type.weight,
                                          &m_type.nominalValue, &m_type.photoLine};
            bool more = true;
            for (QByteArray* field : fields) {
                if (more) {
                    more = readBodyLine(*field);
                } else {
                    field->clear();
                }
            }
            m_inBlock = more;
            // The file ended inside the type's own lines.
            m_cutOff = m_cutOff || !more;
            return Item::CoinType;
        }
        // Empty lines and the description sections lie outside every block.
    }
    m_line.clear();
    return Item::End;
}

} // namespace numarium
