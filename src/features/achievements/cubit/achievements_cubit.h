#pragma once

// The achievements page's state holder. It follows the gamification service
// and the exercise log service, and on every notification of either rebuilds
// the state from the user's record: the figures, the badges shown as
// unlocked (the held ones, the thresholds reached, and the time badges the
// complete history proves) and the number of sessions. The early-bird and
// night-owl badges the complete history proves but the record lacks are
// added to the record and the user document saved; a failed save takes them
// out of the record again (the next load tries once more), and a load while
// such a save runs adds nothing.
//
// The history is complete when the sessions are loaded locally and, for a
// signed-in user, from the cloud too with the user document read from the
// server (historyCompleteForAward); a signed-out user's local sessions are
// his whole history.

#include "core/async.h"
#include "core/cubit.h"
#include "features/achievements/cubit/achievements_state.h"

#include <QDateTime>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace korvella {

class Clock;
class ExerciseLogServiceProtocol;
class GamificationServiceProtocol;
class UserKorvella;
class UserService;

class AchievementsCubit : public Cubit<AchievementsState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the achievements page")
    // 0 initial, 1 loaded, 2 error.
    KORVELLA_STATE_PROPERTY(int, status, int(s.status))
    KORVELLA_STATE_PROPERTY(int, totalXp, s.totalXp)
    KORVELLA_STATE_PROPERTY(int, weeklyXp, s.weeklyXp)
    KORVELLA_STATE_PROPERTY(int, currentStreak, s.currentStreak)
    KORVELLA_STATE_PROPERTY(int, longestStreak, s.longestStreak)
    KORVELLA_STATE_PROPERTY(int, currentRank, int(s.currentRank))
    KORVELLA_STATE_PROPERTY(double, rankProgress, s.rankProgress)
    KORVELLA_STATE_PROPERTY(int, xpToNextRank, s.xpToNextRank)
    KORVELLA_STATE_PROPERTY(QStringList, completedExerciseIds, QStringList(s.completedExerciseIds.begin(), s.completedExerciseIds.end()))
    KORVELLA_STATE_PROPERTY(QStringList, unlockedBadgeIds, QStringList(s.unlockedBadgeIds.begin(), s.unlockedBadgeIds.end()))
    KORVELLA_STATE_PROPERTY(int, totalWorkouts, s.totalWorkouts)
    KORVELLA_STATE_PROPERTY(QString, errorMessage, s.errorMessage.value_or(QString()))
    KORVELLA_STATE_PROPERTY(QVariantList, previousWeeksXp, weeksOf(s))

public:
    static inline const QString kInitFailed = QStringLiteral("Failed to load gamification service");

    struct Services {
        // Each lookup may give null (not registered) or throw.
        std::function<GamificationServiceProtocol *()> gamification;
        std::function<ExerciseLogServiceProtocol *()> exerciseLogs;
        UserService *users = nullptr;  // the save and the history test; none: no backfill
        Clock *clock = nullptr;        // appClock() when null
    };

    explicit AchievementsCubit(Services services, QObject *parent = nullptr);
    ~AchievementsCubit() override;

    // True while badges found by the backfill are being saved.
    bool backfillRunning() const { return backfilling_; }

    // The XP of "weekly_xp_history" for each of the seven weeks before the
    // week of `now` (local Monday weeks), oldest first; a week without an
    // entry counts 0.
    static std::array<int, 7> previousWeeksXpOf(const std::vector<std::pair<QDateTime, int>> &history,
                                                 const QDateTime &now);

protected:
    void onClose() override;

private:
    static QVariantList weeksOf(const AchievementsState &s);
    void initialize();
    void loadData();
    GuardedTask persistBackfilledBadges(std::shared_ptr<UserKorvella> record, std::vector<QString> added);
    Clock &clock() const;

    Services services_;
    GamificationServiceProtocol *gamification_ = nullptr;
    ExerciseLogServiceProtocol *exerciseLogs_ = nullptr;
    QMetaObject::Connection gamificationListener_;
    QMetaObject::Connection exerciseLogListener_;
    bool backfilling_ = false;
};

}  // namespace korvella
