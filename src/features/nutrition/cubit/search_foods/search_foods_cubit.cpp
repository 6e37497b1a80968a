#include "features/nutrition/cubit/search_foods/search_foods_cubit.h"

#include "core/clock.h"
#include "core/korvella_logger.h"
#include "core/locale_helpers.h"
#include "domain/nutrition/favorite_food_snapshot.h"
#include "domain/nutrition/food.h"
#include "domain/nutrition/food_log_item.h"
#include "domain/nutrition/meal_log_item.h"
#include "features/alert/cubit/alert_protocol.h"
#include "l10n/translations.h"
#include "services/nutrition/nutrition_service_protocol.h"
#include "ui/paging_controller.h"
#include "ui/text_field_controller.h"

namespace korvella {

namespace {

void logLine(const QString &method, const QString &text, EKorvellaLoggerLevels level = EKorvellaLoggerLevels::verbose) {
    KorvellaLogger::log(QStringLiteral("[SearchFoodsCubit.%1] %2").arg(method, text), level);
}

}  // namespace

SearchFoodsCubit::SearchFoodsCubit(Services services, std::shared_ptr<NutritionDayLogItem> dayLog,
                                   std::shared_ptr<MealLogItem> targetMeal, QObject *parent)
    : Cubit(SearchFoodsState{.targetMeal = std::move(targetMeal), .nutritionDayLogItem = std::move(dayLog)}, parent),
      services_(services),
      searchTextController_(std::make_unique<TextFieldController>()),
      searchFocusNode_(std::make_unique<TextFieldFocus>()),
      pagingController_(std::make_unique<PagingController>()) {
    FrameScheduler *frames = services_.frames;
    if (!frames) {
        ownFrames_ = std::make_unique<QtFrameScheduler>();
        frames = ownFrames_.get();
    }
    focusListener_ = connect(searchFocusNode_.get(), &TextFieldFocus::hasFocusChanged, this, [this] {
        safeEmit(state().copyWith({.textFieldHasFocus = searchFocusNode_->hasFocus()}));
    });
    pageRequestListener_ = connect(pagingController_.get(), &PagingController::pageRequested, this, [this](int key) {
        logLine(QStringLiteral("pageRequestListener"), QStringLiteral("Page request listener"));
        fetchPage(key);
    });
    nutritionListener_ = connect(&services_.nutrition, &NutritionServiceProtocol::changed, this,
                                 [this] { refreshSavedFoods(); });
    const QPointer<SearchFoodsCubit> alive(this);
    frames->addPostFrameCallback([alive] {
        if (alive) alive->refreshSavedFoods();
    });
}

SearchFoodsCubit::~SearchFoodsCubit() {
    if (!isClosed()) close();
}

void SearchFoodsCubit::onClose() {
    disconnect(focusListener_);
    disconnect(pageRequestListener_);
    disconnect(nutritionListener_);
    searchTextController_->deleteLater();
    (void)searchTextController_.release();
    searchFocusNode_->deleteLater();
    (void)searchFocusNode_.release();
}

void SearchFoodsCubit::refreshSavedFoods() {
    if (isClosed()) return;
    std::vector<std::shared_ptr<LoggedFood>> recent = services_.nutrition.returnRecentlyLoggedFoods();
    std::vector<std::shared_ptr<FavoriteFoodSnapshot>> favorites = services_.nutrition.favoriteFoods();
    if (!hasLoadedSavedFoods_ && recent.empty() && favorites.empty() && searchFocusNode_) {
        searchFocusNode_->requestFocus();
    }
    hasLoadedSavedFoods_ = true;
    emit(state().copyWith({.favoriteFoods = std::move(favorites), .recentlyLoggedFoods = std::move(recent)}));
}

void SearchFoodsCubit::fetchPage(int pageKey) {
    runGuarded(this, QStringLiteral("SearchFoodsCubit.fetchPage"), &SearchFoodsCubit::runFetchPage, pageKey);
}

GuardedTask SearchFoodsCubit::runFetchPage(int pageKey) {
    const QString query = state().submittedSearchQuery.trimmed();
    if (query.isEmpty()) co_return;
    const int generation = searchGeneration_;
    const QString requestKey = QStringLiteral("%1::%2::%3").arg(generation).arg(query).arg(pageKey);
    if (requestedPageKeys_.contains(requestKey)) co_return;
    requestedPageKeys_.insert(requestKey);
    logLine(QStringLiteral("fetchPage"), QStringLiteral("Fetching page"));

    const QString countryCode = returnCurrentCountryCode();
    const QString languageCode = returnCurrentBaseLocale();
    const QStringList shown = pagingController_->itemNames();
    std::vector<std::shared_ptr<Food>> foods;
    std::exception_ptr failure;
    try {
        QCoro::Task<std::vector<std::shared_ptr<Food>>> search =
            services_.nutrition.searchAIFoods(countryCode, languageCode, pageKey / pageSize, shown, query);
        foods = co_await std::move(search);
    } catch (...) {
        failure = std::current_exception();
    }
    const bool current = generation == searchGeneration_ && state().submittedSearchQuery.trimmed() == query;
    if (current && !failure) {
        if (foods.size() >= std::size_t(pageSize)) {
            const int next = pageKey + int(foods.size());
            pagingController_->appendPage(std::move(foods), next);
        } else {
            pagingController_->appendLastPage(std::move(foods));
        }
    } else if (current) {
        QString text;
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception &e) {
            text = QString::fromUtf8(e.what());
        } catch (...) {
            text = exceptionTypeName(failure);
        }
        pagingController_->setError(text);
        logLine(QStringLiteral("fetchPage"), QStringLiteral("the search failed: ") + text, EKorvellaLoggerLevels::warning);
        const AppLocalizations &l = Translations();
        services_.alert.showAlert(l.error(), l.search_foods_error_description());
    }
    requestedPageKeys_.remove(requestKey);
}

void SearchFoodsCubit::updateSearchQuery(const QString &text) { emit(state().copyWith({.searchQuery = text})); }

void SearchFoodsCubit::updateSubmittedSearchQuery(const QString &text) {
    ++searchGeneration_;
    emit(state().copyWith({.submittedSearchQuery = text.trimmed()}));
}

void SearchFoodsCubit::clearSearchQuery() {
    emit(state().copyWith({.searchQuery = QString()}));
    if (searchTextController_) searchTextController_->setText(QString());
}

void SearchFoodsCubit::unfocusTextField() {
    emit(state().copyWith({.textFieldHasFocus = false}));
    if (searchFocusNode_) searchFocusNode_->unfocus();
}

}  // namespace korvella
