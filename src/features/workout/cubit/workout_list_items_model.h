#pragma once

// The rows of a workout's item list, one per item in list order, with
// stable identity (an item keeps its row across refreshes; added, removed and
// moved items are inserted, removed and moved, never a reset). A row keeps
// its content across refreshes: a refresh brings each kept content up to
// date in place (its set table changes only where its sets did), so the
// view's cards stay; a row whose item was replaced gets a new content.

#include <QAbstractListModel>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace korvella {

class WorkoutItem;

class WorkoutListItemsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by WorkoutListCubit")

public:
    enum Role { RowKeyRole = Qt::UserRole + 1, ItemIdRole, OrderRole, IsSuperSetRole, OffsetRole, ContentRole };
    Q_ENUM(Role)

    struct Row {
        QString itemId;
        QString rowKey;
        int order = 0;
        bool isSuperSet = false;
        std::shared_ptr<WorkoutItem> item;
        QObject *content = nullptr;   // made by the content maker, owned here
    };
    // Makes what a row's card shows; called again for a rebuilt row.
    using ContentMaker = std::function<QObject *(const std::shared_ptr<WorkoutItem> &, QObject *owner)>;
    // Brings a content made by the maker up to date with its item.
    using ContentRefresher = std::function<void(QObject *content)>;

    // The sideways shift of row `index` while the train hub's page is at
    // `trainPage`: the first four rows follow a swipe by less and less.
    static double rowOffsetAt(double trainPage, int index) { return (1.0 - trainPage) * std::max(0, 150 - 40 * index); }

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The rows of `items` after refresh number `forceLoadCount`: when the
    // number is new, every kept row's content is refreshed.
    void sync(const std::vector<std::shared_ptr<WorkoutItem>> &items, int forceLoadCount);
    const std::vector<Row> &rows() const { return rows_; }

    void setContentMaker(ContentMaker maker);
    void setContentRefresher(ContentRefresher refresher) { refresher_ = std::move(refresher); }
    // Every row's content made anew (the list's mode changed).
    void rebuildContents();
    void setTrainPage(double trainPage);
    double trainPage() const { return trainPage_; }
    // The content of row `row`, made on first use.
    QObject *contentAt(int row) const;

private:
    void dropContent(Row &row) const;

    std::vector<Row> rows_;
    ContentMaker maker_;
    ContentRefresher refresher_;
    int loadCount_ = 0;
    double trainPage_ = 1.0;
};

}  // namespace korvella
