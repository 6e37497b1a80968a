#pragma once

#include "core/clock.h"

#include <qcoro/qcorotask.h>

#include <QString>

#include <chrono>
#include <stdexcept>

namespace korvella {

class AnalyticsServiceProtocol;
class BodyTrackingServiceProtocol;
class DataService;
class ExerciseLogServiceProtocol;
class ExerciseServiceProtocol;
class FeedbackServiceProtocol;
class NotificationServiceProtocol;
class NutritionServiceProtocol;
class SharedPrefs;
class UserEquipmentProfileServiceProtocol;
class UserService;
class WorkoutPlanServiceProtocol;

// The services that sign-out signs out or resets.
struct SignOutServices {
    UserService &userService;
    FeedbackServiceProtocol &feedbackService;
    WorkoutPlanServiceProtocol &workoutPlanService;
    UserEquipmentProfileServiceProtocol &equipmentProfileService;
    NutritionServiceProtocol &nutritionService;
    ExerciseLogServiceProtocol &exerciseLogService;
    NotificationServiceProtocol &notificationService;
    AnalyticsServiceProtocol &analyticsService;
    ExerciseServiceProtocol &exerciseService;
    // Forgets the measurements and photos held for the user (their image
    // files stay); none where a caller has no body tracking.
    BodyTrackingServiceProtocol *bodyTrackingService = nullptr;
};

struct SignOutOptions {
    // The person agreed to lose the records that exist only on this device.
    bool discardLocalOnly = false;
    // How long the uploads still owed to the cloud may take, in total.
    std::chrono::milliseconds retryLimit{std::chrono::seconds(10)};
    Scheduler *scheduler = nullptr;  // appScheduler() when null
};

// Sign-out stopped before anything was signed out or deleted, because the
// local store holds records that exist nowhere else: records whose cloud copy
// was never written, or (nobody signed in) the local user's whole data.
class SignOutWouldLoseData : public std::runtime_error {
public:
    SignOutWouldLoseData(int records, bool signedIn);
    int records() const { return records_; }
    // False: nobody was signed in, so every local record was at stake.
    bool signedIn() const { return signedIn_; }

private:
    int records_;
    bool signedIn_;
};

// The local collections could not be deleted (nothing was).
class LocalDataDeletionFailed : public std::runtime_error {
public:
    LocalDataDeletionFailed();
};

// The app-wide sign-out. First the uploads still owed to the cloud are
// retried (at most `retryLimit` in all); when records would still be lost it
// throws SignOutWouldLoseData, unless `discardLocalOnly`. Then, in order: the
// user service signs out, the local collections are deleted (a failure stops
// here with LocalDataDeletionFailed), and the feedback, workout plan,
// equipment profile, exercise catalogue (its custom exercises), nutrition,
// exercise log, notification and analytics services are reset and
// "post_onboarding_completed" set to false; those last steps are started without waiting, and their failures are only logged.
QCoro::Task<void> performSignOutAndReset(SignOutServices services, DataService &dataService, SharedPrefs &prefs,
                                         SignOutOptions options = {});

}  // namespace korvella
