#include "features/body/cubit/weight/weight_list_models.h"

#include "features/body/cubit/weight/body_weight_refresh.h"

#include <QHash>

#include <cmath>

#include <unordered_map>

namespace korvella {

namespace {

// Replaces `rows` by `next` keeping the rows whose keys both share at the
// front and the back (changed in place when their contents differ) and
// removing and inserting the ones between.
template <typename Row, typename Model>
void replaceWeightRows(Model &model, std::vector<Row> &rows, std::vector<Row> next, auto removeRows, auto insertRows,
                 auto changed) {
    std::size_t front = 0;
    while (front < rows.size() && front < next.size() && rows[front].key == next[front].key) ++front;
    std::size_t back = 0;
    while (back < rows.size() - front && back < next.size() - front &&
           rows[rows.size() - 1 - back].key == next[next.size() - 1 - back].key)
        ++back;
    const std::size_t oldMiddle = rows.size() - front - back;
    const std::size_t newMiddle = next.size() - front - back;
    // Kept rows whose contents changed.
    std::vector<int> edited;
    for (std::size_t i = 0; i < front; ++i)
        if (!(rows[i] == next[i])) edited.push_back(int(i));
    std::vector<int> editedBack;
    for (std::size_t i = 0; i < back; ++i)
        if (!(rows[rows.size() - 1 - i] == next[next.size() - 1 - i])) editedBack.push_back(int(next.size() - 1 - i));

    if (oldMiddle > 0) {
        removeRows(int(front), int(front + oldMiddle - 1), [&] {
            rows.erase(rows.begin() + qsizetype(front), rows.begin() + qsizetype(front + oldMiddle));
        });
    }
    if (newMiddle > 0) {
        insertRows(int(front), int(front + newMiddle - 1), [&] {
            rows.insert(rows.begin() + qsizetype(front), next.begin() + qsizetype(front),
                        next.begin() + qsizetype(front + newMiddle));
        });
    }
    for (int i : edited) {
        rows[std::size_t(i)] = next[std::size_t(i)];
        changed(i);
    }
    for (int i : editedBack) {
        rows[std::size_t(i)] = next[std::size_t(i)];
        changed(i);
    }
    (void)model;
}

}  // namespace

int WeightHistoryListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant WeightHistoryListModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) return {};
    const WeightHistoryRow &row = rows_[std::size_t(index.row())];
    switch (role) {
    case EntryIndexRole: return row.entryIndex;
    case ValueRole: return row.value;
    case ValueTextRole: return row.valueText;
    case DateRole: return row.date;
    default: return {};
    }
}

QHash<int, QByteArray> WeightHistoryListModel::roleNames() const {
    return {{EntryIndexRole, "entryIndex"}, {ValueRole, "value"}, {ValueTextRole, "valueText"}, {DateRole, "date"}};
}

void WeightHistoryListModel::setEntries(const std::vector<TrackedValuePtr> &entries,
                                        const std::vector<TrackedValuePtr> &whole, UnitSystem unitSystem) {
    std::unordered_map<const TrackedValue *, int> positions;
    positions.reserve(whole.size());
    for (std::size_t i = 0; i < whole.size(); ++i) positions.emplace(whole[i].get(), int(i));
    std::vector<WeightHistoryRow> next;
    next.reserve(entries.size());
    for (const TrackedValuePtr &entry : entries) {
        WeightHistoryRow row;
        row.key = entry.get();
        const auto at = positions.find(entry.get());
        row.entryIndex = at == positions.end() ? -1 : at->second;
        const std::optional<double> value = weightEntryValue(entry, unitSystem);
        if (value) {
            row.value = *value;
            row.valueText = entry->returnString(unitSystem).value_or(QString());
        }
        row.date = entry->dateAdded.dateTime();
        next.push_back(std::move(row));
    }
    replaceWeightRows(
        *this, rows_, std::move(next),
        [this](int first, int last, auto apply) {
            beginRemoveRows({}, first, last);
            apply();
            endRemoveRows();
        },
        [this](int first, int last, auto apply) {
            beginInsertRows({}, first, last);
            apply();
            endInsertRows();
        },
        [this](int row) {
            const QModelIndex i = index(row);
            Q_EMIT dataChanged(i, i);
        });
}

int WeightTrendListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant WeightTrendListModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) return {};
    const WeightTrendRow &row = rows_[std::size_t(index.row())];
    switch (role) {
    case DateRole: return row.date;
    case RawRole: return row.raw;
    case TrendRole: return row.trend;
    default: return {};
    }
}

QHash<int, QByteArray> WeightTrendListModel::roleNames() const {
    return {{DateRole, "date"}, {RawRole, "raw"}, {TrendRole, "trend"}};
}

void WeightTrendListModel::setPoints(const std::vector<TrendPoint> &points) {
    std::vector<WeightTrendRow> next;
    next.reserve(points.size());
    for (const TrendPoint &p : points) next.push_back({p.date.toMSecsSinceEpoch(), p.date, p.raw, p.trend});
    replaceWeightRows(
        *this, rows_, std::move(next),
        [this](int first, int last, auto apply) {
            beginRemoveRows({}, first, last);
            apply();
            endRemoveRows();
        },
        [this](int first, int last, auto apply) {
            beginInsertRows({}, first, last);
            apply();
            endInsertRows();
        },
        [this](int row) {
            const QModelIndex i = index(row);
            Q_EMIT dataChanged(i, i);
        });
}

}  // namespace korvella
