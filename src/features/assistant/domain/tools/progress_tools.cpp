#include "features/assistant/domain/tools/progress_tools.h"

#include "domain/gamification/user_korvella.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_service_protocol.h"
#include "domain/workout_plan/exercise_log_service_protocol.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_super_set.h"
#include "domain/user/user_body_metrics.h"
#include "core/clock.h"
#include "core/fixed_text.h"
#include "core/local_time.h"
#include "features/assistant/domain/tools/exercise_name_resolver.h"
#include "features/assistant/domain/tools/progression_tools.h"
#include "features/assistant/domain/tools/tool_arguments.h"
#include "features/assistant/domain/tools/tool_result.h"
#include "services/workout_plan/exercise_log_service.h"
#include "services/gamification/gamification_service_protocol.h"
#include "services/health_kit/health_kit_service_protocol.h"

#include <QSet>
#include <QTimeZone>

#include <algorithm>
#include <stdexcept>

namespace korvella {

GetProgressTrendsTool::Arguments GetProgressTrendsTool::readArguments(ToolArguments &arguments) {
    Arguments out;
    if (auto days = arguments.wholeNumber("period_days")) out.periodDays = *days;
    out.exerciseName = arguments.text("exercise_name");
    return out;
}

namespace {

// Week keys of one call: 1 January 00:00 is looked up once per year met.
class WeekKeys {
public:
    QString of(const QDateTime &time) {
        // Instants and local fields from the cached zone offsets.
        const qint64 instant = LocalZone::msecsSinceEpoch(time);
        const int year = LocalZone::localDateTime(instant).first.year();
        if (year != year_) {
            year_ = year;
            newYearMs_ = LocalZone::msecsSinceEpoch(QDate(year, 1, 1), QTime(0, 0));
        }
        const qint64 days = (instant - newYearMs_) / 1000 / (24 * 60 * 60);
        return QString::number(year) + QStringLiteral("-W") + QString::number(days / 7 + 1);
    }

private:
    int year_ = 0;
    qint64 newYearMs_ = 0;
};

}  // namespace

QString GetProgressTrendsTool::weekKey(const QDateTime &time) { return WeekKeys().of(time); }

QCoro::Task<Json> GetProgressTrendsTool::execute(Json arguments, ExerciseLogServiceProtocol &exerciseLogs,
                                                 const ExerciseService &exercises, UserServiceProtocol &users) {
    try {
        ToolArguments reader(arguments, "get_progress_trends");
        const Arguments args = readArguments(reader);
        const auto user = users.currentUser();
        if (!user || !user->bodyMetrics) throw std::runtime_error("the user is not loaded");
        const QDateTime now = appClock().now().toLocalTime();
        const QDateTime start = now.addSecs(-args.periodDays * 24 * 60 * 60);

        const auto sessions = exerciseLogs.returnWorkoutSessionsBetween(now, start);
        Json weekly = Json::object();
        WeekKeys keys;
        for (const auto &session : sessions) {
            const std::string key = keys.of(*session->startTime).toStdString();
            weekly[key] = (weekly.contains(key) ? weekly[key].get<long long>() : 0) + 1;
        }
        Json weights = Json::array();
        for (const auto &entry : user->bodyMetrics->weightHistory) {
            if (!entry) continue;
            const QDateTime date = entry->dateAdded.dateTime();
            if (!(date > start)) continue;
            Json item{{"date", isoLocalDateTime(date).toStdString()}, {"value", nullptr}, {"unit", nullptr}};
            if (entry->measurement) {
                item["value"] = entry->measurement->value;
                item["unit"] = entry->measurement->unit().symbol().toStdString();
            }
            weights.push_back(std::move(item));
        }

        Json result = toolSuccess();
        result["period_days"] = args.periodDays;
        result["total_sessions"] = sessions.size();
        result["weekly_frequency"] = std::move(weekly);
        result["weight_entries"] = std::move(weights);
        if (args.exerciseName && !args.exerciseName->isEmpty()) {
            if (const auto found = ExerciseNameResolver::resolve(exercises, *args.exerciseName, &exerciseLogs)) {
                Json trend = Json::array();
                const qint64 startMs = LocalZone::msecsSinceEpoch(start);
                for (const auto &[date, value] :
                     progressionSeries(exerciseLogs, found->exerciseId, SetFieldType::weight, user->unitSystem())) {
                    if (date.toMSecsSinceEpoch() > startMs)
                        trend.push_back(Json{{"date", isoLocalDateTime(date).toStdString()}, {"value", value}});
                }
                result["strength_trend"] = std::move(trend);
                result["exercise_name"] = found->exerciseName.toStdString();
            }
        }
        co_return result;
    } catch (...) {
        co_return toolFailure(QStringLiteral("Failed to get progress trends: "), std::current_exception());
    }
}

QCoro::Task<Json> GetAchievementsTool::execute(ExerciseLogServiceProtocol &exerciseLogs,
                                               GamificationServiceProtocol &gamification, UserServiceProtocol &users) {
    try {
        const auto user = users.currentUser();
        if (!user || !user->korvella) throw std::runtime_error("the streak record is not loaded");
        const UserKorvella &record = *user->korvella;
        const UserRank rank = gamification.currentRank();

        // Distinct exercises over every stored log, superset members each.
        QSet<QString> exerciseIds;
        for (const auto &log : *exerciseLogs.advancedExerciseLogs()) {
            if (!log || !log->workoutItem) continue;
            if (const auto *exercise = dynamic_cast<const WorkoutExercise *>(log->workoutItem.get())) {
                exerciseIds.insert(exercise->exerciseId);
            } else if (const auto *superSet = dynamic_cast<const WorkoutSuperSet *>(log->workoutItem.get())) {
                for (const auto &member : superSet->exercises) {
                    if (member) exerciseIds.insert(member->exerciseId);
                }
            }
        }
        const long long sessions = qsizetype(exerciseLogs.workoutSessions()->size());

        Json badges = Json::array();
        for (const QString &badge : record.unlockedBadgeIds) badges.push_back(badge.toStdString());
        Json result = toolSuccess();
        result["total_xp"] = record.totalXp;
        result["weekly_xp"] = record.weeklyXp;
        result["rank"] = std::string(toString(rank));
        result["rank_progress"] = record.rankProgress();
        result["xp_to_next_rank"] = record.xpToNextRank();
        result["current_streak"] = record.currentStreak;
        result["longest_streak"] = record.longestStreak;
        result["total_workouts"] = std::max<long long>(record.totalWorkouts, sessions);
        const std::size_t badgeCount = badges.size();
        result["unlocked_badges"] = std::move(badges);
        result["badge_count"] = badgeCount;
        result["unique_exercises"] =
            std::max<long long>(qsizetype(record.completedExerciseIds.size()), exerciseIds.size());
        co_return result;
    } catch (...) {
        co_return toolFailure(QStringLiteral("Failed to get achievements: "), std::current_exception());
    }
}

GetHealthDataTool::Arguments GetHealthDataTool::readArguments(ToolArguments &arguments) {
    Arguments out;
    if (auto type = arguments.text("data_type")) out.dataType = *type;
    return out;
}

QCoro::Task<Json> GetHealthDataTool::execute(Json arguments, HealthKitServiceProtocol &health) {
    try {
        ToolArguments reader(arguments, "get_health_data");
        const Arguments args = readArguments(reader);
        if (!health.accessWasGranted()) {
            co_return toolError(QStringLiteral("Apple Health is not connected. Please enable it in Settings."));
        }
        const QDateTime now = appClock().now().toLocalTime();
        const QDateTime todayStart(now.date(), QTime(0, 0), QTimeZone::systemTimeZone());
        const auto isoText = [](const QDateTime &date) { return isoLocalDateTime(date).toStdString(); };
        Json result = toolSuccess();
        result["data_type"] = args.dataType.toStdString();
        if (args.dataType == QLatin1String("steps")) {
            const std::vector<DailyActivity> days = co_await health.getStepsAndCaloriesForLast7Days();
            const int today = co_await health.getStepsCount(todayStart, now);
            Json list = Json::array();
            for (const DailyActivity &day : days) {
                list.push_back(Json{{"date", isoText(day.date)},
                                    {"steps", day.steps},
                                    {"calories", day.calories},
                                    {"dayName", day.dayName.toStdString()}});
            }
            result["today_steps"] = today;
            result["last_7_days"] = std::move(list);
            co_return result;
        }
        if (args.dataType == QLatin1String("heart_rate")) {
            const std::optional<int> resting = co_await health.getRestingHeartRate(todayStart, now);
            const std::optional<double> variability = co_await health.getHeartRateVariability(todayStart, now);
            result["resting_heart_rate"] = resting ? Json(*resting) : Json(nullptr);
            result["heart_rate_variability"] = variability ? Json(*variability) : Json(nullptr);
            co_return result;
        }
        if (args.dataType == QLatin1String("sleep")) {
            const SleepSummary sleep = co_await health.getSleepDataForLast7Days();
            const auto dayMap = [&](const SleepDay &day) {
                const Json sleepMap = day.sleep.toJson();
                Json map = Json{{"date", isoText(day.date)}};
                for (auto it = sleepMap.begin(); it != sleepMap.end(); ++it) map[it.key()] = it.value();
                return map;
            };
            Json weekly = Json::array();
            for (const SleepDay &day : sleep.weeklyData) weekly.push_back(dayMap(day));
            Json summary = Json::object();
            summary["weeklyData"] = std::move(weekly);
            summary["average"] = sleep.average.toJson();
            summary["lastNight"] = sleep.weeklyData.empty() ? Json(nullptr) : dayMap(sleep.weeklyData.back());
            result["last_7_days"] = std::move(summary);
            co_return result;
        }
        co_return toolError(QStringLiteral("Unknown data type: ") + args.dataType +
                            QStringLiteral(". Supported types: steps, heart_rate, sleep."));
    } catch (...) {
        co_return toolFailure(QStringLiteral("Failed to get health data: "), std::current_exception());
    }
}

}  // namespace korvella
