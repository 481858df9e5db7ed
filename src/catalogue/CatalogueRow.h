// One coin row of the catalogue grid. A catalogue can show 100 000 rows, so a row is four
// numbers and a pointer: where its decoded coin line lies in a block of lines shared with
// the rows loaded with it, and which of that load's texts are its nominal value and its
// translated remark. The texts of its cells are made when they are shown.
#pragma once

#include <QByteArray>
#include <QString>
#include <limits>
#include <memory>
#include <vector>

namespace numarium {

class CatalogueRowStore;

class CatalogueRow final {
public:
    // The grid's columns; Spacer is a narrow empty column.
    enum Column {
        CatalogueNumber,
        NominalValue,
        Year,
        Mintage,
        PriceFr,
        PriceZFr,
        PricePr,
        PriceFDC,
        Spacer,
        Remark,
        ColumnCount
    };

    // Texts given one by one; none of them may hold a ";".
    struct Parts {
        QString catalogueNumber, year, mintage, priceFr, priceZFr, pricePr, priceFDC;
    };

    CatalogueRow() = default;
    // A row of its own, with prices shown as stored.
    CatalogueRow(const Parts& parts, const QString& nominalValue, const QString& remark);

    QString text(int column) const;
    QString catalogueNumber() const { return text(CatalogueNumber); }

    // Orders two rows by one column's text, without regard to case.
    static int compare(const CatalogueRow& a, const CatalogueRow& b, int column);

private:
    friend class CatalogueRowStore;
    struct Texts;
    struct Block;

    QByteArrayView line() const;
    QByteArrayView field(int index) const;

    std::shared_ptr<const Block> m_block;
    quint32 m_offset = 0; // the coin line within the block
    quint32 m_length = 0;
    quint32 m_nominalValue = 0; // numbers of the store's texts
    quint32 m_remark = 0;
};

// Makes the rows of one load. Their coin lines are copied into large blocks, so a hundred
// thousand rows cost a hundred allocations rather than one each (and as few frees when
// the grid is emptied); texts that many rows show are kept once. Blocks and texts live as
// long as a row made here does.
class CatalogueRowStore final {
public:
    // Prices are multiplied by conversionRate when shown, or shown as stored when it is
    // NaN (see DisplayCurrency::conversionRate).
    explicit CatalogueRowStore(double conversionRate = std::numeric_limits<double>::quiet_NaN(),
                               qsizetype blockSize = 64 * 1024);

    // Text number 0 is the empty text.
    static constexpr quint32 EmptyText = 0;
    // Keeps a text for rows to show as it is (a nominal value, a translated remark).
    quint32 addText(const QString& text);
    // A row around a copy of the decoded coin line.
    CatalogueRow row(QByteArrayView coinLine, quint32 nominalValue, quint32 remark);

private:
    std::shared_ptr<CatalogueRow::Texts> m_texts;
    std::shared_ptr<CatalogueRow::Block> m_block;
    qsizetype m_blockSize;
    qsizetype m_used = 0;
};

} // namespace numarium
