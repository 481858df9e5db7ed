// The stable in-place sort shared by the grids' models: rows are reordered by a comparator,
// and selections and the current row (persistent indexes) move with their rows.
#pragma once

#include <QAbstractTableModel>
#include <algorithm>
#include <cstddef>
#include <numeric>
#include <vector>

namespace numarium {

class SortableGridModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

protected:
    // Orders rows by less; rows that compare equal keep their order.
    template <typename Row, typename Less> void sortRows(std::vector<Row>& rows, Less less) {
        emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        const QModelIndexList before = persistentIndexList();
        std::vector<std::size_t> order(rows.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return less(rows[a], rows[b]); });
        std::vector<Row> sorted;
        sorted.reserve(rows.size());
        std::vector<int> newPosition(rows.size());
        for (std::size_t i = 0; i < order.size(); ++i) {
            sorted.push_back(std::move(rows[order[i]]));
            newPosition[order[i]] = static_cast<int>(i);
        }
        rows = std::move(sorted);
        QModelIndexList after;
        after.reserve(before.size());
        for (const QModelIndex& idx : before) {
            after << index(newPosition[static_cast<std::size_t>(idx.row())], idx.column());
        }
        changePersistentIndexList(before, after);
        emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }
};

} // namespace numarium
