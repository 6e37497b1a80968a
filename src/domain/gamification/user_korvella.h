#pragma once

// The gamification record inside the user document: weekly streak and its
// history, the weekly workout goal, experience points, badges and workout
// counts. It has no value equality: the user document and the services share
// one object by pointer and change it in place.

#include "domain/domain_enums.h"
#include "core/json.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace korvella {

class UserKorvella;
using UserKorvellaPtr = std::shared_ptr<UserKorvella>;

class UserKorvella {
public:
    // Reads the record's map (null or an empty map: all defaults). A history
    // entry whose key is not a stored date or whose count is not an integer
    // is skipped; other mistyped values read as their defaults.
    explicit UserKorvella(const Json &dictionary = Json());
    static UserKorvellaPtr create(const Json &dictionary = Json()) {
        return std::make_shared<UserKorvella>(dictionary);
    }
    UserKorvella(const UserKorvella &) = delete;
    UserKorvella &operator=(const UserKorvella &) = delete;

    // Counts per local date, in the order they were recorded.
    std::vector<std::pair<QDateTime, int>> streakCountHistory;
    std::optional<int> streakWeeklyWorkoutGoal;
    int currentStreak = 0;
    int longestStreak = 0;
    int totalXp = 0;
    int graceDaysUsed = 0;
    std::optional<QDateTime> lastWorkoutDate;
    int weeklyXp = 0;
    std::optional<QDateTime> weekStartDate;
    std::vector<QString> completedExerciseIds;  // no duplicates, insertion order
    int totalWorkouts = 0;
    std::vector<QString> unlockedBadgeIds;      // no duplicates, insertion order
    bool countExternalWorkoutsForStreak = false;
    // Workouts the gamification service processed per local day (midnight),
    // kept apart from the weekly walk's streakCountHistory. None for a
    // record written before the field existed, which the first weekly reset
    // cannot judge the ended week by.
    std::optional<std::vector<std::pair<QDateTime, int>>> workoutDayCounts;
    // XP awarded per week, keyed by the week's Monday (local midnight).
    std::vector<std::pair<QDateTime, int>> weeklyXpHistory;
    // The identifiers of the latest sessions the gamification service
    // processed, oldest first.
    std::vector<QString> processedSessionIds;

    // Sets the count of a date, replacing the entry of the same instant.
    void setStreakCount(const QDateTime &date, int count);
    std::optional<int> streakCount(const QDateTime &date) const;
    // Add to the id sets; false when the id was already there.
    bool addCompletedExerciseId(const QString &id);
    bool addUnlockedBadgeId(const QString &id);

    Json dictionaryObject() const;

    UserRank currentRank() const;
    // XP still needed for the next rank; 0 at the last rank.
    int xpToNextRank() const;
    // Share of the way from the current rank's minimum to the next one's; 1 at the last rank.
    double rankProgress() const;
};

}  // namespace korvella
