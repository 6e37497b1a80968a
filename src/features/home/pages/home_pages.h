#pragma once

// The home page, registered with the router for the home route: its builder
// makes the page's state holder over the app's navigation, user service and
// workout store, with a navigator bound to the router that shows the page,
// and keeps both alive as long as the route.

#include "features/home/cubit/home_navigation_protocol.h"

#include <memory>
#include <QStringList>

namespace korvella {

class BodyTrackingServiceProtocol;
class ChartCardSourceProtocol;
class DataAnalysisServiceProtocol;
class DocumentsFolder;
class ExerciseLogServiceProtocol;
class FeedbackServiceProtocol;
class GamificationServiceProtocol;
class NutritionServiceProtocol;
class WorkoutEditCoachProtocol;
struct FeatureContext;
class AppNavigationProtocol;
class Haptics;
class UserServiceProtocol;
class WelcomeOverlayProtocol;
class WorkoutPlanServiceProtocol;

namespace router {
class PageRegistry;
class RouteActions;
}  // namespace router

// The home page's navigation over the app: the app's navigation
// reports, the page registry, and pushes onto the router that shows the page.
class RouterHomeNavigation : public HomeNavigationProtocol {
public:
    RouterHomeNavigation(AppNavigationProtocol &navigation, const router::PageRegistry &pages,
                         std::shared_ptr<router::RouteActions> router);

    QMetaObject::Connection listen(QObject *context, std::function<void(const HomeNavigationReport &)> listener) override;
    bool hasPage(const QString &routeName) const override;
    void push(const QString &routeName) override;

private:
    AppNavigationProtocol &navigation_;
    const router::PageRegistry &pages_;
    std::shared_ptr<router::RouteActions> router_;
};

// What the home page's holder is made with; all outlive the registration.
struct HomePageServices {
    AppNavigationProtocol &navigation;
    UserServiceProtocol &users;
    WorkoutPlanServiceProtocol &plans;
    FeedbackServiceProtocol *feedback = nullptr;
    Haptics &haptics;
    // The overlay the page's welcome check shows; null: no check.
    WelcomeOverlayProtocol *welcome = nullptr;
    // The cards' services; a card whose services are absent keeps its empty
    // frame. The workout card's guided plan is the coach's; the insights card
    // reads the data analysis and the chart cards.
    NutritionServiceProtocol *nutrition = nullptr;
    ExerciseLogServiceProtocol *logs = nullptr;
    DataAnalysisServiceProtocol *dataAnalysis = nullptr;
    WorkoutEditCoachProtocol *coach = nullptr;
    ChartCardSourceProtocol *chartCards = nullptr;
    BodyTrackingServiceProtocol *bodyTracking = nullptr;
    GamificationServiceProtocol *gamification = nullptr;
    std::shared_ptr<DocumentsFolder> documents = nullptr;
};

QStringList homePageRoutes();

// Registers the home route's page in `pages`, which also answers whether the
// sections' routes have pages.
void registerHomePages(router::PageRegistry &pages, const HomePageServices &services);
// The same, with the services taken from the app's feature context.
void registerHomePages(router::PageRegistry &pages, const FeatureContext &context);
void unregisterHomePages(router::PageRegistry &pages);

}  // namespace korvella
