// The day-log and custom-food store, the plan, and the meal export.

#include "services/nutrition/nutrition_service.h"

#include "core/local_time.h"

#include "domain/nutrition/food.h"
#include "domain/nutrition/food_log_item.h"
#include "domain/nutrition/meal_log_item.h"
#include "domain/nutrition/nutrition_plan.h"
#include "domain/record_reading.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "core/clock.h"
#include "core/helper_functions.h"
#include "core/korvella_logger.h"
#include "platform/apple/health_store.h"
#include "services/database/data_service_protocol.h"
#include "services/database/local_document_store_protocol.h"
#include "services/health_kit/health_kit_service_protocol.h"
#include "services/nutrition/nutrition_plan_calculation.h"
#include "services/user/user_service.h"

#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>
#include <array>
#include <unordered_map>
#include <unordered_set>

namespace korvella {

namespace {

Q_LOGGING_CATEGORY(lcNutrition, "korvella.nutrition", QtDebugMsg)

// Counts and identifiers only: day logs are health data.
void debugLine(const QString &text) { KorvellaLogger::log(lcNutrition(), text, EKorvellaLoggerLevels::verbose); }

void warningLine(const QString &text, const std::optional<QString> &exception = std::nullopt) {
    KorvellaLogger::log(lcNutrition(), text, EKorvellaLoggerLevels::warning, exception);
}

// The log's local calendar day, through the cached zone offsets: a day's
// lookup walks every held log.
QDate dayOf(const NutritionDayLogItem &log) {
    const StoredDateTime &created = log.dateCreated;
    if (!created.holdsFields() && !created.dateTime().isValid()) return {};
    return LocalZone::localDateTime(created.toMSecsSinceEpoch()).first;
}

int entryCount(const NutritionDayLogItem &log) {
    std::size_t count = 0;
    for (const auto &meal : {log.breakfast, log.lunch, log.dinner, log.snacks}) {
        if (meal) count += meal->foodLogs.size();
    }
    return int(count);
}

// Runs a write that nobody waits for; a failure is logged.
void startWrite(QString what, QCoro::Task<void> write) {
    runDetached([what = std::move(what), write = std::move(write)]() mutable -> QCoro::Task<void> {
        try {
            co_await std::move(write);
        } catch (...) {
            warningLine(QStringLiteral("NutritionService: %1 failed").arg(what), describeCurrentException());
        }
    });
}

QCoro::Task<void> ignoreReport(QCoro::Task<SaveReport> save) { co_await std::move(save); }

// Writes one day log locally and tells whether it landed.
QCoro::Task<void> writeLanded(DataServiceProtocol &data, std::shared_ptr<NutritionDayLogItem> log,
                              std::shared_ptr<std::optional<bool>> landed) {
    try {
        std::vector<std::shared_ptr<NutritionDayLogItem>> one;
        one.push_back(log);
        const SaveReport report = co_await data.saveNutritionDayLogsLocally(std::move(one));
        *landed = report.ok();
    } catch (...) {
        warningLine(QStringLiteral("NutritionService: writing day log %1 locally failed").arg(log->identifier),
                    describeCurrentException());
        *landed = false;
    }
}

// Changes with any field the local store keeps of the log.
std::size_t fingerprintOf(const NutritionDayLogItem &log) {
    return qHashMulti(log.hashCode(), log.createdByAppVersion.value_or(QString()), log.userID.value_or(QString()),
                      log.dateCreated.toMSecsSinceEpoch(), log.lastDateUpdated.toMSecsSinceEpoch());
}

// The meals the export sends, in order, with their hour and health type.
struct ExportedMeal {
    MealType type;
    int hour;
    HealthMealType healthType;
};
constexpr std::array<ExportedMeal, 4> exportedMeals{{{MealType::breakfast, 8, HealthMealType::breakfast},
                                                     {MealType::lunch, 12, HealthMealType::lunch},
                                                     {MealType::dinner, 19, HealthMealType::dinner},
                                                     {MealType::snacks, 15, HealthMealType::snack}}};

const QString syncPrefix = QStringLiteral("🍎 Apple Health Sync: ");

}  // namespace

// --- MealExportRecord ---

MealExportRecord MealExportRecord::fromJson(const Json &document) {
    MealExportRecord record;
    if (document.is_null()) return record;
    if (!document.is_object()) throw RecordReadError("MealExportRecord", "", "not a map");
    const Json &entries = jsonAt(document, "entries");
    if (entries.is_null()) return record;
    if (!entries.is_array()) throw RecordReadError("MealExportRecord", "entries", "not a list");
    for (const Json &entry : entries) {
        if (!entry.is_string()) throw RecordReadError("MealExportRecord", "entries", "an entry is not a text");
        record.entries.insert(QString::fromStdString(entry.get<std::string>()));
    }
    return record;
}

Json MealExportRecord::toJson() const {
    QStringList sorted(entries.begin(), entries.end());
    sorted.sort();
    Json list = Json::array();
    for (const QString &id : sorted) list.push_back(id.toStdString());
    return Json{{"entries", std::move(list)}};
}

QString MealExportRecord::key(const QDate &day, const QString &mealValueName) {
    return day.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('_') + mealValueName;
}

// --- Construction and lifecycle ---

NutritionService::NutritionService(DataServiceProtocol &dataService, UserService &userService, Options options,
                                   QObject *parent)
    : NutritionServiceProtocol(parent), dataService_(dataService), userService_(userService),
      options_(std::move(options)) {
    userListener_ = connect(&userService_, &UserServiceProtocol::changed, this, [this] { userServiceListener(); },
                            Qt::DirectConnection);
}

NutritionService::~NutritionService() { dispose(); }

void NutritionService::dispose() {
    disconnect(userListener_);
    favoriteSyncRetries_.clear();
    favoriteServerRetries_.clear();
}

Clock &NutritionService::clock() const { return options_.clock ? *options_.clock : appClock(); }

void NutritionService::notify(const QString &property) { Q_EMIT changed(property); }

std::optional<QString> NutritionService::signedInUserId() const {
    if (!userService_.isUserLoggedIn()) return std::nullopt;
    return userService_.currentUserId();
}

void NutritionService::reset() {
    hasLoadedNutritionDayLogsFromDatabase_ = false;
    hasLoadedLocalNutritionDayLogs_ = false;
    hasLoadedCustomFoodsFromDatabase_ = false;
    hasLoadedLocalCustomFoods_ = false;
    hasLoadedFavoriteFoodsFromDatabase_ = false;
    hasLoadedLocalFavoriteFoods_ = false;
    isLoadingLocalNutritionDayLogs_ = false;
    isLoadingNutritionDayLogsFromDatabase_ = false;
    isLoadingLocalCustomFoods_ = false;
    isLoadingCustomFoodsFromDatabase_ = false;
    nutritionDayLogs_ = {};
    customFoods_ = {};
    favoriteFoods_ = {};
    storedFingerprints_.clear();
    resetFavorites();
    ++generation_;
    notify();
}

// --- Loading ---

void NutritionService::loadDayLogsAndCustomFoods() {
    if (userService_.isLocalUserDataLoaded()) {
        if (!hasLoadedLocalNutritionDayLogs_ && !isLoadingLocalNutritionDayLogs_) {
            isLoadingLocalNutritionDayLogs_ = true;
            runGuarded(this, QStringLiteral("loadLocalNutritionDayLogs"), &NutritionService::loadLocalNutritionDayLogs);
        }
        if (!hasLoadedLocalCustomFoods_ && !isLoadingLocalCustomFoods_) {
            isLoadingLocalCustomFoods_ = true;
            runGuarded(this, QStringLiteral("loadLocalCustomFoods"), &NutritionService::loadLocalCustomFoods);
        }
    }
    if (!signedInUserId()) return;
    if (userService_.isServerUserDataLoaded()) {
        if (!hasLoadedNutritionDayLogsFromDatabase_ && !isLoadingNutritionDayLogsFromDatabase_) {
            isLoadingNutritionDayLogsFromDatabase_ = true;
            runGuarded(this, QStringLiteral("loadNutritionDayLogsFromDatabase"),
                       &NutritionService::loadNutritionDayLogsFromDatabase);
        }
        if (!hasLoadedCustomFoodsFromDatabase_ && !isLoadingCustomFoodsFromDatabase_) {
            isLoadingCustomFoodsFromDatabase_ = true;
            runGuarded(this, QStringLiteral("loadCustomFoodsFromDatabase"), &NutritionService::loadCustomFoodsFromDatabase);
        }
    }
}

void NutritionService::userServiceListener() {
    switchFavoriteOwner();
    loadDayLogsAndCustomFoods();
    continueFavoriteLoads();
}

GuardedTask NutritionService::loadLocalNutritionDayLogs() {
    const quint64 generation = generation_;
    DayLogList loaded;
    try {
        loaded = co_await dataService_.loadNutritionDayLogsLocally();
    } catch (...) {
        warningLine(QStringLiteral("NutritionService.loadLocalNutritionDayLogs failed"), describeCurrentException());
        if (generation == generation_) isLoadingLocalNutritionDayLogs_ = false;
        co_return;
    }
    if (generation != generation_) co_return;
    debugLine(QStringLiteral("NutritionService: %1 local day logs read").arg(loaded.size()));
    markStored(loaded);
    setNutritionDayLogs(std::move(loaded));
    hasLoadedLocalNutritionDayLogs_ = true;
    isLoadingLocalNutritionDayLogs_ = false;
    notify();
}

GuardedTask NutritionService::loadNutritionDayLogsFromDatabase() {
    const quint64 generation = generation_;
    const auto uid = signedInUserId();
    if (!uid) {
        isLoadingNutritionDayLogsFromDatabase_ = false;
        co_return;
    }
    DayLogList loaded;
    try {
        loaded = co_await dataService_.loadNutritionDayLogsFromDatabase(*uid);
    } catch (...) {
        warningLine(QStringLiteral("NutritionService.loadNutritionDayLogsFromDatabase failed"),
                    describeCurrentException());
        if (generation == generation_) isLoadingNutritionDayLogsFromDatabase_ = false;
        co_return;
    }
    if (generation != generation_) co_return;
    debugLine(QStringLiteral("NutritionService: %1 cloud day logs read").arg(loaded.size()));
    setNutritionDayLogs(std::move(loaded));
    hasLoadedNutritionDayLogsFromDatabase_ = true;
    isLoadingNutritionDayLogsFromDatabase_ = false;
    writeChangedLocally(nutritionDayLogs_);
    notify();
}

GuardedTask NutritionService::loadLocalCustomFoods() {
    const quint64 generation = generation_;
    FoodList loaded;
    try {
        loaded = co_await dataService_.loadCustomFoodsLocally();
    } catch (...) {
        warningLine(QStringLiteral("NutritionService.loadLocalCustomFoods failed"), describeCurrentException());
        if (generation == generation_) isLoadingLocalCustomFoods_ = false;
        co_return;
    }
    if (generation != generation_) co_return;
    setCustomFoods(std::move(loaded));
    hasLoadedLocalCustomFoods_ = true;
    isLoadingLocalCustomFoods_ = false;
    notify();
}

GuardedTask NutritionService::loadCustomFoodsFromDatabase() {
    const quint64 generation = generation_;
    const auto uid = signedInUserId();
    if (!uid) {
        isLoadingCustomFoodsFromDatabase_ = false;
        co_return;
    }
    FoodList loaded;
    try {
        loaded = co_await dataService_.loadCustomFoodsFromRealtimeDatabase(*uid);
    } catch (...) {
        warningLine(QStringLiteral("NutritionService.loadCustomFoodsFromDatabase failed"), describeCurrentException());
        if (generation == generation_) isLoadingCustomFoodsFromDatabase_ = false;
        co_return;
    }
    if (generation != generation_) co_return;
    setCustomFoods(std::move(loaded));
    hasLoadedCustomFoodsFromDatabase_ = true;
    isLoadingCustomFoodsFromDatabase_ = false;
    startWrite(QStringLiteral("writing the merged custom foods locally"),
               ignoreReport(dataService_.saveCustomFoodsLocally(customFoods_)));
    notify();
}

// --- Merging ---

void NutritionService::keepFirstOfEachIdentifier(DayLogList &logs) {
    std::unordered_set<QString> seen;
    seen.reserve(logs.size());
    std::erase_if(logs, [&](const auto &log) { return !log || !seen.insert(log->identifier).second; });
}

void NutritionService::setNutritionDayLogs(DayLogList loaded) {
    DayLogList merged;
    merged.reserve(loaded.size() + nutritionDayLogs_.size());
    for (auto &log : loaded) {
        if (log && !log->hasNoLogs()) merged.push_back(std::move(log));
    }
    merged.insert(merged.end(), nutritionDayLogs_.begin(), nutritionDayLogs_.end());
    keepFirstOfEachIdentifier(merged);
    nutritionDayLogs_ = std::move(merged);
    storeDedupDecision(deduplicateByDate());
}

NutritionService::DedupResult NutritionService::deduplicateByDate() {
    DedupResult result;
    std::unordered_map<qint64, std::size_t> placeOfDay;  // Julian day -> index in `kept`
    DayLogList kept;
    kept.reserve(nutritionDayLogs_.size());
    std::unordered_set<const NutritionDayLogItem *> survivors;
    for (const auto &log : nutritionDayLogs_) {
        const qint64 day = dayOf(*log).toJulianDay();
        const auto found = placeOfDay.find(day);
        if (found == placeOfDay.end()) {
            placeOfDay.emplace(day, kept.size());
            kept.push_back(log);
            continue;
        }
        auto &held = kept[found->second];
        if (entryCount(*log) > entryCount(*held)) {
            mergeMeals(*held, *log);
            result.dropped.push_back(held);
            survivors.erase(held.get());
            held = log;
        } else {
            mergeMeals(*log, *held);
            result.dropped.push_back(log);
        }
        survivors.insert(held.get());
    }
    if (result.dropped.empty()) return result;
    for (const auto &log : kept) {
        if (survivors.count(log.get())) result.survivors.push_back(log);
    }
    nutritionDayLogs_ = std::move(kept);
    return result;
}

void NutritionService::storeDedupDecision(const DedupResult &result) {
    if (result.dropped.empty()) return;
    debugLine(QStringLiteral("NutritionService: %1 day logs of a day already held merged and deleted")
                  .arg(result.dropped.size()));
    for (const auto &log : result.dropped) storedFingerprints_.remove(log->identifier);
    writeChangedLocally(result.survivors);
    if (const auto uid = signedInUserId()) {
        const QString owner = *uid;
        startWrite(QStringLiteral("uploading the merged day logs"),
                   ignoreReport(dataService_.saveNutritionDayLogsToDatabase(result.survivors, owner)));
    }
    startWrite(QStringLiteral("deleting the merged day logs"),
               dataService_.deleteNutritionDayLogsFromDatabase(result.dropped));
}

void NutritionService::mergeMealLogs(const MealLogItem &source, MealLogItem &target) {
    std::unordered_set<QString> held;
    for (const auto &entry : target.foodLogs) {
        if (entry) held.insert(entry->identifier);
    }
    for (const auto &entry : source.foodLogs) {
        if (entry && !held.count(entry->identifier)) target.foodLogs.push_back(entry);
    }
}

void NutritionService::mergeMeals(const NutritionDayLogItem &source, NutritionDayLogItem &target) {
    const auto merge = [](const MealLogItemPtr &from, const MealLogItemPtr &to) {
        if (from && to) mergeMealLogs(*from, *to);
    };
    merge(source.breakfast, target.breakfast);
    merge(source.lunch, target.lunch);
    merge(source.dinner, target.dinner);
    merge(source.snacks, target.snacks);
    for (auto member : {&NutritionDayLogItem::plannedCalories, &NutritionDayLogItem::plannedCarbs,
                        &NutritionDayLogItem::plannedFat, &NutritionDayLogItem::plannedProtein,
                        &NutritionDayLogItem::actualCalories, &NutritionDayLogItem::actualCarbs,
                        &NutritionDayLogItem::actualFat, &NutritionDayLogItem::actualProtein}) {
        if (!(target.*member)) target.*member = source.*member;
    }
}

void NutritionService::setCustomFoods(FoodList loaded) {
    FoodList merged = customFoods_;
    merged.reserve(merged.size() + loaded.size());
    for (auto &food : loaded) {
        if (food) merged.push_back(std::move(food));
    }
    std::unordered_set<QString> seen;
    std::erase_if(merged, [&](const FoodPtr &food) { return !seen.insert(food->foodId).second; });
    customFoods_ = std::move(merged);
}

void NutritionService::markStored(const DayLogList &logs) {
    for (const auto &log : logs) {
        if (log && !log->hasNoLogs()) storedFingerprints_.insert(log->identifier, fingerprintOf(*log));
    }
}

void NutritionService::writeChangedLocally(const DayLogList &logs) {
    DayLogList changed;
    for (const auto &log : logs) {
        if (!log || log->hasNoLogs()) continue;
        const std::size_t now = fingerprintOf(*log);
        const auto stored = storedFingerprints_.constFind(log->identifier);
        if (stored != storedFingerprints_.constEnd() && *stored == now) continue;
        storedFingerprints_.insert(log->identifier, now);
        changed.push_back(log);
    }
    if (changed.empty()) return;
    QPointer<NutritionService> self(this);
    const quint64 generation = generation_;
    runDetached([self, generation, changed, &data = dataService_]() -> QCoro::Task<void> {
        SaveReport report;
        try {
            report = co_await data.saveNutritionDayLogsLocally(changed);
        } catch (...) {
            warningLine(QStringLiteral("NutritionService: writing %1 day logs locally failed").arg(changed.size()),
                        describeCurrentException());
            for (const auto &log : changed) report.failedIds.append(log->identifier);
        }
        // A failed write is written again at the next one.
        if (self && self->generation_ == generation) {
            for (const QString &id : report.failedIds) self->storedFingerprints_.remove(id);
        }
    });
}

// --- Day logs ---

bool NutritionService::saveNutritionDayLog(std::shared_ptr<NutritionDayLogItem> log) {
    if (!log) return false;
    const auto sameId = [&](const auto &held) { return held->identifier == log->identifier; };
    if (log->hasNoLogs()) {
        const auto found = std::find_if(nutritionDayLogs_.begin(), nutritionDayLogs_.end(), sameId);
        if (found == nutritionDayLogs_.end()) return false;
        auto held = *found;
        DayLogList remaining;
        remaining.reserve(nutritionDayLogs_.size());
        for (const auto &other : nutritionDayLogs_) {
            if (other != held) remaining.push_back(other);
        }
        nutritionDayLogs_ = std::move(remaining);
        storedFingerprints_.remove(held->identifier);
        debugLine(QStringLiteral("NutritionService: the emptied day log %1 deleted").arg(log->identifier));
        const DayLogList emptied{held};
        startWrite(QStringLiteral("deleting an emptied day log"), dataService_.deleteNutritionDayLogsFromDatabase(emptied));
        return true;
    }

    // Planned totals: today's log follows the plan; an older one keeps its own.
    const QDateTime now = clock().now();
    const auto user = userService_.currentUser();
    const auto plan = user && user->bodyMetrics ? user->bodyMetrics->nutritionPlan : nullptr;
    if (plan && (!log->plannedCalories || dayOf(*log) == now.toLocalTime().date())) {
        try {
            log->setPlannedNutritionValuesFromNutritionPlan(*plan);
        } catch (...) {
            warningLine(QStringLiteral("NutritionService: the plan's totals could not be set"),
                        describeCurrentException());
        }
    }

    // Placement.
    DayLogList logs = nutritionDayLogs_;
    DayLogList replaced;
    if (const auto found = std::find_if(logs.begin(), logs.end(), sameId); found != logs.end()) {
        *found = log;
    } else {
        const QDate day = dayOf(*log);
        const auto sameDay = std::find_if(logs.begin(), logs.end(), [&](const auto &held) {
            return held != log && dayOf(*held) == day;
        });
        if (sameDay != logs.end()) {
            auto held = *sameDay;
            mergeMeals(*held, *log);
            logs.erase(sameDay);
            storedFingerprints_.remove(held->identifier);
            replaced.push_back(held);
        }
        logs.push_back(log);
    }
    keepFirstOfEachIdentifier(logs);
    nutritionDayLogs_ = std::move(logs);
    if (!replaced.empty()) {
        debugLine(QStringLiteral("NutritionService: day log %1 of the same day merged into %2 and deleted")
                      .arg(replaced.front()->identifier, log->identifier));
        startWrite(QStringLiteral("deleting a replaced day log"), dataService_.deleteNutritionDayLogsFromDatabase(replaced));
    }

    // This log's local write first: the store commits before the call
    // returns, so its outcome is known here.
    auto landed = std::make_shared<std::optional<bool>>();
    runDetached(writeLanded(dataService_, log, landed));
    if (*landed) {
        if (**landed) {
            storedFingerprints_.insert(log->identifier, fingerprintOf(*log));
        } else {
            storedFingerprints_.remove(log->identifier);
        }
    }
    DayLogList others;
    others.reserve(nutritionDayLogs_.size());
    for (const auto &held : nutritionDayLogs_) {
        if (held != log) others.push_back(held);
    }
    writeChangedLocally(others);
    if (const auto uid = signedInUserId()) {
        const DayLogList saved{log};
        const QString owner = *uid;
        startWrite(QStringLiteral("uploading a day log"),
                   ignoreReport(dataService_.saveNutritionDayLogsToDatabase(saved, owner)));
    }
    runDetached(syncAllMealsToAppleHealth(log));
    nutritionDayLogs_ = DayLogList(nutritionDayLogs_);
    const bool saved = landed->value_or(false);
    debugLine(QStringLiteral("NutritionService: day log %1 saved (%2 entries, written locally: %3)")
                  .arg(log->identifier)
                  .arg(entryCount(*log))
                  .arg(saved ? QStringLiteral("yes") : QStringLiteral("no")));
    notify();
    return saved;
}

std::shared_ptr<NutritionDayLogItem> NutritionService::nutritionDayLogForDate(const QDateTime &date) {
    const QDate day = date.toLocalTime().date();
    for (const auto &log : nutritionDayLogs_) {
        if (dayOf(*log) == day) {
            log->createdByAppVersion = userService_.appVersion();
            return log;
        }
    }
    auto fresh = std::make_shared<NutritionDayLogItem>();
    fresh->dateCreated = StoredDateTime(date);
    return fresh;
}

std::shared_ptr<NutritionDayLogItem> NutritionService::returnTodaysNutritionDayLog() {
    return nutritionDayLogForDate(clock().now().toLocalTime());
}

NutritionServiceProtocol::DayLogList NutritionService::returnNutritionDayLogsBetween(const QDateTime &later,
                                                                                     const QDateTime &earlier) const {
    DayLogList between;
    const qint64 from = earlier.toMSecsSinceEpoch();
    const qint64 to = later.toMSecsSinceEpoch();
    if (from > to) return between;
    for (const auto &log : nutritionDayLogs_) {
        const qint64 at = log->dateCreated.toMSecsSinceEpoch();
        if (at >= from && at <= to) between.push_back(log);
    }
    return between;
}

std::vector<std::shared_ptr<LoggedFood>> NutritionService::returnRecentlyLoggedFoods() const {
    constexpr std::size_t limit = 20;
    // Each log's instant once, then newest first (ties keep list order).
    std::vector<std::pair<qint64, const NutritionDayLogItem *>> days;
    days.reserve(nutritionDayLogs_.size());
    for (const auto &log : nutritionDayLogs_) {
        if (!log->hasNoLogs()) days.emplace_back(log->dateCreated.toMSecsSinceEpoch(), log.get());
    }
    std::stable_sort(days.begin(), days.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    std::vector<std::shared_ptr<LoggedFood>> foods;
    for (const auto &[at, log] : days) {
        for (const auto &meal : {log->breakfast, log->lunch, log->dinner, log->snacks}) {
            if (!meal) continue;
            for (const auto &entry : meal->foodLogs) {
                if (auto food = std::dynamic_pointer_cast<LoggedFood>(entry)) {
                    foods.push_back(std::move(food));
                    if (foods.size() == limit) return foods;
                }
            }
        }
    }
    return foods;
}

QCoro::Task<void> NutritionService::deleteNutritionDayLogFromDatabase(QString identifier) {
    std::shared_ptr<NutritionDayLogItem> found;
    DayLogList remaining;
    remaining.reserve(nutritionDayLogs_.size());
    for (const auto &log : nutritionDayLogs_) {
        if (!found && log->identifier == identifier) {
            found = log;
        } else {
            remaining.push_back(log);
        }
    }
    nutritionDayLogs_ = std::move(remaining);
    writeChangedLocally(nutritionDayLogs_);
    if (found) {
        storedFingerprints_.remove(found->identifier);
        const DayLogList deleted{found};
        startWrite(QStringLiteral("deleting a day log"), dataService_.deleteNutritionDayLogsFromDatabase(deleted));
    }
    notify();
    co_return;
}

QCoro::Task<void> NutritionService::deleteAllNutritionDayLogs() {
    const DayLogList logs = nutritionDayLogs_;
    QPointer<NutritionService> self(this);
    for (const auto &log : logs) {
        co_await deleteNutritionDayLogFromDatabase(log->identifier);
        if (!self) co_return;
    }
}

void NutritionService::saveAllNutritionDayLogsToDatabase() {
    const auto uid = signedInUserId();
    if (!uid) return;
    DayLogList upload;
    for (const auto &log : nutritionDayLogs_) {
        if (!log->hasNoLogs()) upload.push_back(log);
    }
    keepFirstOfEachIdentifier(upload);
    debugLine(QStringLiteral("NutritionService: uploading %1 day logs").arg(upload.size()));
    startWrite(QStringLiteral("uploading every day log"),
               ignoreReport(dataService_.saveNutritionDayLogsToDatabase(std::move(upload), *uid)));
    nutritionDayLogs_ = DayLogList(nutritionDayLogs_);
    notify();
}

// --- Custom foods and settings ---

void NutritionService::saveCustomFood(std::shared_ptr<Food> food) {
    if (!food) return;
    FoodList foods = customFoods_;
    const auto found =
        std::find_if(foods.begin(), foods.end(), [&](const FoodPtr &held) { return held->foodId == food->foodId; });
    if (found != foods.end()) {
        *found = food;
    } else {
        foods.push_back(food);
    }
    customFoods_ = std::move(foods);
    startWrite(QStringLiteral("writing a custom food locally"), dataService_.saveCustomFoodLocally(food));
    notify();
    if (const auto uid = signedInUserId()) {
        startWrite(QStringLiteral("uploading a custom food"), dataService_.saveCustomFoodInRealtimeDatabase(food, *uid));
        notify();
    }
}

void NutritionService::deleteCustomFood(std::shared_ptr<Food> food) {
    if (!food) return;
    std::erase_if(customFoods_, [&](const FoodPtr &held) { return held->foodId == food->foodId; });
    if (const auto uid = signedInUserId()) {
        startWrite(QStringLiteral("deleting a custom food"), dataService_.deleteCustomFood(food, *uid));
    } else {
        startWrite(QStringLiteral("deleting a custom food locally"), dataService_.deleteCustomFoodFromLocal(food));
    }
    notify();
}

void NutritionService::setIncludeWorkoutCalories(bool value) {
    const auto user = userService_.currentUser();
    if (user && user->bodyMetrics && user->bodyMetrics->nutritionPlan) {
        user->bodyMetrics->nutritionPlan->includeWorkoutCalories = value;
    }
    userService_.saveUserInDatabase();
    notify();
}

// --- Nutrition plan ---

QCoro::Task<void> NutritionService::generateNutritionPlan(ActivityLevel activity, NutritionGoalType goal,
                                                          NutritionNutrientRatio diet,
                                                          std::shared_ptr<KorvellaUser> user, double dailyDeficit) {
    if (!user || !user->bodyMetrics) throw NutritionPlanCalculationError("the user has no body metrics");
    auto plan = calculateNutritionPlan(activity, goal, diet, *user->bodyMetrics, dailyDeficit, clock().now());
    if (user == userService_.currentUser()) {
        userService_.setNutritionPlan(plan);
    } else {
        user->bodyMetrics->nutritionPlan = plan;
    }
    QPointer<NutritionService> self(this);
    co_await userService_.saveUserInDatabaseAsync();
    if (self) notify();
}

// --- Apple Health ---

QCoro::Task<void> NutritionService::syncAllMealsToAppleHealth(std::shared_ptr<NutritionDayLogItem> dayLog) {
    QPointer<NutritionService> self(this);
    debugLine(syncPrefix + QStringLiteral("Starting nutrition sync..."));
    HealthKitServiceProtocol *health = options_.healthKit ? options_.healthKit() : nullptr;
    LocalDocumentStoreProtocol *records = options_.exportRecords;
    if (!health || !records || !health->accessWasGranted()) {
        debugLine(syncPrefix + QStringLiteral("Skipped - Apple Health not connected (accessWasGranted=false)"));
        co_return;
    }
    debugLine(syncPrefix + QStringLiteral("Apple Health is connected, proceeding..."));
    const QDate day = dayOf(*dayLog);
    try {
        for (const ExportedMeal &meal : exportedMeals) {
            const MealLogItemPtr mealLog = dayLog->mealLogItemForType(meal.type);
            if (!mealLog || mealLog->foodLogs.empty()) continue;
            const QString valueName = storedName(meal.type);
            const QString key = MealExportRecord::key(day, valueName);
            MealExportRecord record;
            try {
                record = MealExportRecord::fromJson(co_await records->readDocument(MealExportRecord::collection, key));
            } catch (...) {
                // Counted as exported: a sample missed, never one doubled.
                warningLine(QStringLiteral("NutritionService: the export record %1 is unreadable").arg(key),
                            describeCurrentException());
                continue;
            }
            if (!self) co_return;
            const QSet<QString> inFlight = exportsInFlight_.value(key);
            std::vector<FoodLogItemPtr> fresh;
            for (const auto &entry : mealLog->foodLogs) {
                if (entry && !record.entries.contains(entry->identifier) && !inFlight.contains(entry->identifier)) {
                    fresh.push_back(entry);
                }
            }
            if (fresh.empty()) continue;
            double calories = 0, carbs = 0, protein = 0, fat = 0;
            for (const auto &entry : fresh) {
                calories += entry->getCalories();
                carbs += entry->getCarbs();
                protein += entry->getProtein();
                fat += entry->getFat();
            }
            if (calories <= 0 && carbs <= 0 && protein <= 0 && fat <= 0) continue;
            const QString name = fresh.size() == 1 ? fresh.front()->getTitle()
                                                   : MealTypeExtensions::returnLabel(meal.type) +
                                                         QStringLiteral(" (%1 items)").arg(fresh.size());
            debugLine(syncPrefix + QStringLiteral("%1: \"%2\" %3 kcal, %4 g carbohydrate, %5 g protein, %6 g fat")
                                       .arg(valueName, name)
                                       .arg(calories)
                                       .arg(carbs)
                                       .arg(protein)
                                       .arg(fat));
            QSet<QString> sending;
            for (const auto &entry : fresh) sending.insert(entry->identifier);
            exportsInFlight_[key].unite(sending);
            const QDateTime start(day, QTime(meal.hour, 0), Qt::LocalTime);
            bool written = false;
            std::optional<QString> error;
            try {
                written = co_await health->logFood(meal.healthType, name, start, calories, carbs, fat, protein);
            } catch (...) {
                error = describeCurrentException();
            }
            if (!self) co_return;
            QSet<QString> &pending = exportsInFlight_[key];
            pending.subtract(sending);
            if (pending.isEmpty()) exportsInFlight_.remove(key);
            if (error) {
                warningLine(syncPrefix + QStringLiteral("❌ Error syncing meals: ") + *error);
                co_return;
            }
            if (!written) {
                debugLine(syncPrefix + QStringLiteral("❌ Failed to sync ") + valueName);
                continue;
            }
            // Read again: another save may have recorded entries meanwhile.
            MealExportRecord now;
            try {
                now = MealExportRecord::fromJson(co_await records->readDocument(MealExportRecord::collection, key));
            } catch (...) {
                now = record;
            }
            if (!self) co_return;
            now.entries.unite(sending);
            co_await records->writeDocument(MealExportRecord::collection, key, now.toJson());
            if (!self) co_return;
            debugLine(syncPrefix + QStringLiteral("✅ Successfully synced ") + valueName);
        }
    } catch (...) {
        warningLine(syncPrefix + QStringLiteral("❌ Error syncing meals: ") + describeCurrentException());
        co_return;
    }
    debugLine(syncPrefix + QStringLiteral("Completed"));
}

}  // namespace korvella
