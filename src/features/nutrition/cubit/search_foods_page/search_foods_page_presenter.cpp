#include "features/nutrition/cubit/search_foods_page/search_foods_page_presenter.h"

#include "domain/nutrition/favorite_food_snapshot.h"
#include "domain/nutrition/meal_log_item.h"
#include "services/analytics/analytics_service_protocol.h"
#include "services/analytics/kv_analytics_event.h"

namespace korvella {

SearchFoodsPagePresenter::SearchFoodsPagePresenter(SearchFoodsCubit *cubit, Navigator navigator, QObject *parent)
    : QObject(parent), cubit_(cubit), navigator_(std::move(navigator)) {
    cubit_->listen(this, [this](const SearchFoodsState &) { Q_EMIT changed(); });
    connect(cubit_->pagingController(), &PagingController::statusChanged, this, &SearchFoodsPagePresenter::listStateChanged);
}

QString SearchFoodsPagePresenter::title() const {
    const auto &meal = cubit_->state().targetMeal;
    return meal ? MealTypeExtensions::returnLabel(meal->type) : QString();
}

SearchFoodsPagePresenter::Body SearchFoodsPagePresenter::body() const {
    if (!cubit_->submittedSearchQuery().isEmpty()) return Body::results;
    if (!favorites().empty() || !pastLogs().empty()) return Body::saved;
    return Body::empty;
}

std::vector<std::shared_ptr<LoggedFood>> SearchFoodsPagePresenter::pastLogs() const {
    std::vector<std::shared_ptr<LoggedFood>> logs;
    // A past log whose entry carries no food shows no row.
    for (const auto &entry : cubit_->state().recentlyLoggedFoods)
        if (entry && entry->food) logs.push_back(entry);
    return logs;
}

std::vector<FavoriteResultRow> SearchFoodsPagePresenter::favorites() const {
    std::vector<FavoriteResultRow> rows;
    for (const auto &favorite : cubit_->state().favoriteFoods)
        if (favorite)
            if (auto row = favoriteResultRow(*favorite)) rows.push_back(std::move(*row));
    return rows;
}

QVariantList SearchFoodsPagePresenter::favoriteRows() const {
    QVariantList rows;
    for (const auto &f : favorites()) rows << f.row.toVariant();
    return rows;
}

QVariantList SearchFoodsPagePresenter::pastRows() const {
    QVariantList rows;
    for (const auto &entry : pastLogs()) rows << searchResultRow(*entry->food, entry.get()).toVariant();
    return rows;
}

bool SearchFoodsPagePresenter::showsGap() const { return !favorites().empty() && !pastLogs().empty(); }

SearchFoodsPagePresenter::ListState SearchFoodsPagePresenter::listState() const {
    switch (cubit_->pagingController()->status()) {
    case PagingController::Status::loadingFirstPage: return ListState::loadingFirst;
    case PagingController::Status::firstPageError: return ListState::firstError;
    case PagingController::Status::noItems: return ListState::noItems;
    case PagingController::Status::loadingMore: return ListState::loadingMore;
    case PagingController::Status::moreError: return ListState::moreError;
    case PagingController::Status::completed: return ListState::shown;
    }
    return ListState::shown;
}

// The list's standard states keep their English texts.
QString SearchFoodsPagePresenter::listTitle() const {
    switch (listState()) {
    case ListState::firstError: return QStringLiteral("Something went wrong");
    case ListState::noItems: return QStringLiteral("No items found");
    case ListState::moreError: return QStringLiteral("Something went wrong. Tap to try again.");
    default: return {};
    }
}

QString SearchFoodsPagePresenter::listText() const {
    switch (listState()) {
    case ListState::firstError:
        return QStringLiteral("The application has encountered an unknown error.\nPlease try again later.");
    case ListState::noItems: return QStringLiteral("The list is currently empty.");
    default: return {};
    }
}

QString SearchFoodsPagePresenter::listButton() const {
    return listState() == ListState::firstError ? QStringLiteral("Try Again") : QString();
}

QVariantMap SearchFoodsPagePresenter::resultRow(int index) const {
    const auto &items = cubit_->pagingController()->items();
    if (index < 0 || index >= int(items.size()) || !items[std::size_t(index)]) return {};
    return searchResultRow(*items[std::size_t(index)], nullptr).toVariant();
}

void SearchFoodsPagePresenter::submit(const QString &text) {
    if (text.isEmpty()) return;
    cubit_->updateSubmittedSearchQuery(text);
    cubit_->pagingController()->refresh();
    Json parameters = Json::object();
    parameters["query_length"] = int(text.size());
    cubit_->analyticsService().logCustomEventWithParameters(KVAnalyticsEvent::search_food_name, parameters);
    if (navigator_.dismissOverlay) navigator_.dismissOverlay();
}

void SearchFoodsPagePresenter::fieldFocusChanged(bool focused) {
    if (TextFieldFocus *focus = cubit_->searchFocusNode()) {
        if (focused) focus->requestFocus();
        else focus->unfocus();
    }
}

void SearchFoodsPagePresenter::openResult(int index) {
    const auto &items = cubit_->pagingController()->items();
    if (index < 0 || index >= int(items.size()) || !items[std::size_t(index)]) return;
    runGuarded(this, QStringLiteral("SearchFoodsPage.openResult"), &SearchFoodsPagePresenter::open,
               items[std::size_t(index)], std::shared_ptr<LoggedFood>(), false);
}

void SearchFoodsPagePresenter::openFavorite(int index) {
    const auto rows = favorites();
    if (index < 0 || index >= int(rows.size())) return;
    const auto &opens = rows[std::size_t(index)].opens;
    runGuarded(this, QStringLiteral("SearchFoodsPage.openFavorite"), &SearchFoodsPagePresenter::open, opens->food, opens,
               true);
}

void SearchFoodsPagePresenter::openPastLog(int index) {
    const auto logs = pastLogs();
    if (index < 0 || index >= int(logs.size())) return;
    const auto &entry = logs[std::size_t(index)];
    runGuarded(this, QStringLiteral("SearchFoodsPage.openPastLog"), &SearchFoodsPagePresenter::open, entry->food, entry,
               true);
}

GuardedTask SearchFoodsPagePresenter::open(FoodPtr food, std::shared_ptr<LoggedFood> entry, bool addPastFood) {
    if (!navigator_.openDetail) co_return;
    const QVariant result = co_await navigator_.openDetail(std::move(food), std::move(entry), addPastFood);
    if (result.toBool() && navigator_.pop) navigator_.pop(true);
}

void SearchFoodsPagePresenter::openCustomFoods() {
    if (!canOpenCustomFoods()) return;
    runGuarded(this, QStringLiteral("SearchFoodsPage.openCustomFoods"), &SearchFoodsPagePresenter::openCustomFoodsList);
}

GuardedTask SearchFoodsPagePresenter::openCustomFoodsList() {
    const QVariant result = co_await navigator_.openCustomFoods();
    if (result.toBool() && navigator_.pop) navigator_.pop(true);
}

}  // namespace korvella
