#pragma once

// The achievements page, registered with the router for AchievementsRoute:
// one AchievementsCubit over the registry's gamification and exercise log
// services per page (each lookup may give none or throw: the holder's error
// state), closed when the page goes away, with the page's model and its rank
// tools.

#include <QStringList>

#include <functional>

namespace korvella {

class GamificationService;
struct FeatureContext;

namespace router {
class PageRegistry;
}  // namespace router

// The gamification service as the registry gives it: null when it has none;
// it may throw.
using GamificationLookup = std::function<GamificationService *()>;

QStringList achievementsPageRoutes();
void registerAchievementsPages(router::PageRegistry &pages, const FeatureContext &context,
                               GamificationLookup gamification);
void unregisterAchievementsPages(router::PageRegistry &pages);

}  // namespace korvella
