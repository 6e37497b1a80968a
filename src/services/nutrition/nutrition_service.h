#pragma once

// The one in-memory owner of the user's food journal: the day logs (one per
// calendar day), the custom foods and the favourite foods. It follows
// the user service: once the local user document is loaded it reads the
// local store, and once the server document is loaded (signed in) the cloud;
// loads merge into memory and notify. Saving goes to memory, then the local
// store, then the cloud for a signed-in user, and sends the day's meals to
// Apple Health when the user connected it. It also computes the nutrition
// plan (nutrition_plan_calculation.h) and stores it on the user.

#include "core/async.h"
#include "core/completer.h"
#include "core/json.h"
#include "core/serial_chain.h"
#include "domain/nutrition/favorite_food_snapshot.h"
#include "services/nutrition/food_database_client.h"
#include "services/nutrition/nutrition_service_protocol.h"

#include <QDateTime>
#include <QHash>
#include <QMetaObject>
#include <QSet>
#include <QString>

#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace korvella {

class Clock;
class CloudFunctions;
class DataServiceProtocol;
class Scheduler;
class ScheduledTask;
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
    Scheduler *scheduler = nullptr;  // the search limits, the favourite retries; appScheduler() when null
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

    // --- Favourite foods (nutrition_favorites.cpp) ---
    // Favourites belong to an owner: the signed-in user, else the device's
    // guest. A change shows at once and is written locally at once; for a
    // signed-in user it also becomes a queued cloud write (an intent, kept
    // locally per owner and signature until the cloud has it), sent in order
    // and retried after 1 s, 3 s and 10 s, then at the next notification of
    // the user service. A guest who signs in brings the favourites along.
    QCoro::Task<bool> toggleFavoriteFood(std::shared_ptr<FoodLogItem> entry) override;
    bool isFavoriteFood(const FoodLogItem &entry) const override;
    std::shared_ptr<FavoriteFoodSnapshot> favoriteForFood(const FoodLogItem &entry) const override;
    // Reads the owner's local favourites and queued writes into memory (for
    // the owner in memory only) and, for the signed-in owner, starts sending
    // the writes; then marks the local favourites loaded and notifies.
    QCoro::Task<void> loadLocalFavoriteFoods(QString owner);
    // Reads the account's favourites from the server and adopts them (in
    // memory and as the local favourites) only when no write of the account
    // is pending, queued or made during the read; otherwise the local view
    // stays and the server is read again once everything has been sent. A
    // failed read is retried after 1 s, 3 s and 10 s.
    QCoro::Task<void> loadFavoriteFoodsFromDatabase(QString userId);
    static constexpr std::array<std::chrono::milliseconds, 3> favoriteRetryDelays{
        std::chrono::seconds(1), std::chrono::seconds(3), std::chrono::seconds(10)};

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
    void loadDayLogsAndCustomFoods();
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

    // --- Favourite foods ---
    // The pending writes of one owner: one per signature, in the order they
    // were first stored (a newer one for a signature takes the older one's place).
    using PendingIntents = std::vector<FavoriteFoodSyncIntent>;
    struct FavoriteRetry {
        std::unique_ptr<ScheduledTask> timer;
        int attempts = 0;  // scheduled since the last success or trigger
    };
    using FavoriteRetries = std::unordered_map<QString, FavoriteRetry>;

    Scheduler &scheduler() const;
    std::optional<QString> currentFavoriteOwnerId() const;
    bool favoriteOwnerStillMatches(const std::optional<QString> &owner, const std::optional<QString> &userId) const;
    // The listener's favourite steps: the owner switch first, the loads and
    // retries last.
    void switchFavoriteOwner();
    void continueFavoriteLoads();
    // Actions of the local lock: each starts after every earlier one ended.
    template <typename T, typename Call>
    QCoro::Task<T> withFavoriteLocalLock(Call call);
    QCoro::Task<bool> toggleFavoriteFoodLocked(FoodLogItemPtr entry, QString owner, QString signature,
                                               std::optional<QString> userId);
    QCoro::Task<void> readLocalFavoritesLocked(QString owner);
    QCoro::Task<void> readFavoriteSyncIntentsIfMissing(QString owner);
    QCoro::Task<bool> adoptServerFavoritesLocked(std::vector<FavoriteFoodSnapshot> list, QString userId,
                                                 quint64 generation);
    QCoro::Task<void> clearFinishedIntentLocked(FavoriteFoodSyncIntent intent, QString owner);
    QCoro::Task<PendingIntents> migrateGuestFavoriteFoodsLocked(QString guestId, FavoriteList guestFavorites,
                                                                QString userId);

    QCoro::Task<void> saveFavoriteSyncIntent(FavoriteFoodSyncIntent intent, QString owner);
    void recordPendingIntent(const QString &owner, FavoriteFoodSyncIntent intent);
    const FavoriteFoodSyncIntent *pendingIntent(const QString &owner, const QString &signature) const;
    void setFavoriteSyncIntents(const QString &owner, std::vector<FavoriteFoodSyncIntent> intents);
    QCoro::Task<void> ensureFavoriteSyncIntentsLoaded(QString owner);
    void applyFavoriteSyncIntentsToMemory(const QString &owner);
    bool hasFavoriteSyncIntents(const QString &owner) const;
    void mergeFavoriteFoods(const FavoriteList &loaded);
    static FavoriteList dedupeFavoriteFoods(FavoriteList list);
    std::shared_ptr<FavoriteFoodSnapshot> favoriteWithSignature(const QString &signature) const;

    void enqueueFavoriteCloudIntent(FavoriteFoodSyncIntent intent, QString owner, QString userId);
    QCoro::Task<void> runFavoriteCloudJob(FavoriteFoodSyncIntent intent, QString owner, QString userId,
                                          quint64 epoch);
    QCoro::Task<void> performFavoriteCloudIntent(const FavoriteFoodSyncIntent &intent, const QString &userId);
    static QCoro::Task<bool> persistFavorite(QCoro::Task<void> write);

    void scheduleFavoriteRetry(FavoriteRetries NutritionService::*retries, const QString &owner,
                               void (NutritionService::*onFire)(const QString &));
    void cancelFavoriteRetry(FavoriteRetries &retries, const QString &owner);
    void scheduleFavoriteSyncRetry(const QString &owner);
    void triggerFavoriteSyncRetry(const QString &owner);
    void retryFavoriteSyncIntents(const QString &owner);
    void scheduleFavoriteServerRetry(const QString &owner);
    void triggerFavoriteServerRetry(const QString &owner);
    void maybeRetryFavoriteServerLoad(const QString &owner);
    void clearFavoriteServerRetry(const QString &owner);
    void startFavoriteServerLoad(const QString &userId);
    QCoro::Task<void> migrateGuestFavoriteFoods(QString guestId, FavoriteList guestFavorites, QString userId);
    void resetFavorites();

    std::optional<QString> favoriteOwnerId_;
    bool isMigratingGuestFavorites_ = false;
    bool isLoadingLocalFavoriteFoods_ = false;
    bool isLoadingFavoriteFoodsFromDatabase_ = false;
    // The running toggle of each owner and signature ("owner|signature").
    std::unordered_map<QString, std::shared_ptr<Completer<bool>>> favoriteToggleOperations_;
    SerialChain favoriteLocalLock_;
    std::unordered_map<QString, PendingIntents> favoriteSyncIntents_;
    QSet<QString> loadedFavoriteSyncIntentOwners_;
    // Each owner's cloud writes, one after another, with how many are queued
    // or running.
    std::unordered_map<QString, SerialChain> favoriteCloudQueues_;
    QHash<QString, int> favoriteCloudQueueCounts_;
    QSet<QString> queuedFavoriteOperationIds_;
    FavoriteRetries favoriteSyncRetries_;
    FavoriteRetries favoriteServerRetries_;
    QSet<QString> pendingFavoriteServerRetryOwners_;
    // Raised by every toggle: a server list read before one is not adopted.
    quint64 favoriteGeneration_ = 0;
    // Raised by reset(): a cloud job queued before it leaves the new
    // bookkeeping alone.
    quint64 favoriteEpoch_ = 0;
};

}  // namespace korvella
