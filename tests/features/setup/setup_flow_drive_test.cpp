// The whole default flow driven through the holder and the steps' own
// actions, as the views would, on the app's real user service, plan store,
// equipment profiles, generator and nutrition calculation over a
// temporary data folder.

#include "core/blocking_wait.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "domain/user/user_equipment.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "domain/workout_plan/workout_plan.h"
#include "features/setup/cubit/setup_plan_generation.h"
#include "features/setup/cubit/user_service_setup_user.h"
#include "features/setup/domain/setup_flow.h"
#include "features/setup/support/setup_fakes.h"
#include "features/setup/view/setup_projected_progress_model.h"
#include "services/nutrition/nutrition_service_protocol.h"
#include "services/user/user_service.h"
#include "services/workout_plan/exercise_service.h"
#include "services/workout_plan/user_equipment_profile_service.h"
#include "services/workout_plan/workout_plan_service_protocol.h"
#include "support/app_registry.h"
#include "support/counting_feedback.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTemporaryDir>

namespace korvella::test {
namespace {

using namespace std::chrono_literals;

class SetupFlowDrive : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        registry = std::make_unique<AppRegistry>(dir.path());
        users = registry->get<UserService>();
        plans = registry->get<WorkoutPlanServiceProtocol>();
        blockingWait(registry->get<ExerciseService>()->loadExerciseData(QStringLiteral("en_US")), 60s);
    }
    void TearDown() override { registry.reset(); }
    static void waitFor(const std::function<bool()> &done) {
        QDeadlineTimer deadline(30s);
        while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    QTemporaryDir dir;
    std::unique_ptr<AppRegistry> registry;
    std::shared_ptr<UserService> users;
    std::shared_ptr<WorkoutPlanServiceProtocol> plans;
};

TEST_F(SetupFlowDrive, EveryStepInOrderEndsWithPlansALocalUserAndHome) {
    CountingFeedback feedback;
    RecordingSetupAnalytics analytics;
    RecordingSetupNavigation navigation;
    UserServiceSetupUser setupUser(*users);
    SetupCubit cubit(buildDefaultSetupFlow({.feedback = &feedback}),
                     {&analytics, &setupUser, plans.get(), &navigation});
    auto profiles = registry->get<UserEquipmentProfileService>();
    const SetupPlanServices generation{&setupUser, plans.get(), registry->get<NutritionServiceProtocol>().get(),
                                       profiles.get(), nullptr};
    const SetupAnswersPtr answers = cubit.state().answers;

    // What each question answers, by step id.
    const std::map<QString, std::vector<ChoiceValue>> picks{
        {"goal", {GoalType::weight_loss}},
        {"prevAttempts", {QStringLiteral("inconsistent")}},
        {"inactionCost", {QStringLiteral("energy")}},
        {"experience", {ExperienceLevel::intermediate}},
        {"equipment", {OnboardingEquipment::dumbbells, OnboardingEquipment::kettlebells}},
        {"activity", {ActivityLevel::lightlyActive}},
        {"gender", {UserGender::female}},
        {"sleepHours", {8}},
        {"futureSelfVisualization", {QStringLiteral("proud")}},
        {"takeoutSpend", {QStringLiteral("40-60")}},
        {"healthValue", {QStringLiteral("priceless")}},
    };
    QStringList visited;
    for (int guard = 0; guard < 40 && navigation.homes == 0; ++guard) {
        const QString id = cubit.state().currentStepId;
        visited << id;
        const SetupStepPtr stepDef = cubit.state().flow->step(id);
        ASSERT_TRUE(stepDef) << id.toStdString();
        switch (stepDef->kind()) {
        case SetupStepKind::textInput:
            static_cast<const TextInputStep &>(*stepDef).onSubmit(*answers, QStringLiteral(" Anna "));
            cubit.updateAnswers(answers);
            cubit.next();
            break;
        case SetupStepKind::question: {
            const auto &q = static_cast<const QuestionStep &>(*stepDef);
            ASSERT_TRUE(picks.count(id)) << id.toStdString();
            ASSERT_TRUE(q.select(*answers, picks.at(id)));
            cubit.updateAnswers(answers);
            cubit.next();
            break;
        }
        case SetupStepKind::display: {
            // The body-data views write their answers; the others only continue.
            if (id == QLatin1String("birthDate")) answers->birthDate = QDateTime(QDate(1992, 6, 1), QTime(0, 0));
            if (id == QLatin1String("heightInput"))
                answers->height = TrackedValue::fromValueAndUnit(168, UnitCentimeters::instance());
            if (id == QLatin1String("weightInput"))
                answers->weight = TrackedValue::fromValueAndUnit(82, UnitKilograms::instance());
            if (id == QLatin1String("targetWeight"))
                answers->targetWeight = TrackedValue::fromValueAndUnit(72, UnitKilograms::instance());
            if (id.startsWith(QLatin1String("height")) || id.startsWith(QLatin1String("weight")) ||
                id == QLatin1String("targetWeight"))
                answers->unitSystem = UnitSystem::metric;
            const auto &d = static_cast<const DisplayStep &>(*stepDef);
            if (d.showContinue && d.onContinue) {
                ASSERT_TRUE(blockingWait(d.runContinue(), 10s));
            }
            cubit.updateAnswers(answers);
            cubit.next();
            break;
        }
        case SetupStepKind::projectedProgress: {
            SetupProjectedProgressModel model({&cubit, std::static_pointer_cast<const ProjectedProgressStep>(stepDef)});
            model.setLevel(0.5);
            model.next();
            break;
        }
        case SetupStepKind::calculating:
            blockingWait(generateSetupPlans(&cubit, generation), 60s);
            cubit.jumpTo(QStringLiteral("analysisComplete"));
            break;
        case SetupStepKind::analysisComplete:
            cubit.next();
            break;
        }
        if (cubit.isCompleting()) waitFor([&] { return navigation.homes > 0; });
    }
    EXPECT_EQ(visited.size(), 27);
    EXPECT_EQ(visited, cubit.state().flow->ids());
    EXPECT_EQ(navigation.homes, 1);

    // The plan: generated for the answered equipment and stored.
    const auto plan = plans->workoutPlan();
    ASSERT_TRUE(plan);
    EXPECT_EQ(answers->workoutPlan, plan);
    EXPECT_EQ(plan->name, std::optional<QString>(QStringLiteral("Anna Custom Plan")));
    ASSERT_EQ(profiles->equipmentProfiles().size(), 1u);
    const auto profile = profiles->equipmentProfiles().front();
    EXPECT_EQ(profile->name, QStringLiteral("Dumbbells, Kettlebells"));
    EXPECT_NE(profile->id, QStringLiteral("all_equipment"));
    for (const auto &piece : *profile->availableEquipment)
        EXPECT_NE(piece->equipmentId, QStringLiteral("barbell")) << "no barbell for this user";
    EXPECT_EQ(answers->calorieDeficit, 750);

    // The nutrition plan, computed from the answers, on the user.
    const auto user = users->currentUser();
    ASSERT_TRUE(user);
    ASSERT_TRUE(user->bodyMetrics->nutritionPlan);
    EXPECT_EQ(answers->nutritionPlan, user->bodyMetrics->nutritionPlan);
    EXPECT_GE(user->bodyMetrics->nutritionPlan->calories, 1200);

    // The local user, named.
    EXPECT_FALSE(users->isUserLoggedIn());
    EXPECT_TRUE(setupUser.hasLocalUserId());
    EXPECT_EQ(users->currentUserFirstName(), QStringLiteral("Anna"));
    EXPECT_TRUE(analytics.events.contains(QStringLiteral("setup_flow_completed")));
}

}  // namespace
}  // namespace korvella::test
