#include "TextGridModel.h"

#include "catalogue/GridSort.h"

#include <QMimeData>
#include <algorithm>

namespace numarium {

TextGridModel::TextGridModel(int columnCount, QObject* parent)
    : GridModelBase(parent), m_columns(columnCount) {}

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
    appendRowsTo(m_rows, std::move(rows));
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

void TextGridModel::setColumnTexts(int column, const QStringList& texts) {
    const int rows = std::min(rowCount(), static_cast<int>(texts.size()));
    if (rows == 0 || column < 0 || column >= m_columns) {
        return;
    }
    for (int r = 0; r < rows; ++r) {
        QStringList& cells = m_rows[static_cast<std::size_t>(r)];
        while (cells.size() <= column) {
            cells.append(QString());
        }
        cells[column] = texts.at(r);
    }
    emit dataChanged(index(0, column), index(rows - 1, column));
}

QString TextGridModel::cell(int row, int column) const {
    if (row < 0 || row >= rowCount()) {
        return QString();
    }
    return m_rows[static_cast<std::size_t>(row)].value(column);
}

void TextGridModel::sortByColumnText(int column) {
    sortRows(m_rows, [column](const QStringList& a, const QStringList& b) {
        return gridTextLess(a.value(column), b.value(column));
    });
}

namespace {
constexpr char RowMimeType[] = "application/x-numarium-row";
}

Qt::ItemFlags TextGridModel::flags(const QModelIndex& index) const {
    const Qt::ItemFlags base = QAbstractTableModel::flags(index);
    return index.isValid() ? base | Qt::ItemIsDragEnabled : base | Qt::ItemIsDropEnabled;
}

Qt::DropActions TextGridModel::supportedDropActions() const {
    return Qt::MoveAction;
}

QStringList TextGridModel::mimeTypes() const {
    return {QString::fromLatin1(RowMimeType)};
}

QMimeData* TextGridModel::mimeData(const QModelIndexList& indexes) const {
    if (indexes.isEmpty()) {
        return nullptr;
    }
    auto* data = new QMimeData();
    data->setData(QString::fromLatin1(RowMimeType), QByteArray::number(indexes.first().row()));
    return data;
}

bool TextGridModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int,
                                 const QModelIndex& parent) {
    if (action != Qt::MoveAction || data == nullptr ||
        !data->hasFormat(QString::fromLatin1(RowMimeType))) {
        return false;
    }
    bool ok = false;
    const int from = data->data(QString::fromLatin1(RowMimeType)).toInt(&ok);
    if (!ok || from < 0 || from >= rowCount()) {
        return false;
    }
    // Dropped on a row: in its place; between rows: before that row; below all: at the end.
    int to = parent.isValid() ? parent.row() : (row < 0 ? rowCount() - 1 : row);
    if (!parent.isValid() && row >= 0 && row > from) {
        to = row - 1;
    }
    to = std::clamp(to, 0, rowCount() - 1);
    moveRow(from, to);
    m_dropMoved = true;
    emit rowDragged(from, to);
    return true;
}

bool TextGridModel::removeRows(int row, int count, const QModelIndex& parent) {
    // The drop above already moved the row; the view's request to remove the original
    // is answered without removing anything.
    if (m_dropMoved) {
        m_dropMoved = false;
        return true;
    }
    if (parent.isValid() || row < 0 || count <= 0 || row + count > rowCount()) {
        return false;
    }
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    m_rows.erase(m_rows.begin() + row, m_rows.begin() + row + count);
    endRemoveRows();
    return true;
}

} // namespace numarium
