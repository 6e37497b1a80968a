#include "features/assistant/domain/tools/plan_day_tools.h"

#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_plan.h"
#include "domain/workout_plan/workout_plan_week.h"
#include "domain/workout_plan/workout_super_set.h"
#include "features/assistant/domain/tools/tool_arguments.h"
#include "features/assistant/domain/tools/tool_result.h"
#include "services/workout_plan/workout_plan_service_protocol.h"

#include <QStringList>

#include <array>

namespace korvella {

namespace {

constexpr std::array<const char *, 7> kPlanDayNames = {"sunday",   "monday", "tuesday", "wednesday",
                                                   "thursday", "friday", "saturday"};

Json planExerciseEntry(const WorkoutItem &item) {
    if (const auto *superSet = dynamic_cast<const WorkoutSuperSet *>(&item)) {
        QStringList names;
        for (const auto &member : superSet->exercises) names << (member ? member->exerciseName : QString());
        return Json{{"name", names.join(QStringLiteral(" + ")).toStdString()},
                    {"type", "superset"},
                    {"exercise_count", superSet->exercises.size()}};
    }
    const auto *exercise = dynamic_cast<const WorkoutExercise *>(&item);
    return Json{{"name", exercise ? exercise->exerciseName.toStdString() : std::string()}, {"type", "exercise"}};
}

// The names of a day slot's workouts; "Workout" for one without a name.
QStringList planWorkoutNames(const WorkoutPlanDayPtr &day) {
    QStringList names;
    if (!day) return names;
    for (const auto &workout : day->workouts()) {
        names << (workout && workout->name ? *workout->name : QStringLiteral("Workout"));
    }
    return names;
}

Json planTextList(const QStringList &texts) {
    Json list = Json::array();
    for (const QString &text : texts) list.push_back(text.toStdString());
    return list;
}

}  // namespace

QCoro::Task<Json> GetTodaysPlanTool::execute(WorkoutPlanServiceProtocol &plans) {
    try {
        const auto plan = plans.workoutPlan();
        if (!plan) {
            Json result = toolSuccess();
            result["has_plan"] = false;
            result["message"] = "No active workout plan found.";
            co_return result;
        }
        Json result = toolSuccess();
        result["has_plan"] = true;
        result["plan_name"] = plan->name.value_or(QStringLiteral("Workout Plan")).toStdString();
        const auto workout = plan->currentWorkout();
        if (!workout) {
            result["has_workout_today"] = false;
            result["message"] = "No workout scheduled for today.";
            co_return result;
        }
        Json exercises = Json::array();
        for (const auto &item : workout->workoutItems()) {
            if (item) exercises.push_back(planExerciseEntry(*item));
        }
        result["has_workout_today"] = true;
        result["workout_name"] = workout->name.value_or(QStringLiteral("Today's Workout")).toStdString();
        result["exercise_count"] = workout->workoutItems().size();
        result["exercises"] = std::move(exercises);
        co_return result;
    } catch (...) {
        co_return toolFailure(QStringLiteral("Failed to get today's plan: "), std::current_exception());
    }
}

RescheduleWorkoutTool::Arguments RescheduleWorkoutTool::readArguments(ToolArguments &arguments) {
    Arguments out;
    out.fromDay = arguments.text("from_day").value_or(QString()).toLower();
    out.toDay = arguments.text("to_day").value_or(QString()).toLower();
    return out;
}

int RescheduleWorkoutTool::dayNameToIndex(const QString &day) {
    for (std::size_t i = 0; i < kPlanDayNames.size(); ++i) {
        if (day == QLatin1String(kPlanDayNames[i])) return int(i);
    }
    return -1;
}

QCoro::Task<Json> RescheduleWorkoutTool::execute(Json arguments, WorkoutPlanServiceProtocol &plans) {
    try {
        ToolArguments reader(arguments, "reschedule_workout");
        const Arguments args = readArguments(reader);
        if (args.fromDay.isEmpty() || args.toDay.isEmpty()) {
            co_return toolError(QStringLiteral("Both from_day and to_day are required."));
        }
        const auto plan = plans.workoutPlan();
        if (!plan) co_return toolError(QStringLiteral("No active workout plan to reschedule."));
        if (plan->schedule.empty()) co_return toolError(QStringLiteral("Workout plan has no schedule."));
        // The first week: the plan's current week is not what the days name.
        const auto &week = plan->schedule.front();
        const int from = dayNameToIndex(args.fromDay);
        const int to = dayNameToIndex(args.toDay);
        if (from < 0 || to < 0) {
            co_return toolError(QStringLiteral(
                "Invalid day name. Use: sunday, monday, tuesday, wednesday, thursday, friday, saturday."));
        }
        const auto fromSlot = week ? week->returnWorkoutPlanDay(from) : nullptr;
        const auto toSlot = week ? week->returnWorkoutPlanDay(to) : nullptr;
        if (!fromSlot || fromSlot->workouts().empty()) {
            co_return toolError(QStringLiteral("No workout scheduled on ") + args.fromDay + QLatin1Char('.'));
        }
        const QStringList moving = planWorkoutNames(fromSlot);
        const QStringList present = planWorkoutNames(toSlot);
        Json result = toolSuccess();
        result["action"] = "reschedule_suggested";
        result["from_day"] = args.fromDay.toStdString();
        result["to_day"] = args.toDay.toStdString();
        result["workouts_to_move"] = planTextList(moving);
        result["to_day_current"] = present.isEmpty() ? Json("Rest day") : planTextList(present);
        result["message"] = (QStringLiteral("Suggested moving ") + moving.join(QStringLiteral(", ")) +
                             QStringLiteral(" from ") + args.fromDay + QStringLiteral(" to ") + args.toDay +
                             QStringLiteral(". The user should confirm this change in their workout plan settings."))
                                .toStdString();
        co_return result;
    } catch (...) {
        co_return toolFailure(QStringLiteral("Failed to reschedule workout: "), std::current_exception());
    }
}

}  // namespace korvella
