#pragma once

// The achievements' celebrations in the running app: the general dialogs and
// overlay entries over the frame's route host, the confetti facility over its
// confetti host (both found once the window exists), and the two ways in:
// the coach's workout-completed view (the rank-up celebration, then the
// badge overlay) and the launch tasks (the welcome, on the overlay navigator).

#include "features/assistant/view/feed/input/workout_completed/workout_celebrations_protocol.h"
#include "features/achievements/widgets/celebration_services.h"
#include "services/gamification/gamification_migration_protocol.h"

#include <QPointer>

#include <functional>
#include <memory>

class QQmlEngine;
class QQuickWindow;

namespace korvella {

class AnalyticsServiceProtocol;
class Haptics;
class ItemConfettiLauncher;
class ItemOverlayRoutes;

class AppCelebrations : public WorkoutCelebrationsProtocol {
public:
    AppCelebrations(QQmlEngine &engine, std::function<QQuickWindow *()> window, Haptics &haptics,
                    AnalyticsServiceProtocol &analytics);
    ~AppCelebrations() override;

    QCoro::Task<void> showRankUp(UserRank newRank, UserRank oldRank) override;
    void showBadges(std::vector<NewlyUnlockedBadge> badges) override;
    QCoro::Task<void> showWelcome(MigrationResult result);

    CelebrationServices services();

private:
    QQmlEngine &engine_;
    std::function<QQuickWindow *()> window_;
    Haptics &haptics_;
    AnalyticsServiceProtocol &analytics_;
    std::unique_ptr<ItemOverlayRoutes> routes_;
    std::unique_ptr<ItemConfettiLauncher> confetti_;
};

}  // namespace korvella
