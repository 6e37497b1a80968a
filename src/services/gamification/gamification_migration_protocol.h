#pragma once

// What the app's launch asks of the gamification service: the one-time
// experience-point migration and the result waiting for its celebration.

#include "core/json.h"

#include <qcoro/qcorotask.h>

#include <optional>

namespace korvella {

class ExerciseLogServiceProtocol;

class GamificationMigrationProtocol {
public:
    virtual ~GamificationMigrationProtocol() = default;
    // Runs the points migration at most once per process; keeps its result
    // as the pending one.
    virtual QCoro::Task<void> checkAndRunMigration(ExerciseLogServiceProtocol &exerciseLogService) = 0;
    // The migration result waiting for its celebration, or none.
    virtual std::optional<Json> pendingMigrationResult() const = 0;
    virtual void clearPendingMigrationResult() = 0;
};

}  // namespace korvella
