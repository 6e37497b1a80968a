#include "services/gamification/gamification_migration_service.h"

#include "core/clock.h"
#include "domain/gamification/rank_thresholds.h"
#include "domain/gamification/user_korvella.h"
#include "domain/user/korvella_user.h"
#include "domain/workout_plan/exercise_log_service_protocol.h"
#include "domain/workout_plan/logs/workout_session_item.h"
#include "platform/device/shared_prefs.h"
#include "services/user/user_service.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace korvella {

namespace {

// A Monday: weeks are numbered from it.
const QDate kFirstMonday(1970, 1, 5);

long long floorDiv(long long a, long long b) {
    long long q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

int setCount(const Json &value) {
    if (value.is_array()) return int(value.size());
    if (value.is_number_integer()) return value.get<int>();
    if (value.is_number_unsigned()) return int(std::min<std::uint64_t>(value.get<std::uint64_t>(), INT32_MAX));
    return 0;
}

// Sessions per week number, in ascending week order.
std::map<long long, int> weekCounts(const SessionList &sessions) {
    std::map<long long, int> weeks;
    for (const auto &s : sessions) {
        if (const auto week = GamificationMigrationService::weekNumber(s->startTime)) ++weeks[*week];
    }
    return weeks;
}

UserKorvella &recordOf(UserService &users) {
    const auto user = users.currentUser();
    if (!user || !user->korvella) throw std::runtime_error("no user record to award");
    return *user->korvella;
}

}  // namespace

bool historyCompleteForAward(const UserServiceProtocol &users, const ExerciseLogServiceProtocol &exerciseLogs) {
    const auto user = users.currentUser();
    if (!user || !user->korvella) return false;
    if (!exerciseLogs.workoutSessionsLoadedLocally()) return false;
    if (!users.isUserLoggedIn()) return true;
    return exerciseLogs.workoutSessionsLoadedFromDatabase() && users.isServerUserDataLoaded();
}

GamificationMigrationService::GamificationMigrationService(UserService &users, ExerciseLogServiceProtocol &exerciseLogs,
                                                           SharedPrefs &prefs, Clock &clock)
    : users_(users), exerciseLogs_(exerciseLogs), prefs_(prefs), clock_(clock) {}

SessionList GamificationMigrationService::filteredSessions() const {
    SessionList out;
    for (const auto &s : *exerciseLogs_.workoutSessions()) {
        if (s && s->source != WorkoutSessionSource::apple_health) out.push_back(s);
    }
    return out;
}

bool GamificationMigrationService::needsMigration() const {
    const auto user = users_.currentUser();
    if (!user || !user->korvella) return false;
    if (user->korvella->totalXp >= 1) return false;
    if (prefs_.getBool(completedKey).value_or(false)) return false;
    return !filteredSessions().empty();
}

QCoro::Task<MigrationResult> GamificationMigrationService::applyMigration() {
    return applyFromSessions(filteredSessions(), true);
}

QCoro::Task<MigrationResult> GamificationMigrationService::recalculateFromHistory() {
    return applyFromSessions(filteredSessions(), false);
}

int GamificationMigrationService::weeklyGoal() const {
    const auto user = users_.currentUser();
    if (!user || !user->korvella || !user->korvella->streakWeeklyWorkoutGoal) return 3;
    return *user->korvella->streakWeeklyWorkoutGoal;
}

int GamificationMigrationService::retroactiveXp(const SessionList &sessions) {
    long long xp = 0;
    for (const auto &s : sessions) {
        long long entries = 0;
        long long sets = 0;
        if (s->completedSets.is_object()) {
            for (auto it = s->completedSets.begin(); it != s->completedSets.end(); ++it) {
                ++entries;
                sets += setCount(it.value());
            }
        }
        xp += 50 + 5 * entries + 2 * sets;
    }
    return int(std::clamp<long long>(xp, 0, INT32_MAX));
}

std::optional<long long> GamificationMigrationService::weekNumber(const std::optional<QDateTime> &time) {
    if (!time || !time->isValid()) return std::nullopt;
    const QDate day = time->toLocalTime().date();
    return floorDiv(kFirstMonday.daysTo(day), 7);
}

int GamificationMigrationService::longestStreak(const SessionList &sessions, int goal) {
    int longest = 0;
    int run = 0;
    bool broken = true;
    std::optional<long long> previousCounting;
    for (const auto &[week, count] : weekCounts(sessions)) {
        if (count < goal) {
            run = 0;
            broken = true;
            continue;
        }
        if (broken || (previousCounting && week == *previousCounting + 1)) {
            run += 1;
        } else {
            run = 1;
        }
        broken = false;
        previousCounting = week;
        longest = std::max(longest, run);
    }
    return longest;
}

int GamificationMigrationService::currentStreak(const SessionList &sessions, int goal, const QDateTime &now) {
    if (sessions.empty()) return 0;
    const auto weeks = weekCounts(sessions);
    const auto counts = [&](long long week) {
        const auto it = weeks.find(week);
        return it != weeks.end() && it->second >= goal;
    };
    long long week = *weekNumber(now);
    if (!counts(week)) --week;
    int streak = 0;
    while (counts(week)) {
        ++streak;
        --week;
    }
    return streak;
}

BadgeIdSet GamificationMigrationService::unlockedBadges(int workouts, int longestStreak, long long xp) {
    BadgeIdSet badges;
    if (workouts >= 1) badges.push_back(BadgeIds::firstWorkout);
    if (workouts >= 10) badges.push_back(BadgeIds::workout10);
    if (workouts >= 50) badges.push_back(BadgeIds::workout50);
    if (workouts >= 100) badges.push_back(BadgeIds::workout100);
    if (longestStreak >= 3) badges.push_back(BadgeIds::streak3);
    if (longestStreak >= 10) badges.push_back(BadgeIds::streak10);
    if (longestStreak >= 52) badges.push_back(BadgeIds::streak52);
    if (xp >= 1000) badges.push_back(BadgeIds::xp1000);
    if (xp >= 5000) badges.push_back(BadgeIds::xp5000);
    if (xp >= 10000) badges.push_back(BadgeIds::xp10000);
    return badges;
}

GamificationMigrationService::Calculation GamificationMigrationService::calculate(const SessionList &sessions) const {
    Calculation c;
    const int goal = weeklyGoal();
    c.workouts = int(sessions.size());
    c.xp = retroactiveXp(sessions);
    c.longestStreak = longestStreak(sessions, goal);
    c.currentStreak = currentStreak(sessions, goal, clock_.now());
    c.badges = unlockedBadges(c.workouts, c.longestStreak, c.xp);
    c.rank = RankThresholds::rankForXp(c.xp);
    return c;
}

QCoro::Task<MigrationResult> GamificationMigrationService::applyFromSessions(SessionList sessions, bool mark) {
    const Calculation c = calculate(sessions);
    UserKorvella &record = recordOf(users_);
    record.totalXp = c.xp;
    record.totalWorkouts = c.workouts;
    record.longestStreak = c.longestStreak;
    record.currentStreak = c.currentStreak;
    record.unlockedBadgeIds = c.badges;
    co_await users_.saveUserInDatabaseAsync();
    if (mark) {
        prefs_.setBool(completedKey, true);
        prefs_.setInt(versionKey, 1);
    }
    co_return MigrationResult{c.xp, c.workouts, c.rank, c.badges, c.longestStreak};
}

}  // namespace korvella
