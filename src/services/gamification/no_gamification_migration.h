#pragma once

// Stands in for the gamification service's launch migration until the app
// has that service: no points to migrate, no result waiting.

#include "services/gamification/gamification_migration_protocol.h"

namespace korvella::di {

class NoGamificationMigration : public GamificationMigrationProtocol {
public:
    QCoro::Task<void> checkAndRunMigration(ExerciseLogServiceProtocol &) override { co_return; }
    std::optional<Json> pendingMigrationResult() const override { return std::nullopt; }
    void clearPendingMigrationResult() override {}
};

}  // namespace korvella::di
