#include "CatalogueGridModel.h"

#include "catalogue/GridSort.h"

namespace numarium {

CatalogueGridModel::CatalogueGridModel(QObject* parent) : SortableGridModel(parent) {}

int CatalogueGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int CatalogueGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : CatalogueRow::ColumnCount;
}

QVariant CatalogueGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() ||
        index.column() >= CatalogueRow::ColumnCount) {
        return QVariant();
    }
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
        return m_rows[static_cast<std::size_t>(index.row())].text(index.column());
    }
    return QVariant();
}

QVariant CatalogueGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role == Qt::DisplayRole && orientation == Qt::Horizontal) {
        return m_headings.value(section);
    }
    return QVariant();
}

void CatalogueGridModel::setHeadings(const QStringList& headings) {
    m_headings = headings;
    emit headerDataChanged(Qt::Horizontal, 0, CatalogueRow::ColumnCount - 1);
}

void CatalogueGridModel::clear() {
    beginResetModel();
    m_rows.clear();
    m_rows.shrink_to_fit();
    endResetModel();
}

void CatalogueGridModel::appendRows(std::vector<CatalogueRow>&& rows) {
    if (rows.empty()) {
        return;
    }
    const int first = rowCount();
    beginInsertRows(QModelIndex(), first, first + static_cast<int>(rows.size()) - 1);
    m_rows.insert(m_rows.end(), std::make_move_iterator(rows.begin()),
                  std::make_move_iterator(rows.end()));
    endInsertRows();
    rows.clear();
}

QString CatalogueGridModel::cell(int row, int column) const {
    if (row < 0 || row >= rowCount()) {
        return QString();
    }
    return m_rows[static_cast<std::size_t>(row)].text(column);
}

void CatalogueGridModel::sortByColumnText(int column) {
    sortRows(m_rows, GridSort{column});
}

} // namespace numarium
