#pragma once

// The body section's pages, registered with the router: the body page
// (BodyRoute, hosting its weight, measurements and photos tabs), the
// measurements page (BodyMeasurementsRoute) and the log measurement sheet
// (LogMeasurementRoute); the weight tab (BodyWeightRoute) with its three
// sheets (LogWeightRoute, SetWeightGoalRoute, WeightSettingsRoute).

#include <QStringList>

class QObject;

namespace korvella {

class AppNavigationProtocol;
class BodyTrackingServiceProtocol;
class Haptics;
class HealthKitServiceProtocol;
class NotificationServiceProtocol;
class SharedPrefs;
class UserService;
class UserServiceProtocol;
struct FeatureContext;

namespace router {
class PageRegistry;
}  // namespace router

// What the body pages are made with; all outlive the registration.
struct BodyPageServices {
    AppNavigationProtocol &navigation;
    UserServiceProtocol &users;
    Haptics &haptics;
    // Null: the measurements page cannot be built (its route says so).
    BodyTrackingServiceProtocol *bodyTracking = nullptr;
    QObject *navigationHolder = nullptr;
    // The weight page and its sheets (BodyWeightRoute, LogWeightRoute,
    // SetWeightGoalRoute, WeightSettingsRoute); null: those pages cannot be
    // built (their routes say so).
    UserService *userService = nullptr;
    HealthKitServiceProtocol *healthKit = nullptr;
    SharedPrefs *prefs = nullptr;
    NotificationServiceProtocol *notifications = nullptr;
};

QStringList bodyPageRoutes();
void registerBodyPages(router::PageRegistry &pages, const BodyPageServices &services);
void registerBodyPages(router::PageRegistry &pages, const FeatureContext &context);
void unregisterBodyPages(router::PageRegistry &pages);

}  // namespace korvella
