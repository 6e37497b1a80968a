#pragma once

// Test doubles of the services the notification service follows: analytics
// that writes down its events, and the workout plan service with a current
// plan and its change notification. Free of the test framework, so the
// benchmark uses them too.

#include "domain/workout_plan/workout_plan.h"
#include "support/null_analytics.h"
#include "services/analytics/analytics_service_protocol.h"
#include "support/null_workout_plan_service.h"

#include <memory>
#include <vector>

namespace korvella::test {

struct LoggedEvent {
    QString name;
    Json parameters;
};

class RecordingAnalytics : public korvella::test::NullAnalytics {
public:
    std::vector<LoggedEvent> events;
    void logCustomEvent(KVAnalyticsEvent event) override { events.push_back({toString(event), Json()}); }
    void logCustomEventWithParameters(KVAnalyticsEvent event, Json &parameters, const std::optional<QString> &) override {
        events.push_back({toString(event), parameters});
    }

    std::vector<LoggedEvent> named(const QString &name) const {
        std::vector<LoggedEvent> out;
        for (const auto &e : events)
            if (e.name == name) out.push_back(e);
        return out;
    }
};

// The workout plan service until the real one exists: a current plan and
// its change notification.
class FakeWorkoutPlanService : public NullWorkoutPlanService {
public:
    std::shared_ptr<WorkoutPlan> plan;
    std::shared_ptr<WorkoutPlan> workoutPlan() const override { return plan; }
    void reset() override { plan.reset(); }
    QCoro::Task<void> saveCurrentWorkoutPlanToDatabase() override { co_return; }
    void setPlan(std::shared_ptr<WorkoutPlan> p) {
        plan = std::move(p);
        notifyListeners();
    }
};

}  // namespace korvella::test
