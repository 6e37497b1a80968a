#pragma once

// The services that the app-wide sign-out resets, as recording fakes: each
// writes its call into one shared list.

#include "domain/workout_plan/exercise_log_service_protocol.h"
#include "domain/workout_plan/exercise_service_protocol.h"
#include "services/analytics/analytics_service_protocol.h"
#include "services/auth/sign_out_service.h"
#include "services/feedback/feedback_service_protocol.h"
#include "services/notifications/fake_notification_service.h"
#include "services/nutrition/nutrition_service_protocol.h"
#include "services/workout_plan/user_equipment_profile_service_protocol.h"
#include "support/null_analytics.h"
#include "support/null_workout_plan_service.h"

#include <QStringList>

namespace korvella::test {

// The services sign-out resets, each writing its call into one shared list.
struct CallLog {
    QStringList calls;
};

class FakeFeedback : public FeedbackServiceProtocol {
public:
    explicit FakeFeedback(CallLog &log) : log_(log) {}
    void logCustomEvent(const QString &, const std::optional<Json> &) override {}
    void identify(const std::optional<QString> &, const std::optional<QString> &, const std::optional<QString> &) override {}
    QCoro::Task<void> setUserData(UserData) override { co_return; }
    void setLanguage(const QString &) override {}
    void askQuestion() override {}
    void showFeatureRequests() override {}
    void sendBugReport() override {}
    QCoro::Task<void> requestReview() override { co_return; }
    void logOut() override { log_.calls << QStringLiteral("feedback.logOut"); }

private:
    CallLog &log_;
};

class FakeAnalytics : public NullAnalytics {
public:
    explicit FakeAnalytics(CallLog &log) : log_(log) {}
    void logOut() override { log_.calls << QStringLiteral("analytics.logOut"); }

private:
    CallLog &log_;
};

class FakePlans : public NullWorkoutPlanService {
public:
    explicit FakePlans(CallLog &log) : log_(log) {}
    std::shared_ptr<WorkoutPlan> workoutPlan() const override { return nullptr; }
    void reset() override { log_.calls << QStringLiteral("plans.reset"); }
    QCoro::Task<void> saveCurrentWorkoutPlanToDatabase() override { co_return; }
    CallLog &log_;
};

class FakeEquipment : public UserEquipmentProfileServiceProtocol {
public:
    explicit FakeEquipment(CallLog &log) : log_(log) {}
    void reset() override { log_.calls << QStringLiteral("equipment.reset"); }
    std::shared_ptr<UserEquipmentProfile> returnEquipmentProfile(const QString &) override { return nullptr; }
    void saveEquipmentProfile(std::shared_ptr<UserEquipmentProfile>) override {}
    CallLog &log_;
};

class FakeCatalogue : public ExerciseServiceProtocol {
public:
    explicit FakeCatalogue(CallLog &log) : log_(log) {}
    std::shared_ptr<const ExerciseItem> returnExerciseItem(const WorkoutExercise &) const override { return nullptr; }
    const MeasurementUnit *returnTrackedUnit(ExerciseCounterType) const override { return nullptr; }
    QCoro::Task<void> loadExerciseData(QString) override { co_return; }
    void reset() override { log_.calls << QStringLiteral("exercises.reset"); }
    CallLog &log_;
};

class FakeNutrition : public NutritionServiceProtocol {
public:
    explicit FakeNutrition(CallLog &log) : log_(log) {}
    void reset() override { log_.calls << QStringLiteral("nutrition.reset"); }
    void saveAllNutritionDayLogsToDatabase() override { log_.calls << QStringLiteral("nutrition.save"); }
    QCoro::Task<void> deleteAllNutritionDayLogs() override {
        log_.calls << QStringLiteral("nutrition.delete");
        co_return;
    }
    CallLog &log_;
};

class FakeLogs : public ExerciseLogServiceProtocol {
public:
    explicit FakeLogs(CallLog &log) : log_(log) {}
    void updateAdvancedExerciseLogsFromWorkout(Workout &, WorkoutSessionItem &) override {}
    void reset() override { log_.calls << QStringLiteral("logs.reset"); }
    CallLog &log_;
};

class FakeNotifications : public FakeNotificationService {
public:
    explicit FakeNotifications(CallLog &log) : log_(log) {}
    QCoro::Task<void> reset() override {
        log_.calls << QStringLiteral("notifications.reset");
        co_return;
    }
    CallLog &log_;
};

// The workout session holder as sign-out sees it: a workout runs or not;
// ending it is recorded.
class FakeWorkoutSession : public SignOutWorkoutSessionProtocol {
public:
    explicit FakeWorkoutSession(CallLog &log) : log_(log) {}
    bool hasUnfinishedWorkout() const override { return running; }
    QCoro::Task<bool> discardUnfinishedWorkout() override {
        log_.calls << QStringLiteral("workout.discard");
        if (!endable) co_return false;
        running = false;
        co_return true;
    }
    bool running = false;
    bool endable = true;
    CallLog &log_;
};

// All of them over one call list, handed to the sign-out with the user
// service and the nutrition service it resets.
struct SignOutFakes {
    SignOutServices services(UserService &user, NutritionServiceProtocol &nutritionService) {
        return services(user, nutritionService, session);
    }
    // The same with a session holder of the test's own (the app's real one).
    SignOutServices services(UserService &user, NutritionServiceProtocol &nutritionService,
                             SignOutWorkoutSessionProtocol &workoutSession) {
        return SignOutServices{user, feedback, plans, equipment, nutritionService, logs, notificationService,
                               analytics, exercises, workoutSession};
    }
    CallLog calls;
    FakeFeedback feedback{calls};
    FakeAnalytics analytics{calls};
    FakePlans plans{calls};
    FakeEquipment equipment{calls};
    FakeCatalogue exercises{calls};
    FakeLogs logs{calls};
    FakeNotifications notificationService{calls};
    FakeWorkoutSession session{calls};
};

}  // namespace korvella::test
