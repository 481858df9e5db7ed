// The coin lookup reads the file from the top each time; it only compares the number
// field of each coin line and builds texts for the one coin it returns.
// It passes over all 13 header lines, as the loader does, so a filter caption that begins
// with "<" or "[" is never taken for a section or a block.
#include "CoinLookup.h"

#include "CatalogueReader.h"
#include "CoinLine.h"

namespace numarium {

CoinLookup::CoinLookup(DisplayCurrency currency) : m_currency(std::move(currency)) {}

CoinLookupResult CoinLookup::find(const QString& path, const QString& number) const {
    CoinLookupResult result;
    CatalogueReader reader(path);
    if (!reader.isOpen()) {
        result.status = CoinLookupResult::Status::Failed;
        result.error = reader.errorString();
        return result;
    }
    const CatalogueHeader header = reader.readHeader();
    const QByteArray wanted = number.toUtf8();

    // Decoded bytes of the current section and type, and of the last coin seen with its
    // own section and type (taken over only when a new section or type begins).
    QByteArray head;
    RawCoinType type;
    QByteArray coinHead;
    RawCoinType coinType;
    QByteArray coinLine;
    bool coinInCurrentType = false;
    const auto keepCoinContext = [&] {
        if (coinInCurrentType) {
            coinHead = head;
            coinType = type;
            coinInCurrentType = false;
        }
    };
    bool found = false;
    for (bool more = true; more && !found;) {
        switch (reader.next()) {
        case CatalogueReader::Item::HeadOfState:
            keepCoinContext();
            head = reader.headOfState();
            break;
        case CatalogueReader::Item::CoinType:
            keepCoinContext();
            type = reader.coinType();
            break;
        case CatalogueReader::Item::Coin:
            coinLine = reader.coinLine();
            coinInCurrentType = true;
            result.hasCoin = true;
            found = CoinLine::catalogueNumberOf(coinLine) == QByteArrayView(wanted);
            break;
        case CatalogueReader::Item::End:
            more = false;
            break;
        }
    }
    keepCoinContext();
    if (!found && reader.failed()) {
        result.status = CoinLookupResult::Status::Failed;
        result.error = reader.errorString();
    } else {
        result.status =
            found ? CoinLookupResult::Status::Found : CoinLookupResult::Status::NotFound;
    }
    if (!result.hasCoin) {
        return result;
    }

    CatalogueCoin& coin = result.coin;
    coin.type = coinType.toCoinType(QString::fromUtf8(coinHead));
    coin.photoFolder = header.photoFolder;
    coin.countryLabel = header.countryLabel;
    const CoinLine fields = CoinLine::split(coinLine);
    const auto field = [&](CoinLine::Field f) { return QString::fromUtf8(fields[f]); };
    const auto price = [&](CoinLine::Field f) {
        QByteArray converted;
        m_currency.appendConverted(fields[f], converted);
        return QString::fromUtf8(converted);
    };
    coin.catalogueNumber = field(CoinLine::CatalogueNumber);
    coin.year = field(CoinLine::Year);
    coin.mintage = field(CoinLine::Mintage);
    coin.priceFr = price(CoinLine::PriceFr);
    coin.priceZFr = price(CoinLine::PriceZFr);
    coin.pricePr = price(CoinLine::PricePr);
    coin.priceFDC = price(CoinLine::PriceFDC);
    coin.remark = field(CoinLine::Remark);
    return result;
}

} // namespace numarium
