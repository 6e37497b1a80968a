#pragma once

// The body section's pages, registered with the router: the body page
// (BodyRoute, hosting its weight, measurements and photos tabs), the
// measurements page (BodyMeasurementsRoute), the log measurement sheet
// (LogMeasurementRoute), the photos tab (BodyPhotosRoute) with the photo
// comparison (PhotoComparisonRoute), the timelapse (PhotoTimelapseRoute),
// the guided capture (PhotoCaptureFlowRoute), the batch import
// (PhotoBatchImportRoute),
// and the weight tab (BodyWeightRoute) with its three sheets (LogWeightRoute,
// SetWeightGoalRoute, WeightSettingsRoute), and the photo viewer, editor and
// annotation (photo_viewer_pages.h).

#include <QStringList>

#include <functional>

class QObject;

namespace korvella {

class AdaptiveDialogPresenterProtocol;
class AlertProtocol;
class AppStateSource;
class CameraProvider;
class CrashReporterProtocol;
class PhotoLibrary;
class PhotoPicker;
class AppNavigationProtocol;
class BodyTrackingServiceProtocol;
class Haptics;
class ShareHelper;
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
    // The photo pages' share sheet and the app-wide alert; null: no share
    // sheet (a share fails, logged) or no alert.
    ShareHelper *share = nullptr;
    AlertProtocol *alert = nullptr;
    // The weight page and its sheets (BodyWeightRoute, LogWeightRoute,
    // SetWeightGoalRoute, WeightSettingsRoute); null: those pages cannot be
    // built (their routes say so).
    UserService *userService = nullptr;
    HealthKitServiceProtocol *healthKit = nullptr;
    SharedPrefs *prefs = nullptr;
    NotificationServiceProtocol *notifications = nullptr;
    // The presenter of dialogs over the window (the photo viewer's delete
    // confirmation); empty or null: the viewer deletes nothing.
    std::function<AdaptiveDialogPresenterProtocol *()> dialogs = nullptr;
    // The guided capture (PhotoCaptureFlowRoute) and the batch import
    // (PhotoBatchImportRoute): null cameras show the capture's fallback; a
    // null picker fails each pick (reported); a null library dates nothing.
    CameraProvider *cameras = nullptr;
    PhotoLibrary *photoLibrary = nullptr;
    PhotoPicker *photoPicker = nullptr;
    AppStateSource *appState = nullptr;
    CrashReporterProtocol *crashReporter = nullptr;
};

QStringList bodyPageRoutes();
void registerBodyPages(router::PageRegistry &pages, const BodyPageServices &services);
void registerBodyPages(router::PageRegistry &pages, const FeatureContext &context);
void unregisterBodyPages(router::PageRegistry &pages);

}  // namespace korvella
