// Favourite foods: the owner's list in memory and in the local store, and the
// queued cloud writes of a signed-in owner with their retries.
//
// Every coroutine here watches the service and checks it after each wait;
// after each wait it also checks that the owner (and the signed-in id) it
// started for is still the one, before it changes memory: work that
// finishes for an owner who is gone is dropped.

#include "services/nutrition/nutrition_service.h"

#include "core/clock.h"
#include "core/helper_functions.h"
#include "core/korvella_logger.h"
#include "domain/nutrition/food_log_item.h"
#include "services/database/data_service_protocol.h"
#include "services/user/user_service.h"

#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>
#include <unordered_set>

namespace korvella {

namespace {

Q_LOGGING_CATEGORY(lcFavorites, "korvella.nutrition.favorites", QtDebugMsg)

// The texts name no food: favourites are the user's health data.
void favoriteWarning(const char *method, const QString &text) {
    KorvellaLogger::log(lcFavorites(),
                        QStringLiteral("[NutritionService.%1] %2").arg(QLatin1String(method), text),
                        EKorvellaLoggerLevels::warning, describeCurrentException());
}

void favoriteDebug(const QString &text) {
    KorvellaLogger::log(lcFavorites(), text, EKorvellaLoggerLevels::verbose);
}

template <typename T>
QCoro::Task<T> nothing() {
    co_return T{};
}

template <>
QCoro::Task<void> nothing<void>() {
    co_return;
}

std::vector<FavoriteFoodSnapshot> valuesOf(const NutritionServiceProtocol::FavoriteList &list) {
    std::vector<FavoriteFoodSnapshot> values;
    values.reserve(list.size());
    for (const auto &favorite : list) values.push_back(*favorite);
    return values;
}

NutritionServiceProtocol::FavoriteList sharedOf(std::vector<FavoriteFoodSnapshot> values) {
    NutritionServiceProtocol::FavoriteList list;
    list.reserve(values.size());
    for (auto &value : values) list.push_back(std::make_shared<FavoriteFoodSnapshot>(std::move(value)));
    return list;
}

}  // namespace

Scheduler &NutritionService::scheduler() const { return options_.scheduler ? *options_.scheduler : appScheduler(); }

template <typename T, typename Call>
QCoro::Task<T> NutritionService::withFavoriteLocalLock(Call call) {
    // The action may start after the service is gone: then it does nothing.
    return favoriteLocalLock_.run<T>([self = QPointer<NutritionService>(this), call = std::move(call)]() {
        if (!self) return nothing<T>();
        return call(*self);
    });
}

// --- Owners ---

std::optional<QString> NutritionService::currentFavoriteOwnerId() const {
    if (auto uid = signedInUserId()) return uid;
    const QString &guest = userService_.unauthenticatedUserId();
    if (guest.isEmpty()) return std::nullopt;
    return guest;
}

bool NutritionService::favoriteOwnerStillMatches(const std::optional<QString> &owner,
                                                 const std::optional<QString> &userId) const {
    return currentFavoriteOwnerId() == owner && signedInUserId() == userId;
}

void NutritionService::switchFavoriteOwner() {
    const std::optional<QString> owner = currentFavoriteOwnerId();
    if (owner == favoriteOwnerId_) return;
    const std::optional<QString> uid = signedInUserId();
    const QString guest = userService_.unauthenticatedUserId();
    const bool migration = uid && !guest.isEmpty() && favoriteOwnerId_ == guest;
    FavoriteList guestFavorites;
    if (migration) guestFavorites = favoriteFoods_;
    favoriteOwnerId_ = owner;
    favoriteFoods_ = {};
    hasLoadedLocalFavoriteFoods_ = false;
    hasLoadedFavoriteFoodsFromDatabase_ = false;
    isLoadingLocalFavoriteFoods_ = false;
    isLoadingFavoriteFoodsFromDatabase_ = false;
    isMigratingGuestFavorites_ = migration;
    if (migration) runDetached(migrateGuestFavoriteFoods(guest, std::move(guestFavorites), *uid));
}

void NutritionService::continueFavoriteLoads() {
    if (favoriteOwnerId_ && !isMigratingGuestFavorites_ && userService_.isLocalUserDataLoaded() &&
        !hasLoadedLocalFavoriteFoods_ && !isLoadingLocalFavoriteFoods_) {
        isLoadingLocalFavoriteFoods_ = true;
        runDetached(loadLocalFavoriteFoods(*favoriteOwnerId_));
    }
    const std::optional<QString> uid = signedInUserId();
    if (!uid) return;
    if (userService_.isServerUserDataLoaded() && !isMigratingGuestFavorites_ && !hasLoadedFavoriteFoodsFromDatabase_ &&
        !isLoadingFavoriteFoodsFromDatabase_) {
        startFavoriteServerLoad(*uid);
    }
    if (loadedFavoriteSyncIntentOwners_.contains(*uid)) triggerFavoriteSyncRetry(*uid);
    if (pendingFavoriteServerRetryOwners_.contains(*uid)) triggerFavoriteServerRetry(*uid);
}

// --- Reading ---

bool NutritionService::isFavoriteFood(const FoodLogItem &entry) const {
    return favoriteWithSignature(FavoriteFoodSnapshot::signatureFor(entry)) != nullptr;
}

std::shared_ptr<FavoriteFoodSnapshot> NutritionService::favoriteForFood(const FoodLogItem &entry) const {
    return favoriteWithSignature(FavoriteFoodSnapshot::signatureFor(entry));
}

std::shared_ptr<FavoriteFoodSnapshot> NutritionService::favoriteWithSignature(const QString &signature) const {
    const auto found = std::find_if(favoriteFoods_.begin(), favoriteFoods_.end(),
                                    [&](const auto &favorite) { return favorite->signature == signature; });
    return found == favoriteFoods_.end() ? nullptr : *found;
}

NutritionServiceProtocol::FavoriteList NutritionService::dedupeFavoriteFoods(FavoriteList list) {
    // The latest of each signature; on equal dates the first met.
    std::unordered_map<QString, std::size_t> placeOf;
    FavoriteList kept;
    kept.reserve(list.size());
    for (auto &favorite : list) {
        if (!favorite) continue;
        const auto [place, fresh] = placeOf.emplace(favorite->signature, kept.size());
        if (fresh) {
            kept.push_back(std::move(favorite));
        } else if (favorite->dateCreated > kept[place->second]->dateCreated) {
            kept[place->second] = std::move(favorite);
        }
    }
    std::stable_sort(kept.begin(), kept.end(),
                     [](const auto &a, const auto &b) { return a->dateCreated > b->dateCreated; });
    return kept;
}

void NutritionService::mergeFavoriteFoods(const FavoriteList &loaded) {
    FavoriteList all = favoriteFoods_;
    all.insert(all.end(), loaded.begin(), loaded.end());
    favoriteFoods_ = dedupeFavoriteFoods(std::move(all));
}

QCoro::Task<void> NutritionService::loadLocalFavoriteFoods(QString owner) {
    const QPointer<NutritionService> self(this);
    try {
        QCoro::Task<void> read = withFavoriteLocalLock<void>(
            [owner](NutritionService &service) { return service.readLocalFavoritesLocked(owner); });
        co_await std::move(read);
    } catch (...) {
        favoriteWarning("loadLocalFavoriteFoods", QStringLiteral("Unable to load favorite foods from local storage"));
    }
    if (!self || favoriteOwnerId_ != owner) co_return;
    hasLoadedLocalFavoriteFoods_ = true;
    isLoadingLocalFavoriteFoods_ = false;
    notify();
}

QCoro::Task<void> NutritionService::readLocalFavoritesLocked(QString owner) {
    const QPointer<NutritionService> self(this);
    std::vector<FavoriteFoodSnapshot> favorites = co_await dataService_.loadFavoriteFoodsLocally(owner);
    if (!self) co_return;
    std::vector<FavoriteFoodSyncIntent> intents = co_await dataService_.loadFavoriteFoodSyncIntentsLocally(owner);
    if (!self || favoriteOwnerId_ != owner) co_return;
    favoriteDebug(QStringLiteral("NutritionService: %1 local favourites and %2 queued writes read")
                      .arg(favorites.size())
                      .arg(intents.size()));
    mergeFavoriteFoods(sharedOf(std::move(favorites)));
    setFavoriteSyncIntents(owner, std::move(intents));
    applyFavoriteSyncIntentsToMemory(owner);
    if (signedInUserId() == owner) retryFavoriteSyncIntents(owner);
}

// --- Pending writes in memory ---

const FavoriteFoodSyncIntent *NutritionService::pendingIntent(const QString &owner, const QString &signature) const {
    const auto intents = favoriteSyncIntents_.find(owner);
    if (intents == favoriteSyncIntents_.end()) return nullptr;
    for (const auto &intent : intents->second) {
        if (intent.signature == signature) return &intent;
    }
    return nullptr;
}

void NutritionService::recordPendingIntent(const QString &owner, FavoriteFoodSyncIntent intent) {
    PendingIntents &intents = favoriteSyncIntents_[owner];
    for (auto &held : intents) {
        if (held.signature == intent.signature) {
            held = std::move(intent);
            return;
        }
    }
    intents.push_back(std::move(intent));
}

void NutritionService::setFavoriteSyncIntents(const QString &owner, std::vector<FavoriteFoodSyncIntent> intents) {
    PendingIntents kept;
    std::unordered_map<QString, std::size_t> placeOf;
    for (auto &intent : intents) {
        if (!intent.isValid()) continue;
        const auto [place, fresh] = placeOf.emplace(intent.signature, kept.size());
        if (fresh) {
            kept.push_back(std::move(intent));
        } else if (intent.dateCreated > kept[place->second].dateCreated) {
            kept[place->second] = std::move(intent);
        }
    }
    favoriteSyncIntents_[owner] = std::move(kept);
    loadedFavoriteSyncIntentOwners_.insert(owner);
}

QCoro::Task<void> NutritionService::ensureFavoriteSyncIntentsLoaded(QString owner) {
    if (loadedFavoriteSyncIntentOwners_.contains(owner)) co_return;
    QCoro::Task<void> read = withFavoriteLocalLock<void>(
        [owner](NutritionService &service) { return service.readFavoriteSyncIntentsIfMissing(owner); });
    co_await std::move(read);
}

QCoro::Task<void> NutritionService::readFavoriteSyncIntentsIfMissing(QString owner) {
    const QPointer<NutritionService> self(this);
    if (loadedFavoriteSyncIntentOwners_.contains(owner)) co_return;
    std::vector<FavoriteFoodSyncIntent> intents = co_await dataService_.loadFavoriteFoodSyncIntentsLocally(owner);
    if (!self || loadedFavoriteSyncIntentOwners_.contains(owner)) co_return;
    setFavoriteSyncIntents(owner, std::move(intents));
    if (favoriteOwnerId_ == owner) applyFavoriteSyncIntentsToMemory(owner);
}

void NutritionService::applyFavoriteSyncIntentsToMemory(const QString &owner) {
    const auto intents = favoriteSyncIntents_.find(owner);
    if (intents == favoriteSyncIntents_.end()) return;
    for (const auto &intent : intents->second) {
        std::erase_if(favoriteFoods_, [&](const auto &favorite) { return favorite->signature == intent.signature; });
        if (intent.action == FavoriteFoodSyncAction::upsert && intent.favorite) {
            favoriteFoods_.insert(favoriteFoods_.begin(), std::make_shared<FavoriteFoodSnapshot>(*intent.favorite));
            favoriteFoods_ = dedupeFavoriteFoods(std::move(favoriteFoods_));
        }
    }
}

bool NutritionService::hasFavoriteSyncIntents(const QString &owner) const {
    const auto intents = favoriteSyncIntents_.find(owner);
    return intents != favoriteSyncIntents_.end() && !intents->second.empty();
}

QCoro::Task<void> NutritionService::saveFavoriteSyncIntent(FavoriteFoodSyncIntent intent, QString owner) {
    const QPointer<NutritionService> self(this);
    co_await dataService_.saveFavoriteFoodSyncIntentLocally(intent, owner);
    if (!self) co_return;
    recordPendingIntent(owner, std::move(intent));
    loadedFavoriteSyncIntentOwners_.insert(owner);
}

// --- Toggling ---

QCoro::Task<bool> NutritionService::toggleFavoriteFood(std::shared_ptr<FoodLogItem> entry) {
    if (!entry) co_return false;
    const std::optional<QString> owner = currentFavoriteOwnerId();
    if (!owner) co_return false;
    const QString signature = FavoriteFoodSnapshot::signatureFor(*entry);
    const QString key = *owner + QLatin1Char('|') + signature;
    if (const auto running = favoriteToggleOperations_.find(key); running != favoriteToggleOperations_.end()) {
        // A second tap while the first runs gets the first one's answer.
        const std::shared_ptr<Completer<bool>> answer = running->second;
        co_return co_await answer->future();
    }
    const QPointer<NutritionService> self(this);
    const auto answer = std::make_shared<Completer<bool>>();
    favoriteToggleOperations_[key] = answer;
    const std::optional<QString> userId = signedInUserId();
    bool result = false;
    try {
        QCoro::Task<bool> toggle =
            withFavoriteLocalLock<bool>([entry, owner = *owner, signature, userId](NutritionService &service) {
                return service.toggleFavoriteFoodLocked(entry, owner, signature, userId);
            });
        result = co_await std::move(toggle);
    } catch (...) {
        favoriteWarning("toggleFavoriteFood", QStringLiteral("Unable to toggle favorite food"));
    }
    if (self) {
        const auto held = favoriteToggleOperations_.find(key);
        if (held != favoriteToggleOperations_.end() && held->second == answer) favoriteToggleOperations_.erase(held);
    }
    answer->complete(result);
    co_return result;
}

QCoro::Task<bool> NutritionService::toggleFavoriteFoodLocked(FoodLogItemPtr entry, QString owner, QString signature,
                                                             std::optional<QString> userId) {
    const QPointer<NutritionService> self(this);
    if (!favoriteOwnerStillMatches(owner, userId)) co_return false;
    ++favoriteGeneration_;
    std::optional<FavoriteFoodSyncIntent> intent;

    if (!favoriteWithSignature(signature)) {
        auto snapshot = std::make_shared<FavoriteFoodSnapshot>(FavoriteFoodSnapshot::fromFoodLog(*entry));
        if (userId) {
            intent = FavoriteFoodSyncIntent::upsert(*snapshot);
            try {
                co_await saveFavoriteSyncIntent(*intent, owner);
            } catch (...) {
                favoriteWarning("toggleFavoriteFood", QStringLiteral("Unable to queue favorite food save"));
                co_return false;
            }
            if (!self || !favoriteOwnerStillMatches(owner, userId)) co_return false;
        }
        favoriteFoods_.insert(favoriteFoods_.begin(), snapshot);
        notify();
        try {
            co_await dataService_.saveFavoriteFoodLocally(*snapshot, owner);
        } catch (...) {
            favoriteWarning("toggleFavoriteFood", QStringLiteral("Unable to save favorite food to local storage"));
        }
        if (self && intent && favoriteOwnerStillMatches(owner, userId)) enqueueFavoriteCloudIntent(*intent, owner, *userId);
        co_return true;
    }

    if (userId) {
        intent = FavoriteFoodSyncIntent::delete_(signature);
        try {
            co_await saveFavoriteSyncIntent(*intent, owner);
        } catch (...) {
            favoriteWarning("toggleFavoriteFood", QStringLiteral("Unable to queue favorite food removal"));
            co_return true;  // it stays a favourite
        }
        if (!self || !favoriteOwnerStillMatches(owner, userId)) co_return false;
    }
    std::erase_if(favoriteFoods_, [&](const auto &favorite) { return favorite->signature == signature; });
    notify();
    try {
        co_await dataService_.deleteFavoriteFoodsLocally(owner, signature);
    } catch (...) {
        favoriteWarning("toggleFavoriteFood", QStringLiteral("Unable to remove favorite food from local storage"));
    }
    if (self && intent && favoriteOwnerStillMatches(owner, userId)) enqueueFavoriteCloudIntent(*intent, owner, *userId);
    co_return false;
}

// --- The cloud queue ---

void NutritionService::enqueueFavoriteCloudIntent(FavoriteFoodSyncIntent intent, QString owner, QString userId) {
    if (queuedFavoriteOperationIds_.contains(intent.operationId)) return;
    queuedFavoriteOperationIds_.insert(intent.operationId);
    ++favoriteCloudQueueCounts_[owner];
    const quint64 epoch = favoriteEpoch_;
    runDetached(favoriteCloudQueues_[owner].run<void>(
        [self = QPointer<NutritionService>(this), intent = std::move(intent), owner, userId, epoch]() {
            if (!self) return nothing<void>();
            return self->runFavoriteCloudJob(intent, owner, userId, epoch);
        }));
}

QCoro::Task<void> NutritionService::runFavoriteCloudJob(FavoriteFoodSyncIntent intent, QString owner, QString userId,
                                                        quint64 epoch) {
    const QPointer<NutritionService> self(this);
    const FavoriteFoodSyncIntent *pending = pendingIntent(owner, intent.signature);
    // A newer intent for the signature supersedes this one: it does nothing.
    if (favoriteOwnerStillMatches(owner, userId) && pending && pending->operationId == intent.operationId) {
        QCoro::Task<bool> write = persistFavorite(performFavoriteCloudIntent(intent, userId));
        const bool written = co_await std::move(write);
        if (!self) co_return;
        if (written) {
            try {
                QCoro::Task<void> clear = withFavoriteLocalLock<void>([intent, owner](NutritionService &service) {
                    return service.clearFinishedIntentLocked(intent, owner);
                });
                co_await std::move(clear);
            } catch (...) {
                favoriteWarning("enqueueFavoriteCloudIntent", QStringLiteral("Unable to clear favorite food sync intent"));
                if (self) scheduleFavoriteSyncRetry(owner);
            }
            if (!self) co_return;
        } else {
            scheduleFavoriteSyncRetry(owner);
        }
    }
    if (epoch != favoriteEpoch_) co_return;  // reset() started the bookkeeping anew
    queuedFavoriteOperationIds_.remove(intent.operationId);
    if (const auto count = favoriteCloudQueueCounts_.find(owner); count != favoriteCloudQueueCounts_.end()) {
        if (--count.value() <= 0) {
            favoriteCloudQueueCounts_.erase(count);
            favoriteCloudQueues_.erase(owner);  // this job was the queue's last
        }
    }
    maybeRetryFavoriteServerLoad(owner);
}

QCoro::Task<void> NutritionService::performFavoriteCloudIntent(const FavoriteFoodSyncIntent &intent,
                                                               const QString &userId) {
    if (intent.action == FavoriteFoodSyncAction::delete_) {
        return dataService_.deleteFavoriteFoodFromDatabase(intent.signature, userId);
    }
    return dataService_.saveFavoriteFoodToDatabase(*intent.favorite, userId);
}

QCoro::Task<bool> NutritionService::persistFavorite(QCoro::Task<void> write) {
    try {
        co_await std::move(write);
        co_return true;
    } catch (...) {
        favoriteWarning("persistFavorite", QStringLiteral("Unable to sync favorite food"));
    }
    co_return false;
}

QCoro::Task<void> NutritionService::clearFinishedIntentLocked(FavoriteFoodSyncIntent intent, QString owner) {
    const QPointer<NutritionService> self(this);
    co_await dataService_.clearFavoriteFoodSyncIntentLocally(intent.operationId, owner, intent.signature);
    if (!self) co_return;
    if (const auto pending = favoriteSyncIntents_.find(owner); pending != favoriteSyncIntents_.end()) {
        std::erase_if(pending->second, [&](const auto &held) {
            return held.signature == intent.signature && held.operationId == intent.operationId;
        });
    }
    cancelFavoriteRetry(favoriteSyncRetries_, owner);
}

// --- Retries ---

void NutritionService::cancelFavoriteRetry(FavoriteRetries &retries, const QString &owner) {
    const auto retry = retries.find(owner);
    if (retry != retries.end()) retries.erase(retry);  // the timer goes with it
}

void NutritionService::scheduleFavoriteRetry(FavoriteRetries NutritionService::*retries, const QString &owner,
                                             void (NutritionService::*onFire)(const QString &)) {
    FavoriteRetry &retry = (this->*retries)[owner];
    if (retry.timer || favoriteOwnerId_ != owner || retry.attempts >= int(favoriteRetryDelays.size())) return;
    const std::chrono::milliseconds delay = favoriteRetryDelays[std::size_t(retry.attempts++)];
    retry.timer = scheduler().schedule(delay, [self = QPointer<NutritionService>(this), retries, owner, onFire] {
        if (!self) return;
        const auto fired = ((*self).*retries).find(owner);
        if (fired != ((*self).*retries).end()) fired->second.timer.reset();
        ((*self).*onFire)(owner);
    });
}

void NutritionService::scheduleFavoriteSyncRetry(const QString &owner) {
    scheduleFavoriteRetry(&NutritionService::favoriteSyncRetries_, owner, &NutritionService::retryFavoriteSyncIntents);
}

void NutritionService::triggerFavoriteSyncRetry(const QString &owner) {
    cancelFavoriteRetry(favoriteSyncRetries_, owner);
    retryFavoriteSyncIntents(owner);
}

void NutritionService::retryFavoriteSyncIntents(const QString &owner) {
    if (favoriteOwnerId_ != owner || signedInUserId() != owner) return;
    const auto intents = favoriteSyncIntents_.find(owner);
    if (intents == favoriteSyncIntents_.end()) return;
    PendingIntents oldestFirst = intents->second;
    std::stable_sort(oldestFirst.begin(), oldestFirst.end(),
                     [](const auto &a, const auto &b) { return a.dateCreated < b.dateCreated; });
    for (auto &intent : oldestFirst) enqueueFavoriteCloudIntent(std::move(intent), owner, owner);
}

void NutritionService::scheduleFavoriteServerRetry(const QString &owner) {
    scheduleFavoriteRetry(&NutritionService::favoriteServerRetries_, owner,
                          &NutritionService::maybeRetryFavoriteServerLoad);
}

void NutritionService::triggerFavoriteServerRetry(const QString &owner) {
    cancelFavoriteRetry(favoriteServerRetries_, owner);
    maybeRetryFavoriteServerLoad(owner);
}

void NutritionService::maybeRetryFavoriteServerLoad(const QString &owner) {
    if (favoriteOwnerId_ != owner || signedInUserId() != owner) return;
    if (hasFavoriteSyncIntents(owner) || favoriteCloudQueueCounts_.contains(owner)) return;
    if (!userService_.isServerUserDataLoaded() || hasLoadedFavoriteFoodsFromDatabase_ ||
        isLoadingFavoriteFoodsFromDatabase_) {
        return;
    }
    startFavoriteServerLoad(owner);
}

void NutritionService::clearFavoriteServerRetry(const QString &owner) {
    pendingFavoriteServerRetryOwners_.remove(owner);
    cancelFavoriteRetry(favoriteServerRetries_, owner);
}

// --- The server load ---

void NutritionService::startFavoriteServerLoad(const QString &userId) {
    isLoadingFavoriteFoodsFromDatabase_ = true;
    runDetached(loadFavoriteFoodsFromDatabase(userId));
}

QCoro::Task<void> NutritionService::loadFavoriteFoodsFromDatabase(QString userId) {
    const QPointer<NutritionService> self(this);
    const quint64 generation = favoriteGeneration_;
    bool adopted = false;
    bool failed = false;
    bool readServer = false;
    bool waitsForWrites = false;
    try {
        co_await ensureFavoriteSyncIntentsLoaded(userId);
        if (!self || signedInUserId() != userId) co_return;
        if (hasFavoriteSyncIntents(userId)) {
            // Read again once the queue has drained.
            retryFavoriteSyncIntents(userId);
            waitsForWrites = true;
        } else {
            std::vector<FavoriteFoodSnapshot> list = co_await dataService_.loadFavoriteFoodsFromDatabase(userId);
            if (!self || signedInUserId() != userId) co_return;
            readServer = true;
            QCoro::Task<bool> adopt = withFavoriteLocalLock<bool>(
                [list = std::move(list), userId, generation](NutritionService &service) {
                    return service.adoptServerFavoritesLocked(list, userId, generation);
                });
            adopted = co_await std::move(adopt);
        }
    } catch (...) {
        favoriteWarning("loadFavoriteFoodsFromDatabase", QStringLiteral("Unable to load favorite foods from the database"));
        failed = true;
    }
    if (!self || signedInUserId() != userId) co_return;
    hasLoadedFavoriteFoodsFromDatabase_ = adopted;
    isLoadingFavoriteFoodsFromDatabase_ = false;
    if (adopted) {
        clearFavoriteServerRetry(userId);
    } else if (failed) {
        pendingFavoriteServerRetryOwners_.insert(userId);
        scheduleFavoriteServerRetry(userId);
    }
    notify();
    // Writes that drained while this load still ran did not start it again.
    if ((readServer && !failed && !adopted) || waitsForWrites) maybeRetryFavoriteServerLoad(userId);
}

QCoro::Task<bool> NutritionService::adoptServerFavoritesLocked(std::vector<FavoriteFoodSnapshot> list, QString userId,
                                                               quint64 generation) {
    const QPointer<NutritionService> self(this);
    const auto adoptable = [&] {
        return signedInUserId() == userId && favoriteOwnerId_ == userId && favoriteGeneration_ == generation &&
               !favoriteCloudQueueCounts_.contains(userId) && !hasFavoriteSyncIntents(userId);
    };
    if (!adoptable()) co_return false;
    FavoriteList deduped = dedupeFavoriteFoods(sharedOf(std::move(list)));
    co_await dataService_.replaceFavoriteFoodsLocally(valuesOf(deduped), userId);
    if (!self || !adoptable()) co_return false;
    favoriteDebug(QStringLiteral("NutritionService: %1 favourites adopted from the server").arg(deduped.size()));
    favoriteFoods_ = std::move(deduped);
    co_return true;
}

// --- A guest signs in ---

QCoro::Task<void> NutritionService::migrateGuestFavoriteFoods(QString guestId, FavoriteList guestFavorites,
                                                              QString userId) {
    const QPointer<NutritionService> self(this);
    try {
        QCoro::Task<PendingIntents> migrate = withFavoriteLocalLock<PendingIntents>(
            [guestId, guestFavorites = std::move(guestFavorites), userId](NutritionService &service) {
                return service.migrateGuestFavoriteFoodsLocked(guestId, guestFavorites, userId);
            });
        PendingIntents intents = co_await std::move(migrate);
        if (!self) co_return;
        if (favoriteOwnerId_ == userId && signedInUserId() == userId) {
            for (auto &intent : intents) enqueueFavoriteCloudIntent(std::move(intent), userId, userId);
        }
    } catch (...) {
        favoriteWarning("migrateGuestFavoriteFoods", QStringLiteral("Unable to migrate guest favorite foods"));
    }
    if (!self || favoriteOwnerId_ != userId) co_return;
    isMigratingGuestFavorites_ = false;
    isLoadingLocalFavoriteFoods_ = false;
    notify();
    if (!hasFavoriteSyncIntents(userId) && userService_.isServerUserDataLoaded() && !hasLoadedFavoriteFoodsFromDatabase_ &&
        !isLoadingFavoriteFoodsFromDatabase_) {
        startFavoriteServerLoad(userId);
    }
}

QCoro::Task<NutritionService::PendingIntents> NutritionService::migrateGuestFavoriteFoodsLocked(
    QString guestId, FavoriteList guestFavorites, QString userId) {
    const QPointer<NutritionService> self(this);
    const auto stillTheUser = [&] { return favoriteOwnerId_ == userId && signedInUserId() == userId; };
    std::vector<FavoriteFoodSnapshot> guestLocal = co_await dataService_.loadFavoriteFoodsLocally(guestId);
    if (!self) co_return PendingIntents();
    std::vector<FavoriteFoodSnapshot> userLocal = co_await dataService_.loadFavoriteFoodsLocally(userId);
    if (!self || !stillTheUser()) co_return PendingIntents();

    FavoriteList all = std::move(guestFavorites);
    for (auto *source : {&guestLocal, &userLocal}) {
        for (auto &favorite : *source) all.push_back(std::make_shared<FavoriteFoodSnapshot>(std::move(favorite)));
    }
    favoriteFoods_ = dedupeFavoriteFoods(std::move(all));
    // The account's writes still queued from an earlier session (kept
    // through its sign-out) apply first; the fresh upserts then replace
    // those of the same favourites.
    co_await readFavoriteSyncIntentsIfMissing(userId);
    if (!self || !stillTheUser()) co_return PendingIntents();
    applyFavoriteSyncIntentsToMemory(userId);
    const FavoriteList merged = favoriteFoods_;
    for (const auto &favorite : merged) {
        FavoriteFoodSyncIntent fresh = FavoriteFoodSyncIntent::upsert(*favorite);
        co_await saveFavoriteSyncIntent(std::move(fresh), userId);
        if (!self || !stillTheUser()) co_return PendingIntents();
    }
    co_await dataService_.replaceFavoriteFoodsLocally(valuesOf(merged), userId);
    if (!self || !stillTheUser()) co_return PendingIntents();
    loadedFavoriteSyncIntentOwners_.insert(userId);
    hasLoadedLocalFavoriteFoods_ = true;
    PendingIntents pending = favoriteSyncIntents_[userId];
    std::stable_sort(pending.begin(), pending.end(),
                     [](const auto &a, const auto &b) { return a.dateCreated < b.dateCreated; });
    co_return pending;
}

// --- Lifecycle ---

void NutritionService::resetFavorites() {
    favoriteOwnerId_.reset();
    isMigratingGuestFavorites_ = false;
    isLoadingLocalFavoriteFoods_ = false;
    isLoadingFavoriteFoodsFromDatabase_ = false;
    favoriteToggleOperations_.clear();
    favoriteLocalLock_.reset();
    favoriteSyncIntents_.clear();
    loadedFavoriteSyncIntentOwners_.clear();
    favoriteCloudQueues_.clear();
    favoriteCloudQueueCounts_.clear();
    queuedFavoriteOperationIds_.clear();
    favoriteSyncRetries_.clear();
    favoriteServerRetries_.clear();
    pendingFavoriteServerRetryOwners_.clear();
    favoriteGeneration_ = 0;
    ++favoriteEpoch_;
}

}  // namespace korvella
