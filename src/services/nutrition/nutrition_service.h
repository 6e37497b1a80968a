#pragma once

// The one in-memory owner of the user's food journal: the day logs (one per
// calendar day), the custom foods and, later, the favourite foods. It follows
// the user service: once the local user document is loaded it reads the
// local store, and once the server document is loaded (signed in) the cloud;
// loads merge into memory and notify. Saving goes to memory, then the local
// store, then the cloud for a signed-in user, and sends the day's meals to
// Apple Health when the user connected it. It also computes the nutrition
// plan (nutrition_plan_calculation.h) and stores it on the user.

#include "core/async.h"
#include "core/json.h"
#include "services/nutrition/food_database_client.h"
#include "services/nutrition/nutrition_service_protocol.h"

#include <QDateTime>
#include <QHash>
#include <QMetaObject>
#include <QSet>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace korvella {

class Clock;
class CloudFunctions;
class DataServiceProtocol;
class Scheduler;
class HealthKitServiceProtocol;
class LocalDocumentStoreProtocol;
class MealLogItem;
class UserService;

// What the meal export remembers of one meal of one day: the identifiers of
// the entries already written to Apple Health. Stored as {"entries": [id...]}
// in the local collection "apple_health_meal_exports", one document per
// export key ("yyyy-MM-dd_" + the meal's value name). The device keeps it
// across restarts and sign-out, so an entry is never sent twice.
struct MealExportRecord {
    static inline const QString collection = QStringLiteral("apple_health_meal_exports");
    QSet<QString> entries;

    // Throws RecordReadError when the document is not a map or "entries" is
    // not a list of texts; a missing document (null) is an empty record.
    static MealExportRecord fromJson(const Json &document);
    Json toJson() const;
    // The export key of `mealValueName` on the local date of `day`.
    static QString key(const QDate &day, const QString &mealValueName);
};

struct NutritionServiceOptions {
    Clock *clock = nullptr;  // appClock() when null
    // Apple Health, registered after this service: looked up at each export;
    // none (or a null answer) exports nothing.
    std::function<HealthKitServiceProtocol *()> healthKit;
    // The device's local store that keeps the meal export records; none
    // exports nothing.
    LocalDocumentStoreProtocol *exportRecords = nullptr;
    // The callable functions, registered after this service: looked up at
    // each food search; none fails the search as "unavailable".
    std::function<CloudFunctions *()> cloudFunctions = {};
    // The outside food database that English first-page searches fall back
    // on; without settings it is not asked.
    FoodDatabaseOptions foodDatabase = {};
    Scheduler *scheduler = nullptr;  // the search time limits; appScheduler() when null
};

class NutritionService : public NutritionServiceProtocol {
    Q_OBJECT
public:
    using Options = NutritionServiceOptions;

    // Starts following the user service's notifications at once.
    NutritionService(DataServiceProtocol &dataService, UserService &userService, Options options = {},
                     QObject *parent = nullptr);
    ~NutritionService() override;

    // Stops following the user service.
    void dispose();
    // Clears the flags, the load marks and every list, voids the loads still
    // running and notifies; the next user-service notification loads again.
    void reset() override;

    // --- Merging loaded records ---
    // The non-empty loaded logs go in front of the held ones; the first of
    // each identifier stays (a loaded log replaces a held one), then one log
    // per day is kept (the fuller, holding the other's new entries). A
    // merge that drops a log stores its decision: the survivor is written
    // again and the dropped log deleted from both stores.
    void setNutritionDayLogs(DayLogList loaded);
    // Loaded foods behind the held ones; the first of each food id stays (a
    // held food wins).
    void setCustomFoods(FoodList loaded);

    // --- Day logs ---
    // An empty log is never stored: a held log of its identifier is removed
    // from memory and both stores (true), else nothing happens (false).
    // Otherwise the log takes its planned totals from the plan (today, or
    // when it has none), its identifier's or its day's place (a held log of
    // the day under another identifier is merged into it and deleted), is
    // written locally (first, and answered: true when that write succeeded),
    // then the other held logs and, signed in, this log in the cloud; its
    // meals go to Apple Health. The other writes are not awaited.
    bool saveNutritionDayLog(std::shared_ptr<NutritionDayLogItem> dayLog) override;
    std::shared_ptr<NutritionDayLogItem> nutritionDayLogForDate(const QDateTime &date) override;
    std::shared_ptr<NutritionDayLogItem> returnTodaysNutritionDayLog() override;
    DayLogList returnNutritionDayLogsBetween(const QDateTime &later, const QDateTime &earlier) const override;
    std::vector<std::shared_ptr<LoggedFood>> returnRecentlyLoggedFoods() const override;
    QCoro::Task<void> deleteNutritionDayLogFromDatabase(QString identifier) override;
    QCoro::Task<void> deleteAllNutritionDayLogs() override;
    void saveAllNutritionDayLogsToDatabase() override;

    // --- Custom foods and settings ---
    void saveCustomFood(std::shared_ptr<Food> food) override;
    void deleteCustomFood(std::shared_ptr<Food> food) override;
    void setIncludeWorkoutCalories(bool value) override;

    // --- Nutrition plan ---
    // Sets the plan on the user (the current user through the user service),
    // awaits the user document's save, then notifies. Throws
    // NutritionPlanCalculationError before changing anything when the
    // weight is missing or not a mass.
    QCoro::Task<void> generateNutritionPlan(ActivityLevel activity, NutritionGoalType goal,
                                            NutritionNutrientRatio diet, std::shared_ptr<KorvellaUser> user,
                                            double dailyDeficit) override;

    // --- Apple Health ---
    // Sends each meal's entries not yet exported as one sample (breakfast at
    // 08:00, lunch 12:00, snacks 15:00, dinner 19:00 on the log's day) and
    // records them once written. Never throws; complete when every meal's
    // write has answered.
    QCoro::Task<void> syncAllMealsToAppleHealth(std::shared_ptr<NutritionDayLogItem> dayLog);

    // --- Food search ---
    // Calls "foodSearchFlow" with {"inputData": {"country_code",
    // "language_code", "query" (trimmed), "limit": 10, "page",
    // "previousResults"}} and a 25 s call limit, waiting at most 27 s. On a
    // failure it logs the failure and falls back (searchFoodsWithLegacyFallback);
    // a fallback that gives nothing passes the failure on.
    QCoro::Task<FoodList> searchAIFoods(QString countryCode, QString languageCode, int page,
                                        QStringList previousResultNames, QString query) override;
    // Empty unless the language code contains "en"; else the food
    // database's foods for the query.
    QCoro::Task<FoodList> searchFoods(QString languageCode, QString query) override;

    // The foods of a "foodSearchFlow" answer: each map element through
    // Food::fromKorvellaDictionary, in order; other elements are skipped, a
    // map the reader refuses is skipped and logged; data that is not a list
    // gives none.
    static FoodList foodsOfSearchAnswer(const Json &data);

    static constexpr std::chrono::milliseconds searchCallTimeout{25'000};
    static constexpr std::chrono::milliseconds searchWaitLimit{27'000};
    static constexpr std::chrono::milliseconds legacySearchLimit{10'000};
    static constexpr int searchPageSize = 10;

private:
    // For an English first page only: the food database's first 10 foods,
    // waited for at most 10 s. Never fails (a failure gives none, logged).
    QCoro::Task<FoodList> searchFoodsWithLegacyFallback(QString languageCode, int page, QString query);
    Scheduler &searchScheduler() const;

    struct DedupResult {
        DayLogList survivors;  // the logs that took in a dropped one
        DayLogList dropped;
    };

    void notify(const QString &property = {});
    void userServiceListener();
    GuardedTask loadLocalNutritionDayLogs();
    GuardedTask loadNutritionDayLogsFromDatabase();
    GuardedTask loadLocalCustomFoods();
    GuardedTask loadCustomFoodsFromDatabase();
    DedupResult deduplicateByDate();
    // Writes the survivors again and deletes the dropped logs, not awaited.
    void storeDedupDecision(const DedupResult &result);
    static void mergeMeals(const NutritionDayLogItem &source, NutritionDayLogItem &target);
    static void mergeMealLogs(const MealLogItem &source, MealLogItem &target);
    static void keepFirstOfEachIdentifier(DayLogList &logs);
    // Writes locally those of `logs` whose stored copy is missing or differs
    // from what they hold now (the local store then holds what writing all
    // of them would leave there); not awaited. A failed write is tried again
    // at the next one.
    void writeChangedLocally(const DayLogList &logs);
    // The logs as the local store holds them now.
    void markStored(const DayLogList &logs);
    std::optional<QString> signedInUserId() const;
    Clock &clock() const;

    DataServiceProtocol &dataService_;
    UserService &userService_;
    Options options_;
    QMetaObject::Connection userListener_;
    bool isLoadingLocalNutritionDayLogs_ = false;
    bool isLoadingNutritionDayLogsFromDatabase_ = false;
    bool isLoadingLocalCustomFoods_ = false;
    bool isLoadingCustomFoodsFromDatabase_ = false;
    // Raised by reset(): a load started before it merges nothing.
    quint64 generation_ = 0;
    // Entries whose export is under way, by export key: a second save
    // meanwhile does not send them again.
    QHash<QString, QSet<QString>> exportsInFlight_;
    // What each day log held when it was last written locally (or read), by
    // identifier: its fingerprint of every stored field.
    QHash<QString, std::size_t> storedFingerprints_;
    // Made at the first search that asks it.
    std::unique_ptr<FoodDatabaseClient> foodDatabase_;
};

}  // namespace korvella
