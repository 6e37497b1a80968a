// Workout edits: placing, generating, deleting and duplicating workouts on
// the current plan's days, replacing the current workout, regenerating a
// workout, and the item edits (swap, add, reorder, delete) of any workout,
// saved where the workout belongs: a past session's edits rewrite that
// session's exercise logs, every other edit saves the current plan.

#include "services/workout_plan/workout_plan_service.h"

#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "domain/user/user_equipment.h"
#include "domain/user/user_service_protocol.h"
#include "domain/workout_plan/exercise_item.h"
#include "domain/workout_plan/logs/workout_session_item.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_plan.h"
#include "domain/workout_plan/workout_super_set.h"
#include "core/id_generator.h"
#include "core/korvella_logger.h"
#include "services/workout_plan/exercise_log_service.h"
#include "services/workout_plan/record_lists.h"
#include "domain/workout_plan/workout_plan_generator_service_protocol.h"

#include <QPointer>

#include <algorithm>

namespace korvella {

using workout_lists::findEntry;

namespace {

void planEditWarning(const QString &text, const std::optional<QString> &exception = std::nullopt) {
    KorvellaLogger::log(text, EKorvellaLoggerLevels::warning, exception);
}

// The position of the first workout that is `workout` or has its id.
int planPositionOf(const std::vector<WorkoutPtr> &list, const WorkoutPtr &workout) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] == workout || (workout->workoutId && list[i]->workoutId == workout->workoutId)) return int(i);
    }
    return 0;
}

void clearExerciseSets(WorkoutExercise &exercise) {
    exercise.setWarmupSets({});
    exercise.setWorkingSets({});
}

}  // namespace

GoalType WorkoutPlanService::bodyMetricsGoal() const {
    const auto user = userService_.currentUser();
    return user && user->bodyMetrics ? user->bodyMetrics->goal : GoalType::total_bodybuilding;
}

void WorkoutPlanService::saveWorkoutAppropriately(WorkoutPtr workout, SessionPtr session) {
    if (workout) saveAppropriately(*workout, session.get());
}

void WorkoutPlanService::saveAppropriately(Workout &workout, WorkoutSessionItem *session) {
    if (!workout.isPastWorkout) {
        startPlanSave();
        return;
    }
    if (!session) {
        planEditWarning(QStringLiteral("WorkoutPlanService.saveWorkoutAppropriately: a past session's workout came "
                                   "without its session; nothing was saved"));
        return;
    }
    exerciseLogService_.updateAdvancedExerciseLogsFromWorkout(workout, *session);
}

// --- Placing workouts on days ---

void WorkoutPlanService::addAndSelectWorkoutToWorkoutDay(WeekDay weekDay, WorkoutPtr workout) {
    const int dayIndex = int(weekDay);
    const PlanPtr plan = workoutPlan_;
    if (!workout || dayIndex < 0 || dayIndex > 6 || !plan) return;
    const int weekIndex = plan->settings.currentWeekIndex;
    if (weekIndex < 0 || weekIndex >= int(plan->schedule.size())) return;
    const auto &week = plan->schedule[std::size_t(weekIndex)];
    WorkoutPlanDayPtr day = week->returnWorkoutPlanDay(dayIndex);
    if (!day) day = plan->createEmptyWorkoutPlanDay();
    auto workouts = day->workouts();
    workouts.push_back(workout);
    day->setWorkouts(std::move(workouts));
    day->reorderWorkouts();
    const int workoutIndex = planPositionOf(day->workouts(), workout);
    week->setWorkoutPlanDay(dayIndex, day);
    selectWorkout(dayIndex, weekIndex, workoutIndex);
    workout->highlightAsNew = true;
    startPlanSave();
    cacheWorkoutVideos(*workout);
    notify();
}

QCoro::Task<void> WorkoutPlanService::generateAndAddAutomaticWorkoutToPlan(ProfilePtr profile,
                                                                           ExperienceLevel experienceLevel,
                                                                           GoalType goal,
                                                                           std::vector<SplitCategory> splitCategories,
                                                                           WeekDay weekDay, double minutes) {
    QPointer<WorkoutPlanService> self(this);
    WorkoutPlanGeneratorServiceProtocol &generator = workoutPlanGeneratorService_;
    WorkoutPtr workout = co_await generator.createAutomaticWorkout(profile, experienceLevel, goal,
                                                                   std::move(splitCategories), minutes, {});
    if (!self || !workout) co_return;
    if (profile) workout->equipmentProfileId = profile->id;
    addAndSelectWorkoutToWorkoutDay(weekDay, workout);
    cacheWorkoutVideos(*workout);
}

void WorkoutPlanService::generateAndAddEmptyWorkoutToPlan(WeekDay weekDay) {
    const PlanPtr plan = workoutPlan_;
    if (!plan) return;
    WorkoutPtr workout = workoutPlanGeneratorService_.createEmptyWorkout();
    if (!workout) return;
    workout->equipmentProfileId = plan->equipmentProfileId;
    workout->highlightAsNew = true;
    const int weekIndex = plan->settings.currentWeekIndex;
    const int dayIndex = int(weekDay);
    if (weekIndex < 0 || weekIndex >= int(plan->schedule.size()) || dayIndex < 0 || dayIndex > 6) return;
    const auto &week = plan->schedule[std::size_t(weekIndex)];
    WorkoutPlanDayPtr day = week->returnWorkoutPlanDay(dayIndex);
    if (!day) day = plan->createEmptyWorkoutPlanDay();
    auto workouts = day->workouts();
    workouts.push_back(workout);
    day->setWorkouts(std::move(workouts));
    const int workoutIndex = planPositionOf(day->workouts(), workout);
    week->setWorkoutPlanDay(dayIndex, day);
    selectWorkout(dayIndex, weekIndex, workoutIndex);
    startPlanSave();
    notify();
}

// --- Day edits of the current week ---

void WorkoutPlanService::deleteWorkout(int weekDayIndex, int workoutIndex) {
    const PlanPtr plan = workoutPlan_;
    if (!plan) return;
    auto workouts = plan->returnWorkoutList(weekDayIndex);
    if (workoutIndex < 0 || workoutIndex >= int(workouts.size())) return;
    workouts.erase(workouts.begin() + workoutIndex);
    try {
        plan->setWorkoutArray(weekDayIndex, std::move(workouts));
        plan->correctTheIndexes();
    } catch (const PlanPositionError &) {
        planEditWarning(QStringLiteral("WorkoutPlanService.deleteWorkout failed"), describeCurrentException());
        return;
    }
    startPlanSave();
    notifyAfterNextFrame();
}

void WorkoutPlanService::duplicateWorkout(int weekDayIndex, WorkoutPtr workout, int workoutIndex) {
    const PlanPtr plan = workoutPlan_;
    if (!plan || !workout) return;
    auto workouts = plan->returnWorkoutList(weekDayIndex);
    WorkoutPtr copy = workout->copyObject();
    copy->workoutId = ids().newId();
    copy->highlightAsNew = true;
    const int at = std::clamp(workoutIndex + 1, 0, int(workouts.size()));
    workouts.insert(workouts.begin() + at, copy);
    try {
        plan->setWorkoutArray(weekDayIndex, std::move(workouts));
    } catch (const PlanPositionError &) {
        planEditWarning(QStringLiteral("WorkoutPlanService.duplicateWorkout failed"), describeCurrentException());
        return;
    }
    startPlanSave();
    notifyAfterNextFrame();
}

void WorkoutPlanService::updateCurrentWorkout(UnitSystem unitSystem, WorkoutPtr editedWorkout) {
    const PlanPtr plan = workoutPlan_;
    if (!plan || !editedWorkout) return;
    const WorkoutPtr current = plan->currentWorkout();
    if (!current) return;
    WorkoutPtr copy = editedWorkout->copyObject();
    copy->workoutId = current->workoutId;
    copy->reminderActivated = current->reminderActivated;
    copy->workoutReminderTime = current->workoutReminderTime;
    copy->isPastWorkout = current->isPastWorkout;
    copy->pastWorkoutModified = current->pastWorkoutModified;
    copy->userID = current->userID;
    copy->setPreviousUserID(current->previousUserID());
    copy->setPreviousUserFirstName(current->previousUserFirstName());
    copy->dateCreated = current->dateCreated;
    copy->equipmentProfileId = editedWorkout->equipmentProfileId ? editedWorkout->equipmentProfileId
                                                                  : current->equipmentProfileId;
    copy->orderWorkoutItems();
    exerciseLogService_.updateWorkoutWithMostRecentValues(unitSystem, *copy);
    try {
        if (plan->planType != WorkoutPlanType::dynamic && !current->workoutId) {
            current->saveProperties(*copy);
            current->notifyListeners();
        } else {
            plan->setWorkout(copy, current->workoutId.value_or(QString()));
            copy->notifyListeners();
        }
    } catch (const PlanPositionError &) {
        planEditWarning(QStringLiteral("WorkoutPlanService.updateCurrentWorkout failed"), describeCurrentException());
        return;
    }
    startPlanSave();
    notify();
}

QCoro::Task<void> WorkoutPlanService::regenerateWorkout(ProfilePtr profile, ExperienceLevel experienceLevel,
                                                        GoalType goal, WorkoutPtr workout, double minutes,
                                                        std::optional<std::vector<SplitCategory>> workoutTrainingSplit) {
    if (!workout) co_return;
    QPointer<WorkoutPlanService> self(this);
    std::vector<SplitCategory> categories =
        workoutTrainingSplit ? *workoutTrainingSplit : workout->returnSplitCategoriesFromPrimaryMuscles();
    WorkoutPlanGeneratorServiceProtocol &generator = workoutPlanGeneratorService_;
    WorkoutPtr fresh =
        co_await generator.createAutomaticWorkout(profile, experienceLevel, goal, std::move(categories), minutes, {});
    if (!self || !fresh) co_return;
    workout->setWorkoutItems(fresh->workoutItems());
    workout->name = fresh->name;
    workout->notifyListeners();
    notify();
    cacheWorkoutVideos(*workout);
    co_await saveCurrentWorkoutPlanToDatabase();
}

// --- Item edits ---

QCoro::Task<std::shared_ptr<WorkoutExercise>> WorkoutPlanService::swap(ProfilePtr profile, bool isPastWorkout,
                                                                       std::shared_ptr<WorkoutSuperSet> superSet,
                                                                       std::shared_ptr<WorkoutExercise> exercise,
                                                                       std::shared_ptr<const ExerciseItem> target,
                                                                       WorkoutPtr workout, SessionPtr session) {
    if (!exercise) co_return WorkoutExercisePtr();
    QPointer<WorkoutPlanService> self(this);
    // Keeps the current workout alive while it is edited.
    const WorkoutPtr current = workoutPlan_ ? workoutPlan_->currentWorkout() : nullptr;
    Workout *owner = workout ? workout.get()
                     : superSet && superSet->workout ? superSet->workout
                     : exercise->workout             ? exercise->workout
                                                     : current.get();
    const auto entries = [&]() -> std::vector<std::shared_ptr<WorkoutItem>> {
        std::vector<std::shared_ptr<WorkoutItem>> list;
        if (superSet) {
            list.assign(superSet->exercises.begin(), superSet->exercises.end());
        } else if (owner) {
            list = owner->workoutItems();
        }
        return list;
    };
    const auto positionIn = [&](const std::vector<std::shared_ptr<WorkoutItem>> &list) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i] == exercise || list[i]->itemID == exercise->itemID) return int(i);
        }
        return std::clamp(exercise->workoutOrder, 0, int(list.size()) - 1);
    };
    const auto before = entries();
    if (before.empty()) co_return WorkoutExercisePtr();
    int position = positionIn(before);

    std::optional<std::vector<WorkoutExercisePtr>> avoid;
    if (!target) {
        avoid.emplace();
        if (owner) {
            for (const auto &other : owner->returnAllExercises()) {
                if (other != exercise && other->itemID != exercise->itemID) avoid->push_back(other);
            }
        }
    }
    const GoalType goal = workoutPlan_ ? workoutPlan_->goal : GoalType::bodybuilding;
    WorkoutPlanGeneratorServiceProtocol &generator = workoutPlanGeneratorService_;
    WorkoutExercisePtr fresh = co_await generator.replaceWorkoutExercise(profile, goal, superSet != nullptr,
                                                                          isPastWorkout, std::move(avoid), exercise,
                                                                          target);
    if (!self || !fresh) co_return WorkoutExercisePtr();

    // The list may have changed while the generator ran: it is read again.
    const auto after = entries();
    if (after.empty()) co_return WorkoutExercisePtr();
    position = std::min(position, int(after.size()) - 1);
    fresh->highlightAsSwapped = true;
    fresh->workoutOrder = position;
    fresh->workout = owner;
    if (superSet) {
        superSet->exercises[std::size_t(position)] = fresh;
    } else {
        auto items = owner->workoutItems();
        items[std::size_t(position)] = fresh;
        owner->setWorkoutItems(std::move(items));
    }
    if (owner && owner->isPastWorkout) clearExerciseSets(*fresh);
    if (owner) {
        saveAppropriately(*owner, session.get());
        owner->notifyListeners();
    }
    if (target) {
        queueVideoKeys({target->id},
                       QStringLiteral("\U0001F4E5 Queued swapped exercise video for caching: ") + target->id);
    }
    notify();
    co_return fresh;
}

QCoro::Task<void> WorkoutPlanService::addWorkoutItemsToCurrentWorkout(bool isPastWorkout, WorkoutPtr workout,
                                                                      CatalogueEntries entries, SessionPtr session) {
    const WorkoutPtr target = workout ? workout : workoutPlan_ ? workoutPlan_->currentWorkout() : nullptr;
    if (!target) co_return;
    QPointer<WorkoutPlanService> self(this);
    WorkoutPlanGeneratorServiceProtocol &generator = workoutPlanGeneratorService_;
    int next = int(target->workoutItems().size());
    QStringList keys;
    for (const auto &entry : entries) {
        if (!entry) continue;
        WorkoutExercisePtr added = co_await generator.createAutomaticSingleWorkoutExercise(entry, bodyMetricsGoal(),
                                                                                           next++);
        if (!self) co_return;
        if (!added) continue;
        if (isPastWorkout) clearExerciseSets(*added);
        added->workout = target.get();
        added->highlightAsNew = true;
        auto items = target->workoutItems();
        items.push_back(added);
        target->setWorkoutItems(std::move(items));
        keys.append(entry->id);
    }
    target->orderWorkoutItems();
    target->notifyListeners();
    notify();
    queueVideoKeys(keys, QStringLiteral("\U0001F4E5 Queued %1 new exercise videos for caching").arg(keys.size()));
    saveAppropriately(*target, session.get());
}

// The superset's own workout is saved (a past session's superset rewrites
// that session's logs); the current workout only when the superset has none.
void WorkoutPlanService::addWorkoutItemsToCurrentSuperSet(bool isPastWorkout, CatalogueEntries entries,
                                                          SessionPtr session, std::shared_ptr<WorkoutSuperSet> superSet) {
    if (!superSet) return;
    const WorkoutPtr current = workoutPlan_ ? workoutPlan_->currentWorkout() : nullptr;
    Workout *owner = superSet->workout ? superSet->workout : current.get();
    if (!owner) return;
    workoutPlanGeneratorService_.appendExercisesToSuperSet(std::move(entries), bodyMetricsGoal(), isPastWorkout,
                                                           superSet);
    for (const auto &member : superSet->exercises) {
        if (member) member->workout = owner;
    }
    saveAppropriately(*owner, session.get());
    notify();
}

QCoro::Task<void> WorkoutPlanService::addSuperSetCircuitToCurrentWorkout(bool isPastWorkout, WorkoutPtr workout,
                                                                         CatalogueEntries entries, SessionPtr session) {
    const WorkoutPtr target = workout ? workout : workoutPlan_ ? workoutPlan_->currentWorkout() : nullptr;
    if (!target) co_return;
    QPointer<WorkoutPlanService> self(this);
    auto items = target->workoutItems();
    WorkoutPlanGeneratorServiceProtocol &generator = workoutPlanGeneratorService_;
    std::shared_ptr<WorkoutSuperSet> superSet =
        co_await generator.createAutomaticSingleSuperSet(std::move(entries), bodyMetricsGoal(), isPastWorkout);
    if (!self || !superSet) co_return;
    superSet->workoutOrder = int(items.size());
    superSet->workout = target.get();
    QStringList keys;
    for (const auto &member : superSet->exercises) {
        if (!member) continue;
        member->workout = target.get();
        if (const auto entry = member->exerciseItem()) keys.append(entry->id);
    }
    superSet->highlightAsNew = true;
    items.push_back(superSet);
    target->setWorkoutItems(std::move(items));
    target->notifyListeners();
    queueVideoKeys(keys, QStringLiteral("\U0001F4E5 Queued %1 superset exercise videos for caching").arg(keys.size()));
    notify();
    target->orderWorkoutItems();
    saveAppropriately(*target, session.get());
}

void WorkoutPlanService::setAndSaveWorkoutItems(std::vector<std::shared_ptr<WorkoutItem>> items, WorkoutPtr workout,
                                                SessionPtr session) {
    if (!workout) return;
    workout->setWorkoutItems(std::move(items));
    workout->orderWorkoutItems();
    workout->notifyListeners();
    notify();
    saveAppropriately(*workout, session.get());
}

void WorkoutPlanService::setAndSaveSuperSetWorkoutItems(std::vector<std::shared_ptr<WorkoutExercise>> members,
                                                        SessionPtr session, std::shared_ptr<WorkoutSuperSet> superSet) {
    if (!superSet) return;
    for (const auto &member : members) {
        if (member) member->workout = superSet->workout;
    }
    superSet->exercises = std::move(members);
    superSet->orderWorkoutItems();
    superSet->notify();
    notify();
    if (superSet->workout) saveAppropriately(*superSet->workout, session.get());
}

void WorkoutPlanService::deleteWorkoutItem(bool deleteSourceLog, WorkoutPtr workout, std::shared_ptr<WorkoutItem> item,
                                           SessionPtr session) {
    if (!workout || !item) return;
    auto items = workout->workoutItems();
    const auto found = findEntry(items, item);
    if (found != items.end()) items.erase(found);
    workout->setWorkoutItems(std::move(items));
    workout->orderWorkoutItems();
    workout->notifyListeners();
    if (deleteSourceLog && item->sourceLogId) {
        runDetached(exerciseLogService_.deleteAdvancedExerciseLogFromDatabase(*item->sourceLogId));
    }
    notify();
    saveAppropriately(*workout, session.get());
}

void WorkoutPlanService::deleteSuperSetWorkoutItem(WorkoutPtr workout, std::shared_ptr<WorkoutExercise> member,
                                                   SessionPtr session, std::shared_ptr<WorkoutSuperSet> superSet) {
    if (!superSet || !member) return;
    const auto found = findEntry(superSet->exercises, member);
    if (found != superSet->exercises.end()) superSet->exercises.erase(found);
    superSet->orderWorkoutItems();
    superSet->notify();
    notify();
    if (workout) saveAppropriately(*workout, session.get());
}

}  // namespace korvella
