#pragma once

// The body section's pages, registered with the router: the body page
// (BodyRoute, hosting its weight, measurements and photos tabs), the
// measurements page (BodyMeasurementsRoute), the log measurement sheet
// (LogMeasurementRoute), and the photos tab (BodyPhotosRoute) with the photo
// comparison (PhotoComparisonRoute) and the timelapse (PhotoTimelapseRoute).

#include <QStringList>

class QObject;

namespace korvella {

class AlertProtocol;
class AppNavigationProtocol;
class BodyTrackingServiceProtocol;
class Haptics;
class ShareHelper;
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
    // The photo pages' share sheet and the app-wide alert; null: no share
    // sheet (a share fails, logged) or no alert.
    ShareHelper *share = nullptr;
    AlertProtocol *alert = nullptr;
};

QStringList bodyPageRoutes();
void registerBodyPages(router::PageRegistry &pages, const BodyPageServices &services);
void registerBodyPages(router::PageRegistry &pages, const FeatureContext &context);
void unregisterBodyPages(router::PageRegistry &pages);

}  // namespace korvella
