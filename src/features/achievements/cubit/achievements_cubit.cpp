#include "features/achievements/cubit/achievements_cubit.h"

#include "core/clock.h"
#include "core/korvella_logger.h"
#include "domain/gamification/user_korvella.h"
#include "domain/workout_plan/exercise_log_service_protocol.h"
#include "services/gamification/badge_rules.h"
#include "services/gamification/gamification_migration_service.h"
#include "services/gamification/gamification_service.h"
#include "services/gamification/gamification_service_protocol.h"
#include "services/user/user_service.h"

#include <algorithm>

namespace korvella {

AchievementsCubit::AchievementsCubit(Services services, QObject *parent)
    : Cubit<AchievementsState>(AchievementsState{}, parent), services_(std::move(services)) {
    initialize();
}

AchievementsCubit::~AchievementsCubit() {
    disconnect(gamificationListener_);
    disconnect(exerciseLogListener_);
}

Clock &AchievementsCubit::clock() const { return services_.clock ? *services_.clock : appClock(); }

void AchievementsCubit::initialize() {
    try {
        gamification_ = services_.gamification ? services_.gamification() : nullptr;
        exerciseLogs_ = services_.exerciseLogs ? services_.exerciseLogs() : nullptr;
        if (gamification_) {
            gamificationListener_ = connect(gamification_, &GamificationServiceProtocol::changed, this,
                                            [this] { loadData(); });
        }
        if (exerciseLogs_) {
            exerciseLogListener_ = connect(exerciseLogs_, &ExerciseLogServiceProtocol::changed, this,
                                           [this] { loadData(); });
        }
        loadData();
    } catch (...) {
        KorvellaLogger::log(QStringLiteral("[AchievementsCubit] ") + kInitFailed, EKorvellaLoggerLevels::error,
                            describeCurrentException());
        safeEmit(state().copyWith(AchievementsStatus::error, {.errorMessage = kInitFailed}));
    }
}

void AchievementsCubit::onClose() {
    disconnect(gamificationListener_);
    disconnect(exerciseLogListener_);
}

std::array<int, 7> AchievementsCubit::previousWeeksXpOf(const std::vector<std::pair<QDateTime, int>> &history,
                                                        const QDateTime &now) {
    std::array<int, 7> weeks{};
    const QDate monday = GamificationService::mondayOf(now).date();
    for (const auto &[start, xp] : history) {
        const QDate week = GamificationService::mondayOf(start).date();
        const qint64 back = week.daysTo(monday) / 7;  // 1 = the week before this one
        if (week.daysTo(monday) % 7 != 0 || back < 1 || back > 7) continue;
        weeks[std::size_t(7 - back)] += xp;
    }
    return weeks;
}

QVariantList AchievementsCubit::weeksOf(const AchievementsState &s) {
    QVariantList out;
    for (int xp : s.previousWeeksXp) out.append(xp);
    return out;
}

void AchievementsCubit::loadData() {
    if (isClosed() || !gamification_) return;
    std::shared_ptr<UserKorvella> record;
    try {
        record = gamification_->currentKorvella();
    } catch (...) {
        return;  // no user loaded yet: no record
    }
    if (!record) return;

    static const SessionList none;
    const SessionList sessions = exerciseLogs_ && exerciseLogs_->workoutSessions() ? *exerciseLogs_->workoutSessions()
                                                                                    : SessionList{};
    const bool complete = exerciseLogs_ && services_.users && historyCompleteForAward(*services_.users, *exerciseLogs_);
    const SessionList &timeSessions = complete ? sessions : none;

    std::vector<QString> shown = calculateUnlockedBadgeIds(record->currentStreak, record->unlockedBadgeIds,
                                                           int(sessions.size()), record->totalXp, timeSessions);

    const std::vector<QString> candidates =
        calculateTimeBadgeBackfillCandidates(record->unlockedBadgeIds, timeSessions);
    if (complete && !candidates.empty() && !backfilling_) {
        std::vector<QString> added = applyBadgeBackfill(candidates, record->unlockedBadgeIds);
        if (!added.empty()) {
            runGuarded(this, QStringLiteral("AchievementsCubit.persistBackfilledBadges"),
                       &AchievementsCubit::persistBackfilledBadges, record, std::move(added));
        }
    }

    safeEmit(state().copyWith(AchievementsStatus::loaded,
                              {.totalXp = record->totalXp,
                               .weeklyXp = record->weeklyXp,
                               .currentStreak = record->currentStreak,
                               .longestStreak = record->longestStreak,
                               .currentRank = record->currentRank(),
                               .rankProgress = record->rankProgress(),
                               .xpToNextRank = record->xpToNextRank(),
                               .completedExerciseIds = record->completedExerciseIds,
                               .unlockedBadgeIds = std::move(shown),
                               .totalWorkouts = int(sessions.size()),
                               .previousWeeksXp = previousWeeksXpOf(record->weeklyXpHistory, clock().now())}));
}

GuardedTask AchievementsCubit::persistBackfilledBadges(std::shared_ptr<UserKorvella> record,
                                                       std::vector<QString> added) {
    backfilling_ = true;
    bool failed = false;
    try {
        co_await services_.users->saveUserInDatabaseAsync();
    } catch (...) {
        failed = true;
    }
    if (failed && record) {
        auto &ids = record->unlockedBadgeIds;
        ids.erase(std::remove_if(ids.begin(), ids.end(),
                                 [&](const QString &id) {
                                     return std::find(added.begin(), added.end(), id) != added.end();
                                 }),
                  ids.end());
    }
    backfilling_ = false;
}

}  // namespace korvella
