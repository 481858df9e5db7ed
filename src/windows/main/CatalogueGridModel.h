// The main window's coin grid: ten columns of catalogue rows with a heading row, and with a
// collection open an eleventh, shown first, that marks the coins the collection holds.
// Rows stay packed (see CatalogueRow) so a hundred thousand of them are cheap.
#pragma once

#include "catalogue/CatalogueRow.h"
#include "collection/OwnedCoins.h"
#include "windows/widgets/GridModelBase.h"

#include <QStringList>
#include <optional>
#include <vector>

namespace numarium {

class CatalogueGridModel final : public RowGridModel<std::vector<CatalogueRow>> {
    Q_OBJECT
public:
    explicit CatalogueGridModel(QObject* parent = nullptr);

    // The owned mark: a check, and the number of copies when more than one.
    static constexpr int OwnedColumn = CatalogueRow::ColumnCount;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    const CatalogueRow& row(int row) const { return m_rows.at(static_cast<std::size_t>(row)); }

    // Rows ordered by one column's text, ignoring case; equal texts keep their order.
    void sortByColumnText(int column);

    // What the open collection holds of the catalogue's country; nothing without one.
    void setOwned(std::optional<OwnedNumbers> owned);
    bool marksOwned() const { return m_owned.has_value(); }
    int copies(int row) const;
    // Of the rows shown, how many the collection holds.
    Completion completion() const;
    // The owned column's name for assistive technology, in the user's language, and what a
    // marked cell says to it ("In bezit: 2 exemplaren", with the language's colon).
    void setOwnedTexts(const QString& heading, const QString& copiesWord,
                       const QString& colon = u":"_qs);

private:
    QString cellOf(const Row& row, int column) const override;
    std::optional<OwnedNumbers> m_owned;
    QString m_ownedHeading = u"In bezit"_qs;
    QString m_copiesWord = u"exemplaren"_qs;
    QString m_colon = u":"_qs;
};

} // namespace numarium
