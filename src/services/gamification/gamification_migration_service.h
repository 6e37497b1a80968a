#pragma once

// The award from the workout history: the XP, streaks, badges and rank that
// the sessions earn, written into the current user's record. Built for each
// use (the one-time award at launch, the recalculate tool).

#include "services/gamification/badge_rules.h"
#include "services/gamification/gamification_migration_protocol.h"

#include <qcoro/qcorotask.h>

#include <QDateTime>

#include <optional>

namespace korvella {

class Clock;
class ExerciseLogServiceProtocol;
class SharedPrefs;
class UserService;
class UserServiceProtocol;

// Whether the history the award reads is complete: the sessions loaded from
// the local store, and for a signed-in user from the cloud too, with the
// user document read from the server; and a current user with a record.
bool historyCompleteForAward(const UserServiceProtocol &users, const ExerciseLogServiceProtocol &exerciseLogs);

class GamificationMigrationService {
public:
    static inline const QString completedKey = QStringLiteral("gamification_migration_completed");
    static inline const QString versionKey = QStringLiteral("gamification_migration_version");

    GamificationMigrationService(UserService &users, ExerciseLogServiceProtocol &exerciseLogs, SharedPrefs &prefs,
                                 Clock &clock);

    // Sessions to count, a record without XP and a device not marked.
    bool needsMigration() const;
    // Writes the record, saves it, then marks the device.
    QCoro::Task<MigrationResult> applyMigration();
    // Writes the record and saves it; no marks.
    QCoro::Task<MigrationResult> recalculateFromHistory();

    // The calculation, without writing anything.
    struct Calculation {
        int xp = 0;
        int workouts = 0;
        int longestStreak = 0;
        int currentStreak = 0;
        BadgeIdSet badges;
        UserRank rank = UserRank::rookie;
    };
    Calculation calculate(const SessionList &sessions) const;
    // The held sessions without those from the health store.
    SessionList filteredSessions() const;

    static int retroactiveXp(const SessionList &sessions);
    // Weeks are local Monday weeks, numbered one after another; a session
    // without a start time counts in none.
    static std::optional<long long> weekNumber(const std::optional<QDateTime> &time);
    static int longestStreak(const SessionList &sessions, int goal);
    static int currentStreak(const SessionList &sessions, int goal, const QDateTime &now);
    static BadgeIdSet unlockedBadges(int workouts, int longestStreak, long long xp);

private:
    QCoro::Task<MigrationResult> applyFromSessions(SessionList sessions, bool mark);
    int weeklyGoal() const;

    UserService &users_;
    ExerciseLogServiceProtocol &exerciseLogs_;
    SharedPrefs &prefs_;
    Clock &clock_;
};

}  // namespace korvella
