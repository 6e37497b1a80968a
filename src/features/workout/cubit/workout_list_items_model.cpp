#include "features/workout/cubit/workout_list_items_model.h"

#include "domain/workout_plan/protocols/workout_item.h"

#include <algorithm>
#include <QSet>

namespace korvella {

int WorkoutListItemsModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

QVariant WorkoutListItemsModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount()) return {};
    const Row &row = rows_[std::size_t(index.row())];
    switch (role) {
    case RowKeyRole: return row.rowKey;
    case ItemIdRole: return row.itemId;
    case OrderRole: return row.order;
    case IsSuperSetRole: return row.isSuperSet;
    case OffsetRole: return rowOffsetAt(trainPage_, index.row());
    case ContentRole: return QVariant::fromValue(contentAt(index.row()));
    default: return {};
    }
}

QHash<int, QByteArray> WorkoutListItemsModel::roleNames() const {
    return {{RowKeyRole, "rowKey"}, {ItemIdRole, "itemId"}, {OrderRole, "order"}, {IsSuperSetRole, "isSuperSet"},
            {OffsetRole, "offset"},   {ContentRole, "content"}};
}

void WorkoutListItemsModel::sync(const std::vector<std::shared_ptr<WorkoutItem>> &items, int forceLoadCount) {
    const bool refreshed = forceLoadCount != loadCount_;
    loadCount_ = forceLoadCount;
    std::vector<Row> next;
    next.reserve(items.size());
    for (const auto &item : items) {
        if (!item) continue;
        next.push_back(Row{item->itemID, item->itemID, item->workoutOrder,
                           item->workoutItemType == WorkoutItemType::superset, item});
    }
    // Rows whose item left go first.
    QSet<QString> kept;
    for (const Row &row : next) kept.insert(row.itemId);
    for (int i = int(rows_.size()) - 1; i >= 0; --i) {
        if (kept.contains(rows_[std::size_t(i)].itemId)) continue;
        beginRemoveRows({}, i, i);
        dropContent(rows_[std::size_t(i)]);
        rows_.erase(rows_.begin() + i);
        endRemoveRows();
    }
    // Then each position takes its item: kept rows move there, new ones are
    // inserted, and every row's values are brought up to date.
    for (int target = 0; target < int(next.size()); ++target) {
        const Row &wanted = next[std::size_t(target)];
        auto it = std::find_if(rows_.begin() + target, rows_.end(),
                               [&](const Row &row) { return row.itemId == wanted.itemId; });
        if (it == rows_.end()) {
            beginInsertRows({}, target, target);
            rows_.insert(rows_.begin() + target, wanted);
            endInsertRows();
            continue;
        }
        const int from = int(it - rows_.begin());
        if (from != target) {
            beginMoveRows({}, from, from, {}, target);
            Row moved = std::move(*it);
            rows_.erase(it);
            rows_.insert(rows_.begin() + target, std::move(moved));
            endMoveRows();
        }
        Row &row = rows_[std::size_t(target)];
        QList<int> roles;
        if (row.rowKey != wanted.rowKey) roles << RowKeyRole;
        if (row.order != wanted.order) roles << OrderRole;
        if (row.isSuperSet != wanted.isSuperSet) roles << IsSuperSetRole;
        // A row whose item was replaced gets a new content; a kept item's
        // content is read again in place.
        QObject *content = row.content;
        const bool replaced = row.item != wanted.item;
        if (replaced) {
            dropContent(row);
            content = nullptr;
            roles << ContentRole;
        } else if (refreshed && content && refresher_) {
            refresher_(content);
        }
        row = wanted;
        row.content = content;
        if (!roles.isEmpty()) Q_EMIT dataChanged(index(target), index(target), roles);
    }
    // Inserted, removed and moved rows change which rows follow the page.
    const int moving = std::min(int(rows_.size()), 4);
    if (moving > 0 && trainPage_ != 1.0) Q_EMIT dataChanged(index(0), index(moving - 1), {OffsetRole});
}

void WorkoutListItemsModel::dropContent(Row &row) const {
    if (row.content) row.content->deleteLater();
    row.content = nullptr;
}

QObject *WorkoutListItemsModel::contentAt(int index) const {
    if (index < 0 || index >= int(rows_.size()) || !maker_) return nullptr;
    auto &row = const_cast<Row &>(rows_[std::size_t(index)]);
    if (!row.content) row.content = maker_(row.item, const_cast<WorkoutListItemsModel *>(this));
    return row.content;
}

void WorkoutListItemsModel::setContentMaker(ContentMaker maker) {
    maker_ = std::move(maker);
    rebuildContents();
}

void WorkoutListItemsModel::rebuildContents() {
    for (Row &row : rows_) dropContent(row);
    if (!rows_.empty()) Q_EMIT dataChanged(index(0), index(int(rows_.size()) - 1), {ContentRole});
}

void WorkoutListItemsModel::setTrainPage(double trainPage) {
    if (trainPage_ == trainPage) return;
    trainPage_ = trainPage;
    // Only the first rows follow the page.
    const int moving = std::min(int(rows_.size()), 4);
    if (moving > 0) Q_EMIT dataChanged(index(0), index(moving - 1), {OffsetRole});
}

}  // namespace korvella
