#pragma once

// The coach's state holder for the onboarding modes and the conversational
// onboarding: the holder fixture plus recording user writes (applied to the
// fake user), a nutrition service that computes the plan with the app's
// calculation (or fails on request), a recording Live Activity, recording
// plans, and a scripted controller factory.

#include "features/assistant/cubit/coach_holder_fixture.h"

#include "domain/gamification/user_korvella.h"
#include "domain/nutrition/nutrition_plan.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "domain/workout_plan/exercise_set/measurement.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "domain/workout_plan/workout_plan.h"
#include "services/notifications/fake_notification_service.h"
#include "services/nutrition/nutrition_plan_calculation.h"

namespace korvella::test {

class RecordingUserWrites : public CoachUserWritesProtocol {
public:
    explicit RecordingUserWrites(FakeUserService &users) : users_(users) {}
    void setUserBodyMetrics(std::shared_ptr<UserBodyMetrics> bodyMetrics) override {
        calls << QStringLiteral("setUserBodyMetrics");
        users_.user->bodyMetrics = std::move(bodyMetrics);
    }
    void setUserWeight(const Measurement &weight) override {
        calls << QStringLiteral("setUserWeight");
        users_.user->bodyMetrics->weight = TrackedValue::fromValueAndUnit(weight.value, weight.unit());
        weightsKg.push_back(weight.toKgValue().value_or(-1));
    }
    void setUserTargetWeight(const Measurement &target) override {
        calls << QStringLiteral("setUserTargetWeight");
        users_.user->bodyMetrics->targetWeight = TrackedValue::fromValueAndUnit(target.value, target.unit());
    }
    void setUserActivityLevel(ActivityLevel level) override {
        calls << QStringLiteral("setUserActivityLevel");
        users_.user->bodyMetrics->activityLevel = level;
    }
    void setUnitSystem(UnitSystem unitSystem) override {
        calls << QStringLiteral("setUnitSystem");
        lastUnitSystem = unitSystem;
    }
    void setUserFirstName(const QString &firstName) override {
        calls << QStringLiteral("setUserFirstName");
        users_.user->accountDetails->firstName = firstName;
    }
    void setUserGoal(GoalType goal) override {
        calls << QStringLiteral("setUserGoal");
        users_.user->bodyMetrics->goal = goal;
    }
    void setUserExperienceLevel(ExperienceLevel level) override {
        calls << QStringLiteral("setUserExperienceLevel");
        users_.user->bodyMetrics->experienceLevel = level;
    }
    void setUserBodyType(BodyType bodyType) override {
        calls << QStringLiteral("setUserBodyType");
        users_.user->bodyMetrics->bodyType = bodyType;
    }
    void setUserInjuries(std::vector<SplitCategory> injuries) override {
        calls << QStringLiteral("setUserInjuries");
        users_.user->bodyMetrics->injuries = std::move(injuries);
    }
    QCoro::Task<void> createLocalUser(std::optional<QString> firstName) override {
        calls << QStringLiteral("createLocalUser");
        users_.user->accountDetails->firstName = firstName;
        co_return;
    }
    QCoro::Task<void> saveUserLocally() override {
        calls << QStringLiteral("saveUserLocally");
        co_return;
    }
    QCoro::Task<void> saveUserInDatabase() override {
        calls << QStringLiteral("saveUserInDatabase");
        co_return;
    }
    QStringList calls;
    std::vector<double> weightsKg;
    std::optional<UnitSystem> lastUnitSystem;

private:
    FakeUserService &users_;
};

// Computes the plan with the app's calculation and stores it on the user.
class CalculatingNutrition : public NutritionServiceProtocol {
public:
    explicit CalculatingNutrition(Clock &clock) : clock_(clock) {}
    void reset() override {}
    void saveAllNutritionDayLogsToDatabase() override {}
    QCoro::Task<void> deleteAllNutritionDayLogs() override { co_return; }
    QCoro::Task<void> generateNutritionPlan(ActivityLevel activity, NutritionGoalType goal, NutritionNutrientRatio diet,
                                            std::shared_ptr<KorvellaUser> user, double deficit) override {
        ++calls;
        lastDeficit = deficit;
        lastGoal = goal;
        if (fail) throw std::runtime_error("the nutrition plan failed");
        user->bodyMetrics->nutritionPlan = calculateNutritionPlan(activity, goal, diet, *user->bodyMetrics, deficit,
                                                                  clock_.now());
        co_return;
    }
    int calls = 0;
    bool fail = false;
    double lastDeficit = 0;
    NutritionGoalType lastGoal = NutritionGoalType::maintain_weight;

private:
    Clock &clock_;
};

// The onboarding Live Activity's calls with their first names.
class RecordingActivity : public FakeNotificationService {
public:
    QCoro::Task<void> startOnboardingLiveActivity(int step, std::optional<QString> title, QString name,
                                                  int total) override {
        note(QStringLiteral("start %1/%2 %3 %4").arg(step).arg(total).arg(title.value_or(QString()), name));
        co_return;
    }
    QCoro::Task<void> updateOnboardingLiveActivity(int step, std::optional<QString> title, QString name,
                                                   int total) override {
        note(QStringLiteral("update %1/%2 %3 %4").arg(step).arg(total).arg(title.value_or(QString()), name));
        co_return;
    }
    bool openedFromExternalSource() const override { return openedFromOutside; }
    bool openedFromOutside = false;
};

// Plans that "generate" a one-workout plan and remember the arguments.
class GeneratingPlans : public PlanHeld {
public:
    QCoro::Task<void> generateWorkoutPlan(ProfilePtr profile, ExperienceLevel, GoalType goal, WorkoutPlanType,
                                          std::vector<WeekDay> days, double, std::optional<std::vector<SplitCategory>> injuries,
                                          std::optional<QString>) override {
        ++generated;
        if (takes.count() > 0 && scheduler) co_await sleepFor(takes, *scheduler);
        if (fail) throw std::runtime_error("the generator failed");
        lastProfile = profile;
        lastGoal = goal;
        lastDays = days;
        lastInjuries = injuries;
        if (makePlan) makePlan();
        ++finished;
        co_return;
    }
    QCoro::Task<void> saveCurrentWorkoutPlanToDatabase() override {
        ++saved;
        co_return;
    }
    int generated = 0;
    int finished = 0;
    int saved = 0;
    bool fail = false;
    // How long a generation runs, on `scheduler`.
    std::chrono::milliseconds takes{0};
    Scheduler *scheduler = nullptr;
    std::function<void()> makePlan;
    ProfilePtr lastProfile;
    GoalType lastGoal = GoalType::general_fitness;
    std::vector<WeekDay> lastDays;
    std::optional<std::vector<SplitCategory>> lastInjuries;
};

class OnboardingHolderTest : public CoachHolderTest {
protected:
    void SetUp() override {
        CoachHolderTest::SetUp();
        adjust = [this](AssistantCubit::Services &s) {
            s.userWrites = &writes;
            s.tools.nutrition = &calculating;
            s.tools.plans = &generating;
            s.notifications = &activity;
            s.trackingConsent = [] { return false; };
            if (moreAdjust) moreAdjust(s);
        };
    }
    const OnboardingInformation &record() const { return *st().onboardingInformation; }
    OnboardingInformation &editRecord() { return *st().onboardingInformation; }
    QStringList activityCalls() const { return activity.calls; }

    RecordingUserWrites writes{users};
    CalculatingNutrition calculating{time};
    GeneratingPlans generating;
    RecordingActivity activity;
    std::function<void(AssistantCubit::Services &)> moreAdjust;
};

}  // namespace korvella::test
