#include "features/home/pages/home_pages.h"

#include "features/feature_context.h"
#include "services/workout_plan/exercise_log_service.h"
#include "services/feedback/feedback_service.h"
#include "services/user/user_service.h"
#include "services/workout_plan/workout_plan_service_protocol.h"

#include "navigation/route.h"
#include "navigation/route_args.h"
#include "navigation/route_args_account.h"
#include "navigation/app_navigation_protocol.h"
#include "navigation/route_actions.h"
#include "features/home/cubit/home_cubit.h"
#include "features/home/cubit/home_welcome_check.h"
#include "features/home/cubit/cards/insights_card_model.h"
#include "features/home/cubit/cards/workout_card_model.h"
#include "features/home/cubit/cards/achievements_card_model.h"
#include "features/home/cubit/cards/body_card_cubit.h"
#include "features/home/cubit/cards/nutrition_card_cubit.h"

#include <QUrl>

namespace korvella {

RouterHomeNavigation::RouterHomeNavigation(AppNavigationProtocol &navigation, const router::PageRegistry &pages,
                                           std::shared_ptr<router::RouteActions> router)
    : navigation_(navigation), pages_(pages), router_(std::move(router)) {}

QMetaObject::Connection RouterHomeNavigation::listen(QObject *context,
                                                     std::function<void(const HomeNavigationReport &)> listener) {
    return navigation_.listen(context, [listener = std::move(listener)](const AppNavigationReport &report) {
        listener(HomeNavigationReport{.currentRoute = report.currentRoute, .currentPath = report.currentPath});
    });
}

bool RouterHomeNavigation::hasPage(const QString &routeName) const { return pages_.has(routeName); }

void RouterHomeNavigation::push(const QString &routeName) {
    router_->pushWithoutWaiting(router::RouteValue{routeName, nullptr, {}}, QStringLiteral("home push "));
}

namespace {

constexpr const char *kHomeRoute = "HomeRoute";

// The page's navigator and state holder; the holder goes first, as it uses
// the navigator. Deleted on the event loop, after the view has let go.
class HomePageObjects : public QObject {
public:
    HomePageObjects(AppNavigationProtocol &navigation, const router::PageRegistry &pages,
                    std::shared_ptr<router::RouteActions> router)
        : navigation(navigation, pages, std::move(router)) {}
    ~HomePageObjects() override {
        welcomeCheck.reset();
        workoutCard.reset();
        insightsCard.reset();
        delete nutritionCard;
        delete achievementsCard;
        delete bodyCard;
        delete cubit;
    }
    RouterHomeNavigation navigation;
    HomeCubit *cubit = nullptr;
    NutritionHomeCardCubit *nutritionCard = nullptr;
    AchievementsCardModel *achievementsCard = nullptr;
    BodyHomeCardCubit *bodyCard = nullptr;
    std::unique_ptr<HomeWelcomeCheck> welcomeCheck;
    std::unique_ptr<WorkoutCardHolder> workoutCard;
    std::unique_ptr<InsightsCardHolder> insightsCard;
};

}  // namespace

QStringList homePageRoutes() { return {QLatin1String(kHomeRoute)}; }

void registerHomePages(router::PageRegistry &pages, const HomePageServices &services) {
    pages.registerPage(QLatin1String(kHomeRoute), [&pages, services](const router::RouteData &data) {
        std::shared_ptr<router::RouteActions> stack = router::routeActions(data);
        if (!stack->available() || stack->isTabs()) throw router::RouterError("The home page needs a stack router");
        const auto *record = router::argsAs<router::HomeRouteArgs>(data.args);
        const int initialPage = record ? record->initialPage : 0;
        std::weak_ptr<router::RouteActions> shownOn = stack;
        auto objects = std::make_unique<HomePageObjects>(services.navigation, pages, std::move(stack));
        objects->cubit =
            new HomeCubit(initialPage, objects->navigation, services.users, services.plans, services.feedback,
                          {.haptics = &services.haptics});
        // The welcome check runs while the home route is the current one.
        objects->welcomeCheck = std::make_unique<HomeWelcomeCheck>(HomeWelcomeCheck::Services{
            .users = services.users,
            .overlay = services.welcome,
            .isOnScreen = [shownOn] {
                const auto stack = shownOn.lock();
                return stack && stack->topRoute() == QLatin1String(kHomeRoute);
            }});
        objects->workoutCard = std::make_unique<WorkoutCardHolder>(WorkoutCardHolder::Services{
            .plans = services.plans, .navigation = &objects->navigation, .coach = services.coach, .home = objects->cubit});
        objects->insightsCard = std::make_unique<InsightsCardHolder>(InsightsCardHolder::Services{
            .dataAnalysis = services.dataAnalysis, .chartCards = services.chartCards, .home = objects->cubit});
        if (services.nutrition && services.logs)
            objects->nutritionCard = new NutritionHomeCardCubit({.users = services.users,
                                                                 .nutrition = *services.nutrition,
                                                                 .logs = *services.logs,
                                                                 .dataAnalysis = services.dataAnalysis,
                                                                 .coach = services.coach,
                                                                 .frame = objects->cubit});
        if (services.gamification)
            objects->achievementsCard = new AchievementsCardModel(services.gamification, objects->cubit);
        if (services.bodyTracking)
            objects->bodyCard = new BodyHomeCardCubit(
                {.bodyTracking = *services.bodyTracking, .users = services.users, .documents = services.documents,
                 .frame = objects->cubit});
        router::PageContent page;
        page.source = QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/home/view/HomePage.qml"));
        page.properties.insert(QStringLiteral("cubit"), QVariant::fromValue(objects->cubit));
        page.properties.insert(QStringLiteral("workoutCard"), QVariant::fromValue(objects->workoutCard.get()));
        page.properties.insert(QStringLiteral("insightsCard"), QVariant::fromValue(objects->insightsCard.get()));
        page.properties.insert(QStringLiteral("nutritionCard"), QVariant::fromValue(objects->nutritionCard));
        page.properties.insert(QStringLiteral("achievementsCard"), QVariant::fromValue(objects->achievementsCard));
        page.properties.insert(QStringLiteral("bodyCard"), QVariant::fromValue(objects->bodyCard));
        // The holder stops listening when the route goes, while the services
        // are still there; the objects themselves go once the view let go.
        page.keepAlive = std::shared_ptr<const void>(objects.release(), [](HomePageObjects *o) {
            o->welcomeCheck->close();
            o->workoutCard->close();
            o->insightsCard->close();
            if (o->nutritionCard) o->nutritionCard->close();
            if (o->achievementsCard) o->achievementsCard->close();
            if (o->bodyCard) o->bodyCard->close();
            o->cubit->close();
            o->deleteLater();
        });
        return page;
    });
}

void registerHomePages(router::PageRegistry &pages, const FeatureContext &c) {
    registerHomePages(pages, HomePageServices{
                                 .navigation = c.navigation, .users = c.users, .plans = c.plans, .feedback = &c.feedback, .haptics = c.haptics,
                                 .welcome = c.welcome, .nutrition = &c.nutrition, .logs = &c.logs,
                                 .dataAnalysis = c.dataAnalysis, .coach = c.coach, .chartCards = c.chartCards,
                                 .bodyTracking = c.bodyTracking, .gamification = c.gamification,
                                 .documents = c.documents});
}

void unregisterHomePages(router::PageRegistry &pages) { pages.unregisterPage(QLatin1String(kHomeRoute)); }

}  // namespace korvella
