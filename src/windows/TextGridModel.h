// A read-only grid of texts with a heading row, for the catalogue and collection lists.
// Rows are plain arrays of texts so that a hundred thousand of them stay cheap.
#pragma once

#include "GridModelBase.h"

#include <QStringList>
#include <vector>

namespace numarium {

class TextGridModel : public GridModelBase {
    Q_OBJECT
public:
    TextGridModel(int columnCount, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // Empties the grid to its heading row.
    void clear();
    // Appends rows; each must hold columnCount() texts (missing ones are empty).
    void appendRow(QStringList cells);
    void appendRows(std::vector<QStringList>&& rows);
    void removeRowAt(int row);
    void moveRow(int from, int to);
    void setCell(int row, int column, const QString& text);
    // New texts for one column of the first texts.size() rows, announced as one change.
    void setColumnTexts(int column, const QStringList& texts);
    QString cell(int row, int column) const;
    const QStringList& rowCells(int row) const { return m_rows.at(static_cast<std::size_t>(row)); }

    // Stable sort of all rows by one column's text, ignoring case.
    void sortByColumnText(int column);

    // Rows can be dragged to another place in the same view.
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDropActions() const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

signals:
    // A row was dragged from one place to another.
    void rowDragged(int from, int to);

private:
    int m_columns;
    std::vector<QStringList> m_rows;
    bool m_dropMoved = false; // the view asks to remove the dragged row after a move
};

} // namespace numarium
