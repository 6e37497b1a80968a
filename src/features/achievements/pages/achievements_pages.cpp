#include "features/achievements/pages/achievements_pages.h"

#include "core/clock.h"
#include "features/achievements/cubit/achievements_cubit.h"
#include "features/achievements/view/achievements_page_model.h"
#include "features/feature_context.h"
#include "navigation/page_building.h"
#include "navigation/route.h"
#include "services/gamification/gamification_service.h"
#include "services/user/user_service.h"
#include "services/workout_plan/exercise_log_service.h"

#include <QUrl>

namespace korvella {

namespace {

constexpr const char *kAchievementsRoute = "AchievementsRoute";

class AchievementsPageObjects : public QObject {
public:
    AchievementsPageObjects(AchievementsCubit::Services services, AchievementsPageModel::RankTools tools)
        : cubit(std::move(services)), model(cubit, std::move(tools)) {}
    ~AchievementsPageObjects() override { cubit.close(); }
    AchievementsCubit cubit;
    AchievementsPageModel model;
};

AchievementsPageModel::RankTools rankTools(const FeatureContext &c, GamificationService *gamification) {
    AchievementsPageModel::RankTools tools;
    if (gamification) tools = AchievementsPageModel::rankToolsOver(*gamification, c.logs, c.users, c.prefs, appClock());
    tools.dialogs = c.dialogs;
    tools.overlay = &c.progress;
    tools.alert = &c.alert;
    if (!gamification) {
        tools.resetRanking = []() -> QCoro::Task<void> {
            throw std::runtime_error("no gamification service");
            co_return;
        };
        tools.resetStreakCounters = [] {};
        tools.historyComplete = [] { return false; };
        tools.recalculateFromHistory = []() -> QCoro::Task<MigrationResult> {
            throw std::runtime_error("no gamification service");
            co_return MigrationResult{};
        };
        tools.recountStreak = []() -> QCoro::Task<void> { co_return; };
    }
    return tools;
}

router::PageContent achievementsPage(const FeatureContext &c, const GamificationLookup &lookup) {
    GamificationService *gamification = nullptr;
    try {
        gamification = lookup ? lookup() : nullptr;
    } catch (...) {
        gamification = nullptr;  // the holder's own lookup below fails the same way: its error state
    }
    AchievementsCubit::Services services;
    services.gamification = [lookup]() -> GamificationServiceProtocol * { return lookup ? lookup() : nullptr; };
    ExerciseLogService *logs = &c.logs;
    services.exerciseLogs = [logs]() -> ExerciseLogServiceProtocol * { return logs; };
    services.users = &c.users;
    auto *objects = new AchievementsPageObjects(std::move(services), rankTools(c, gamification));
    router::PageContent page;
    page.source = QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/achievements/view/AchievementsPage.qml"));
    page.properties.insert(QStringLiteral("model"), QVariant::fromValue(&objects->model));
    page.keepAlive = std::shared_ptr<const void>(objects, [](AchievementsPageObjects *o) {
        o->cubit.close();
        o->deleteLater();
    });
    return page;
}

}  // namespace

QStringList achievementsPageRoutes() { return {QLatin1String(kAchievementsRoute)}; }

void registerAchievementsPages(router::PageRegistry &pages, const FeatureContext &context,
                               GamificationLookup gamification) {
    const FeatureContext *c = &context;
    pages.registerPage(QLatin1String(kAchievementsRoute), [c, gamification](const router::RouteData &) {
        return achievementsPage(*c, gamification);
    });
}

void unregisterAchievementsPages(router::PageRegistry &pages) {
    for (const QString &route : achievementsPageRoutes()) pages.unregisterPage(route);
}

}  // namespace korvella
