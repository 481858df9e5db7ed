#include "TextGridModel.h"

#include <algorithm>

namespace numarium {

TextGridModel::TextGridModel(int columnCount, QObject* parent)
    : QAbstractTableModel(parent), m_columns(columnCount) {}

int TextGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int TextGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_columns;
}

QVariant TextGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= m_columns) {
        return QVariant();
    }
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
        return m_rows[static_cast<std::size_t>(index.row())].value(index.column());
    }
    return QVariant();
}

QVariant TextGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return QVariant();
    }
    if (orientation == Qt::Horizontal) {
        return m_headings.value(section);
    }
    return QVariant();
}

void TextGridModel::setHeadings(const QStringList& headings) {
    m_headings = headings;
    emit headerDataChanged(Qt::Horizontal, 0, m_columns - 1);
}

void TextGridModel::clear() {
    if (m_rows.empty()) {
        return;
    }
    beginResetModel();
    m_rows.clear();
    m_rows.shrink_to_fit();
    endResetModel();
}

void TextGridModel::appendRow(QStringList cells) {
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    m_rows.push_back(std::move(cells));
    endInsertRows();
}

void TextGridModel::appendRows(std::vector<QStringList>&& rows) {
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

void TextGridModel::removeRowAt(int row) {
    if (row < 0 || row >= rowCount()) {
        return;
    }
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
}

void TextGridModel::moveRow(int from, int to) {
    if (from == to || from < 0 || to < 0 || from >= rowCount() || to >= rowCount()) {
        return;
    }
    // Qt wants the destination as the row before which the moved row lands.
    const int destination = to > from ? to + 1 : to;
    beginMoveRows(QModelIndex(), from, from, QModelIndex(), destination);
    QStringList moved = std::move(m_rows[static_cast<std::size_t>(from)]);
    m_rows.erase(m_rows.begin() + from);
    m_rows.insert(m_rows.begin() + to, std::move(moved));
    endMoveRows();
}

void TextGridModel::setCell(int row, int column, const QString& text) {
    if (row < 0 || row >= rowCount() || column < 0 || column >= m_columns) {
        return;
    }
    QStringList& cells = m_rows[static_cast<std::size_t>(row)];
    while (cells.size() <= column) {
        cells.append(QString());
    }
    cells[column] = text;
    emit dataChanged(index(row, column), index(row, column));
}

QString TextGridModel::cell(int row, int column) const {
    if (row < 0 || row >= rowCount()) {
        return QString();
    }
    return m_rows[static_cast<std::size_t>(row)].value(column);
}

void TextGridModel::sortByColumnText(int column) {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<int> order(m_rows.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        order[i] = static_cast<int>(i);
    }
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return QString::compare(m_rows[static_cast<std::size_t>(a)].value(column),
                                m_rows[static_cast<std::size_t>(b)].value(column),
                                Qt::CaseInsensitive) < 0;
    });
    std::vector<QStringList> sorted;
    sorted.reserve(m_rows.size());
    std::vector<int> newPosition(m_rows.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        sorted.push_back(std::move(m_rows[static_cast<std::size_t>(order[i])]));
        newPosition[static_cast<std::size_t>(order[i])] = static_cast<int>(i);
    }
    m_rows = std::move(sorted);
    QModelIndexList after;
    for (const QModelIndex& idx : before) {
        after << index(newPosition[static_cast<std::size_t>(idx.row())], idx.column());
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

} // namespace numarium
