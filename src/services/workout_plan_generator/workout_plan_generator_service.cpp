// The generator's construction and lifecycle, and the record stamps and names
// of what it creates.

#include "services/workout_plan_generator/workout_plan_generator_service.h"

#include "domain/enums.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_service_protocol.h"
#include "domain/workout_plan/exercise_set/exercise_standard_set.h"
#include "domain/workout_plan/protocols/shareable_item.h"
#include "domain/workout_plan/protocols/workout_item.h"
#include "domain/workout_plan/workout_plan.h"
#include "core/clock.h"
#include "core/id_generator.h"
#include "core/locale_helpers.h"
#include "core/random_source.h"
#include "l10n/translations.h"

namespace korvella {

namespace generator_lifecycle {

std::unique_ptr<RandomSource> ownRandomUnless(RandomSource *given) {
    if (given) return nullptr;
    return std::make_unique<EntropyRandomSource>();
}

}  // namespace generator_lifecycle

WorkoutPlanGeneratorService::WorkoutPlanGeneratorService(ExerciseLogServiceProtocol &exerciseLogService,
                                                         ExerciseServiceProtocol &exerciseService,
                                                         UserEquipmentProfileServiceProtocol &userEquipmentProfileService,
                                                         UserServiceProtocol &userService, Options options)
    : exerciseLogService_(exerciseLogService),
      exerciseService_(exerciseService),
      userEquipmentProfileService_(userEquipmentProfileService),
      userService_(userService),
      clock_(options.clock ? *options.clock : appClock()),
      ids_(options.ids ? *options.ids : appIdGenerator()),
      ownRandom_(generator_lifecycle::ownRandomUnless(options.random)),
      random_(options.random ? *options.random : *ownRandom_),
      appVersion_(std::move(options.appVersion)) {
    buildTables();
    userListener_ = QObject::connect(
        &userService_, &UserServiceProtocol::changed, [this] { cachedUser_ = userService_.currentUser(); });
}

WorkoutPlanGeneratorService::~WorkoutPlanGeneratorService() { dispose(); }

void WorkoutPlanGeneratorService::dispose() {
    QObject::disconnect(userListener_);
}

void WorkoutPlanGeneratorService::stamp(ShareableItem &record, bool ownerFields, bool appVersion) const {
    if (ownerFields) {
        const std::optional<QString> userId = cachedUser_ ? cachedUser_->userId : std::nullopt;
        record.userID = userId;
        record.setPreviousUserID(userId);
        record.setPreviousUserFirstName(cachedUser_ && cachedUser_->accountDetails
                                            ? cachedUser_->accountDetails->firstName
                                            : std::nullopt);
    }
    const QDateTime now = clock_.now().toLocalTime();
    record.dateCreated = now;
    record.lastDateUpdated = now;
    if (appVersion) record.createdByAppVersion = appVersion_;
}

ShareableItem &WorkoutPlanGeneratorService::setShareableItemVariables(ShareableItem &record) const {
    stamp(record, true, true);
    return record;
}

WorkoutItem &WorkoutPlanGeneratorService::setShareableItemVariables(WorkoutItem &item) const {
    stamp(item, true, item.workoutItemType != WorkoutItemType::superset);
    return item;
}

WorkoutPlan &WorkoutPlanGeneratorService::setShareableItemVariables(WorkoutPlan &plan) const {
    stamp(plan, false, true);
    return plan;
}

QString WorkoutPlanGeneratorService::createWorkoutPlanName() { return Translations().my_workout_plan(); }

QString WorkoutPlanGeneratorService::getWorkoutNameString(const std::vector<SplitCategory> &splitCategories) {
    const QString separator = getListSeparator() + QLatin1Char(' ');
    const std::size_t count = splitCategories.size();
    QString name;
    for (std::size_t i = 0; i < count; ++i) {
        name += capitalisedFirst(SplitCategoryExtension::translatedString(splitCategories[i]));
        if (i + 2 == count) {
            name += QStringLiteral(" & ");
        } else if (i + 2 < count) {
            name += separator;
        }
    }
    name.replace(QLatin1Char('_'), QLatin1Char(' '));
    return name;
}

}  // namespace korvella
