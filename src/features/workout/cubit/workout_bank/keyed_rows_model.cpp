#include "features/workout/cubit/workout_bank/keyed_rows_model.h"

#include <QSet>

#include <algorithm>

namespace korvella {

KeyedRowsModel::KeyedRowsModel(QByteArrayList roles, QObject *parent) : QAbstractListModel(parent) {
    roles_ << QByteArrayLiteral("rowKey");
    roles_ << roles;
}

int KeyedRowsModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

QVariant KeyedRowsModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= int(rows_.size())) return {};
    const int at = role - Qt::UserRole - 1;
    if (at < 0 || at >= roles_.size()) return {};
    const KeyedRow &row = rows_[std::size_t(index.row())];
    if (at == 0) return row.key;
    return row.values.value(QString::fromLatin1(roles_[at]));
}

QHash<int, QByteArray> KeyedRowsModel::roleNames() const {
    QHash<int, QByteArray> names;
    for (int i = 0; i < roles_.size(); ++i) names.insert(Qt::UserRole + 1 + i, roles_[i]);
    return names;
}

QStringList KeyedRowsModel::keys() const {
    QStringList out;
    for (const KeyedRow &r : rows_) out << r.key;
    return out;
}

QVariant KeyedRowsModel::value(const QString &key, const QString &name) const {
    for (const KeyedRow &r : rows_)
        if (r.key == key) return name == QLatin1String("rowKey") ? QVariant(r.key) : r.values.value(name);
    return {};
}

void KeyedRowsModel::setRows(std::vector<KeyedRow> next) {
    const int before = count();
    QSet<QString> nextKeys;
    for (const KeyedRow &r : next) nextKeys.insert(r.key);
    for (int i = int(rows_.size()) - 1; i >= 0; --i) {
        if (nextKeys.contains(rows_[std::size_t(i)].key)) continue;
        beginRemoveRows({}, i, i);
        rows_.erase(rows_.begin() + i);
        endRemoveRows();
    }
    for (std::size_t i = 0; i < next.size(); ++i) {
        if (i < rows_.size() && rows_[i].key == next[i].key) {
            if (rows_[i] == next[i]) continue;
            rows_[i] = next[i];
            const QModelIndex at = index(int(i));
            Q_EMIT dataChanged(at, at);
            continue;
        }
        const auto found = std::find_if(rows_.begin() + std::ptrdiff_t(i), rows_.end(),
                                        [&](const KeyedRow &r) { return r.key == next[i].key; });
        if (found != rows_.end()) {
            const int from = int(found - rows_.begin());
            beginMoveRows({}, from, from, {}, int(i));
            KeyedRow moved = std::move(*found);
            rows_.erase(found);
            rows_.insert(rows_.begin() + std::ptrdiff_t(i), std::move(moved));
            endMoveRows();
            if (!(rows_[i] == next[i])) {
                rows_[i] = next[i];
                const QModelIndex at = index(int(i));
                Q_EMIT dataChanged(at, at);
            }
            continue;
        }
        beginInsertRows({}, int(i), int(i));
        rows_.insert(rows_.begin() + std::ptrdiff_t(i), next[i]);
        endInsertRows();
    }
    if (count() != before) Q_EMIT countChanged();
}

}  // namespace korvella
