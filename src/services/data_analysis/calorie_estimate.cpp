#include "services/data_analysis/calorie_estimate.h"

#include "core/extensions.h"
#include "core/korvella_logger.h"
#include "domain/enums.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "domain/workout_plan/exercise_item.h"
#include "domain/workout_plan/exercise_log_service_protocol.h"
#include "domain/workout_plan/exercise_set/exercise_standard_set.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_super_set.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace korvella::CalorieEstimate {

namespace {

struct Coefficients {
    double a, b, c, d;
};

Coefficients coefficientsOf(UserGender gender) {
    if (gender == UserGender::female) return {0.4472, 0.05741, 0.074, 20.4022};
    return {0.6309, 0.09036, 0.2017, 55.0969};
}

// The user document's body metrics when there is no user or none on it.
const UserBodyMetrics &metricsOf(const KorvellaUser *user) {
    static const UserBodyMetrics defaults;
    return user && user->bodyMetrics ? *user->bodyMetrics : defaults;
}

UnitSystem unitSystemOf(const KorvellaUser *user) { return user ? user->unitSystem() : UnitSystem::metric; }

// The body weight in kilograms; none when it has no mass value. Converts a
// copy: the user's own value is left as it is.
std::optional<double> weightKg(const UserBodyMetrics &metrics) {
    if (!metrics.weight || !metrics.weight->measurement) return std::nullopt;
    const Measurement &weight = *metrics.weight->measurement;
    if (weight.unit().type() != UnitType::mass) return std::nullopt;
    return weight.converted(UnitKilograms::instance()).value;
}

// Rounded, then its absolute value; a rounded zero is plain 0.
double wholeNonNegative(double value) { return std::abs(std::round(value)) + 0.0; }

// The formula's value before rounding.
double formulaValue(const UserBodyMetrics &metrics, int durationSeconds, int averageHeartRateBPM,
                    const QDateTime &today) {
    const int age = DateTimeExtension::age(metrics.birthDate, today);
    const double weight = weightKg(metrics).value_or(70.0);
    const double heartRate = averageHeartRateBPM > 0 ? double(averageHeartRateBPM) : std::round(0.7 * (220 - age));
    const double minutesFactor = double(durationSeconds) / 60.0 / 4.184;
    const Coefficients k = coefficientsOf(metrics.gender);
    return minutesFactor * (k.a * heartRate - k.b * weight + k.c * age - k.d);
}

struct CardioSegment {
    int seconds = 0;
    double met = 0;
};

// The exercises of one logged item: the exercise, or its superset's members in order.
template <typename Visit>
void forEachWorkoutExercise(const WorkoutItem *item, Visit visit) {
    if (const auto *exercise = dynamic_cast<const WorkoutExercise *>(item)) {
        visit(*exercise);
    } else if (const auto *superSet = dynamic_cast<const WorkoutSuperSet *>(item)) {
        for (const auto &member : superSet->exercises) {
            if (member) visit(*member);
        }
    }
}

bool isCardio(const WorkoutExercise &exercise, const ExerciseItem *item) {
    for (const QString &muscle : exercise.exercisePrimaryMuscles) {
        if (muscle.compare(QLatin1String("cardio"), Qt::CaseInsensitive) == 0) return true;
    }
    return item && std::ranges::find(item->splitCategories, SplitCategory::cardio) != item->splitCategories.end();
}

// The logged time of the exercise's logged warm-up and working sets, counting
// only times above 0.
long long loggedSeconds(const WorkoutExercise &exercise) {
    long long total = 0;
    for (const auto *sets : {&exercise.warmupSets(), &exercise.workingSets()}) {
        for (const auto &set : *sets) {
            if (!set || !set->setLogged) continue;
            const int seconds = set->actualExerciseTime.value_or(set->exerciseTime);
            if (seconds > 0) total += seconds;
        }
    }
    return total;
}

// The cardio exercises of the session's logs with a usable metabolic
// equivalent and at least one logged second, in log order.
std::vector<CardioSegment> loggedCardioSegments(const QString &sessionId, const ExerciseLogServiceProtocol &logs) {
    std::vector<CardioSegment> segments;
    for (const auto &log : logs.logsOfSession(sessionId)) {
        if (!log || !log->workoutItem) continue;
        forEachWorkoutExercise(log->workoutItem.get(), [&](const WorkoutExercise &exercise) {
            const auto item = exercise.exerciseItem();
            if (!isCardio(exercise, item.get())) return;
            if (!item || !item->metabolicEquivalent) return;
            const double met = *item->metabolicEquivalent;
            if (!std::isfinite(met) || !(met > 0)) return;
            const long long seconds = loggedSeconds(exercise);
            if (seconds >= 1) segments.push_back({int(std::min<long long>(seconds, INT_MAX)), met});
        });
    }
    return segments;
}

}  // namespace

Measurement calculateCaloriesBurned(const KorvellaUser *user, int durationSeconds, int averageHeartRateBPM,
                                    const QDateTime &today) {
    const double energy = formulaValue(metricsOf(user), durationSeconds, averageHeartRateBPM, today);
    return Measurement(wholeNonNegative(energy), defaultEnergyUnit(unitSystemOf(user)));
}

Measurement calculateCaloriesBurnedForSession(const KorvellaUser *user, const WorkoutSessionItem &session,
                                              const ExerciseLogServiceProtocol &logs, const QDateTime &today) {
    const MeasurementUnit &unit = defaultEnergyUnit(unitSystemOf(user));
    const int heartRate = session.averageHeartRateBpm.value_or(0);
    if (heartRate > 0) return calculateCaloriesBurned(user, session.workoutDuration, heartRate, today);

    long long remaining = std::max(session.workoutDuration, 0);
    double sum = 0;
    const double weight = weightKg(metricsOf(user)).value_or(0.0);
    if (weight > 0 && session.sessionId) {
        for (const CardioSegment &segment : loggedCardioSegments(*session.sessionId, logs)) {
            if (remaining < 1) break;
            const long long charged = std::min<long long>(remaining, segment.seconds);
            sum += segment.met * weight * double(charged) / 3600.0;
            remaining -= charged;
        }
    }
    if (remaining > 0) sum += calculateCaloriesBurned(user, int(remaining), 0, today).value;
    return Measurement(wholeNonNegative(sum), unit);
}

Measurement calculateCaloriesBurnedForWorkoutSessions(const KorvellaUser *user,
                                                      const std::vector<WorkoutSessionItemPtr> &sessions,
                                                      const ExerciseLogServiceProtocol &logs, const QDateTime &today) {
    double sum = 0;
    for (const auto &session : sessions) {
        if (session) sum += calculateCaloriesBurnedForSession(user, *session, logs, today).value;
    }
    const Measurement total(wholeNonNegative(sum), defaultEnergyUnit(unitSystemOf(user)));
    KorvellaLogger::log(QStringLiteral("totalCaloriesBurnedMeasurement: ") + total.toKcalString(),
                        EKorvellaLoggerLevels::verbose);
    return total;
}

}  // namespace korvella::CalorieEstimate
