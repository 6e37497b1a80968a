// Plans: settings, the one-week schedule of generated workouts, the single
// workout of a dynamic plan, and rebuilding an existing plan in place.

#include "services/workout_plan_generator/workout_plan_generator_service.h"

#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "domain/user/user_equipment.h"
#include "domain/user/user_service_protocol.h"
#include "domain/workout_plan/exercise_log_service_protocol.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_plan.h"
#include "domain/workout_plan/workout_plan_week.h"
#include "core/id_generator.h"
#include "core/random_source.h"
#include "services/workout_plan/user_equipment_profile_service_protocol.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <limits>
#include <stdexcept>

namespace korvella {

namespace {

bool contains(const std::vector<SplitCategory> &list, SplitCategory value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

std::vector<SplitCategory> without(std::vector<SplitCategory> list, const std::vector<SplitCategory> &removed) {
    std::erase_if(list, [&](SplitCategory c) { return contains(removed, c); });
    return list;
}

}  // namespace

WorkoutPlanSettings WorkoutPlanGeneratorService::createWorkoutPlanSettings(WorkoutPlanType planType) {
    WorkoutPlanSettings settings;
    settings.currentWeekIndex = 0;
    settings.currentWeekDayIndex = 0;
    settings.currentWorkoutIndex = 0;
    settings.workoutCycleIndex = 0;
    const int interval = planType == WorkoutPlanType::periodized ? 6 : -1;
    settings.deloadIntervalWeeks = interval;
    settings.exerciseRefreshInterval = interval;
    return settings;
}

const WorkoutPlanGeneratorService::RepsSetsRest &WorkoutPlanGeneratorService::dynamicWorkoutRanges(
    const UserEquipmentProfile &profile, GoalType goal) const {
    if (profile.bodyweightOnly) return getRepsSetsRestRanges(goal, true);
    switch (goal) {
    case GoalType::strength:
    case GoalType::weight_loss:
        return getRepsSetsRestRanges(goal);
    default:
        return getRepsSetsRestRanges(GoalType::bodybuilding);
    }
}

int WorkoutPlanGeneratorService::dynamicWorkoutCapacity(double minutes, double reps, double sets, double meanRest) {
    const double perGroup = reps * sets * 2 + sets * meanRest + meanRest;
    if (!(perGroup > 0) || !std::isfinite(minutes)) return 0;
    const double capacity = std::ceil(minutes * 60 / perGroup);
    return capacity > 0 ? int(std::min(capacity, double(std::numeric_limits<int>::max()))) : 0;
}

std::vector<SplitCategory> WorkoutPlanGeneratorService::dynamicWorkoutGroups(const UserEquipmentProfile &profile,
                                                                           GoalType goal,
                                                                           const std::vector<WeekDay> &workoutDays,
                                                                           const WorkoutPlanSettings &settings,
                                                                           const std::vector<SplitCategory> &injured) {
    if (workoutDays.empty()) {
        throw std::invalid_argument("a dynamic workout needs at least one workout day to share the muscle groups over");
    }
    std::vector<SplitCategory> groups =
        without(exerciseLogService_.returnOrderedListOfSplitCategoriesInRecentLogs(settings.targetMuscles), injured);
    const std::size_t share = std::max<std::size_t>(1, settings.targetMuscles.size() / workoutDays.size());
    const RepsSetsRest &ranges = dynamicWorkoutRanges(profile, goal);
    const double reps = pick(ranges.reps);
    const double sets = pick(ranges.sets);
    const double meanRest = ranges.rest.empty()
                                ? 0
                                : std::accumulate(ranges.rest.begin(), ranges.rest.end(), 0.0) / double(ranges.rest.size());
    const int capacity = dynamicWorkoutCapacity(settings.timePerWorkout, reps, sets, meanRest);
    if (groups.empty()) groups = without(settings.targetMuscles, injured);
    groups.resize(std::min({share, std::size_t(std::max(capacity, 0)), groups.size()}));
    return groups;
}

QCoro::Task<std::shared_ptr<Workout>> WorkoutPlanGeneratorService::createDynamicWorkout(
    std::shared_ptr<UserEquipmentProfile> profile, ExperienceLevel experienceLevel, GoalType goal,
    std::vector<WeekDay> workoutDays, WorkoutPlanSettings settings, std::optional<std::vector<SplitCategory>> injuries) {
    if (!profile) throw std::invalid_argument("a dynamic workout needs an equipment profile");
    std::vector<SplitCategory> groups =
        dynamicWorkoutGroups(*profile, goal, workoutDays, settings, injuries.value_or(std::vector<SplitCategory>{}));
    auto task = createAutomaticWorkout(std::move(profile), experienceLevel, goal, std::move(groups),
                                       settings.timePerWorkout, {});
    co_return co_await std::move(task);
}

QCoro::Task<std::shared_ptr<Workout>> WorkoutPlanGeneratorService::createDynamicWorkout(
    std::shared_ptr<UserEquipmentProfile> profile, ExperienceLevel experienceLevel, GoalType goal,
    std::vector<WeekDay> workoutDays, WorkoutPlanSettings settings) {
    auto task = createDynamicWorkout(std::move(profile), experienceLevel, goal, std::move(workoutDays),
                                     std::move(settings), std::nullopt);
    co_return co_await std::move(task);
}

QCoro::Task<std::shared_ptr<WorkoutPlanDay>> WorkoutPlanGeneratorService::createWorkoutPlanDay(
    std::shared_ptr<UserEquipmentProfile> profile, std::vector<SplitCategory> excludedCategories,
    ExperienceLevel experienceLevel, GoalType goal, TrainingDay splitDay, double minutes) {
    auto day = WorkoutPlanDay::create(&exerciseService_, &userService_);
    setShareableItemVariables(static_cast<ShareableItem &>(*day));
    std::vector<std::shared_ptr<Workout>> workouts;
    for (const WorkoutSplit &split : splitDay) {
        auto task = createAutomaticWorkout(profile, experienceLevel, goal, split, minutes, excludedCategories);
        workouts.push_back(co_await std::move(task));
    }
    day->setWorkouts(std::move(workouts));
    day->createdByAppVersion = appVersion_;
    co_return day;
}

QCoro::Task<std::shared_ptr<WorkoutPlanWeek>> WorkoutPlanGeneratorService::createWorkoutPlanWeek(
    std::shared_ptr<UserEquipmentProfile> profile, std::vector<SplitCategory> excludedCategories,
    ExperienceLevel experienceLevel, GoalType goal, TrainingSplit split, double minutes,
    std::vector<WeekDay> workoutDays) {
    auto week = WorkoutPlanWeek::create(&exerciseService_, &userService_);
    setShareableItemVariables(static_cast<ShareableItem &>(*week));
    for (std::size_t i = 0; i < workoutDays.size() && i < split.size(); ++i) {
        auto task = createWorkoutPlanDay(profile, excludedCategories, experienceLevel, goal, split[i], minutes);
        // A weekday named twice: the later position takes the slot.
        week->setWorkoutPlanDay(int(workoutDays[i]), co_await std::move(task));
    }
    week->createdByAppVersion = appVersion_;
    co_return week;
}

QCoro::Task<std::vector<std::shared_ptr<WorkoutPlanWeek>>> WorkoutPlanGeneratorService::createWorkoutPlanSchedule(
    std::shared_ptr<UserEquipmentProfile> profile, std::vector<SplitCategory> excludedCategories,
    ExperienceLevel experienceLevel, GoalType goal, std::optional<TrainingSplit> split, double minutes,
    std::vector<WeekDay> workoutDays) {
    TrainingSplit days = split ? std::move(*split) : getTrainingSplit(experienceLevel, workoutDays);
    auto task = createWorkoutPlanWeek(std::move(profile), std::move(excludedCategories), experienceLevel, goal,
                                      std::move(days), minutes, workoutDays);
    std::shared_ptr<WorkoutPlanWeek> week = co_await std::move(task);
    week->weekOrder = 0;
    co_return std::vector<std::shared_ptr<WorkoutPlanWeek>>{week};
}

int WorkoutPlanGeneratorService::firstWorkoutDayOf(const std::vector<std::shared_ptr<WorkoutPlanWeek>> &schedule) const {
    if (schedule.empty() || !schedule.front()) return 0;
    return std::max(0, schedule.front()->firstWorkoutDayIndex(userService_.firstDayOfWeek()));
}

Json WorkoutPlanGeneratorService::cachedBodyMetrics() const {
    if (cachedUser_ && cachedUser_->bodyMetrics) return cachedUser_->bodyMetrics->dictionaryObject();
    return Json::object();
}

QCoro::Task<std::shared_ptr<WorkoutPlan>> WorkoutPlanGeneratorService::createWorkoutPlan(
    std::shared_ptr<UserEquipmentProfile> profile, ExperienceLevel experienceLevel, GoalType goal, QString planId,
    std::optional<std::vector<SplitCategory>> injuries, double minutesPerWorkout, WorkoutPlanType planType,
    std::vector<WeekDay> workoutDays) {
    if (!profile) profile = userEquipmentProfileService_.returnEquipmentProfile(QStringLiteral("all_equipment"));
    if (!profile) throw std::runtime_error("no equipment profile to build the plan for");

    auto plan = WorkoutPlan::create(&exerciseService_, &userService_);
    plan->name = createWorkoutPlanName();
    WorkoutPlanSettings settings = createWorkoutPlanSettings(planType);

    if (planType == WorkoutPlanType::dynamic) {
        *settings.workoutDays = workoutDays;
        settings.timePerWorkout = minutesPerWorkout;
        if (injuries) settings.targetMuscles = without(fullBodyMuscles(), *injuries);
        auto task = createDynamicWorkout(profile, experienceLevel, goal, workoutDays, settings, injuries);
        std::shared_ptr<Workout> workout = co_await std::move(task);
        if (workout) workout->workoutId = ids_.newId();
        plan->dynamicWorkout = workout;
    } else {
        auto task = createWorkoutPlanSchedule(profile, injuries.value_or(std::vector<SplitCategory>{}),
                                              experienceLevel, goal, std::nullopt, minutesPerWorkout, workoutDays);
        plan->schedule = co_await std::move(task);
        settings.currentWeekDayIndex = firstWorkoutDayOf(plan->schedule);
    }

    plan->planId = planId;
    plan->bodyMetrics = cachedBodyMetrics();
    plan->settings = std::move(settings);
    plan->planType = planType;
    plan->goal = goal;
    plan->experienceLevel = experienceLevel;
    setShareableItemVariables(*plan);
    plan->equipmentProfileId = profile->id;
    co_return plan;
}

QCoro::Task<std::shared_ptr<WorkoutPlan>> WorkoutPlanGeneratorService::recreateWorkoutPlan(
    std::shared_ptr<UserEquipmentProfile> profile, ExperienceLevel experienceLevel, GoalType goal,
    WorkoutPlanType planType, std::shared_ptr<WorkoutPlan> plan, double minutesPerWorkout,
    std::optional<TrainingSplit> trainingSplit, std::vector<WeekDay> workoutDays) {
    if (!plan) throw std::invalid_argument("no plan to rebuild");
    if (!profile) profile = userEquipmentProfileService_.returnEquipmentProfile(QStringLiteral("all_equipment"));
    if (!profile) throw std::runtime_error("no equipment profile to rebuild the plan for");

    WorkoutPlanSettings settings = createWorkoutPlanSettings(planType);
    const std::vector<SplitCategory> injured = plan->settings.injuredMuscles;
    const bool carryNames = trainingSplit.has_value();
    auto task = createWorkoutPlanSchedule(profile, injured, experienceLevel, goal, std::move(trainingSplit),
                                          minutesPerWorkout, workoutDays);
    std::vector<std::shared_ptr<WorkoutPlanWeek>> schedule = co_await std::move(task);

    if (carryNames) {
        for (std::size_t w = 0; w < schedule.size() && w < plan->schedule.size(); ++w) {
            const auto &oldWeek = plan->schedule[w];
            const auto &newWeek = schedule[w];
            if (!oldWeek || !newWeek) continue;
            for (int d = 0; d < 7; ++d) {
                const auto oldDay = oldWeek->returnWorkoutPlanDay(d);
                const auto newDay = newWeek->returnWorkoutPlanDay(d);
                if (!oldDay || !newDay) continue;
                const auto &oldWorkouts = oldDay->workouts();
                const auto &newWorkouts = newDay->workouts();
                for (std::size_t i = 0; i < oldWorkouts.size() && i < newWorkouts.size(); ++i) {
                    if (oldWorkouts[i] && newWorkouts[i]) newWorkouts[i]->name = oldWorkouts[i]->name;
                }
            }
        }
    }

    plan->bodyMetrics = cachedBodyMetrics();
    plan->settings = std::move(settings);
    plan->planType = planType;
    plan->schedule = std::move(schedule);
    plan->goal = goal;
    plan->experienceLevel = experienceLevel;
    setShareableItemVariables(*plan);
    plan->equipmentProfileId = profile->id;
    plan->settings.currentWeekDayIndex = firstWorkoutDayOf(plan->schedule);
    co_return plan;
}

QCoro::Task<std::shared_ptr<WorkoutPlan>> WorkoutPlanGeneratorService::recreateWorkoutPlan(
    std::shared_ptr<UserEquipmentProfile> profile, ExperienceLevel experienceLevel, GoalType goal,
    WorkoutPlanType planType, std::shared_ptr<WorkoutPlan> plan, double minutesPerWorkout,
    std::optional<std::vector<WorkoutSplit>> dailySplit, std::vector<WeekDay> workoutDays) {
    std::optional<TrainingSplit> split;
    if (dailySplit) {
        split.emplace();
        split->reserve(dailySplit->size());
        for (WorkoutSplit &day : *dailySplit) split->push_back(TrainingDay{std::move(day)});
    }
    auto task = recreateWorkoutPlan(std::move(profile), experienceLevel, goal, planType, std::move(plan),
                                    minutesPerWorkout, std::move(split), std::move(workoutDays));
    co_return co_await std::move(task);
}

}  // namespace korvella
