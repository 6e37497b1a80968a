#pragma once

// The food search screen's state holder: the search field (its text and
// focus), the typed and submitted query, the paged results of the app's
// food search, and the favourite and recently logged foods shown while no
// search runs.

#include "core/async.h"
#include "core/cubit.h"
#include "features/nutrition/cubit/search_foods/search_foods_state.h"
#include "ui/paging_controller.h"
#include "ui/text_field_controller.h"

#include <QMetaObject>
#include <QSet>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace korvella {

class AlertProtocol;
class AnalyticsServiceProtocol;
class FrameScheduler;
class NutritionServiceProtocol;

class SearchFoodsCubit : public Cubit<SearchFoodsState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the food search page")
    Q_PROPERTY(korvella::TextFieldController *searchTextController READ searchTextController CONSTANT)
    Q_PROPERTY(korvella::TextFieldFocus *searchFocusNode READ searchFocusNode CONSTANT)
    Q_PROPERTY(korvella::PagingController *pagingController READ pagingController CONSTANT)
    KORVELLA_STATE_PROPERTY(QString, searchQuery, s.searchQuery)
    KORVELLA_STATE_PROPERTY(QString, submittedSearchQuery, s.submittedSearchQuery)
    KORVELLA_STATE_PROPERTY(bool, textFieldHasFocus, s.textFieldHasFocus)
    KORVELLA_STATE_PROPERTY(int, favoriteFoodCount, int(s.favoriteFoods.size()))
    KORVELLA_STATE_PROPERTY(int, recentlyLoggedFoodCount, int(s.recentlyLoggedFoods.size()))

public:
    static constexpr int pageSize = 10;

    struct Services {
        AlertProtocol &alert;
        AnalyticsServiceProtocol &analytics;
        NutritionServiceProtocol &nutrition;
        FrameScheduler *frames = nullptr;  // a QtFrameScheduler when null
    };
    SearchFoodsCubit(Services services, std::shared_ptr<NutritionDayLogItem> dayLog,
                     std::shared_ptr<MealLogItem> targetMeal, QObject *parent = nullptr);
    ~SearchFoodsCubit() override;

    TextFieldController *searchTextController() const { return searchTextController_.get(); }
    TextFieldFocus *searchFocusNode() const { return searchFocusNode_.get(); }
    PagingController *pagingController() const { return pagingController_.get(); }
    AnalyticsServiceProtocol &analyticsService() const { return services_.analytics; }

    // Loads the page of `pageKey` (the number of results shown) of the
    // submitted query into the paging controller; a request of the same
    // search and key that is still running is not sent again. An answer or
    // failure that arrives after another submission is dropped.
    Q_INVOKABLE void fetchPage(int pageKey);
    Q_INVOKABLE void updateSearchQuery(const QString &text);
    // Raises the search generation and keeps the trimmed text as the
    // submitted query; the page then refreshes the paging controller.
    Q_INVOKABLE void updateSubmittedSearchQuery(const QString &text);
    // Empties the typed query and the field; the results stay.
    Q_INVOKABLE void clearSearchQuery();
    Q_INVOKABLE void unfocusTextField();

    // The page requests running now (for tests).
    int runningRequestCount() const { return int(requestedPageKeys_.size()); }

protected:
    // Removes the listeners and closes the search field's controllers.
    void onClose() override;

private:
    GuardedTask runFetchPage(int pageKey);
    void refreshSavedFoods();

    Services services_;
    std::unique_ptr<FrameScheduler> ownFrames_;
    std::unique_ptr<TextFieldController> searchTextController_;
    std::unique_ptr<TextFieldFocus> searchFocusNode_;
    std::unique_ptr<PagingController> pagingController_;
    QMetaObject::Connection focusListener_;
    QMetaObject::Connection pageRequestListener_;
    QMetaObject::Connection nutritionListener_;
    bool hasLoadedSavedFoods_ = false;
    QSet<QString> requestedPageKeys_;
    int searchGeneration_ = 0;
};

}  // namespace korvella
