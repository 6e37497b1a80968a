#pragma once

// The twelve badges and the rules that unlock them: after a finished workout,
// when the achievements page loads (with the time-badge backfill from the
// tracked history), and in the award from the history. Badge sets keep
// insertion order and hold no duplicates.

#include "services/gamification/gamification_service_protocol.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace korvella {

class WorkoutSessionItem;

namespace BadgeIds {
inline const QString streak3 = QStringLiteral("streak_3");
inline const QString streak10 = QStringLiteral("streak_10");
inline const QString streak52 = QStringLiteral("streak_52");
inline const QString firstWorkout = QStringLiteral("first_workout");
inline const QString workout10 = QStringLiteral("workout_10");
inline const QString workout50 = QStringLiteral("workout_50");
inline const QString workout100 = QStringLiteral("workout_100");
inline const QString xp1000 = QStringLiteral("xp_1000");
inline const QString xp5000 = QStringLiteral("xp_5000");
inline const QString xp10000 = QStringLiteral("xp_10000");
inline const QString earlyBird = QStringLiteral("early_bird");
inline const QString nightOwl = QStringLiteral("night_owl");
}  // namespace BadgeIds

using BadgeIdSet = std::vector<QString>;
using SessionList = std::vector<std::shared_ptr<WorkoutSessionItem>>;

namespace Badges {
// The twelve in table order: the three streak badges, the four workout
// badges, the three XP badges, early bird, night owl.
const std::vector<NewlyUnlockedBadge> &all();
// The badge of an identifier; none for an unknown one.
std::optional<NewlyUnlockedBadge> byId(const QString &id);
}  // namespace Badges

// The values a finished workout is judged by, before and after it.
struct BadgeProgress {
    int streakBefore = 0;
    int streakAfter = 0;
    int workoutsBefore = 0;
    int workoutsAfter = 0;
    long long xpBefore = 0;
    long long xpAfter = 0;
};

// The badges a finished workout earns, in table order: the threshold badges
// whose threshold it crossed (the held set is not consulted), then early bird
// and night owl unless held, judged on the session as it is.
std::vector<NewlyUnlockedBadge> calculateNewlyUnlockedBadges(const BadgeProgress &progress, const BadgeIdSet &unlockedBefore,
                                                             const WorkoutSessionItem *session);

// A copy of `unlocked` with the threshold badges the values reach and the
// time badges the tracked history proves; nothing is removed.
BadgeIdSet calculateUnlockedBadgeIds(int streak, const BadgeIdSet &unlocked, int workoutCount, long long totalXp,
                                     const SessionList &sessions);
// The time badges the tracked history proves that `unlocked` lacks.
BadgeIdSet calculateTimeBadgeBackfillCandidates(const BadgeIdSet &unlocked, const SessionList &sessions);
// Adds the candidates `unlocked` lacks to it; returns those added.
BadgeIdSet applyBadgeBackfill(const BadgeIdSet &candidates, BadgeIdSet &unlocked);

class TimeBadgeEligibility {
public:
    // A time in UTC is converted to local time; a local time is used as is.
    static std::optional<QDateTime> local(const std::optional<QDateTime> &time);
    // Started, or else ended, before 8:00 local time.
    static bool isEarlyBird(const std::optional<QDateTime> &end, const std::optional<QDateTime> &start);
    // Started at 21:00 or later, or ended at 22:00 or later, local time.
    static bool isNightOwl(const std::optional<QDateTime> &end, const std::optional<QDateTime> &start);
    // A session the app tracked itself from start to end.
    static bool isReliableTrackedCompletion(const WorkoutSessionItem &session);
    static BadgeIdSet badgesFromTrackedHistory(const SessionList &sessions);
};

}  // namespace korvella
