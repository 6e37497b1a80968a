#pragma once

// The home page, registered with the router for the home route: its builder
// makes the page's state holder over the app's navigation, user service and
// workout store, with a navigator bound to the router that shows the page,
// and keeps both alive as long as the route.

#include "features/home/cubit/home_navigation_protocol.h"

#include <QPointer>
#include <QStringList>

namespace korvella {

class FeedbackServiceProtocol;
class Haptics;
class NavigationCubit;
class UserServiceProtocol;
class WorkoutPlanServiceProtocol;

namespace router {
class PageRegistry;
class StackRouter;
}  // namespace router

// The home page's navigation over the app: the navigation state holder's
// states, the page registry, and pushes onto the router that shows the page.
class RouterHomeNavigation : public HomeNavigationProtocol {
public:
    RouterHomeNavigation(NavigationCubit &navigation, const router::PageRegistry &pages, router::StackRouter *router);

    QMetaObject::Connection listen(QObject *context, std::function<void(const HomeNavigationReport &)> listener) override;
    bool hasPage(const QString &routeName) const override;
    void push(const QString &routeName) override;

private:
    NavigationCubit &navigation_;
    const router::PageRegistry &pages_;
    QPointer<router::StackRouter> router_;
};

// What the home page's holder is made with; all outlive the registration.
struct HomePageServices {
    NavigationCubit &navigation;
    UserServiceProtocol &users;
    WorkoutPlanServiceProtocol &plans;
    FeedbackServiceProtocol *feedback = nullptr;
    Haptics &haptics;
};

QStringList homePageRoutes();

// Registers the home route's page in `pages`, which also answers whether the
// sections' routes have pages.
void registerHomePages(router::PageRegistry &pages, const HomePageServices &services);
void unregisterHomePages(router::PageRegistry &pages);

}  // namespace korvella
