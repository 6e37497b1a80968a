#include "features/assistant/domain/tools/workout_history_tools.h"

#include "domain/workout_plan/exercise_log_service_protocol.h"
#include "domain/workout_plan/exercise_set/exercise_standard_set.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "domain/workout_plan/logs/advanced_exercise_log_item.h"
#include "domain/workout_plan/logs/workout_session_item.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_super_set.h"
#include "core/clock.h"
#include "core/fixed_text.h"
#include "features/assistant/domain/tools/exercise_name_resolver.h"
#include "features/assistant/domain/tools/tool_arguments.h"
#include "features/assistant/domain/tools/tool_result.h"
#include "core/local_time.h"
#include "services/workout_plan/exercise_log_service.h"

#include <QHash>
#include <QtConcurrent/QtConcurrentRun>
#include <qcoro/qcorofuture.h>

#include <algorithm>
#include <cmath>

namespace korvella {

namespace {

constexpr qint64 kHistoryDayMs = 24LL * 60 * 60 * 1000;

// The exercises of a log: its exercise, or its superset's members in order.
std::vector<WorkoutExercisePtr> historyExercisesOfLog(const AdvancedExerciseLogItem &log) {
    if (auto exercise = std::dynamic_pointer_cast<WorkoutExercise>(log.workoutItem)) return {exercise};
    if (auto superSet = std::dynamic_pointer_cast<WorkoutSuperSet>(log.workoutItem)) {
        std::vector<WorkoutExercisePtr> members;
        for (const auto &member : superSet->exercises) {
            if (member) members.push_back(member);
        }
        return members;
    }
    return {};
}

const TrackedValue *historyLoggedElseCurrent(const TrackedValuePtr &actual, const TrackedValuePtr &current) {
    if (actual) return actual.get();
    return current.get();
}

// The set's tracked measurement (logged, else current) when its unit is of `kind`.
std::optional<Measurement> historyMeasurementForField(const ExerciseStandardSet &set, UnitType kind) {
    const TrackedValue *value = historyLoggedElseCurrent(set.actualTrackedValue, set.trackedValue);
    if (!value || !value->measurement || value->measurement->unit().type() != kind) return std::nullopt;
    return *value->measurement;
}

long long historyDaysBetween(const QDateTime &from, const QDateTime &to) { return from.msecsTo(to) / kHistoryDayMs; }

Json historyTextList(const QStringList &texts) {
    Json list = Json::array();
    for (const QString &text : texts) list.push_back(text.toStdString());
    return list;
}

Json historyNumberOrNull(const std::optional<double> &value) { return value ? Json(*value) : Json(nullptr); }

// The loggeds sets of an exercise: warm-up sets first, then working sets.
std::vector<ExerciseStandardSetPtr> historyLoggedSets(const WorkoutExercise &exercise) {
    std::vector<ExerciseStandardSetPtr> sets;
    for (const auto *list : {&exercise.warmupSets(), &exercise.workingSets()}) {
        for (const auto &set : *list) {
            if (set && set->setLogged) sets.push_back(set);
        }
    }
    return sets;
}

int historySetReps(const ExerciseStandardSet &set) { return set.actualReps.value_or(set.reps); }

// A weight above zero in the user's unit, or none.
std::optional<double> historyPositiveWeight(const ExerciseStandardSet &set, UnitSystem unitSystem) {
    const auto weight = setWeightInUserUnit(set, unitSystem);
    if (!weight || *weight <= 0) return std::nullopt;
    return weight;
}

}  // namespace

std::optional<double> setWeightInUserUnit(const ExerciseStandardSet &set, UnitSystem unitSystem) {
    const auto mass = historyMeasurementForField(set, UnitType::mass);
    if (!mass) return std::nullopt;
    return unitSystem == UnitSystem::metric ? mass->toKgValue() : mass->toLbValue();
}

bool QueryWorkoutsTool::hasPR(const ExerciseStandardSet &set) {
    if (!set.recordsMap) return false;
    return std::any_of(set.recordsMap->begin(), set.recordsMap->end(), [](const auto &entry) { return entry.second; });
}

Json QueryWorkoutsTool::serializeSet(const WorkoutExercise &exercise, const ExerciseStandardSet &set,
                                     UnitSystem unitSystem) {
    const bool metric = unitSystem == UnitSystem::metric;
    Json map = Json::object();
    map["warmup"] = set.warmupSet;
    map["is_pr"] = hasPR(set);
    const auto lengthIn = [&](const MeasurementUnit &metricUnit, const MeasurementUnit &imperialUnit,
                              const char *valueKey, const char *unitKey, const TrackedValue *value) {
        if (!value || !value->measurement || value->measurement->unit().type() != UnitType::length) return;
        const MeasurementUnit &unit = metric ? metricUnit : imperialUnit;
        map[valueKey] = value->measurement->converted(unit).value;
        map[unitKey] = std::string(unit.storedSymbol());
    };
    for (SetFieldType field : exercise.returnSetFieldSequence()) {
        switch (field) {
        case SetFieldType::weight:
        case SetFieldType::added_weight:
            if (const auto weight = setWeightInUserUnit(set, unitSystem)) {
                map["weight"] = *weight;
                map["weight_unit"] = metric ? "kg" : "lb";
            }
            break;
        case SetFieldType::reps: map["reps"] = historySetReps(set); break;
        case SetFieldType::time: map["duration_seconds"] = set.actualExerciseTime.value_or(set.exerciseTime); break;
        case SetFieldType::long_distance:
            lengthIn(UnitKilometers::instance(), UnitMiles::instance(), "distance", "distance_unit",
                     historyLoggedElseCurrent(set.actualTrackedValue, set.trackedValue));
            break;
        case SetFieldType::swimming_distance:
            lengthIn(UnitMeters::instance(), UnitYards::instance(), "distance", "distance_unit",
                     historyLoggedElseCurrent(set.actualTrackedValue, set.trackedValue));
            break;
        case SetFieldType::floors: map["floors"] = set.actualExtras().floors.value_or(set.templateExtras().floors); break;
        case SetFieldType::steps: map["steps"] = set.actualExtras().steps.value_or(set.steps); break;
        case SetFieldType::laps: map["laps"] = set.actualExtras().laps.value_or(set.templateExtras().laps); break;
        case SetFieldType::elevation:
            lengthIn(UnitMeters::instance(), UnitFeet::instance(), "elevation", "elevation_unit",
                     historyLoggedElseCurrent(set.actualExtras().elevation, set.elevation));
            break;
        case SetFieldType::resistance: map["resistance"] = set.actualExtras().resistance.value_or(set.templateExtras().resistance); break;
        case SetFieldType::incline: map["incline"] = set.actualExtras().incline.value_or(set.templateExtras().incline); break;
        case SetFieldType::resistance_band_strength:
            map["resistance_band_strength"] =
                std::string(toString(set.actualExtras().resistanceBandStrength.value_or(set.resistanceBandStrength)));
            break;
        default: break;
        }
    }
    return map;
}

QueryWorkoutsTool::Arguments QueryWorkoutsTool::readArguments(ToolArguments &arguments) {
    Arguments out;
    if (auto days = arguments.wholeNumber("days_back")) out.daysBack = *days;
    out.limit = arguments.wholeNumber("limit");
    out.muscleGroup = arguments.text("muscle_group").value_or(QString());
    out.includeExercises = arguments.flag("include_exercises").value_or(false);
    out.includeSets = arguments.flag("include_sets").value_or(false);
    return out;
}

QCoro::Task<Json> QueryWorkoutsTool::execute(Json arguments, const ExerciseLogServiceProtocol &exerciseLogs,
                                             UnitSystem unitSystem) {
    try {
        ToolArguments reader(arguments, "query_workouts");
        const Arguments args = readArguments(reader);
        const QDateTime now = appClock().now().toLocalTime();
        const QDateTime cutOff = now.addMSecs(-args.daysBack * kHistoryDayMs);

        std::vector<WorkoutSessionItemPtr> sessions;
        for (const auto &session : *exerciseLogs.workoutSessions()) {
            if (session && session->startTime && *session->startTime > cutOff) sessions.push_back(session);
        }
        std::stable_sort(sessions.begin(), sessions.end(),
                         [](const auto &a, const auto &b) { return *a->startTime > *b->startTime; });
        if (!args.muscleGroup.isEmpty()) {
            const QString wanted = args.muscleGroup.toLower();
            std::erase_if(sessions, [&](const auto &s) { return !s->targetMuscles.toLower().contains(wanted); });
        }
        if (args.limit && *args.limit > 0 && std::size_t(*args.limit) < sessions.size()) {
            sessions.resize(std::size_t(*args.limit));
        }
        const bool withExercises = args.includeExercises || args.includeSets;
        QHash<QString, std::vector<AdvancedExerciseLogItemPtr>> logsBySession;
        if (withExercises) {
            for (const auto &log : *exerciseLogs.advancedExerciseLogs()) {
                if (log && log->workoutSessionId) logsBySession[*log->workoutSessionId].push_back(log);
            }
        }

        Json list = Json::array();
        for (const auto &session : sessions) {
            Json map = Json::object();
            map["date"] = isoLocalDateTime(*session->startTime).toStdString();
            map["name"] = session->workoutName.value_or(QStringLiteral("Workout")).toStdString();
            map["duration_minutes"] = (long long)std::round(session->workoutDuration / 60.0);
            map["target_muscles"] = session->targetMuscles.toStdString();
            map["days_ago"] = historyDaysBetween(*session->startTime, now);
            map["completed_sets_count"] = session->completedSets.is_object() ? session->completedSets.size() : 0;
            if (withExercises) {
                Json exercises = Json::array();
                const auto found = session->sessionId ? logsBySession.constFind(*session->sessionId)
                                                      : logsBySession.constEnd();
                if (found != logsBySession.constEnd()) {
                    for (const auto &log : *found) {
                        for (const auto &exercise : historyExercisesOfLog(*log)) {
                            Json entry = Json::object();
                            entry["name"] = exercise->exerciseName.toStdString();
                            entry["muscles"] = historyTextList(exercise->exercisePrimaryMuscles);
                            entry["logged_sets"] = exercise->returnNumberOfLoggedTotalSets();
                            if (args.includeSets) {
                                entry["counter_type"] = exercise->exerciseCounterType
                                                            ? Json(std::string(toString(*exercise->exerciseCounterType)))
                                                            : Json(nullptr);
                                Json sets = Json::array();
                                for (const auto &set : historyLoggedSets(*exercise)) {
                                    sets.push_back(serializeSet(*exercise, *set, unitSystem));
                                }
                                entry["sets"] = std::move(sets);
                            }
                            exercises.push_back(std::move(entry));
                        }
                    }
                }
                map["exercises"] = std::move(exercises);
            }
            list.push_back(std::move(map));
        }
        Json result = toolSuccess();
        result["period_days"] = args.daysBack;
        result["total_sessions"] = list.size();
        result["sessions"] = std::move(list);
        co_return result;
    } catch (...) {
        co_return toolFailure(QStringLiteral("Failed to query workouts: "), std::current_exception());
    }
}

QueryExerciseHistoryTool::Arguments QueryExerciseHistoryTool::readArguments(ToolArguments &arguments) {
    Arguments out;
    out.exerciseName = arguments.text("exercise_name").value_or(QString());
    if (auto days = arguments.wholeNumber("days_back")) out.daysBack = *days;
    out.limit = arguments.wholeNumber("limit");
    out.includeSets = arguments.flag("include_sets").value_or(false);
    return out;
}

namespace {

// One session of the exercise: its date and the matching exercises of its logs.
// One logged set as the history query reads it: plain values, so that the
// result is built away from the records (on a worker).
struct HistorySetData {
    std::optional<double> weight;  // above zero, in the user's unit
    int reps = 0;
    bool warmup = false;
    bool record = false;
};

struct HistorySessionExerciseData {
    QDateTime date;
    std::vector<WorkoutExercisePtr> exercises;
    std::vector<HistorySetData> sets;  // the exercises' logged sets, read before the result is built
};

std::optional<double> historyBestWeight(const HistorySessionExerciseData &group) {
    std::optional<double> best;
    for (const auto &set : group.sets) {
        if (set.weight && (!best || *set.weight > *best)) best = set.weight;
    }
    return best;
}

double historyMean(const std::vector<double> &values) {
    double sum = 0;
    for (double v : values) sum += v;
    return sum / double(values.size());
}

// The query's result from its sessions (newest first once sorted here),
// built from plain values only: it runs on a worker.
Json queryHistoryResult(std::vector<HistorySessionExerciseData> groups, const QueryExerciseHistoryTool::Arguments &args,
                        const ResolvedExercise &found, qint64 nowMs) {
    std::stable_sort(groups.begin(), groups.end(), [](const auto &a, const auto &b) { return a.date > b.date; });

    // The heaviest logged set; equal weights keep the newer session's.
    std::optional<double> recordWeight;
    int recordReps = 0;
    QDateTime recordDate;
    for (const auto &group : groups) {
        for (const auto &set : group.sets) {
            if (set.weight && (!recordWeight || *set.weight > *recordWeight)) {
                recordWeight = set.weight;
                recordReps = set.reps;
                recordDate = group.date;
            }
        }
    }

    // The trend: the newest three best weights against the oldest three;
    // with fewer than six sessions with weights the two overlap.
    std::optional<QString> trend;
    QString trendChange;
    if (groups.size() >= 2) {
        std::vector<double> recent;
        std::vector<double> older;
        for (auto it = groups.begin(); it != groups.end() && recent.size() < 3; ++it) {
            if (const auto best = historyBestWeight(*it)) recent.push_back(*best);
        }
        for (auto it = groups.rbegin(); it != groups.rend() && older.size() < 3; ++it) {
            if (const auto best = historyBestWeight(*it)) older.push_back(*best);
        }
        if (!recent.empty() && !older.empty() && historyMean(older) > 0) {
            const double change = (historyMean(recent) - historyMean(older)) / historyMean(older) * 100;
            trend = change > 2 ? QStringLiteral("increasing")
                               : change < -2 ? QStringLiteral("decreasing") : QStringLiteral("plateau");
            trendChange = (change >= 0 ? QStringLiteral("+") : QString()) + fixedDecimals(change, 1) +
                          QStringLiteral("%");
        }
    }

    const std::size_t total = groups.size();
    if (args.limit && *args.limit >= 1 && std::size_t(*args.limit) < groups.size()) {
        groups.resize(std::size_t(*args.limit));
    }
    Json sessions = Json::array();
    for (const auto &group : groups) {
        std::optional<double> best;
        std::optional<int> bestReps;
        std::optional<int> highestReps;
        double volume = 0;
        Json sets = Json::array();
        for (const HistorySetData &set : group.sets) {
            const auto &weight = set.weight;
            const int reps = set.reps;
            if (reps > 0 && (!highestReps || reps > *highestReps)) highestReps = reps;
            if (weight) {
                if (!best || *weight > *best) {
                    best = weight;
                    bestReps = reps;
                }
                volume += *weight * reps;
            }
            if (args.includeSets) {
                sets.push_back(Json{{"weight", historyNumberOrNull(weight)},
                                    {"reps", reps},
                                    {"warmup", set.warmup},
                                    {"is_pr", set.record}});
            }
        }
        Json map = Json::object();
        map["date"] = isoLocalDateTime(group.date).toStdString();
        map["days_ago"] = (nowMs - LocalZone::msecsSinceEpoch(group.date)) / kHistoryDayMs;
        map["best_weight"] = historyNumberOrNull(best);
        if (best) {
            map["best_reps"] = *bestReps;
        } else {
            map["best_reps"] = highestReps ? Json(*highestReps) : Json(nullptr);
        }
        map["total_volume"] = std::round(volume * 10) / 10;
        if (args.includeSets) map["sets"] = std::move(sets);
        sessions.push_back(std::move(map));
    }

    Json result = toolSuccess();
    result["exercise_name"] = found.exerciseName.toStdString();
    result["exercise_id"] = found.exerciseId.toStdString();
    result["period_days"] = args.daysBack;
    result["total_sessions"] = total;
    result["sessions"] = std::move(sessions);
    if (recordWeight) {
        result["personal_record"] = Json{
            {"weight", *recordWeight}, {"reps", recordReps}, {"date", isoLocalDateTime(recordDate).toStdString()}};
    }
    if (trend) {
        result["trend"] = trend->toStdString();
        result["trend_change_pct"] = trendChange.toStdString();
    }
    return result;
}

}  // namespace

QCoro::Task<Json> QueryExerciseHistoryTool::execute(Json arguments, const ExerciseLogServiceProtocol &exerciseLogs,
                                                    const ExerciseService &exercises, UnitSystem unitSystem) {
    try {
        ToolArguments reader(arguments, "query_exercise_history");
        const Arguments args = readArguments(reader);
        if (args.exerciseName.isEmpty()) co_return toolError(QStringLiteral("exercise_name is required"));
        const auto found = ExerciseNameResolver::resolve(exercises, args.exerciseName, &exerciseLogs);
        if (!found) {
            co_return toolError(QStringLiteral("Could not find exercise matching \"") + args.exerciseName +
                                QStringLiteral("\". Try a more specific name."));
        }
        const QDateTime now = appClock().now().toLocalTime();
        const QDateTime cutOff = now.addMSecs(-args.daysBack * kHistoryDayMs);

        std::vector<HistorySessionExerciseData> groups;
        QHash<QString, std::size_t> groupIndex;
        const qint64 cutOffMs = LocalZone::msecsSinceEpoch(cutOff);
        const qint64 nowMs = LocalZone::msecsSinceEpoch(now);
        // The store's index of the exercise's logs when there is one, else
        // every held log.
        const auto *indexed = dynamic_cast<const ExerciseLogService *>(&exerciseLogs);
        const ExerciseLogServiceProtocol::LogList logs =
            indexed ? indexed->getExerciseLogsForExercise(found->exerciseId) : *exerciseLogs.advancedExerciseLogs();
        for (const auto &log : logs) {
            if (!log) continue;
            std::vector<WorkoutExercisePtr> matching = historyExercisesOfLog(*log);
            std::erase_if(matching, [&](const auto &exercise) { return exercise->exerciseId != found->exerciseId; });
            if (matching.empty()) continue;
            // Only the logs that hold the exercise need their date, read as
            // an instant (a date-time only for the sessions kept).
            std::optional<QDateTime> date;
            if (log->timeStamp) {
                if (const auto instant = ExerciseLogService::instantOf(log->timeStamp)) {
                    if (*instant < cutOffMs) continue;
                    date = QDateTime::fromMSecsSinceEpoch(*instant, Qt::UTC);
                } else {
                    date = log->timeStamp->dateTime();
                    if (*date < cutOff) continue;
                }
            }
            const QString key = log->workoutSessionId.value_or(log->id.value_or(QString()));
            auto it = groupIndex.constFind(key);
            if (it == groupIndex.constEnd()) {
                it = groupIndex.insert(key, groups.size());
                groups.push_back({date.value_or(now), {}, {}});
            }
            for (auto &exercise : matching) groups[*it].exercises.push_back(std::move(exercise));
        }
        if (groups.empty()) {
            Json result = toolSuccess();
            result["exercise_name"] = found->exerciseName.toStdString();
            result["exercise_id"] = found->exerciseId.toStdString();
            result["total_sessions"] = 0;
            result["message"] = (QStringLiteral("No logged sessions found for \"") + found->exerciseName +
                                 QStringLiteral("\" in the last ") + QString::number(args.daysBack) +
                                 QStringLiteral(" days."))
                                    .toStdString();
            result["sessions"] = Json::array();
            co_return result;
        }
        // The sets' values are read here, on the thread that owns the
        // records; the result (thousands of sets over a long history) is
        // built on a worker.
        for (auto &group : groups) {
            for (const auto &exercise : group.exercises) {
                for (const auto &set : historyLoggedSets(*exercise)) {
                    group.sets.push_back({historyPositiveWeight(*set, unitSystem), historySetReps(*set), set->warmupSet,
                                          QueryWorkoutsTool::hasPR(*set)});
                }
            }
            group.exercises.clear();
        }
        using Built = std::pair<Json, std::exception_ptr>;
        // The worker holds its own copies of everything it reads.
        QFuture<Built> building =
            QtConcurrent::run([groups = std::move(groups), args, found = *found, nowMs]() mutable -> Built {
                try {
                    return {queryHistoryResult(std::move(groups), args, found, nowMs), nullptr};
                } catch (...) {
                    return {Json(), std::current_exception()};
                }
            });
        Built built = co_await building;
        if (built.second) std::rethrow_exception(built.second);
        Json result = std::move(built.first);
        co_return result;
    } catch (...) {
        co_return toolFailure(QStringLiteral("Failed to query exercise history: "), std::current_exception());
    }
}

}  // namespace korvella
