#include "domain/gamification/user_korvella.h"

#include "domain/gamification/rank_thresholds.h"
#include "domain/record_reading.h"
#include "core/constants.h"
#include "core/helper_functions.h"
#include "core/real_text.h"

#include <algorithm>

namespace korvella {

namespace {

std::optional<QDateTime> millisecondsDate(const Json &map, std::string_view key) {
    const auto ms = tryCastAt<std::int64_t>(map, key);
    if (!ms) return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(*ms, Qt::LocalTime);
}

std::vector<QString> textSet(const Json &value) {
    std::vector<QString> out;
    if (!value.is_array()) return out;
    for (const auto &element : value) {
        QString text = valueText(element);
        if (std::find(out.begin(), out.end(), text) == out.end()) out.push_back(std::move(text));
    }
    return out;
}

Json textList(const std::vector<QString> &texts) {
    Json out = Json::array();
    for (const auto &t : texts) out.push_back(t.toStdString());
    return out;
}

// A map of stored date texts to whole numbers; entries that do not read are skipped.
std::vector<std::pair<QDateTime, int>> dateCounts(const Json &map) {
    std::vector<std::pair<QDateTime, int>> out;
    for (auto it = map.begin(); it != map.end(); ++it) {
        const auto date = Constants::tryParseDatabaseDate(QString::fromStdString(it.key()));
        const auto count = tryCast<int>(it.value());
        if (!date || !count) continue;
        auto same = std::find_if(out.begin(), out.end(), [&](const auto &entry) { return entry.first == *date; });
        if (same != out.end()) {
            same->second = *count;
        } else {
            out.emplace_back(*date, *count);
        }
    }
    return out;
}

Json dateCountMap(const std::vector<std::pair<QDateTime, int>> &entries) {
    Json map = Json::object();
    for (const auto &[date, count] : entries) map[Constants::formatDatabaseDate(date).toStdString()] = count;
    return map;
}

bool addUnique(std::vector<QString> &set, const QString &id) {
    if (std::find(set.begin(), set.end(), id) != set.end()) return false;
    set.push_back(id);
    return true;
}

}  // namespace

UserKorvella::UserKorvella(const Json &dictionary) {
    const Json &history = jsonAt(dictionary, "streak_count_history");
    if (history.is_object()) {
        for (auto it = history.begin(); it != history.end(); ++it) {
            const auto date = Constants::tryParseDatabaseDate(QString::fromStdString(it.key()));
            const auto count = tryCast<int>(it.value());
            if (date && count) setStreakCount(*date, *count);
        }
    }
    streakWeeklyWorkoutGoal = tryCastAt<int>(dictionary, "streak_weekly_workout_goal");
    currentStreak = record::integerIn(dictionary, "current_streak", 0, record::maxStoredCount, 0);
    longestStreak = record::integerIn(dictionary, "longest_streak", 0, record::maxStoredCount, 0);
    totalXp = record::integerIn(dictionary, "total_xp", 0, record::maxStoredCount, 0);
    graceDaysUsed = record::integerIn(dictionary, "grace_days_used", 0, record::maxStoredCount, 0);
    weeklyXp = record::integerIn(dictionary, "weekly_xp", 0, record::maxStoredCount, 0);
    lastWorkoutDate = millisecondsDate(dictionary, "last_workout_date");
    weekStartDate = millisecondsDate(dictionary, "week_start_date");
    completedExerciseIds = textSet(jsonAt(dictionary, "completed_exercise_ids"));
    totalWorkouts = record::integerIn(dictionary, "total_workouts", 0, record::maxStoredCount, 0);
    unlockedBadgeIds = textSet(jsonAt(dictionary, "unlocked_badge_ids"));
    countExternalWorkoutsForStreak = tryCastAt<bool>(dictionary, "count_external_workouts_for_streak").value_or(false);
    if (const Json &days = jsonAt(dictionary, "workout_day_counts"); days.is_object()) workoutDayCounts = dateCounts(days);
    if (const Json &weeks = jsonAt(dictionary, "weekly_xp_history"); weeks.is_object()) weeklyXpHistory = dateCounts(weeks);
    if (const Json &ids = jsonAt(dictionary, "processed_session_ids"); ids.is_array()) {
        for (const auto &element : ids) {
            if (element.is_string()) processedSessionIds.push_back(QString::fromStdString(element.get<std::string>()));
        }
    }
}

void UserKorvella::setStreakCount(const QDateTime &date, int count) {
    auto it = std::find_if(streakCountHistory.begin(), streakCountHistory.end(),
                           [&](const auto &entry) { return entry.first == date; });
    if (it != streakCountHistory.end()) {
        it->second = count;
    } else {
        streakCountHistory.emplace_back(date, count);
    }
}

std::optional<int> UserKorvella::streakCount(const QDateTime &date) const {
    for (const auto &[d, c] : streakCountHistory) {
        if (d == date) return c;
    }
    return std::nullopt;
}

bool UserKorvella::addCompletedExerciseId(const QString &id) { return addUnique(completedExerciseIds, id); }
bool UserKorvella::addUnlockedBadgeId(const QString &id) { return addUnique(unlockedBadgeIds, id); }

Json UserKorvella::dictionaryObject() const {
    Json history = Json::object();
    for (const auto &[date, count] : streakCountHistory) {
        history[Constants::formatDatabaseDate(date).toStdString()] = count;
    }
    Json map = Json::object();
    map["streak_count_history"] = std::move(history);
    map["streak_weekly_workout_goal"] = streakWeeklyWorkoutGoal ? Json(*streakWeeklyWorkoutGoal) : Json();
    map["current_streak"] = currentStreak;
    map["longest_streak"] = longestStreak;
    map["total_xp"] = totalXp;
    map["grace_days_used"] = graceDaysUsed;
    map["last_workout_date"] = lastWorkoutDate ? Json(lastWorkoutDate->toMSecsSinceEpoch()) : Json();
    map["weekly_xp"] = weeklyXp;
    map["week_start_date"] = weekStartDate ? Json(weekStartDate->toMSecsSinceEpoch()) : Json();
    map["completed_exercise_ids"] = textList(completedExerciseIds);
    map["total_workouts"] = totalWorkouts;
    map["unlocked_badge_ids"] = textList(unlockedBadgeIds);
    map["count_external_workouts_for_streak"] = countExternalWorkoutsForStreak;
    if (workoutDayCounts) map["workout_day_counts"] = dateCountMap(*workoutDayCounts);
    if (!weeklyXpHistory.empty()) map["weekly_xp_history"] = dateCountMap(weeklyXpHistory);
    if (!processedSessionIds.empty()) map["processed_session_ids"] = textList(processedSessionIds);
    return removeNull(std::move(map));
}

UserRank UserKorvella::currentRank() const { return RankThresholds::rankForXp(totalXp); }

int UserKorvella::xpToNextRank() const {
    const auto next = RankThresholds::getNextRank(currentRank());
    return next ? RankThresholds::getMinXp(*next) - totalXp : 0;
}

double UserKorvella::rankProgress() const {
    const UserRank rank = currentRank();
    const auto next = RankThresholds::getNextRank(rank);
    if (!next) return 1;
    const int min = RankThresholds::getMinXp(rank);
    return double(totalXp - min) / double(RankThresholds::getMinXp(*next) - min);
}

}  // namespace korvella
