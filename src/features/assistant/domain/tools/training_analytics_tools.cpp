#include "features/assistant/domain/tools/training_analytics_tools.h"

#include "domain/gamification/user_korvella.h"
#include "domain/nutrition/meal_log_item.h"
#include "domain/workout_plan/exercise_log_service_protocol.h"
#include "core/clock.h"
#include "features/assistant/domain/tools/session_muscles.h"
#include "features/assistant/domain/tools/tool_result.h"
#include "services/gamification/gamification_service_protocol.h"
#include "services/nutrition/nutrition_service_protocol.h"

#include <QTimeZone>

#include <algorithm>
#include <array>
#include <vector>

namespace korvella {

namespace training_analytics_impl {
namespace {

constexpr qint64 kDaySeconds = 24 * 60 * 60;
constexpr std::array<const char *, 6> kMuscleGroups = {"chest", "back", "shoulders", "legs", "arms", "core"};

QDateTime localNow() { return appClock().now().toLocalTime(); }

QDateTime daysBefore(const QDateTime &now, int days) { return now.addSecs(-qint64(days) * kDaySeconds); }

// 00:00 local time of the calendar day `days` before now's.
QDateTime localMidnightBefore(const QDateTime &now, int days) {
    return QDateTime(now.date().addDays(-days), QTime(0, 0), QTimeZone::systemTimeZone()).toLocalTime();
}

int sessionMinutes(const WorkoutSessionItem &session) { return roundHalfAwayFromZero(session.workoutDuration / 60.0); }

int sessionSetCount(const WorkoutSessionItem &session) {
    return session.completedSets.is_object() ? int(session.completedSets.size()) : 0;
}

// Muscle names with their counts, in the order first met.
struct MuscleCounts {
    std::vector<std::pair<QString, int>> counts;
    void add(const QString &name) {
        for (auto &[key, count] : counts) {
            if (key == name) {
                ++count;
                return;
            }
        }
        counts.emplace_back(name, 1);
    }
};

struct WeekFigures {
    int workouts = 0;
    int minutes = 0;
    int sets = 0;
};

WeekFigures sessionFigures(const ExerciseLogServiceProtocol::SessionList &sessions) {
    WeekFigures out;
    for (const auto &session : sessions) {
        ++out.workouts;
        out.minutes += sessionMinutes(*session);
        out.sets += sessionSetCount(*session);
    }
    return out;
}

struct NutritionFigures {
    int daysLogged = 0;
    long long avgCalories = 0;
    long long avgProtein = 0;
};

NutritionFigures nutritionFigures(const NutritionServiceProtocol &nutrition, const QDateTime &end,
                                  const QDateTime &start) {
    NutritionFigures out;
    long long calories = 0;
    long long protein = 0;
    for (const auto &log : nutrition.returnNutritionDayLogsBetween(end, start)) {
        if (!log || log->hasNoLogs()) continue;
        ++out.daysLogged;
        calories += roundHalfAwayFromZero(log->getCaloriesEaten());
        protein += roundHalfAwayFromZero(log->getProteinEaten());
    }
    if (out.daysLogged > 0) {
        out.avgCalories = calories / out.daysLogged;
        out.avgProtein = protein / out.daysLogged;
    }
    return out;
}

QString recoveryStatus(qint64 hours) {
    if (hours < 24) return QStringLiteral("fatigued");
    if (hours < 48) return QStringLiteral("recovering");
    if (hours < 72) return QStringLiteral("almost_recovered");
    return QStringLiteral("recovered");
}

}  // namespace
}  // namespace training_analytics_impl

using namespace training_analytics_impl;

QCoro::Task<Json> GetMuscleBalanceTool::execute(ExerciseLogServiceProtocol &exerciseLogs) {
    try {
        const QDateTime now = localNow();
        const auto sessions = exerciseLogs.returnWorkoutSessionsBetween(now, daysBefore(now, 14));
        MuscleCounts counts;
        for (const auto &session : sessions) {
            for (const QString &name : sessionMuscleKeys(session->targetMuscles)) counts.add(name);
        }
        std::vector<std::pair<const char *, int>> groups;
        for (const char *group : kMuscleGroups) {
            int total = 0;
            for (const auto &[name, count] : counts.counts) {
                if (name.contains(QLatin1String(group))) total += count;
            }
            groups.emplace_back(group, total);
        }
        std::stable_sort(groups.begin(), groups.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
        Json distribution = Json::array();
        for (const auto &[group, count] : groups) distribution.push_back(Json{{"muscle_group", group}, {"sessions", count}});
        Json raw = Json::object();
        for (const auto &[name, count] : counts.counts) raw[name.toStdString()] = count;
        Json result = toolSuccess();
        result["period_days"] = 14;
        result["total_sessions"] = int(sessions.size());
        result["muscle_distribution"] = std::move(distribution);
        result["most_trained"] = groups.front().first;
        result["least_trained"] = groups.back().first;
        result["raw_frequency"] = std::move(raw);
        co_return result;
    } catch (...) {
        co_return toolFailure(QStringLiteral("Failed to get muscle balance: "), std::current_exception());
    }
}

QCoro::Task<Json> GetRecoveryStatusTool::execute(ExerciseLogServiceProtocol &exerciseLogs) {
    try {
        const QDateTime now = localNow();
        const auto recent = exerciseLogs.returnWorkoutSessionsBetween(now, daysBefore(now, 3));
        const auto week = exerciseLogs.returnWorkoutSessionsBetween(now, daysBefore(now, 7));
        std::vector<std::pair<QString, QDateTime>> lastTrained;  // in the order first met
        for (const auto &session : week) {
            if (session->targetMuscles.isEmpty()) continue;
            for (const QString &name : sessionMuscleKeys(session->targetMuscles)) {
                auto it = std::find_if(lastTrained.begin(), lastTrained.end(),
                                       [&](const auto &entry) { return entry.first == name; });
                if (it == lastTrained.end()) {
                    lastTrained.emplace_back(name, *session->startTime);
                } else if (*session->startTime > it->second) {
                    it->second = *session->startTime;
                }
            }
        }
        std::vector<std::pair<QString, qint64>> hours;
        for (const auto &[name, start] : lastTrained) hours.emplace_back(name, start.secsTo(now) / 3600);
        std::stable_sort(hours.begin(), hours.end(), [](const auto &a, const auto &b) { return a.second < b.second; });
        Json recovery = Json::array();
        for (const auto &[name, h] : hours) {
            recovery.push_back(Json{{"muscle_group", name.toStdString()},
                                    {"hours_since_last_trained", h},
                                    {"status", recoveryStatus(h).toStdString()}});
        }
        Json result = toolSuccess();
        result["sessions_last_3_days"] = int(recent.size());
        result["sessions_last_7_days"] = int(week.size());
        result["total_recent_minutes"] = sessionFigures(recent).minutes;
        result["ready_to_train"] = recent.size() < 2;
        result["muscle_recovery"] = std::move(recovery);
        co_return result;
    } catch (...) {
        co_return toolFailure(QStringLiteral("Failed to get recovery status: "), std::current_exception());
    }
}

QCoro::Task<Json> GetWeeklySummaryTool::execute(ExerciseLogServiceProtocol &exerciseLogs,
                                                GamificationServiceProtocol &gamification,
                                                NutritionServiceProtocol &nutrition) {
    try {
        const QDateTime now = localNow();
        // The week starts on Sunday: Monday 1 ... Sunday 7, modulo 7.
        const QDateTime weekStart = localMidnightBefore(now, now.date().dayOfWeek() % 7);
        const WeekFigures week = sessionFigures(exerciseLogs.returnWorkoutSessionsBetween(now, weekStart));
        const NutritionFigures food = nutritionFigures(nutrition, now, weekStart);
        const auto streak = gamification.currentKorvella();
        if (!streak) throw std::runtime_error("the streak record is not loaded");
        const UserRank rank = gamification.currentRank();
        Json result = toolSuccess();
        result["workout_count"] = week.workouts;
        result["total_workout_minutes"] = week.minutes;
        result["total_sets"] = week.sets;
        result["days_nutrition_logged"] = food.daysLogged;
        result["avg_daily_calories"] = food.avgCalories;
        result["avg_daily_protein"] = food.avgProtein;
        result["current_streak"] = streak->currentStreak;
        result["total_xp"] = streak->totalXp;
        result["weekly_xp"] = streak->weeklyXp;
        result["rank"] = std::string(toString(rank));
        co_return result;
    } catch (...) {
        co_return toolFailure(QStringLiteral("Failed to get weekly summary: "), std::current_exception());
    }
}

QCoro::Task<Json> ComparePerformanceTool::execute(ExerciseLogServiceProtocol &exerciseLogs,
                                                  NutritionServiceProtocol &nutrition) {
    try {
        const QDateTime now = localNow();
        // The week starts on Monday; last week starts 7 x 24 hours before.
        const QDateTime thisStart = localMidnightBefore(now, now.date().dayOfWeek() - 1);
        const QDateTime lastStart = daysBefore(thisStart, 7);
        const WeekFigures thisWeek = sessionFigures(exerciseLogs.returnWorkoutSessionsBetween(now, thisStart));
        const WeekFigures lastWeek = sessionFigures(exerciseLogs.returnWorkoutSessionsBetween(thisStart, lastStart));
        const long long thisCalories = nutritionFigures(nutrition, now, thisStart).avgCalories;
        const long long lastCalories = nutritionFigures(nutrition, thisStart, lastStart).avgCalories;
        const auto weekMap = [](const WeekFigures &w, long long calories) {
            return Json{{"workouts", w.workouts},
                        {"total_minutes", w.minutes},
                        {"total_sets", w.sets},
                        {"avg_daily_calories", calories}};
        };
        Json result = toolSuccess();
        result["this_week"] = weekMap(thisWeek, thisCalories);
        result["last_week"] = weekMap(lastWeek, lastCalories);
        result["changes"] = Json{{"workouts_diff", thisWeek.workouts - lastWeek.workouts},
                                 {"minutes_diff", thisWeek.minutes - lastWeek.minutes},
                                 {"sets_diff", thisWeek.sets - lastWeek.sets},
                                 {"avg_calories_diff", thisCalories - lastCalories}};
        co_return result;
    } catch (...) {
        co_return toolFailure(QStringLiteral("Failed to compare performance: "), std::current_exception());
    }
}

}  // namespace korvella
