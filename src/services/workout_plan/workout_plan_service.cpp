// Loading and merging plans and saved workouts, the current plan, and the
// plan operations: select, generate, regenerate, temporary workout, rename,
// delete, duplicate, delete all, reset.

#include "services/workout_plan/workout_plan_service.h"

#include "domain/record_texts.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_equipment.h"
#include "domain/user/user_service_protocol.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_plan.h"
#include "core/id_generator.h"
#include "core/korvella_logger.h"
#include "services/database/data_migration_service.h"
#include "services/database/data_service_protocol.h"
#include "services/workout_plan/exercise_log_service.h"
#include "services/workout_plan/user_equipment_profile_service_protocol.h"
#include "domain/workout_plan/workout_plan_generator_service_protocol.h"

#include <QLoggingCategory>
#include <QPointer>

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <unordered_set>

namespace korvella {

namespace {

Q_LOGGING_CATEGORY(lcWorkoutPlans, "korvella.workoutplans", QtDebugMsg)

void planWarning(const QString &text, const std::optional<QString> &exception = std::nullopt) {
    KorvellaLogger::log(lcWorkoutPlans(), text, EKorvellaLoggerLevels::warning, exception);
}

// A record's id for merging; an empty id counts as none.
std::optional<QString> planIdOf(const WorkoutPlan &plan) {
    if (!plan.planId || plan.planId->isEmpty()) return std::nullopt;
    return plan.planId;
}
std::optional<QString> workoutIdOf(const Workout &workout) {
    if (!workout.workoutId || workout.workoutId->isEmpty()) return std::nullopt;
    return workout.workoutId;
}

qint64 planUpdatedAt(const ShareableItem &record) {
    return ExerciseLogService::instantOf(std::optional<StoredDateTime>(record.lastDateUpdated))
        .value_or(std::numeric_limits<qint64>::min());
}

// Of the copies of one id in `list`, the one with the latest update stays
// (the earlier in the list on equal dates): every other copy removes the
// first entry equal to it. Then only the first entry of each id is kept.
// Entries without an id join no group and are all kept.
template <typename Ptr, typename IdOf>
void mergeCopies(std::vector<Ptr> &list, IdOf idOf) {
    std::vector<QString> order;
    std::unordered_map<QString, std::vector<Ptr>> groups;
    for (const auto &record : list) {
        const auto id = idOf(*record);
        if (!id) continue;
        auto [it, inserted] = groups.try_emplace(*id);
        if (inserted) order.push_back(*id);
        it->second.push_back(record);
    }
    for (const QString &id : order) {
        auto &group = groups[id];
        if (group.size() < 2) continue;
        std::stable_sort(group.begin(), group.end(),
                         [](const Ptr &a, const Ptr &b) { return planUpdatedAt(*a) > planUpdatedAt(*b); });
        for (std::size_t i = 1; i < group.size(); ++i) {
            const auto equal = std::find_if(list.begin(), list.end(), [&](const Ptr &r) { return *r == *group[i]; });
            if (equal != list.end()) list.erase(equal);
        }
    }
    std::unordered_set<QString> seen;
    std::erase_if(list, [&](const Ptr &record) {
        const auto id = idOf(*record);
        return id && !seen.insert(*id).second;
    });
}

QString describePlans(const WorkoutPlanServiceProtocol::PlanList &plans) {
    QStringList parts;
    for (const auto &plan : plans) {
        parts.append(QStringLiteral("%1 (%2)").arg(plan->planId.value_or(QStringLiteral("no id")),
                                                   plan->name.value_or(QString())));
    }
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

QString describeWorkouts(const WorkoutPlanServiceProtocol::WorkoutList &workouts) {
    QStringList parts;
    for (const auto &workout : workouts) {
        parts.append(QStringLiteral("%1 (%2)").arg(workout->workoutId.value_or(QStringLiteral("no id")),
                                                   workout->name.value_or(QString())));
    }
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

}  // namespace

void WorkoutPlanService::debugLine(const QString &text) {
    KorvellaLogger::log(lcWorkoutPlans(), text, EKorvellaLoggerLevels::verbose);
}

WorkoutPlanService::WorkoutPlanService(DataServiceProtocol &dataService, ExerciseLogService &exerciseLogService,
                                       ExerciseServiceProtocol &exerciseService,
                                       UserEquipmentProfileServiceProtocol &userEquipmentProfileService,
                                       UserServiceProtocol &userService,
                                       WorkoutPlanGeneratorServiceProtocol &workoutPlanGeneratorService, Options options,
                                       QObject *parent)
    : WorkoutPlanServiceProtocol(parent),
      dataService_(dataService),
      exerciseLogService_(exerciseLogService),
      exerciseService_(exerciseService),
      userEquipmentProfileService_(userEquipmentProfileService),
      userService_(userService),
      workoutPlanGeneratorService_(workoutPlanGeneratorService),
      options_(std::move(options)),
      dataMigrationService_(std::make_unique<DataMigrationService>(userService.appVersion())) {
    if (!options_.frames) ownFrames_ = std::make_unique<QtFrameScheduler>();
    userListener_ = connect(&userService_, &UserServiceProtocol::changed, this, [this] { userServiceListener(); },
                            Qt::DirectConnection);
}

WorkoutPlanService::~WorkoutPlanService() { dispose(); }

void WorkoutPlanService::dispose() {
    disconnect(userListener_);
    disposed_ = true;
}

Clock &WorkoutPlanService::clock() const { return options_.clock ? *options_.clock : appClock(); }
IdGenerator &WorkoutPlanService::ids() const { return options_.ids ? *options_.ids : appIdGenerator(); }
FrameScheduler &WorkoutPlanService::frames() const { return options_.frames ? *options_.frames : *ownFrames_; }

void WorkoutPlanService::notify() {
    if (disposed_) return;
    notifyListeners();
}

void WorkoutPlanService::notifyAfterNextFrame() {
    frames().addPostFrameCallback([self = QPointer<WorkoutPlanService>(this)] {
        if (self) self->notify();
    });
}

void WorkoutPlanService::startPlanSave() {
    runDetached([this]() { return saveCurrentWorkoutPlanToDatabase(); },
                QStringLiteral("WorkoutPlanService.saveCurrentWorkoutPlanToDatabase"));
}

void WorkoutPlanService::reset() {
    workoutPlans_ = std::make_shared<PlanList>();
    workoutPlan_.reset();
    workoutPlansLoadedLocally_ = workoutPlansLoadedFromDatabase_ = false;
    isLoadingLocalWorkoutPlans_ = isLoadingWorkoutPlansFromDatabase_ = false;
    ++planGeneration_;
    // The saved workouts belong to the account too: the next account must
    // neither see them nor stamp them with its own id on its next save.
    savedWorkouts_ = std::make_shared<WorkoutList>();
    savedWorkoutsLoadedLocally_ = savedWorkoutsLoadedFromDatabase_ = false;
    isLoadingLocalSavedWorkouts_ = isLoadingSavedWorkoutsFromDatabase_ = false;
    ++savedGeneration_;
}

// --- Loading ---

void WorkoutPlanService::userServiceListener() {
    debugLine(QStringLiteral("userServiceListener"));
    debugLine(QStringLiteral("workoutPlans: ") + describePlans(*workoutPlans_));
    if (userService_.isLocalUserDataLoaded()) {
        if (!workoutPlansLoadedLocally_ && !isLoadingLocalWorkoutPlans_) {
            isLoadingLocalWorkoutPlans_ = true;
            runGuarded(this, QStringLiteral("loadLocalWorkoutPlans"), &WorkoutPlanService::loadLocalWorkoutPlans);
        }
        if (!savedWorkoutsLoadedLocally_ && !isLoadingLocalSavedWorkouts_) {
            isLoadingLocalSavedWorkouts_ = true;
            runGuarded(this, QStringLiteral("loadLocalSavedWorkouts"), &WorkoutPlanService::loadLocalSavedWorkouts);
        }
    }
    if (!userService_.currentUserId()) return;
    if (userService_.isServerUserDataLoaded()) {
        if (!workoutPlansLoadedFromDatabase_ && !isLoadingWorkoutPlansFromDatabase_) {
            isLoadingWorkoutPlansFromDatabase_ = true;
            runGuarded(this, QStringLiteral("loadWorkoutPlansFromDatabase"),
                       &WorkoutPlanService::loadWorkoutPlansFromDatabase);
        }
        if (!savedWorkoutsLoadedFromDatabase_ && !isLoadingSavedWorkoutsFromDatabase_) {
            isLoadingSavedWorkoutsFromDatabase_ = true;
            runGuarded(this, QStringLiteral("loadSavedWorkoutsFromDatabase"),
                       &WorkoutPlanService::loadSavedWorkoutsFromDatabase);
        }
    }
}

// A failed read is logged and leaves its flag false with the guard cleared,
// so the next announcement of the user service tries again.
GuardedTask WorkoutPlanService::loadLocalWorkoutPlans() {
    const quint64 generation = planGeneration_;
    debugLine(QStringLiteral("loadLocalWorkoutPlans"));
    PlanList loaded;
    bool ok = true;
    try {
        loaded = co_await dataService_.loadWorkoutPlansLocally(&exerciseService_, &userService_);
    } catch (...) {
        ok = false;
        planWarning(QStringLiteral("WorkoutPlanService.loadLocalWorkoutPlans failed"), describeCurrentException());
    }
    if (generation != planGeneration_) co_return;
    isLoadingLocalWorkoutPlans_ = false;
    if (!ok) co_return;
    setWorkoutPlans(std::move(loaded));
    workoutPlansLoadedLocally_ = true;
    notify();
}

GuardedTask WorkoutPlanService::loadLocalSavedWorkouts() {
    const quint64 generation = savedGeneration_;
    WorkoutList loaded;
    bool ok = true;
    try {
        loaded = co_await dataService_.loadSavedWorkoutsLocally(&exerciseService_, &userService_);
    } catch (...) {
        ok = false;
        planWarning(QStringLiteral("WorkoutPlanService.loadLocalSavedWorkouts failed"), describeCurrentException());
    }
    if (generation != savedGeneration_) co_return;
    isLoadingLocalSavedWorkouts_ = false;
    if (!ok) co_return;
    setSavedWorkouts(std::move(loaded));
    savedWorkoutsLoadedLocally_ = true;
    notify();
}

GuardedTask WorkoutPlanService::loadWorkoutPlansFromDatabase() {
    const quint64 generation = planGeneration_;
    const auto uid = userService_.currentUserId();
    debugLine(QStringLiteral("workoutPlans loadWorkoutPlansFromDatabase"));
    debugLine(QStringLiteral("workoutPlans user id: ") + uid.value_or(QStringLiteral("none")));
    if (!uid) {
        isLoadingWorkoutPlansFromDatabase_ = false;
        co_return;
    }
    debugLine(QStringLiteral("workoutPlans loadWorkoutPlansFromDatabase"));
    PlanList loaded;
    bool ok = true;
    try {
        loaded = co_await dataService_.loadWorkoutPlansFromDatabase(&exerciseService_, *uid, &userService_);
    } catch (...) {
        ok = false;
        planWarning(QStringLiteral("WorkoutPlanService.loadWorkoutPlansFromDatabase failed"),
                    describeCurrentException());
    }
    if (generation != planGeneration_) co_return;
    isLoadingWorkoutPlansFromDatabase_ = false;
    if (!ok) co_return;
    debugLine(QStringLiteral("workoutPlans: ") + describePlans(loaded));
    const PlanList downloaded = loaded;
    setWorkoutPlans(std::move(loaded));
    for (const auto &plan : downloaded) {
        debugLine(QStringLiteral("workoutPlan name: ") + plan->name.value_or(QString()));
        debugLine(QStringLiteral("workoutPlan identifier: ") + plan->planId.value_or(QString()));
    }
    workoutPlansLoadedFromDatabase_ = true;
    runDetached(dataService_.saveWorkoutPlansLocally(*workoutPlans_));
    notify();
}

GuardedTask WorkoutPlanService::loadSavedWorkoutsFromDatabase() {
    const quint64 generation = savedGeneration_;
    debugLine(QStringLiteral("Loading saved workouts from database"));
    const auto uid = userService_.currentUserId();
    if (!uid) {
        isLoadingSavedWorkoutsFromDatabase_ = false;
        co_return;
    }
    WorkoutList loaded;
    bool ok = true;
    try {
        loaded = co_await dataService_.loadSavedWorkoutsFromDatabase(&exerciseService_, *uid, &userService_);
    } catch (...) {
        ok = false;
        planWarning(QStringLiteral("WorkoutPlanService.loadSavedWorkoutsFromDatabase failed"),
                    describeCurrentException());
    }
    if (generation != savedGeneration_) co_return;
    isLoadingSavedWorkoutsFromDatabase_ = false;
    if (!ok) co_return;
    debugLine(QStringLiteral("Saved workouts: ") + describeWorkouts(loaded));
    if (loaded.empty()) {
        savedWorkoutsLoadedFromDatabase_ = true;
        notify();
        debugLine(QStringLiteral("No saved workouts found in the database for this user"));
        co_return;
    }
    const WorkoutList downloaded = loaded;
    setSavedWorkouts(std::move(loaded));
    for (const auto &workout : downloaded) {
        debugLine(QStringLiteral("Workout name: ") + workout->name.value_or(QString()));
        debugLine(QStringLiteral("Workout identifier: ") + workout->workoutId.value_or(QString()));
    }
    savedWorkoutsLoadedFromDatabase_ = true;
    runDetached(dataService_.saveSavedWorkoutsLocally(downloaded));
    notify();
}

// --- Merging ---

void WorkoutPlanService::setWorkoutPlans(PlanList incoming) {
    PlanList plans = *workoutPlans_;
    for (auto &plan : incoming) {
        if (plan) plans.push_back(std::move(plan));
    }
    for (const auto &plan : plans) dataMigrationService_->convertWorkoutPlan(*plan);
    mergeCopies(plans, planIdOf);
    workoutPlans_ = std::make_shared<PlanList>(std::move(plans));
    const auto user = userService_.currentUser();
    if (user && user->activeWorkoutPlanId) loadCurrentWorkoutPlan(*user->activeWorkoutPlanId);
    notify();
}

void WorkoutPlanService::setSavedWorkouts(WorkoutList incoming) {
    WorkoutList workouts = *savedWorkouts_;
    for (auto &workout : incoming) {
        if (workout) workouts.push_back(std::move(workout));
    }
    for (const auto &workout : workouts) dataMigrationService_->convertWorkout(*workout);
    mergeCopies(workouts, workoutIdOf);
    savedWorkouts_ = std::make_shared<WorkoutList>(std::move(workouts));
    notify();
}

// --- The current plan ---

void WorkoutPlanService::loadCurrentWorkoutPlan(const QString &planId) {
    PlanPtr found;
    for (const auto &plan : *workoutPlans_) {
        if (plan->planId == planId) {
            found = plan;
            break;
        }
    }
    workoutPlan_ = found;
    userService_.setActiveWorkoutPlanId(planId);
    if (!found) return;
    dataMigrationService_->createWeeklyWorkoutGoalFromWorkoutPlan(*found, userService_);
    cacheWorkoutPlanVideosIfNeeded(*found);
    notify();
}

QCoro::Task<void> WorkoutPlanService::saveCurrentWorkoutPlanToDatabase() {
    const PlanPtr plan = workoutPlan_;
    if (!plan) co_return;
    DataServiceProtocol &data = dataService_;
    runDetached(data.saveWorkoutPlansLocally({plan}));
    if (const auto uid = userService_.currentUserId()) co_await data.saveWorkoutPlanToDatabase(*uid, plan);
}

void WorkoutPlanService::selectWorkout(int weekDayIndex, int weekIndex, int workoutIndex) {
    const PlanPtr plan = workoutPlan_;
    if (plan) {
        plan->settings.currentWeekIndex = weekIndex;
        plan->settings.currentWeekDayIndex = weekDayIndex;
        plan->settings.currentWorkoutIndex = workoutIndex;
    }
    startPlanSave();
    if (plan) {
        debugLine(QStringLiteral("\U0001F4C5 User selected new workout - triggering video cache"));
        cacheWorkoutPlanVideosIfNeeded(*plan);
    }
    notify();
}

// --- Generating ---

QCoro::Task<void> WorkoutPlanService::generateWorkoutPlan(ProfilePtr profile, ExperienceLevel experienceLevel,
                                                          GoalType goal, WorkoutPlanType planType,
                                                          std::vector<WeekDay> workoutDays, double minutesPerWorkout,
                                                          std::optional<std::vector<SplitCategory>> injuries,
                                                          std::optional<QString> workoutPlanName) {
    QPointer<WorkoutPlanService> self(this);
    const QString planId = ids().newId();
    WorkoutPlanGeneratorServiceProtocol &generator = workoutPlanGeneratorService_;
    PlanPtr plan = co_await generator.createWorkoutPlan(profile, experienceLevel, goal, planId, std::move(injuries),
                                                        minutesPerWorkout, planType, std::move(workoutDays));
    if (!self || !plan) co_return;
    if (!plan->planId) plan->planId = planId;
    if (workoutPlanName && !workoutPlanName->trimmed().isEmpty()) plan->name = workoutPlanName->trimmed();
    plan->settings.exerciseRefreshInterval = 6;
    workoutPlans_->push_back(plan);
    userService_.setActiveWorkoutPlanId(planId);
    loadCurrentWorkoutPlan(planId);
    if (profile) userEquipmentProfileService_.saveEquipmentProfile(profile);
    notify();
}

QCoro::Task<void> WorkoutPlanService::regenerateWorkoutPlan(
    ProfilePtr profile, ExperienceLevel experienceLevel, GoalType goal, WorkoutPlanType planType, PlanPtr plan,
    double minutesPerWorkout, std::vector<WeekDay> workoutDays,
    std::optional<std::vector<std::vector<SplitCategory>>> trainingSplit) {
    if (!plan) co_return;
    QPointer<WorkoutPlanService> self(this);
    WorkoutPlanGeneratorServiceProtocol &generator = workoutPlanGeneratorService_;
    PlanPtr fresh = co_await generator.recreateWorkoutPlan(profile, experienceLevel, goal, planType, plan,
                                                           minutesPerWorkout, std::move(trainingSplit),
                                                           std::move(workoutDays));
    if (!self || !fresh) co_return;
    fresh->planId = plan->planId;
    fresh->name = plan->name;
    fresh->dateCreated = plan->dateCreated;
    const auto held = std::find_if(workoutPlans_->begin(), workoutPlans_->end(),
                                   [&](const PlanPtr &p) { return p->planId == fresh->planId; });
    if (held != workoutPlans_->end()) {
        *held = fresh;
    } else {
        workoutPlans_->push_back(fresh);
    }
    const QString id = fresh->planId.value_or(QString());
    userService_.setActiveWorkoutPlanId(id);
    loadCurrentWorkoutPlan(id);
    notify();
    co_await saveCurrentWorkoutPlanToDatabase();
}

// --- Plan operations ---

void WorkoutPlanService::setTemporaryWorkout(WorkoutPtr workout) {
    if (workoutPlan_) workoutPlan_->temporaryWorkout = std::move(workout);
    startPlanSave();
    notify();
}

void WorkoutPlanService::clearTemporaryWorkout() {
    if (workoutPlan_) workoutPlan_->temporaryWorkout.reset();
    startPlanSave();
    notify();
}

void WorkoutPlanService::renameWorkoutPlan(PlanPtr plan, const QString &name) {
    const QString trimmed = name.trimmed();
    if (!plan || trimmed.isEmpty()) return;
    plan->name = trimmed;
    plan->lastDateUpdated = clock().now();
    runDetached(dataService_.saveWorkoutPlansLocally({plan}));
    if (const auto uid = userService_.currentUserId()) runDetached(dataService_.saveWorkoutPlanToDatabase(*uid, plan));
    notify();
}

void WorkoutPlanService::deleteWorkoutPlan(PlanPtr plan) {
    if (!plan) return;
    const auto id = planIdOf(*plan);
    auto plans = std::make_shared<PlanList>(*workoutPlans_);
    std::erase_if(*plans, [&](const PlanPtr &p) { return p == plan || (id && planIdOf(*p) == id); });
    workoutPlans_ = std::move(plans);
    const auto user = userService_.currentUser();
    if (user && id && user->activeWorkoutPlanId == id) {
        user->activeWorkoutPlanId = QString();
        workoutPlan_.reset();
    }
    const auto uid = userService_.currentUserId();
    if (uid) runDetached(dataService_.deleteWorkoutPlanFromDatabase(uid, plan));
    runDetached(dataService_.deleteWorkoutPlanFromLocal(plan));
    notify();
}

void WorkoutPlanService::duplicateWorkoutPlan(PlanPtr plan) {
    if (!plan) return;
    PlanPtr copy = plan->copyObject();
    copy->name = plan->displayName() + QLatin1Char(' ') + recordTexts().text("copy");
    copy->planId = ids().newId();
    const QDateTime now = clock().now();
    copy->dateCreated = now;
    copy->lastDateUpdated = now;
    copy->highlightAsNew = true;
    workoutPlans_->push_back(copy);
    runDetached(dataService_.saveWorkoutPlansLocally({copy}));
    if (const auto uid = userService_.currentUserId()) runDetached(dataService_.saveWorkoutPlanToDatabase(*uid, copy));
    notify();
}

QCoro::Task<void> WorkoutPlanService::deleteAllWorkoutPlans() {
    QPointer<WorkoutPlanService> self(this);
    DataServiceProtocol &data = dataService_;
    const auto uid = userService_.currentUserId();
    const PlanList plans = *workoutPlans_;
    for (const auto &plan : plans) {
        if (!uid) {
            runDetached(data.deleteWorkoutPlanFromLocal(plan));
        } else {
            co_await data.deleteWorkoutPlanFromDatabase(uid, plan);
            if (!self) co_return;
        }
    }
    workoutPlans_ = std::make_shared<PlanList>();
    workoutPlan_.reset();
    notify();
}

}  // namespace korvella
