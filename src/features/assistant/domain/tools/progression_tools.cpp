#include "features/assistant/domain/tools/progression_tools.h"

#include "core/clock.h"
#include "core/fixed_text.h"
#include "core/real_text.h"
#include "features/assistant/domain/tools/exercise_name_resolver.h"
#include "features/assistant/domain/tools/tool_arguments.h"
#include "features/assistant/domain/tools/tool_result.h"
#include "services/workout_plan/exercise_log_service.h"
#include "services/workout_plan/exercise_service.h"
#include "domain/workout_plan/exercise_set/exercise_standard_set.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_super_set.h"

#include <algorithm>
#include <cmath>

namespace korvella {

namespace {

const char *const kPlateauSuggestionTexts[] = {
    "Try a deload week (reduce weight by 10%, focus on form)",
    "Change rep range (if doing 8-12, try 5x5 or 15-20)",
    "Add a variation of this exercise for novel stimulus",
    "Increase training frequency for this muscle group",
    "Review nutrition — ensure adequate protein and calorie surplus for strength gains",
};

// "exercise_name", else "exercise_id" when the name is absent.
QString progressionExerciseName(ToolArguments &arguments) {
    if (auto name = arguments.text("exercise_name")) return *name;
    return arguments.text("exercise_id").value_or(QString());
}

QString progressionDecimal(double value) { return fixedDecimals(value, 1); }

// The resolved exercise, or the error result of the common start.
struct ProgressionExercise {
    std::optional<ResolvedExercise> exercise;
    Json error;
};

ProgressionExercise resolveProgressionExercise(const QString &name, const ExerciseService &exercises,
                         const ExerciseLogServiceProtocol &exerciseLogs) {
    if (name.isEmpty()) return {std::nullopt, toolError(QStringLiteral("No exercise_name provided."))};
    auto found = ExerciseNameResolver::resolve(exercises, name, &exerciseLogs);
    if (!found) {
        return {std::nullopt, toolError(QStringLiteral("Could not find exercise matching \"") + name +
                                        QStringLiteral("\"."))};
    }
    return {std::move(found), Json()};
}

ProgressionSeries lastSeriesEntries(const ProgressionSeries &series, std::size_t count) {
    if (series.size() <= count) return series;
    return ProgressionSeries(series.end() - std::ptrdiff_t(count), series.end());
}

}  // namespace

namespace {

// A set's value of `field` in the user's units, as the store's time series
// reads it from the set's entry text (two decimals; an unset or non-positive
// weight is 0). Only weight and repetitions are read this way.
double seriesValue(const ExerciseStandardSet &set, SetFieldType field, const SetUnits &units) {
    double value = 0;
    if (field == SetFieldType::reps) {
        value = double(set.actualReps.value_or(set.reps));
    } else {
        const TrackedValuePtr &tracked =
            set.actualTrackedValue && set.actualTrackedValue->measurement ? set.actualTrackedValue : set.trackedValue;
        if (!tracked || !tracked->measurement) return 0;
        Measurement m = *tracked->measurement;
        if (m.unit().type() == UnitType::mass) m = m.converted(*units.unitFor(field));
        if (!(m.value > 0)) return 0;
        value = m.value;
    }
    return std::round(value * 100) / 100;
}

}  // namespace

ProgressionSeries progressionSeries(const ExerciseLogServiceProtocol &exerciseLogs, const QString &exerciseId,
                                    SetFieldType field, UnitSystem unitSystem) {
    const auto *history = dynamic_cast<const ExerciseLogService *>(&exerciseLogs);
    if (!history) throw ServiceUnavailable(QStringLiteral("the exercise history"));
    if (field != SetFieldType::reps && field != SetFieldType::weight && field != SetFieldType::added_weight) {
        ProgressionSeries series = history->findTimeSeriedLogsForExercise(exerciseId, {}, true, field, unitSystem);
        std::stable_sort(series.begin(), series.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        return series;
    }
    // From the store's index of the exercise's logs, by numbers and instants:
    // no entry text is written and read back, and only the best set's stamp
    // becomes a date.
    const SetUnits units = SetUnits::of(unitSystem);
    struct Point {
        qint64 instant;
        double value;
    };
    std::vector<Point> points;
    const auto addOccurrence = [&](const WorkoutExercise &exercise) {
        std::optional<Point> best;
        for (const auto *list : {&exercise.warmupSets(), &exercise.workingSets()}) {
            for (const auto &set : *list) {
                if (!set || !set->timeStamp) continue;
                const auto instant = ExerciseLogService::instantOf(set->timeStamp);
                if (!instant) continue;
                const double value = seriesValue(*set, field, units);
                if (!best || value > best->value) best = Point{*instant, value};
            }
        }
        if (best) points.push_back(*best);
    };
    for (const auto &log : history->getExerciseLogsForExercise(exerciseId)) {
        if (!log) continue;
        if (const auto *exercise = dynamic_cast<const WorkoutExercise *>(log->workoutItem.get())) {
            if (exercise->exerciseId == exerciseId) addOccurrence(*exercise);
        } else if (const auto *superSet = dynamic_cast<const WorkoutSuperSet *>(log->workoutItem.get())) {
            for (const auto &member : superSet->exercises) {
                if (member && member->exerciseId == exerciseId) addOccurrence(*member);
            }
        }
    }
    std::stable_sort(points.begin(), points.end(), [](const Point &a, const Point &b) { return a.instant < b.instant; });
    ProgressionSeries series;
    series.reserve(points.size());
    for (const Point &point : points) {
        series.emplace_back(QDateTime::fromMSecsSinceEpoch(point.instant, Qt::UTC), point.value);
    }
    return series;
}

ProgressiveOverloadTool::Arguments ProgressiveOverloadTool::readArguments(ToolArguments &arguments) {
    return Arguments{progressionExerciseName(arguments)};
}

Json ProgressiveOverloadTool::recommend(const ProgressionSeries &weights, const ProgressionSeries &reps,
                                        UnitSystem unitSystem) {
    const ProgressionSeries keptWeights = lastSeriesEntries(weights, 4);
    const ProgressionSeries keptReps = lastSeriesEntries(reps, 4);
    const double w = keptWeights.back().second;
    const double r = keptReps.empty() ? 0.0 : keptReps.back().second;
    const bool metric = unitSystem == UnitSystem::metric;

    const double first = keptWeights.front().second;
    const bool flat = keptWeights.size() >= 3 &&
                      std::all_of(keptWeights.begin(), keptWeights.end(),
                                  [&](const auto &entry) { return std::fabs(entry.second - first) < 0.5; });
    QString recommendation;
    double suggestedWeight = w;
    long long suggestedReps = 0;
    QString reasoning;
    if (flat) {
        recommendation = QStringLiteral("deload");
        suggestedWeight = w * 0.9;
        suggestedReps = 8;
        reasoning = QStringLiteral("Weight has been the same for ") + QString::number(keptWeights.size()) +
                    QStringLiteral(" sessions. Deload by 10% and rebuild with higher rep targets.");
    } else if (r >= 12) {
        recommendation = QStringLiteral("increase_weight");
        suggestedWeight = w + (metric ? 2.5 : 5.0);
        suggestedReps = 8;
        reasoning = QStringLiteral("You hit ") + realText(r) + QStringLiteral(" reps at ") + realText(w) +
                    (metric ? QStringLiteral("kg") : QStringLiteral("lbs")) +
                    QStringLiteral(". Time to increase weight and aim for 8 reps.");
    } else if (r >= 8) {
        recommendation = QStringLiteral("increase_reps");
        suggestedReps = (long long)std::trunc(r) + 1;
        reasoning = QStringLiteral("You hit ") + realText(r) + QStringLiteral(" reps at ") + realText(w) +
                    QStringLiteral(". Aim for ") + QString::number(suggestedReps) +
                    QStringLiteral(" reps at the same weight.");
    } else {
        recommendation = QStringLiteral("maintain");
        suggestedReps = (long long)std::trunc(r);
        reasoning = QStringLiteral("Only ") + realText(r) + QStringLiteral(" reps at ") + realText(w) +
                    QStringLiteral(". Keep the same weight and focus on hitting 8+ reps before increasing.");
    }
    Json result = Json::object();
    result["last_weight"] = w;
    result["last_reps"] = r;
    result["estimated_1rm"] = progressionDecimal(w * (1 + r / 30)).toStdString();
    result["recommendation"] = recommendation.toStdString();
    result["suggested_weight"] = progressionDecimal(suggestedWeight).toStdString();
    result["suggested_reps"] = suggestedReps;
    result["reasoning"] = reasoning.toStdString();
    result["sessions_analyzed"] = keptWeights.size();
    return result;
}

QCoro::Task<Json> ProgressiveOverloadTool::execute(Json arguments, const ExerciseLogServiceProtocol &exerciseLogs,
                                                   const ExerciseService &exercises, UnitSystem unitSystem) {
    try {
        ToolArguments reader(arguments, "calculate_progressive_overload");
        const Arguments args = readArguments(reader);
        ProgressionExercise resolved = resolveProgressionExercise(args.exerciseName, exercises, exerciseLogs);
        if (!resolved.exercise) co_return resolved.error;
        const ResolvedExercise &exercise = *resolved.exercise;
        const ProgressionSeries weights =
            progressionSeries(exerciseLogs, exercise.exerciseId, SetFieldType::weight, unitSystem);
        if (weights.empty()) {
            Json result = toolSuccess();
            result["exercise_id"] = exercise.exerciseId.toStdString();
            result["recommendation"] = "no_data";
            result["message"] =
                "No training history found for this exercise. Start with a moderate weight and aim for 3 sets of "
                "8-12 reps.";
            co_return result;
        }
        const ProgressionSeries reps =
            progressionSeries(exerciseLogs, exercise.exerciseId, SetFieldType::reps, unitSystem);
        Json result = toolSuccess();
        result["exercise_name"] = exercise.exerciseName.toStdString();
        result["exercise_id"] = exercise.exerciseId.toStdString();
        const Json recommendation = recommend(weights, reps, unitSystem);
        for (const auto &[key, value] : recommendation.items()) result[key] = value;
        co_return result;
    } catch (...) {
        co_return toolFailure(QStringLiteral("Failed to calculate progressive overload: "), std::current_exception());
    }
}

DetectPlateauTool::Arguments DetectPlateauTool::readArguments(ToolArguments &arguments) {
    Arguments out;
    out.exerciseName = progressionExerciseName(arguments);
    if (auto days = arguments.wholeNumber("period_days")) out.periodDays = *days;
    return out;
}

QCoro::Task<Json> DetectPlateauTool::execute(Json arguments, const ExerciseLogServiceProtocol &exerciseLogs,
                                             const ExerciseService &exercises, UnitSystem unitSystem) {
    try {
        ToolArguments reader(arguments, "detect_plateau");
        const Arguments args = readArguments(reader);
        ProgressionExercise resolved = resolveProgressionExercise(args.exerciseName, exercises, exerciseLogs);
        if (!resolved.exercise) co_return resolved.error;
        const ResolvedExercise &exercise = *resolved.exercise;
        const ProgressionSeries weights =
            progressionSeries(exerciseLogs, exercise.exerciseId, SetFieldType::weight, unitSystem);
        const auto notEnough = [&](const QString &message, std::size_t found) {
            Json result = toolSuccess();
            result["exercise_id"] = exercise.exerciseId.toStdString();
            result["plateau_detected"] = false;
            result["message"] = message.toStdString();
            result["sessions_found"] = found;
            return result;
        };
        if (weights.size() < 3) {
            co_return notEnough(QStringLiteral("Not enough data to detect plateau (need at least 3 sessions)."),
                                weights.size());
        }
        const QDateTime start = appClock().now().toLocalTime().addSecs(-args.periodDays * 24 * 60 * 60);
        std::vector<double> kept;
        for (const auto &[date, value] : weights) {
            if (date > start) kept.push_back(value);
        }
        if (kept.size() < 3) {
            co_return notEnough(QStringLiteral("Not enough data in the last ") + QString::number(args.periodDays) +
                                    QStringLiteral(" days."),
                                kept.size());
        }
        const double first = kept.front();
        const double last = kept.back();
        const double change = first > 0 ? std::fabs(last - first) / first * 100 : 0.0;
        double mean = 0;
        for (double value : kept) mean += value;
        mean /= double(kept.size());
        double deviation = 0;
        for (double value : kept) deviation = std::max(deviation, std::fabs(value - mean));
        const bool plateau = change < 2;

        Json result = toolSuccess();
        result["exercise_name"] = exercise.exerciseName.toStdString();
        result["exercise_id"] = exercise.exerciseId.toStdString();
        result["plateau_detected"] = plateau;
        result["period_days"] = args.periodDays;
        result["sessions_analyzed"] = kept.size();
        result["weight_change_pct"] = progressionDecimal(change).toStdString();
        result["earliest_weight"] = progressionDecimal(first).toStdString();
        result["latest_weight"] = progressionDecimal(last).toStdString();
        result["max_deviation"] = progressionDecimal(deviation).toStdString();
        if (plateau) {
            Json suggestions = Json::array();
            for (const char *text : kPlateauSuggestionTexts) suggestions.push_back(text);
            result["suggestions"] = std::move(suggestions);
        }
        co_return result;
    } catch (...) {
        co_return toolFailure(QStringLiteral("Failed to detect plateau: "), std::current_exception());
    }
}

}  // namespace korvella
