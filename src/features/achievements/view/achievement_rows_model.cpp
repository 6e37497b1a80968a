#include "features/achievements/view/achievement_rows_model.h"

namespace korvella {

AchievementRowsModel::AchievementRowsModel(QByteArrayList roles, QObject *parent)
    : QAbstractListModel(parent), roles_(std::move(roles)) {
    roles_.prepend(QByteArrayLiteral("rowKey"));
}

int AchievementRowsModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant AchievementRowsModel::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const int r = role - Qt::UserRole - 1;
    if (r < 0 || r >= roles_.size()) return {};
    const AchievementRow &row = rows_[std::size_t(index.row())];
    if (r == 0) return row.key;
    return row.values.value(QString::fromLatin1(roles_[r]));
}

QHash<int, QByteArray> AchievementRowsModel::roleNames() const {
    QHash<int, QByteArray> names;
    for (int i = 0; i < roles_.size(); ++i) names.insert(Qt::UserRole + 1 + i, roles_[i]);
    return names;
}

QVariant AchievementRowsModel::value(int row, const QString &name) const {
    if (row < 0 || row >= count()) return {};
    return rows_[std::size_t(row)].values.value(name);
}

void AchievementRowsModel::setRows(std::vector<AchievementRow> rows) {
    bool sameKeys = rows.size() == rows_.size();
    for (std::size_t i = 0; sameKeys && i < rows.size(); ++i) sameKeys = rows[i].key == rows_[i].key;
    if (!sameKeys) {
        const int before = count();
        beginResetModel();
        rows_ = std::move(rows);
        endResetModel();
        if (before != count()) Q_EMIT countChanged();
        return;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QList<int> changed;
        for (int r = 1; r < roles_.size(); ++r) {
            const QString name = QString::fromLatin1(roles_[r]);
            if (rows[i].values.value(name) != rows_[i].values.value(name)) changed << Qt::UserRole + 1 + r;
        }
        rows_[i] = std::move(rows[i]);
        if (!changed.isEmpty()) Q_EMIT dataChanged(index(int(i)), index(int(i)), changed);
    }
}

}  // namespace korvella
