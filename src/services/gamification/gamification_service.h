#pragma once

// The engine of experience points, ranks, the weekly streak, badges and
// quests. Its state is the current user's record inside the user document,
// saved with it; the quests and the award's marks live in the preferences.
//
// The per-day workout counts it keeps in the record's own field
// ("workout_day_counts"), apart from the history the exercise log service
// rewrites after every session. Workouts are served one at a time in call
// order, and a session it has processed before earns nothing again.

#include "core/completer.h"
#include "services/gamification/badge_rules.h"
#include "services/gamification/gamification_migration_protocol.h"
#include "services/gamification/gamification_service_protocol.h"
#include "services/gamification/user_quests.h"

#include <QDateTime>
#include <QMetaObject>

#include <cstdint>
#include <memory>
#include <optional>

namespace korvella {

class AnalyticsServiceProtocol;
class Clock;
class RandomSource;
class SharedPrefs;
class UserService;

struct GamificationServiceOptions {
    Clock *clock = nullptr;          // appClock() when null
    RandomSource *random = nullptr;  // the quest catalogue's default when null
};

class GamificationService : public GamificationServiceProtocol, public GamificationMigrationProtocol {
    Q_OBJECT
public:
    using Options = GamificationServiceOptions;
    static inline const QString questsKey = QStringLiteral("user_quests");
    static constexpr int kProcessedSessionsKept = 50;
    static constexpr int kWeeklyXpWeeksKept = 12;

    GamificationService(UserService &users, AnalyticsServiceProtocol &analytics, SharedPrefs &prefs,
                        Options options = {});
    ~GamificationService() override;
    // Stops following the user service.
    void dispose();

    // --- GamificationServiceProtocol ---
    std::optional<GamificationResult> latestWorkoutResult() const override { return latest_; }
    QCoro::Task<GamificationResult> processWorkoutCompletion(std::shared_ptr<Workout> workout,
                                                             std::shared_ptr<WorkoutSessionItem> session) override;
    std::shared_ptr<UserKorvella> currentKorvella() const override;
    UserRank currentRank() const override;

    // --- GamificationMigrationProtocol ---
    QCoro::Task<void> checkAndRunMigration(ExerciseLogServiceProtocol &exerciseLogService) override;
    std::optional<MigrationResult> pendingMigrationResult() const override { return pending_; }
    void clearPendingMigrationResult() override;

    // Clears XP, streaks, badges and the histories, keeping the weekly goal;
    // saves, then notifies. The award's marks stay.
    QCoro::Task<void> resetRanking();

    const UserQuests &userQuests() const { return quests_; }
    bool migrationChecked() const { return migrationChecked_; }

    // --- The parts of a workout's XP ---
    // 50 + 5 per completed exercise + 2 per logged set, +10 for the day's first.
    int calculateWorkoutXp(const Workout &workout) const;
    static int calculateDurationBonus(const WorkoutSessionItem *session);
    static int calculateVolumeBonus(const Workout &workout);
    // 15 per exercise new to the record (recorded there), +10 for 5 or more.
    int calculateVarietyBonus(const Workout &workout);
    static int streakBonus(int weeks);
    static bool isStreakMilestone(int weeks);

    // Adds to the totals and to this week's XP history; notifies; no save.
    void awardXp(int amount);
    // The weekly reset, then the workout counted into today and the streak.
    void updateStreakState();
    // Advances the quests for a finished workout and saves them.
    void updateQuestProgress(const Workout &workout);

    // The local midnight of the Monday of `now`'s week.
    static QDateTime mondayOf(const QDateTime &now);
    // Workouts in "workout_day_counts" from `from` (inclusive) to `to` (exclusive).
    static int workoutsBetween(const UserKorvella &record, const QDateTime &from, const QDateTime &to);
    // Starts a new week on the record when `now` lies in another week than
    // the one it last saw; the ended week is judged by its workouts.
    static void checkWeeklyReset(UserKorvella &record, const QDateTime &now);

private:
    QCoro::Task<GamificationResult> processOne(std::shared_ptr<Workout> workout,
                                               std::shared_ptr<WorkoutSessionItem> session);
    void loadQuests();
    void checkAndGenerateQuests();
    void saveQuests();
    void notify();
    UserKorvella &record() const;
    QDateTime now() const;
    GamificationResult resultFromRecord() const;

    UserService &users_;
    AnalyticsServiceProtocol &analytics_;
    SharedPrefs &prefs_;
    Clock &clock_;
    RandomSource *random_;
    QMetaObject::Connection userListener_;
    UserQuests quests_;
    std::optional<GamificationResult> latest_;
    std::optional<QString> latestSessionId_;
    std::optional<MigrationResult> pending_;
    bool migrationChecked_ = false;
    // Completes when the call served last is done; none while idle.
    std::optional<Completer<bool>> lastCall_;
    std::uint64_t calls_ = 0;
};

}  // namespace korvella
