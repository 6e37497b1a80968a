#pragma once

#include <qcoro/qcorotask.h>

#include "domain/domain_enums.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>
#include <vector>

namespace korvella {

class FavoriteFoodSnapshot;
class Food;
class FoodLogItem;
class KorvellaUser;
class LoggedFood;
class NutritionDayLogItem;

// The user's food journal as screens, the coach, sign-in and sign-out see
// it: the day logs, the custom foods and the favourite foods it holds, its
// load flags and its change notifications: a QObject whose `changed` signal
// reaches its listeners synchronously, in connection order, once the held
// records or the load flags have changed.
//
// The records are shared: screens edit the held day logs and meals in place
// and hand a day log back through saveNutritionDayLog. Several operations
// replace a list with a new list object, so a reader re-reads the list after
// each notification instead of keeping it.
class NutritionServiceProtocol : public QObject {
    Q_OBJECT
public:
    using DayLogList = std::vector<std::shared_ptr<NutritionDayLogItem>>;
    using FoodList = std::vector<std::shared_ptr<Food>>;
    using FavoriteList = std::vector<std::shared_ptr<FavoriteFoodSnapshot>>;

    explicit NutritionServiceProtocol(QObject *parent = nullptr) : QObject(parent) {}
    ~NutritionServiceProtocol() override = default;

    // Which loads have been merged; true until the next reset().
    bool hasLoadedNutritionDayLogsFromDatabase() const { return hasLoadedNutritionDayLogsFromDatabase_; }
    bool hasLoadedLocalNutritionDayLogs() const { return hasLoadedLocalNutritionDayLogs_; }
    bool hasLoadedCustomFoodsFromDatabase() const { return hasLoadedCustomFoodsFromDatabase_; }
    bool hasLoadedLocalCustomFoods() const { return hasLoadedLocalCustomFoods_; }
    bool hasLoadedFavoriteFoodsFromDatabase() const { return hasLoadedFavoriteFoodsFromDatabase_; }
    bool hasLoadedLocalFavoriteFoods() const { return hasLoadedLocalFavoriteFoods_; }
    // The held lists, in the service's order.
    const FoodList &customFoods() const { return customFoods_; }
    const FavoriteList &favoriteFoods() const { return favoriteFoods_; }
    const DayLogList &nutritionDayLogs() const { return nutritionDayLogs_; }
    // Sorts the held custom foods in place by their creation date, newest
    // first (equal dates keep their order); notifies nobody.
    void sortCustomFoodsNewestFirst();

    // Clears every in-memory list, cache, queue and flag, cancels its pending
    // timers and notifies its listeners.
    virtual void reset() = 0;
    // Uploads every local nutrition day log for the signed-in account.
    virtual void saveAllNutritionDayLogsToDatabase() = 0;
    // Deletes every nutrition day log of the current user.
    virtual QCoro::Task<void> deleteAllNutritionDayLogs() = 0;
    // The stored day logs, in the service's order, dated neither before
    // `earlier` nor after `later`. A service that holds no day logs (the
    // default) fails: an empty list would claim the user logged nothing.
    virtual DayLogList returnNutritionDayLogsBetween(const QDateTime &later, const QDateTime &earlier) const {
        throw std::runtime_error("the nutrition service is not available in this build");
    }
    // The stored day log of the date's day, else a new empty day log dated
    // `date` that is not stored yet. Fails without a service (the default).
    virtual std::shared_ptr<NutritionDayLogItem> nutritionDayLogForDate(const QDateTime &date) {
        throw std::runtime_error("the nutrition service is not available in this build");
    }
    // nutritionDayLogForDate at the current local time.
    virtual std::shared_ptr<NutritionDayLogItem> returnTodaysNutritionDayLog() {
        return nutritionDayLogForDate(QDateTime::currentDateTime());
    }
    // Stores the day log (in memory and locally; in the cloud for a signed-in
    // user, not awaited) and notifies. True only when the local write
    // succeeded; a service that cannot store (the default) answers false.
    virtual bool saveNutritionDayLog(std::shared_ptr<NutritionDayLogItem> dayLog) { return false; }
    // At most 20 logged foods of the newest day logs first, repeats kept.
    virtual std::vector<std::shared_ptr<LoggedFood>> returnRecentlyLoggedFoods() const { return {}; }
    // Removes the day log of that identifier from memory and both stores.
    virtual QCoro::Task<void> deleteNutritionDayLogFromDatabase(QString identifier) { co_return; }
    // Stores or removes a custom food (memory, locally, the cloud when
    // signed in) and notifies. Without a service (the default), nothing.
    virtual void saveCustomFood(std::shared_ptr<Food> food) {}
    virtual void deleteCustomFood(std::shared_ptr<Food> food) {}
    // Sets the plan's include-workout-calories switch, saves the user
    // document and notifies.
    virtual void setIncludeWorkoutCalories(bool value) {}
    // Replaces `user`'s nutrition plan with one computed from its body
    // metrics (nutrition_plan_calculation.h), then saves the user document;
    // completes after the save. Fails, changing nothing, when the user has no
    // weight, and without a service (the default).
    virtual QCoro::Task<void> generateNutritionPlan(ActivityLevel activity, NutritionGoalType goal,
                                                    NutritionNutrientRatio diet, std::shared_ptr<KorvellaUser> user,
                                                    double dailyDeficit) {
        throw std::runtime_error("the nutrition service is not available in this build");
    }

    // --- Favourite foods ---
    // Marks the entry as a favourite of the current owner (the signed-in
    // user, else the device's guest), or unmarks it when it is one; gives
    // whether it is a favourite afterwards. A second tap while the first
    // runs gets the first one's answer. Without a service (the default), or
    // with nobody to own it, nothing changes and the answer is false.
    virtual QCoro::Task<bool> toggleFavoriteFood(std::shared_ptr<FoodLogItem> entry) { co_return false; }
    // Whether favoriteFoods holds the entry's signature.
    virtual bool isFavoriteFood(const FoodLogItem &entry) const { return false; }
    // The favourite with the entry's signature, or none.
    virtual std::shared_ptr<FavoriteFoodSnapshot> favoriteForFood(const FoodLogItem &entry) const { return nullptr; }

    // --- Food search ---
    // One page of the app backend's food search ("foodSearchFlow"): the
    // foods of its answer, in order. When the backend fails, an English
    // search of the first page asks the outside food database instead; when
    // that gives nothing too, the backend's failure is thrown. Without a
    // service (the default) it fails.
    virtual QCoro::Task<FoodList> searchAIFoods(QString countryCode, QString languageCode, int page,
                                                QStringList previousResultNames, QString query) {
        throw std::runtime_error("the nutrition service is not available in this build");
        co_return FoodList();
    }
    // The outside food database's foods for an English query (none for any
    // other language, or where the database is not configured).
    virtual QCoro::Task<FoodList> searchFoods(QString languageCode, QString query) { co_return FoodList(); }

Q_SIGNALS:
    void changed(const QString &property);

protected:
    bool hasLoadedNutritionDayLogsFromDatabase_ = false;
    bool hasLoadedLocalNutritionDayLogs_ = false;
    bool hasLoadedCustomFoodsFromDatabase_ = false;
    bool hasLoadedLocalCustomFoods_ = false;
    bool hasLoadedFavoriteFoodsFromDatabase_ = false;
    bool hasLoadedLocalFavoriteFoods_ = false;
    FoodList customFoods_;
    FavoriteList favoriteFoods_;
    DayLogList nutritionDayLogs_;
};

}  // namespace korvella
