#pragma once

// The paged list of an infinite scroll: the items shown so far, the key of
// the next page and the list's status. A page key is the number of items
// already shown; the first key is 0. The controller fetches nothing itself:
// it asks its owner for a page through pageRequested, and the owner answers
// with appendPage, appendLastPage or setError. Rows keep their identity: a
// page is inserted after the rows shown, and only refresh resets them.

#include <QAbstractListModel>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <vector>

namespace korvella {

class Food;

class PagingController : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the list's state holder")
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum class Status {
        loadingFirstPage,  // no items yet, the first page is asked for
        firstPageError,    // the first page failed
        noItems,           // the search ended without any item
        loadingMore,       // items shown, more to come
        moreError,         // items shown, the next page failed
        completed,         // the last page is shown
    };
    Q_ENUM(Status)

    enum Role { NameRole = Qt::UserRole + 1, BrandRole, CaloriesPerGramRole };

    using FoodList = std::vector<std::shared_ptr<Food>>;

    explicit PagingController(QObject *parent = nullptr);
    ~PagingController() override;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    Status status() const;
    int count() const { return int(items_.size()); }
    const FoodList &items() const { return items_; }
    // The names of the items shown, in order.
    QStringList itemNames() const;
    // The key the next page is asked under; none once the last page is in.
    std::optional<int> nextPageKey() const { return nextPageKey_; }
    const std::optional<QString> &error() const { return error_; }

    // Appends a page whose successor is asked under `nextKey`.
    void appendPage(FoodList items, int nextKey);
    // Appends the last page.
    void appendLastPage(FoodList items);
    // The page asked for failed: the list shows the error until a retry or
    // a refresh.
    void setError(QString error);

    // Empties the list and asks for the first page again.
    Q_INVOKABLE void refresh();
    // Asks again for the page that failed.
    Q_INVOKABLE void retryLastFailedRequest();
    // The list reached its end: asks for the next page, if there is one and
    // no failure is shown.
    Q_INVOKABLE void requestNextPage();

Q_SIGNALS:
    void pageRequested(int pageKey);
    void statusChanged();
    void countChanged();

private:
    void appendItems(FoodList items);
    void changeStatus(Status before);

    FoodList items_;
    std::optional<int> nextPageKey_ = 0;
    std::optional<QString> error_;
};

}  // namespace korvella
