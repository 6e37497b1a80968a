#pragma once

// The settings page's account actions: signing in again, changing the
// account's e-mail address, logging out and deleting the account with its
// data. Each is a coroutine over app-wide services taken by value, so it runs
// on when the page closes under it (log out and delete close it themselves).
// Progress and errors go through the progress overlay.

#include <qcoro/qcorotask.h>

#include <QString>

#include <chrono>
#include <functional>
#include <memory>

namespace korvella {

class AdaptiveDialogPresenterProtocol;
class AnalyticsServiceProtocol;
class AuthenticationServiceProtocol;
class BodyTrackingServiceProtocol;
class CoachPresenceProtocol;
class DataServiceProtocol;
class ExerciseLogServiceProtocol;
class FeedbackServiceProtocol;
class Haptics;
class ModalSheetPresenterProtocol;
class NotificationServiceProtocol;
class NutritionServiceProtocol;
class ProgressOverlayProtocol;
class Scheduler;
class UserEquipmentProfileServiceProtocol;
class UserService;
class WorkoutPlanServiceProtocol;

// What the actions use; all of it outlives any page. Pointers marked so may
// be null.
struct SettingsAccountTools {
    UserService *users = nullptr;
    std::shared_ptr<AuthenticationServiceProtocol> authentication;
    AnalyticsServiceProtocol *analytics = nullptr;
    DataServiceProtocol *data = nullptr;
    FeedbackServiceProtocol *feedback = nullptr;
    WorkoutPlanServiceProtocol *plans = nullptr;
    UserEquipmentProfileServiceProtocol *equipmentProfiles = nullptr;  // may be null
    NutritionServiceProtocol *nutrition = nullptr;
    ExerciseLogServiceProtocol *logs = nullptr;  // may be null
    NotificationServiceProtocol *notifications = nullptr;
    // The progress photos live only on this device (the cloud holds their
    // records): deleting the account deletes their files. May be null.
    BodyTrackingServiceProtocol *bodyTracking = nullptr;
    ProgressOverlayProtocol *progress = nullptr;
    Haptics *haptics = nullptr;
    AdaptiveDialogPresenterProtocol *dialogs = nullptr;
    // The overlay navigator's sheets (the e-mail action sheet).
    std::shared_ptr<ModalSheetPresenterProtocol> sheets;
    CoachPresenceProtocol *coach = nullptr;  // may be null
    // Closes the settings page and puts home at its first page on the root
    // navigator, whose guard sends a user without an account or a local id
    // to the landing page.
    std::function<void()> returnToStart;
    // The app's sign-out and reset, agreeing or not to lose the records
    // that exist only on this device.
    std::function<QCoro::Task<void>(bool discardLocalOnly)> signOutAndReset;
    Scheduler *scheduler = nullptr;  // appScheduler() when null
    // How long a success text shows before the overlay dismisses itself.
    std::chrono::milliseconds successDuration{2000};
    // The pause of the deletion before its end.
    std::chrono::milliseconds deletionPause{2000};
};

// The dialog's answers.
inline const QString kAccountConfirm = QStringLiteral("confirm");
inline const QString kAccountCancel = QStringLiteral("cancel");
inline const QString kLogOutAnyway = QStringLiteral("log_out_anyway");

// The view of each dialog content.
inline const QString kReauthenticationDialogView =
    QStringLiteral("qrc:/qt/qml/Korvella/features/settings/view/ReauthenticationDialogContent.qml");
inline const QString kChangeEmailDialogView =
    QStringLiteral("qrc:/qt/qml/Korvella/features/settings/view/ChangeEmailDialogContent.qml");

// The re-authentication dialog for the current user: true after a
// successful sign-in again, false when closed, refused or not possible.
QCoro::Task<bool> showReauthenticationDialog(SettingsAccountTools tools);
// The e-mail row's action sheet, the re-authentication and the dialog.
QCoro::Task<void> changeEmail(SettingsAccountTools tools);
// The confirmation, the sign-out (asking before records that exist only on
// this device are lost) and the return to the start.
QCoro::Task<void> logOut(SettingsAccountTools tools);
// The confirmation, the re-authentication of a registered account, the
// deletion on the server and here, the resets and the return to the start.
QCoro::Task<void> deleteAccount(SettingsAccountTools tools);

}  // namespace korvella
