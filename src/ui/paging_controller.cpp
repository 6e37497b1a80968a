#include "ui/paging_controller.h"

#include "domain/nutrition/food.h"

namespace korvella {

PagingController::PagingController(QObject *parent) : QAbstractListModel(parent) {}

PagingController::~PagingController() = default;

int PagingController::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : count(); }

QVariant PagingController::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= count()) return {};
    const Food &food = *items_[std::size_t(index.row())];
    switch (role) {
    case NameRole: return food.name;
    case BrandRole: return food.brand;
    case CaloriesPerGramRole: return food.caloriesPerGram;
    default: return {};
    }
}

QHash<int, QByteArray> PagingController::roleNames() const {
    return {{NameRole, "name"}, {BrandRole, "brand"}, {CaloriesPerGramRole, "caloriesPerGram"}};
}

PagingController::Status PagingController::status() const {
    if (items_.empty()) {
        if (error_) return Status::firstPageError;
        return nextPageKey_ ? Status::loadingFirstPage : Status::noItems;
    }
    if (error_) return Status::moreError;
    return nextPageKey_ ? Status::loadingMore : Status::completed;
}

QStringList PagingController::itemNames() const {
    QStringList names;
    names.reserve(count());
    for (const auto &food : items_) names.append(food->name);
    return names;
}

void PagingController::changeStatus(Status before) {
    if (status() != before) Q_EMIT statusChanged();
}

void PagingController::appendItems(FoodList items) {
    if (items.empty()) return;
    const int first = count();
    beginInsertRows({}, first, first + int(items.size()) - 1);
    for (auto &food : items) {
        if (food) items_.push_back(std::move(food));
    }
    endInsertRows();
    Q_EMIT countChanged();
}

void PagingController::appendPage(FoodList items, int nextKey) {
    const Status before = status();
    std::erase(items, nullptr);
    error_.reset();
    nextPageKey_ = nextKey;
    appendItems(std::move(items));
    changeStatus(before);
}

void PagingController::appendLastPage(FoodList items) {
    const Status before = status();
    std::erase(items, nullptr);
    error_.reset();
    nextPageKey_.reset();
    appendItems(std::move(items));
    changeStatus(before);
}

void PagingController::setError(QString error) {
    const Status before = status();
    error_ = std::move(error);
    changeStatus(before);
}

void PagingController::refresh() {
    const Status before = status();
    const bool hadItems = !items_.empty();
    beginResetModel();
    items_.clear();
    error_.reset();
    nextPageKey_ = 0;
    endResetModel();
    if (hadItems) Q_EMIT countChanged();
    changeStatus(before);
    Q_EMIT pageRequested(0);
}

void PagingController::retryLastFailedRequest() {
    if (!error_ || !nextPageKey_) return;
    const Status before = status();
    error_.reset();
    changeStatus(before);
    Q_EMIT pageRequested(*nextPageKey_);
}

void PagingController::requestNextPage() {
    if (error_ || !nextPageKey_) return;
    Q_EMIT pageRequested(*nextPageKey_);
}

}  // namespace korvella
