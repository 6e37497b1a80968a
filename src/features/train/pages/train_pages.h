#pragma once

// The train hub, registered with the router for TrainRoute: its tabs (the
// history, the Workout tab shown first, the exercises catalogue), the hub's
// state holder, offered to the tabs' pages, and the rest timer's display.

#include <QStringList>

class QObject;

namespace korvella {

class AppNavigationProtocol;
class Haptics;
class RestTimerSessionProtocol;
struct FeatureContext;

namespace router {
class PageRegistry;
}  // namespace router

// What the hub's holders are made with; all outlive the registration.
struct TrainPageServices {
    // Whether a section shows its base page, which the hub follows.
    AppNavigationProtocol &navigation;
    // The running workout's rest, which the rest timer's display shows.
    RestTimerSessionProtocol &restTimer;
    Haptics &haptics;
    // The navigation holder as the hub's view binds to it.
    QObject *navigationHolder = nullptr;
};

QStringList trainPageRoutes();
void registerTrainPages(router::PageRegistry &pages, const TrainPageServices &services);
// The same, with the services taken from the app's feature context.
void registerTrainPages(router::PageRegistry &pages, const FeatureContext &context);
void unregisterTrainPages(router::PageRegistry &pages);

}  // namespace korvella
