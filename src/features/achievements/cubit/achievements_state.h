#pragma once

// The achievements page's state: the record's figures, the badges shown as
// unlocked, the number of sessions and the XP of the seven weeks before
// this one. Immutable; compared by value (the identifier sets as sets).

#include "domain/domain_enums.h"
#include "features/achievements/domain/badge_catalogue.h"

#include <QString>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace korvella {

enum class AchievementsStatus { initial, loaded, error };

inline bool sameSet(const std::vector<QString> &a, const std::vector<QString> &b) {
    if (a.size() != b.size()) return false;
    return std::all_of(a.begin(), a.end(), [&](const QString &id) { return std::find(b.begin(), b.end(), id) != b.end(); });
}

// The fields a copy of the state replaces.
struct AchievementsChanges {
    std::optional<int> totalXp = std::nullopt;
    std::optional<int> weeklyXp = std::nullopt;
    std::optional<int> currentStreak = std::nullopt;
    std::optional<int> longestStreak = std::nullopt;
    std::optional<UserRank> currentRank = std::nullopt;
    std::optional<double> rankProgress = std::nullopt;
    std::optional<int> xpToNextRank = std::nullopt;
    std::optional<std::vector<QString>> completedExerciseIds = std::nullopt;
    std::optional<std::vector<QString>> unlockedBadgeIds = std::nullopt;
    std::optional<int> totalWorkouts = std::nullopt;
    std::optional<QString> errorMessage = std::nullopt;
    std::optional<std::array<int, 7>> previousWeeksXp = std::nullopt;
};

struct AchievementsState {
    AchievementsStatus status = AchievementsStatus::initial;
    int totalXp = 0;
    int weeklyXp = 0;
    int currentStreak = 0;  // weeks
    int longestStreak = 0;  // weeks
    UserRank currentRank = UserRank::rookie;
    double rankProgress = 0.0;
    int xpToNextRank = 251;
    std::vector<QString> completedExerciseIds;  // a set, in the record's order
    std::vector<QString> unlockedBadgeIds;      // a set, in the order found
    int totalWorkouts = 0;
    std::optional<QString> errorMessage;
    // The XP of the seven weeks before the current one, oldest first.
    std::array<int, 7> previousWeeksXp{};

    // A copy with the new status and the fields given; the others (an error
    // message included) stay.
    AchievementsState copyWith(AchievementsStatus next, AchievementsChanges c = {}) const {
        AchievementsState s = *this;
        s.status = next;
        if (c.totalXp) s.totalXp = *c.totalXp;
        if (c.weeklyXp) s.weeklyXp = *c.weeklyXp;
        if (c.currentStreak) s.currentStreak = *c.currentStreak;
        if (c.longestStreak) s.longestStreak = *c.longestStreak;
        if (c.currentRank) s.currentRank = *c.currentRank;
        if (c.rankProgress) s.rankProgress = *c.rankProgress;
        if (c.xpToNextRank) s.xpToNextRank = *c.xpToNextRank;
        if (c.completedExerciseIds) s.completedExerciseIds = std::move(*c.completedExerciseIds);
        if (c.unlockedBadgeIds) s.unlockedBadgeIds = std::move(*c.unlockedBadgeIds);
        if (c.totalWorkouts) s.totalWorkouts = *c.totalWorkouts;
        if (c.errorMessage) s.errorMessage = std::move(c.errorMessage);
        if (c.previousWeeksXp) s.previousWeeksXp = *c.previousWeeksXp;
        return s;
    }

    bool operator==(const AchievementsState &o) const {
        return status == o.status && totalXp == o.totalXp && weeklyXp == o.weeklyXp &&
               currentStreak == o.currentStreak && longestStreak == o.longestStreak && currentRank == o.currentRank &&
               rankProgress == o.rankProgress && xpToNextRank == o.xpToNextRank &&
               sameSet(completedExerciseIds, o.completedExerciseIds) && sameSet(unlockedBadgeIds, o.unlockedBadgeIds) &&
               totalWorkouts == o.totalWorkouts && errorMessage == o.errorMessage &&
               previousWeeksXp == o.previousWeeksXp;
    }
};

}  // namespace korvella
