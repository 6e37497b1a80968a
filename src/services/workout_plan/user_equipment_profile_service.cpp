#include "services/workout_plan/user_equipment_profile_service.h"

#include "domain/user/korvella_user.h"
#include "domain/user/user_service_protocol.h"
#include "core/async.h"
#include "core/clock.h"
#include "core/id_generator.h"
#include "core/korvella_logger.h"
#include "l10n/translations.h"
#include "services/database/data_service_protocol.h"

#include <QPointer>
#include <QSet>

#include <algorithm>

namespace korvella {

namespace {

bool isBuiltInId(const QString &id) {
    return id == QLatin1String(UserEquipmentProfileService::kAllEquipmentId) ||
           id == QLatin1String(UserEquipmentProfileService::kNoEquipmentId);
}

EquipmentProfileList firstOfEachId(const EquipmentProfileList &list) {
    EquipmentProfileList out;
    QSet<QString> seen;
    for (const auto &profile : list) {
        if (!profile || seen.contains(profile->id)) continue;
        seen.insert(profile->id);
        out.push_back(profile);
    }
    return out;
}

void sortByLastUpdate(EquipmentProfileList &list) {
    std::stable_sort(list.begin(), list.end(), [](const auto &a, const auto &b) {
        return a->lastDateUpdated.toMSecsSinceEpoch() < b->lastDateUpdated.toMSecsSinceEpoch();
    });
}

}  // namespace

UserEquipmentProfileService::UserEquipmentProfileService(DataServiceProtocol &dataService,
                                                         ExerciseServiceProtocol &exerciseService,
                                                         UserServiceProtocol &userService, Options options,
                                                         QObject *parent)
    : QObject(parent),
      dataService_(dataService),
      exerciseService_(exerciseService),
      userService_(userService),
      options_(options),
      userEquipmentService_(userService),
      cachedUser_(userService.currentUser()),
      listeners_(
          userService, [this] { cachedUser_ = userService_.currentUser(); },
          [this] {
              if (!hasLoadedServerEquipmentProfiles_) {
                  startLoad("loadServerEquipmentProfiles", &UserEquipmentProfileService::loadServerEquipmentProfiles);
              }
          },
          [this] {
              if (!hasLoadedLocalEquipmentProfiles_) {
                  startLoad("loadLocalEquipmentProfiles", &UserEquipmentProfileService::loadLocalEquipmentProfiles);
              }
          }) {}

void UserEquipmentProfileService::startLoad(const char *name,
                                            QCoro::Task<void> (UserEquipmentProfileService::*load)()) {
    QPointer<UserEquipmentProfileService> self(this);
    runDetached([self, load]() -> QCoro::Task<void> {
        if (self) co_await (self.data()->*load)();
    }, QStringLiteral("UserEquipmentProfileService.") + QLatin1String(name));
}

UserEquipmentProfileService::~UserEquipmentProfileService() { dispose(); }

void UserEquipmentProfileService::dispose() {
    listeners_.remove();
    userEquipmentService_.dispose();
}

Clock &UserEquipmentProfileService::clock() const { return options_.clock ? *options_.clock : appClock(); }
IdGenerator &UserEquipmentProfileService::ids() const { return options_.ids ? *options_.ids : appIdGenerator(); }

void UserEquipmentProfileService::notify() { Q_EMIT changed(QString()); }

// --- Built-in profiles ---

UserEquipmentProfilePtr UserEquipmentProfileService::builtIn(const QString &id, const QString &name,
                                                             std::vector<UserEquipmentPtr> equipment,
                                                             bool bodyweightOnly) const {
    auto profile = std::make_shared<UserEquipmentProfile>(userService_, Json(), id);
    profile->name = name;
    *profile->availableEquipment = std::move(equipment);
    profile->bodyweightOnly = bodyweightOnly;
    profile->userID = cachedUser_ ? cachedUser_->userId : std::nullopt;
    profile->createdByAppVersion = userService_.appVersion();
    const QDateTime now = clock().now();
    profile->dateCreated = StoredDateTime(now);
    profile->lastDateUpdated = StoredDateTime(now);
    profile->location.reset();
    profile->isDefaultProfile = true;
    return profile;
}

UserEquipmentProfilePtr UserEquipmentProfileService::defaultEquipmentProfileObject() const {
    return builtIn(QString::fromLatin1(kAllEquipmentId), Translations().all_equipment(),
                   userEquipmentService_.returnAllEquipmentObjects(), false);
}

UserEquipmentProfilePtr UserEquipmentProfileService::defaultBodyweightEquipmentProfileObject() const {
    return builtIn(QString::fromLatin1(kNoEquipmentId), Translations().bodyweight_only(),
                   {UserEquipment::create(Json{{"equipment_id", "bodyweight"}})}, true);
}

UserEquipmentProfilePtr UserEquipmentProfileService::returnEquipmentProfile(const std::optional<QString> &id) const {
    auto all = defaultEquipmentProfileObject();
    if (id == QLatin1String(kAllEquipmentId)) return all;
    if (id == QLatin1String(kNoEquipmentId)) return defaultBodyweightEquipmentProfileObject();
    if (id) {
        for (const auto &profile : userEquipmentProfiles_) {
            if (profile->id == *id) return profile;
        }
    }
    if (userEquipmentProfiles_.size() == 1) return userEquipmentProfiles_.front();
    return all;
}

// --- Changes ---

void UserEquipmentProfileService::writeLocally() { runDetached(dataService_.saveEquipmentProfilesLocally(userEquipmentProfiles_)); }

void UserEquipmentProfileService::saveEquipmentProfile(UserEquipmentProfilePtr profile) {
    if (!profile) return;
    EquipmentProfileList list = userEquipmentProfiles_;
    const auto held = std::find_if(list.begin(), list.end(), [&](const auto &p) { return p->id == profile->id; });
    if (held != list.end()) {
        *held = profile;
    } else {
        list.push_back(profile);
    }
    std::erase_if(list, [](const auto &p) { return isBuiltInId(p->id); });
    userEquipmentProfiles_ = firstOfEachId(list);
    writeLocally();
    const auto uid = userService_.currentUserId();
    if (!uid) return;
    if (!isBuiltInId(profile->id)) dataService_.saveEquipmentProfileToDatabase(profile, *uid);
    notify();
}

void UserEquipmentProfileService::duplicateEquipmentProfile(const UserEquipmentProfilePtr &profile) {
    if (!profile) return;
    auto copy = profile->copyObject();
    copy->name = profile->name + QStringLiteral(" Copy");
    copy->id = ids().newId();
    const QDateTime now = clock().now();
    copy->lastDateUpdated = StoredDateTime(now);
    copy->dateCreated = StoredDateTime(now);
    EquipmentProfileList list = userEquipmentProfiles_;
    list.push_back(copy);
    userEquipmentProfiles_ = std::move(list);
    writeLocally();
    notify();
    if (cachedUser_ && cachedUser_->userId) dataService_.saveEquipmentProfileToDatabase(copy, *cachedUser_->userId);
}

void UserEquipmentProfileService::deleteEquipmentProfile(const UserEquipmentProfilePtr &profile) {
    if (!profile) return;
    EquipmentProfileList list = userEquipmentProfiles_;
    std::erase_if(list, [&](const auto &p) { return p->id == profile->id; });
    userEquipmentProfiles_ = std::move(list);
    runDetached(dataService_.deleteEquipmentProfileFromLocal(profile));
    notify();
    if (cachedUser_ && cachedUser_->userId) dataService_.deleteEquipmentProfileFromDatabase(profile);
}

void UserEquipmentProfileService::setEquipmentProfiles(EquipmentProfileList profiles) {
    EquipmentProfileList list = userEquipmentProfiles_;
    list.insert(list.end(), profiles.begin(), profiles.end());
    list = firstOfEachId(list);
    sortByLastUpdate(list);
    userEquipmentProfiles_ = std::move(list);
    notify();
}

void UserEquipmentProfileService::reset() {
    userEquipmentProfiles_.clear();
    hasLoadedLocalEquipmentProfiles_ = false;
    hasLoadedServerEquipmentProfiles_ = false;
    ++generation_;
    notify();
}

// --- Loading ---

QCoro::Task<void> UserEquipmentProfileService::loadLocalEquipmentProfiles() {
    if (hasLoadedLocalEquipmentProfiles_) co_return;
    hasLoadedLocalEquipmentProfiles_ = true;
    QPointer<UserEquipmentProfileService> self(this);
    const std::uint64_t generation = generation_;
    DataServiceProtocol &data = dataService_;
    EquipmentProfileList loaded;
    try {
        loaded = co_await data.loadEquipmentProfilesLocally(userService_);
    } catch (...) {
        KorvellaLogger::log(QStringLiteral("UserEquipmentProfileService.loadLocalEquipmentProfiles failed"),
                            EKorvellaLoggerLevels::warning, describeCurrentException());
        if (self && generation == generation_) hasLoadedLocalEquipmentProfiles_ = false;
        co_return;
    }
    if (!self || generation != generation_) co_return;
    setEquipmentProfiles(std::move(loaded));
    hasLoadedLocalEquipmentProfiles_ = true;
}

QCoro::Task<void> UserEquipmentProfileService::loadServerEquipmentProfiles() {
    if (hasLoadedServerEquipmentProfiles_) co_return;
    const auto uid = userService_.currentUserId();
    if (!uid) co_return;  // a later announcement tries again
    hasLoadedServerEquipmentProfiles_ = true;
    QPointer<UserEquipmentProfileService> self(this);
    const std::uint64_t generation = generation_;
    DataServiceProtocol &data = dataService_;
    EquipmentProfileList loaded;
    try {
        loaded = co_await data.loadEquipmentProfilesFromDatabase(*uid, userService_);
    } catch (...) {
        KorvellaLogger::log(QStringLiteral("UserEquipmentProfileService.loadServerEquipmentProfiles failed"),
                            EKorvellaLoggerLevels::warning, describeCurrentException());
        if (self && generation == generation_) hasLoadedServerEquipmentProfiles_ = false;
        co_return;
    }
    if (!self || generation != generation_) co_return;

    // The merge is built aside; until here the list kept answering with the
    // local profiles (including any saved while the query ran).
    const EquipmentProfileList local = userEquipmentProfiles_;
    EquipmentProfileList merged = firstOfEachId(loaded);
    sortByLastUpdate(merged);
    QSet<QString> ids;
    for (const auto &profile : merged) ids.insert(profile->id);
    for (const auto &profile : local) {
        if (ids.contains(profile->id)) continue;
        ids.insert(profile->id);
        profile->userID = *uid;
        merged.push_back(profile);
        dataService_.saveEquipmentProfileToDatabase(profile, *uid);
    }
    userEquipmentProfiles_ = std::move(merged);
    writeLocally();
    notify();
}

}  // namespace korvella
