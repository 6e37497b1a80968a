#pragma once

// The rows of a workout's item list, one per item in list order, with
// stable identity (an item keeps its row across refreshes; added, removed and
// moved items are inserted, removed and moved, never a reset). Each row's key
// joins the item's id and the holder's refresh counter, so a view keyed by it
// rebuilds the row after every refresh.

#include <QAbstractListModel>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

namespace korvella {

class WorkoutItem;

class WorkoutListItemsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by WorkoutListCubit")

public:
    enum Role { RowKeyRole = Qt::UserRole + 1, ItemIdRole, OrderRole, IsSuperSetRole };
    Q_ENUM(Role)

    struct Row {
        QString itemId;
        QString rowKey;
        int order = 0;
        bool isSuperSet = false;
        std::shared_ptr<WorkoutItem> item;
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The rows of `items` after refresh number `forceLoadCount`.
    void sync(const std::vector<std::shared_ptr<WorkoutItem>> &items, int forceLoadCount);
    const std::vector<Row> &rows() const { return rows_; }

private:
    std::vector<Row> rows_;
};

}  // namespace korvella
