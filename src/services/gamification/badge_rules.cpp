#include "services/gamification/badge_rules.h"

#include "domain/workout_plan/logs/workout_session_item.h"

#include <algorithm>
#include <array>

namespace korvella {

namespace {

NewlyUnlockedBadge badge(const QString &id, const char *name, const char *description, const char *file,
                         std::uint32_t color, int xp) {
    return NewlyUnlockedBadge{id, QString::fromUtf8(name), QString::fromUtf8(description),
                              QStringLiteral("assets/achievements/badges/") + QString::fromUtf8(file), color, xp};
}

bool holds(const BadgeIdSet &set, const QString &id) { return std::find(set.begin(), set.end(), id) != set.end(); }

void addTo(BadgeIdSet &set, const QString &id) {
    if (!holds(set, id)) set.push_back(id);
}

struct Threshold {
    const QString *id;
    long long value;
};

bool crossed(long long before, long long after, long long threshold) { return before < threshold && after >= threshold; }

}  // namespace

const std::vector<NewlyUnlockedBadge> &Badges::all() {
    static const std::vector<NewlyUnlockedBadge> badges{
        badge(BadgeIds::streak3, "Consistency", "Maintain a 3-week streak", "consistency.webp", 0xFFFF9800, 50),
        badge(BadgeIds::streak10, "Dedicated", "Maintain a 10-week streak", "dedicated.webp", 0xFFFF5722, 250),
        badge(BadgeIds::streak52, "Year Strong", "Maintain a 52-week streak", "year_strong.webp", 0xFFFFC107, 1000),
        badge(BadgeIds::firstWorkout, "First Step", "Complete your first workout", "first_step.webp", 0xFF4CAF50, 50),
        badge(BadgeIds::workout10, "Getting Started", "Complete 10 workouts", "getting_started.webp", 0xFF2196F3, 100),
        badge(BadgeIds::workout50, "Regular", "Complete 50 workouts", "regular.webp", 0xFF3F51B5, 300),
        badge(BadgeIds::workout100, "Century", "Complete 100 workouts", "century.webp", 0xFF9C27B0, 500),
        badge(BadgeIds::xp1000, "Rising Star", "Earn 1,000 XP", "rising_star.webp", 0xFF00BCD4, 100),
        badge(BadgeIds::xp5000, "Achiever", "Earn 5,000 XP", "achiever.webp", 0xFF009688, 250),
        badge(BadgeIds::xp10000, "Champion", "Earn 10,000 XP", "champion.webp", 0xFFFFC107, 500),
        badge(BadgeIds::earlyBird, "Early Bird", "Complete a workout before 8 AM", "early_bird.webp", 0xFFFBC02D, 75),
        badge(BadgeIds::nightOwl, "Night Owl", "Complete a workout after 9 PM", "night_owl.webp", 0xFF673AB7, 75),
    };
    return badges;
}

std::optional<NewlyUnlockedBadge> Badges::byId(const QString &id) {
    for (const auto &b : all()) {
        if (b.id == id) return b;
    }
    return std::nullopt;
}

std::vector<NewlyUnlockedBadge> calculateNewlyUnlockedBadges(const BadgeProgress &p, const BadgeIdSet &unlockedBefore,
                                                             const WorkoutSessionItem *session) {
    const std::array<Threshold, 3> streaks{{{&BadgeIds::streak3, 3}, {&BadgeIds::streak10, 10}, {&BadgeIds::streak52, 52}}};
    const std::array<Threshold, 4> workouts{{{&BadgeIds::firstWorkout, 1},
                                             {&BadgeIds::workout10, 10},
                                             {&BadgeIds::workout50, 50},
                                             {&BadgeIds::workout100, 100}}};
    const std::array<Threshold, 3> xp{{{&BadgeIds::xp1000, 1000}, {&BadgeIds::xp5000, 5000}, {&BadgeIds::xp10000, 10000}}};
    BadgeIdSet earned;
    for (const auto &t : streaks) {
        if (crossed(p.streakBefore, p.streakAfter, t.value)) earned.push_back(*t.id);
    }
    for (const auto &t : workouts) {
        if (crossed(p.workoutsBefore, p.workoutsAfter, t.value)) earned.push_back(*t.id);
    }
    for (const auto &t : xp) {
        if (crossed(p.xpBefore, p.xpAfter, t.value)) earned.push_back(*t.id);
    }
    if (session) {
        if (!holds(unlockedBefore, BadgeIds::earlyBird) &&
            TimeBadgeEligibility::isEarlyBird(session->endTime, session->startTime)) {
            earned.push_back(BadgeIds::earlyBird);
        }
        if (!holds(unlockedBefore, BadgeIds::nightOwl) &&
            TimeBadgeEligibility::isNightOwl(session->endTime, session->startTime)) {
            earned.push_back(BadgeIds::nightOwl);
        }
    }
    std::vector<NewlyUnlockedBadge> out;
    for (const auto &b : Badges::all()) {
        if (holds(earned, b.id)) out.push_back(b);
    }
    return out;
}

BadgeIdSet calculateUnlockedBadgeIds(int streak, const BadgeIdSet &unlocked, int workoutCount, long long totalXp,
                                     const SessionList &sessions) {
    BadgeIdSet out = unlocked;
    if (streak >= 3) addTo(out, BadgeIds::streak3);
    if (streak >= 10) addTo(out, BadgeIds::streak10);
    if (streak >= 52) addTo(out, BadgeIds::streak52);
    if (workoutCount >= 1) addTo(out, BadgeIds::firstWorkout);
    if (workoutCount >= 10) addTo(out, BadgeIds::workout10);
    if (workoutCount >= 50) addTo(out, BadgeIds::workout50);
    if (workoutCount >= 100) addTo(out, BadgeIds::workout100);
    if (totalXp >= 1000) addTo(out, BadgeIds::xp1000);
    if (totalXp >= 5000) addTo(out, BadgeIds::xp5000);
    if (totalXp >= 10000) addTo(out, BadgeIds::xp10000);
    for (const QString &id : TimeBadgeEligibility::badgesFromTrackedHistory(sessions)) addTo(out, id);
    return out;
}

BadgeIdSet calculateTimeBadgeBackfillCandidates(const BadgeIdSet &unlocked, const SessionList &sessions) {
    BadgeIdSet out;
    for (const QString &id : TimeBadgeEligibility::badgesFromTrackedHistory(sessions)) {
        if (!holds(unlocked, id)) out.push_back(id);
    }
    return out;
}

BadgeIdSet applyBadgeBackfill(const BadgeIdSet &candidates, BadgeIdSet &unlocked) {
    BadgeIdSet added;
    for (const QString &id : candidates) {
        if (holds(unlocked, id) || holds(added, id)) continue;
        unlocked.push_back(id);
        added.push_back(id);
    }
    return added;
}

std::optional<QDateTime> TimeBadgeEligibility::local(const std::optional<QDateTime> &time) {
    if (!time) return std::nullopt;
    return time->timeSpec() == Qt::LocalTime ? *time : time->toLocalTime();
}

bool TimeBadgeEligibility::isEarlyBird(const std::optional<QDateTime> &end, const std::optional<QDateTime> &start) {
    if (const auto s = local(start)) {
        if (s->time().hour() < 8) return true;
    }
    if (const auto e = local(end)) return e->time().hour() < 8;
    return false;
}

bool TimeBadgeEligibility::isNightOwl(const std::optional<QDateTime> &end, const std::optional<QDateTime> &start) {
    if (const auto s = local(start)) {
        if (s->time().hour() >= 21) return true;
    }
    if (const auto e = local(end)) return e->time().hour() >= 22;
    return false;
}

bool TimeBadgeEligibility::isReliableTrackedCompletion(const WorkoutSessionItem &s) {
    if (s.source != WorkoutSessionSource::korvella || s.manualWorkoutSession) return false;
    if (!s.sessionId || s.sessionId->isEmpty()) return false;
    if (!s.workoutPlanId || s.workoutPlanId->isEmpty()) return false;
    if (!s.startTime || !s.endTime || *s.endTime < *s.startTime) return false;
    return s.workoutDuration > 0;
}

BadgeIdSet TimeBadgeEligibility::badgesFromTrackedHistory(const SessionList &sessions) {
    BadgeIdSet out;
    for (const auto &session : sessions) {
        if (!session || !isReliableTrackedCompletion(*session)) continue;
        const int startHour = local(session->startTime)->time().hour();
        const int endHour = local(session->endTime)->time().hour();
        if (startHour < 8 || endHour < 8) addTo(out, BadgeIds::earlyBird);
        if (startHour >= 21 || endHour >= 22) addTo(out, BadgeIds::nightOwl);
    }
    return out;
}

}  // namespace korvella
