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

// The workout in progress as sign-out sees it: the app's session holder.
class SignOutWorkoutSessionProtocol {
public:
    virtual ~SignOutWorkoutSessionProtocol() = default;
    // True while a workout runs, is being finished or brought back, or was
    // kept unfinished (its snapshot stored) by a finish that failed.
    virtual bool hasUnfinishedWorkout() const = 0;
    // Ends that workout without storing it: the session ends, its snapshot
    // is deleted and nothing more of it is written (the snapshot writer is
    // closed, and idle when this completes). False when it could not be
    // ended now (a finish or a recovery is under way).
    virtual QCoro::Task<bool> discardUnfinishedWorkout() = 0;
};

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
    SignOutWorkoutSessionProtocol &workoutSession;
    // Forgets the measurements and photos held for the user (their image
    // files stay); none where a caller has no body tracking.
    BodyTrackingServiceProtocol *bodyTrackingService = nullptr;
};

struct SignOutOptions {
    // The person agreed to lose the records that exist only on this device.
    bool discardLocalOnly = false;
    // The person agreed to lose the workout in progress (or the one a failed
    // finish kept).
    bool discardUnfinishedWorkout = false;
    // How long the uploads still owed to the cloud may take, in total.
    std::chrono::milliseconds retryLimit{std::chrono::seconds(10)};
    Scheduler *scheduler = nullptr;  // appScheduler() when null
};

// Sign-out stopped before anything was signed out or deleted, because the
// local store holds records that exist nowhere else: records whose cloud copy
// was never written (owed uploads, and document writes still queued for the
// service), or (nobody signed in) the local user's whole data.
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

// Sign-out stopped before anything was signed out or deleted, because a
// workout is in progress (or was kept unfinished by a failed finish): it
// would be lost, or left for the next account. `discardUnfinishedWorkout`
// lets it go; while a finish or a recovery runs, sign-out waits for nobody
// and stops with this error.
class SignOutWouldEndWorkout : public std::runtime_error {
public:
    explicit SignOutWouldEndWorkout(bool discardAgreed);
    // True when the person had agreed, but the workout could not be ended now.
    bool discardAgreed() const { return discardAgreed_; }

private:
    bool discardAgreed_;
};

// The local collections could not be deleted (nothing was).
class LocalDataDeletionFailed : public std::runtime_error {
public:
    LocalDataDeletionFailed();
};

// The app-wide sign-out. A workout in progress stops it with
// SignOutWouldEndWorkout unless `discardUnfinishedWorkout`. Then the uploads
// still owed to the cloud are retried and the account's queued document
// writes waited for (at most `retryLimit` in all); when records would still
// be lost (owed uploads and unsent writes) it throws SignOutWouldLoseData,
// unless `discardLocalOnly`. Then, in order: the workout in progress is ended
// and its snapshot writer waited for; the local collections and the document
// cache are deleted (a failure stops here with LocalDataDeletionFailed, the
// account still signed in and its data whole); with `discardLocalOnly` the
// unsent document writes are dropped; the user service signs out (a failure of the
// account's sign-out is passed on, the account still signed in, its local
// data gone and safe in the cloud); and the feedback, workout plan,
// equipment profile, exercise catalogue (its custom exercises), nutrition,
// exercise log, notification and analytics services are reset and
// "post_onboarding_completed" set to false; those last steps are started without waiting, and their failures are only logged.
QCoro::Task<void> performSignOutAndReset(SignOutServices services, DataService &dataService, SharedPrefs &prefs,
                                         SignOutOptions options = {});

}  // namespace korvella
