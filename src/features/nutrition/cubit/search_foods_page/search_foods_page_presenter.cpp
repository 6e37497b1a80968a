#include "features/nutrition/cubit/search_foods_page/search_foods_page_presenter.h"

#include "domain/nutrition/favorite_food_snapshot.h"
#include "domain/nutrition/meal_log_item.h"
#include "services/analytics/analytics_service_protocol.h"
#include "services/analytics/kv_analytics_event.h"

namespace korvella {

SearchFoodsPagePresenter::SearchFoodsPagePresenter(SearchFoodsCubit *cubit, Navigator navigator, QObject *parent)
    : QObject(parent), cubit_(cubit), navigator_(std::move(navigator)) {
    refreshSaved(cubit_->state());
    cubit_->listen(this, [this](const SearchFoodsState &state) {
        if (refreshSaved(state)) Q_EMIT savedRowsChanged();
        Q_EMIT changed();
    });
    connect(cubit_->pagingController(), &PagingController::statusChanged, this, &SearchFoodsPagePresenter::listStateChanged);
}

bool SearchFoodsPagePresenter::refreshSaved(const SearchFoodsState &state) {
    if (state.favoriteFoods == seenFavorites_ && state.recentlyLoggedFoods == seenPastLogs_) return false;
    const bool favoritesChanged = state.favoriteFoods != seenFavorites_;
    seenFavorites_ = state.favoriteFoods;
    seenPastLogs_ = state.recentlyLoggedFoods;
    if (favoritesChanged) {
        favorites_.clear();
        favoriteRows_.clear();
        for (const auto &favorite : seenFavorites_)
            if (favorite)
                if (auto row = favoriteResultRow(*favorite)) {
                    favoriteRows_ << row->row.toVariant();
                    favorites_.push_back(std::move(*row));
                }
    }
    pastLogs_.clear();
    pastRows_.clear();
    // A past log whose entry carries no food shows no row.
    for (const auto &entry : seenPastLogs_)
        if (entry && entry->food) {
            pastLogs_.push_back(entry);
            pastRows_ << searchResultRow(*entry->food, entry.get()).toVariant();
        }
    return true;
}

QString SearchFoodsPagePresenter::title() const {
    const auto &meal = cubit_->state().targetMeal;
    return meal ? MealTypeExtensions::returnLabel(meal->type) : QString();
}

SearchFoodsPagePresenter::Body SearchFoodsPagePresenter::body() const {
    if (!cubit_->submittedSearchQuery().isEmpty()) return Body::results;
    if (!favorites_.empty() || !pastLogs_.empty()) return Body::saved;
    return Body::empty;
}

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
    if (index < 0 || index >= int(favorites_.size())) return;
    const auto opens = favorites_[std::size_t(index)].opens;
    runGuarded(this, QStringLiteral("SearchFoodsPage.openFavorite"), &SearchFoodsPagePresenter::open, opens->food, opens,
               true);
}

void SearchFoodsPagePresenter::openPastLog(int index) {
    if (index < 0 || index >= int(pastLogs_.size())) return;
    const auto entry = pastLogs_[std::size_t(index)];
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
