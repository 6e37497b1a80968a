#include "shell/root/app_celebrations.h"

#include "core/async.h"
#include "features/achievements/widgets/badge_unlock_overlay_model.h"
#include "features/achievements/widgets/gamification_welcome_celebration_model.h"
#include "features/achievements/widgets/rank_up_celebration_model.h"
#include "ui/confetti/confetti_launcher.h"
#include "ui/overlays/overlay_routes.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace korvella {

namespace {

QQuickItem *hostIn(QQuickWindow *window, const char *name) {
    return window ? window->findChild<QQuickItem *>(QString::fromLatin1(name)) : nullptr;
}

}  // namespace

AppCelebrations::AppCelebrations(QQmlEngine &engine, std::function<QQuickWindow *()> window, Haptics &haptics,
                                 AnalyticsServiceProtocol &analytics)
    : engine_(engine), window_(std::move(window)), haptics_(haptics), analytics_(analytics) {
    // The root and the overlay navigator share the frame's route host.
    routes_ = std::make_unique<ItemOverlayRoutes>(
        engine_, [this](DialogNavigator) { return hostIn(window_ ? window_() : nullptr, "overlayRouteHost"); },
        appClock(), appScheduler());
    confetti_ = std::make_unique<ItemConfettiLauncher>(
        engine_, [this] { return hostIn(window_ ? window_() : nullptr, "confettiHost"); });
}

AppCelebrations::~AppCelebrations() = default;

CelebrationServices AppCelebrations::services() {
    return CelebrationServices{.routes = routes_.get(),
                               .confetti = confetti_.get(),
                               .haptics = &haptics_,
                               .analytics = &analytics_,
                               .random = nullptr,
                               .clock = &appClock(),
                               .scheduler = &appScheduler()};
}

QCoro::Task<void> AppCelebrations::showRankUp(UserRank newRank, UserRank oldRank) {
    auto showing = RankUpCelebrationModel::show(services(), newRank, oldRank);
    co_await std::move(showing);
}

void AppCelebrations::showBadges(std::vector<NewlyUnlockedBadge> badges) {
    runDetached(BadgeUnlockOverlayModel::show(services(), std::move(badges)));
}

QCoro::Task<void> AppCelebrations::showWelcome(MigrationResult result) {
    auto showing = GamificationWelcomeCelebrationModel::show(services(), DialogNavigator::overlay, std::move(result));
    co_await std::move(showing);
}

}  // namespace korvella
