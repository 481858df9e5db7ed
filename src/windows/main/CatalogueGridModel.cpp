#include "CatalogueGridModel.h"

#include "catalogue/GridSort.h"

namespace numarium {

CatalogueGridModel::CatalogueGridModel(QObject* parent)
    : RowGridModel(CatalogueRow::ColumnCount + 1, parent) {}

QString CatalogueGridModel::cellOf(const Row& row, int column) const {
    return column == OwnedColumn ? QString() : row.text(column);
}

QVariant CatalogueGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() != OwnedColumn) {
        return RowGridModel::data(index, role);
    }
    const int held = copies(index.row());
    if (held == 0) {
        return QVariant();
    }
    if (role == Qt::DisplayRole) {
        return held == 1 ? u"\u2713"_qs : u"\u2713 "_qs + QString::number(held);
    }
    if (role == Qt::AccessibleTextRole || role == Qt::ToolTipRole) {
        return held == 1
                   ? m_ownedHeading
                   : m_ownedHeading + m_colon + u' ' + QString::number(held) + u' ' + m_copiesWord;
    }
    if (role == Qt::TextAlignmentRole) {
        return int(Qt::AlignCenter);
    }
    return QVariant();
}

QVariant CatalogueGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && section == OwnedColumn) {
        if (role == Qt::DisplayRole) {
            return u"\u2713"_qs;
        }
        if (role == Qt::AccessibleTextRole || role == Qt::ToolTipRole) {
            return m_ownedHeading;
        }
        return QVariant();
    }
    return GridModelBase::headerData(section, orientation, role);
}

void CatalogueGridModel::setOwned(std::optional<OwnedNumbers> owned) {
    m_owned = std::move(owned);
    if (!m_rows.empty()) {
        emit dataChanged(index(0, OwnedColumn), index(rowCount() - 1, OwnedColumn));
    }
}

int CatalogueGridModel::copies(int row) const {
    if (!m_owned || m_owned->isEmpty() || row < 0 || row >= rowCount()) {
        return 0;
    }
    return m_owned->copies(m_rows[static_cast<std::size_t>(row)].catalogueNumber());
}

Completion CatalogueGridModel::completion() const {
    Completion c;
    c.total = rowCount();
    for (int row = 0; row < c.total; ++row) {
        c.owned += copies(row) > 0 ? 1 : 0;
    }
    return c;
}

void CatalogueGridModel::setOwnedTexts(const QString& heading, const QString& copiesWord,
                                       const QString& colon) {
    m_ownedHeading = heading;
    m_copiesWord = copiesWord;
    m_colon = colon;
    emit headerDataChanged(Qt::Horizontal, OwnedColumn, OwnedColumn);
}

void CatalogueGridModel::sortByColumnText(int column) {
    sortRows(m_rows, GridSort{column});
}

} // namespace numarium
