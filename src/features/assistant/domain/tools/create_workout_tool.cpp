#include "features/assistant/domain/tools/create_workout_tool.h"

#include "domain/gamification/user_korvella.h"
#include "domain/workout_plan/exercise_item.h"
#include "domain/workout_plan/exercise_log_service_protocol.h"
#include "domain/workout_plan/logs/workout_session_item.h"
#include "domain/workout_plan/workout.h"
#include "core/clock.h"
#include "features/assistant/domain/tools/exercise_name_resolver.h"
#include "features/assistant/domain/tools/exercise_tool_constraints.h"
#include "features/assistant/domain/tools/tool_arguments.h"
#include "services/gamification/gamification_service_protocol.h"
#include "services/workout_plan/exercise_service.h"
#include "domain/workout_plan/workout_plan_generator_service_protocol.h"

#include <QRegularExpression>

#include <array>
#include <cmath>

namespace korvella {

namespace {

// A timed exercise's "reps" are seconds.
constexpr std::array<ToolArgumentLimit, 1> kTimedReps = {{
    {.tool = "timed", .argument = "reps", .kind = ToolArgumentKind::wholeNumber, .rule = ToolArgumentRule::clamp,
     .low = 1, .high = 3600, .unit = "seconds"},
}};

const QRegularExpression &nonAlphanumericRegex() {
    static const QRegularExpression pattern(QStringLiteral("[^a-z0-9]"));
    return pattern;
}

bool isNumber(const Json &value) { return value.is_number(); }

// The element's count under `key` through the reader's clamp; `fallback`
// when it is not a number.
long long countOf(const Json &element, const char *key, std::string_view tool, long long fallback,
                  std::span<const ToolArgumentLimit> limits = {}) {
    if (!element.contains(key) || !isNumber(element[key])) return fallback;
    ToolArguments reader = limits.empty() ? ToolArguments(element, tool) : ToolArguments(element, "timed", limits);
    return reader.wholeNumber(key).value_or(fallback);
}

// The element's name: "exercise_name", else "name", else "", trimmed.
QString elementName(const Json &element, std::string_view tool) {
    ToolArguments reader(element, tool);
    if (auto name = reader.text("exercise_name")) return name->trimmed();
    if (auto name = reader.text("name")) return name->trimmed();
    return {};
}

Json setDetail(bool timed, long long reps, long long rest) {
    Json s = Json::object();
    s["set_type"] = "working";
    s["sets"] = 1;
    s["reps"] = timed ? 0 : reps;
    s["weight"] = 0;
    s["rest_time"] = rest;
    s["time"] = timed ? reps : 0;
    s["distance"] = 0;
    s["incline"] = 0;
    s["elevation"] = 0;
    s["floors"] = 0;
    s["steps"] = 0;
    s["laps"] = 0;
    s["resistance"] = 0;
    return s;
}

// A list of ready set details, its numbers kept to the same ranges.
Json boundedSetList(const Json &sets, std::string_view tool) {
    Json out = Json::array();
    for (const Json &set : sets) {
        if (!set.is_object()) {
            out.push_back(set);
            continue;
        }
        Json copy = set;
        auto clampKey = [&](const char *key, double low, double high) {
            if (copy.contains(key) && copy[key].is_number()) {
                const double v = copy[key].get<double>();
                copy[key] = (long long)std::trunc(std::clamp(v, low, high));
            }
        };
        clampKey("sets", 1, 20);
        clampKey("reps", 0, 100);
        clampKey("time", 0, 3600);
        clampKey("rest_time", 0, 600);
        out.push_back(std::move(copy));
    }
    return out;
}

QString stringOrDefault(const Json &map, const char *key, const char *fallback) {
    if (map.is_object() && map.contains(key) && map[key].is_string())
        return QString::fromStdString(map[key].get<std::string>());
    return QString::fromUtf8(fallback);
}

QDateTime todayAtNine() {
    const QDateTime now = appClock().now();
    return QDateTime(now.date(), QTime(9, 0), Qt::LocalTime);
}

// Stored sessions dated from Monday of this week, at the present time of
// day, through now.
int sessionsThisWeek(const ExerciseLogServiceProtocol *logs) {
    if (!logs || !logs->workoutSessions()) return 0;
    const QDateTime now = appClock().now();
    const QDateTime from = now.addDays(-(now.date().dayOfWeek() - 1));
    int count = 0;
    for (const auto &session : *logs->workoutSessions()) {
        if (!session || !session->startTime) continue;
        if (*session->startTime >= from && *session->startTime <= now) ++count;
    }
    return count;
}

QString durationText(double minutes) {
    if (std::trunc(minutes) == minutes && std::fabs(minutes) < 1e15) return QString::number((long long)minutes);
    return QString::fromStdString(Json(minutes).dump());
}

}  // namespace

QString CreateWorkoutTool::aiExerciseId(const QString &name) {
    QString id = name.toLower();
    id.replace(nonAlphanumericRegex(), QStringLiteral("_"));
    return QStringLiteral("ai_") + id;
}

void CreateWorkoutTool::readArguments(ToolArguments &arguments, const Json &workoutMap) {
    const std::string tool = arguments.tool();
    ToolArguments workout(workoutMap, tool);
    (void)workout.text("name");
    const Json &exercises = workout.raw("exercises");
    if (!exercises.is_array()) return;
    if (exercises.size() > size_t(kMaxWorkoutExercises)) {
        throw ToolArgumentError(ToolArgumentError::Reason::tooLong, "exercises",
                                QStringLiteral("A workout can hold at most 30 exercises."));
    }
    for (const Json &element : exercises) {
        if (!element.is_object()) continue;
        (void)elementName(element, tool);
        if (element.contains("sets") && element["sets"].is_array() && element["sets"].size() > size_t(kMaxListedSets)) {
            throw ToolArgumentError(ToolArgumentError::Reason::tooLong, "sets",
                                    QStringLiteral("An exercise can hold at most 20 sets."));
        }
    }
}

std::shared_ptr<ExerciseItem> CreateWorkoutTool::resolveExerciseItem(const QString &name,
                                                                      const ExerciseService &exercises) {
    const auto resolved = ExerciseNameResolver::resolve(exercises, name);
    if (!resolved) return nullptr;
    for (const auto &item : exercises.allExerciseItems()) {
        if (item && item->id == resolved->exerciseId) return item;
    }
    for (const auto &item : exercises.customExerciseItemsArray()) {
        if (item && item->id == resolved->exerciseId) return item;
    }
    return nullptr;
}

std::shared_ptr<ExerciseItem> CreateWorkoutTool::resolveConstrainedExercise(
    const UserEquipmentProfile *profile, const ExerciseService &exercises, std::shared_ptr<ExerciseItem> resolved,
    const QSet<QString> &recentIds, const QSet<QString> &recentNames, const QSet<QString> &usedIds,
    const QSet<QString> &usedNames) {
    if (!resolved) return nullptr;
    const QString ownName = resolved->name.toLower().trimmed();
    const bool duplicate = usedIds.contains(resolved->id) || usedNames.contains(ownName);
    const bool recent = ExerciseToolConstraints::isRecentlyUsed(*resolved, recentIds, recentNames);
    const bool allowed = ExerciseToolConstraints::isAllowedByEquipment(*resolved, profile);
    if (!duplicate && !recent && allowed) return resolved;
    QSet<QString> excludedIds = recentIds | usedIds;
    excludedIds.insert(resolved->id);
    QSet<QString> excludedNames = recentNames | usedNames;
    excludedNames.insert(ownName);
    if (auto alternative =
            ExerciseToolConstraints::findAlternative(profile, excludedIds, excludedNames, exercises, *resolved)) {
        return alternative;
    }
    return allowed ? resolved : nullptr;
}

void CreateWorkoutTool::transformExercises(Json &workoutMap, const ExerciseService &exercises,
                                           const UserEquipmentProfile *profile,
                                           const ExerciseLogServiceProtocol *exerciseLogs) {
    if (!workoutMap.is_object() || !workoutMap.contains("exercises") || !workoutMap["exercises"].is_array()) return;
    const QSet<QString> recentIds = exerciseLogs ? ExerciseToolConstraints::recentExerciseIds(*exerciseLogs) : QSet<QString>();
    const QSet<QString> recentNames =
        exerciseLogs ? ExerciseToolConstraints::recentExerciseNames(*exerciseLogs) : QSet<QString>();
    QSet<QString> usedIds;
    QSet<QString> usedNames;
    const std::string tool = "create_workout";
    Json transformed = Json::array();
    for (const Json &element : workoutMap["exercises"]) {
        if (!element.is_object()) continue;
        const QString name = elementName(element, tool);
        if (element.contains("sets") && element["sets"].is_array()) {
            Json copy = element;
            if ((!copy.contains("name") || copy["name"].is_null()) && !name.isEmpty()) copy["name"] = name.toStdString();
            copy["sets"] = boundedSetList(element["sets"], tool);
            transformed.push_back(std::move(copy));
            continue;
        }
        const auto found = resolveExerciseItem(name, exercises);
        const auto chosen =
            resolveConstrainedExercise(profile, exercises, found, recentIds, recentNames, usedIds, usedNames);
        if (found && !chosen) continue;  // nothing this profile can do in its place
        const QString counter =
            chosen ? storedName(chosen->exerciseCounterType) : QStringLiteral("reps_and_weight");
        const bool timed = counter.startsWith(QLatin1String("time"));
        const long long sets = countOf(element, "sets", tool, 3);
        const long long reps = timed ? countOf(element, "reps", tool, 10, kTimedReps) : countOf(element, "reps", tool, 10);
        const long long rest = countOf(element, "rest_seconds", tool, 60);
        Json out = Json::object();
        out["id"] = (chosen ? chosen->id : aiExerciseId(name)).toStdString();
        out["name"] = (chosen ? chosen->name : name).toStdString();
        out["main_equipment"] = chosen ? chosen->mainEquipment.toStdString() : std::string("bodyweight");
        out["primary_target_muscle"] =
            chosen && !chosen->primaryMuscles.isEmpty() ? chosen->primaryMuscles.first().toStdString() : std::string();
        Json secondary = Json::array();
        if (chosen) {
            for (const QString &m : chosen->secondaryMuscles) secondary.push_back(m.toStdString());
        }
        out["secondary_target_muscles"] = std::move(secondary);
        out["counter_type"] = counter.toStdString();
        Json setList = Json::array();
        for (long long i = 0; i < sets; ++i) setList.push_back(setDetail(timed, reps, rest));
        out["sets"] = std::move(setList);
        usedIds.insert(QString::fromStdString(out["id"].get<std::string>()));
        usedNames.insert(QString::fromStdString(out["name"].get<std::string>()).toLower().trimmed());
        transformed.push_back(std::move(out));
    }
    workoutMap["exercises"] = std::move(transformed);
}

QCoro::Task<WorkoutToolResult> CreateWorkoutTool::execute(Json workoutMap,
                                                          std::shared_ptr<UserEquipmentProfile> profile,
                                                          const ExerciseLogServiceProtocol *exerciseLogs,
                                                          const ExerciseService *exercises,
                                                          GamificationServiceProtocol *gamification,
                                                          WorkoutPlanGeneratorServiceProtocol *generator,
                                                          std::optional<double> requestedDuration) {
    try {
        Json map = workoutMap.is_object() ? workoutMap : Json::object();
        ToolArguments reader(map, "create_workout");
        readArguments(reader, map);
        const QDateTime reminder = todayAtNine();
        if (requestedDuration && *requestedDuration > 0) {
            Json duration = Json::object();
            duration["workout_duration_minutes"] = *requestedDuration;
            ToolArguments durationReader(duration, "create_workout");
            map["target_duration_minutes"] = *durationReader.wholeNumber("workout_duration_minutes");
        }
        transformExercises(map, requireService(exercises, QStringLiteral("the exercise service")), profile.get(),
                           exerciseLogs);
        auto workout =
            requireService(generator, QStringLiteral("the workout generator")).createWorkoutFromAssistantData(map, reminder, profile);
        const int count = sessionsThisWeek(exerciseLogs);
        int streak = 0;
        if (gamification) {
            if (auto korvella = gamification->currentKorvella()) streak = korvella->currentStreak;
        }
        QString followUp = QStringLiteral("Workout created. User's streak is ") + QString::number(streak) +
                           QStringLiteral(" weeks. This is workout ") + QString::number(count + 1) +
                           QStringLiteral(" this week.");
        if (requestedDuration) followUp += QStringLiteral(" Target duration: ") + durationText(*requestedDuration) + QStringLiteral("min.");
        Json result = toolSuccess();
        result["workout_name"] = stringOrDefault(map, "name", "Untitled Workout").toStdString();
        result["exercise_count"] = workout ? workout->workoutItems().size() : 0;
        result["workout_id"] = workout && workout->workoutId ? Json(workout->workoutId->toStdString()) : Json();
        result["follow_up_context"] = followUp.toStdString();
        co_return WorkoutToolResult{std::move(result), std::move(workout)};
    } catch (...) {
        co_return WorkoutToolResult{toolFailure(QStringLiteral("Failed to create workout: "), std::current_exception()),
                                    nullptr};
    }
}

QCoro::Task<WorkoutToolResult> ModifyWorkoutTool::execute(Json workoutMap,
                                                          std::shared_ptr<UserEquipmentProfile> profile,
                                                          const ExerciseLogServiceProtocol *exerciseLogs,
                                                          const ExerciseService *exercises,
                                                          std::shared_ptr<Workout> currentWorkout,
                                                          WorkoutPlanGeneratorServiceProtocol *generator) {
    try {
        Json map = workoutMap.is_object() ? workoutMap : Json::object();
        ToolArguments reader(map, "modify_workout");
        CreateWorkoutTool::readArguments(reader, map);
        const QDateTime reminder = currentWorkout && currentWorkout->workoutReminderTime
                                       ? *currentWorkout->workoutReminderTime
                                       : todayAtNine();
        CreateWorkoutTool::transformExercises(map, requireService(exercises, QStringLiteral("the exercise service")),
                                              profile.get(), exerciseLogs);
        auto workout = requireService(generator, QStringLiteral("the workout generator"))
                           .createWorkoutFromAssistantData(map, reminder, nullptr);
        if (currentWorkout && workout) workout->workoutId = currentWorkout->workoutId;
        Json result = toolSuccess();
        result["workout_name"] = stringOrDefault(map, "name", "Untitled Workout").toStdString();
        result["exercise_count"] = workout ? workout->workoutItems().size() : 0;
        result["workout_id"] = workout && workout->workoutId ? Json(workout->workoutId->toStdString()) : Json();
        result["modified"] = currentWorkout != nullptr;
        co_return WorkoutToolResult{std::move(result), std::move(workout)};
    } catch (...) {
        co_return WorkoutToolResult{toolFailure(QStringLiteral("Failed to modify workout: "), std::current_exception()),
                                    nullptr};
    }
}

}  // namespace korvella
