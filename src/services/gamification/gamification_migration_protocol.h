#pragma once

// What the app's launch asks of the gamification service: the one-time award
// from the workout history and the result waiting for its celebration.

#include "domain/domain_enums.h"

#include <qcoro/qcorotask.h>

#include <QString>

#include <optional>
#include <vector>

namespace korvella {

class ExerciseLogServiceProtocol;

// The award from the workout history.
struct MigrationResult {
    int xpAwarded = 0;           // the XP now held
    int workoutsRecognized = 0;  // the sessions counted
    UserRank newRank = UserRank::rookie;
    std::vector<QString> unlockedBadgeIds;  // insertion order
    int longestStreak = 0;                  // weeks

    bool operator==(const MigrationResult &) const = default;
};

class GamificationMigrationProtocol {
public:
    virtual ~GamificationMigrationProtocol() = default;
    // Considers the award at most once per process, once the history is
    // complete; keeps its result as the pending one.
    virtual QCoro::Task<void> checkAndRunMigration(ExerciseLogServiceProtocol &exerciseLogService) = 0;
    // The award waiting for its celebration, or none.
    virtual std::optional<MigrationResult> pendingMigrationResult() const = 0;
    virtual void clearPendingMigrationResult() = 0;
};

}  // namespace korvella
