#include "features/assistant/cubit/onboarding_holder_fixture.h"

#include "features/assistant/cubit/onboarding_flows.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace assistant_onboarding_modes_test {

using namespace korvella;
using namespace korvella::test;
using I = AssistantInput;

class AssistantOnboardingModesTest : public OnboardingHolderTest {
protected:
    // One step forward, to its end.
    void next() {
        coach->goToNextInput();
        pass(750);
    }
    AssistantInput shownInput() const { return st().inputStream.back()->type; }
    // The tour of a calorie-only record: welcome, then the food-photo demo.
    void openCalorieOnlyTour() {
        auto info = std::make_shared<OnboardingInformation>(nullptr);
        info->appIntention = AppIntention::calorieOnly;
        auto data = std::make_shared<SupplementaryData>();
        (*data)[QStringLiteral("onboarding_info")] = info;
        coach->startPostOnboarding(data);
        pass(400);
    }
    bool tourSeen() const { return prefs.getBool(QStringLiteral("post_onboarding_completed")).value_or(false); }
};

TEST_F(AssistantOnboardingModesTest, TheQuestionnaireStartsItsActivityAndLogsEveryStep) {
    users.user->accountDetails->firstName.reset();
    make();
    QSignalSpy confetti(coach.get(), &AssistantCubit::confettiRequested);
    coach->toggle(AssistantMode::onboarding);
    pass(400);
    ASSERT_TRUE(st().isActive());
    const int steps = int(OnboardingFlow::build(&record()).size());
    EXPECT_EQ(st().inputOrder.size(), std::size_t(steps));
    EXPECT_EQ(shownInput(), I::firstName);
    EXPECT_FALSE(flagOf("hide_close_button"));
    // Neither the account nor the new record has a name yet.
    EXPECT_EQ(activityCalls(), QStringList{QStringLiteral("start 0/%1 Enter your name there").arg(steps)});

    editRecord().firstName = QStringLiteral("Ada");
    next();
    ASSERT_EQ(confetti.count(), 1);
    EXPECT_EQ(confetti[0][0].toInt(), 40);
    EXPECT_EQ(confetti[0][1].toDouble(), 1.0);
    EXPECT_EQ(shownInput(), I::personality);
    EXPECT_EQ(activityCalls().last(), QStringLiteral("update 1/%1 Trainer personality Ada").arg(steps));
    ASSERT_FALSE(analytics.events.empty());
    const auto &[event, parameters] = analytics.events.back();
    EXPECT_EQ(event, KVAnalyticsEvent::assistant_onboarding_step);
    EXPECT_EQ(parameters, (Json{{"order", 0}, {"mode", "onboarding"}}));

    // Back: the step is logged, but no confetti and no activity update.
    coach->goToNextInput(true);
    pass(750);
    EXPECT_EQ(shownInput(), I::firstName);
    EXPECT_EQ(confetti.count(), 1);
    EXPECT_EQ(activityCalls().size(), 2);
    EXPECT_EQ(analytics.count(KVAnalyticsEvent::assistant_onboarding_step), 2);
}

TEST_F(AssistantOnboardingModesTest, TheTourIsSeenAtItsLastInputAndADismissedSheetShowsItAgain) {
    users.loggedIn = false;
    make();
    openCalorieOnlyTour();
    ASSERT_EQ(st().mode, AssistantMode::postOnboarding);
    EXPECT_TRUE(flagOf("hide_close_button"));
    EXPECT_TRUE(flagOf("hide_top_bar"));
    EXPECT_EQ(shownInput(), I::postOnboardingWelcome);
    EXPECT_FALSE(tourSeen());
    next();
    EXPECT_EQ(shownInput(), I::postOnboardingCaloriesAI);
    EXPECT_TRUE(tourSeen()) << "written as the last input shows, before it is finished";
    EXPECT_TRUE(flagOf("hide_top_bar"));

    // Past the last input without an account: the sheet, dismissed.
    next();
    ASSERT_EQ(navigation.sheets.size(), 1u);
    EXPECT_FALSE(navigation.sheets[0].preventDismiss);
    frames.drawFrame();
    EXPECT_TRUE(st().isActive());
    EXPECT_EQ(shownInput(), I::postOnboardingCaloriesAI);
    EXPECT_EQ(st().currentInputIndex, 1);
    EXPECT_FALSE(st().inputTransitioning);
    EXPECT_TRUE(st().showNextButton);
    EXPECT_EQ(st().progress, 0.5);
    EXPECT_FALSE(activityCalls().contains(QStringLiteral("endOnboardingLiveActivity")));

    // Next again, and this time the user signs up.
    navigation.onSheet = [this] { users.loggedIn = true; };
    navigation.sheetAnswer = true;
    next();
    ASSERT_TRUE(until([&] { return !st().isActive(); }));
    EXPECT_EQ(analytics.count(KVAnalyticsEvent::onboarding_completed), 1);
    EXPECT_EQ(navigation.homePages, std::vector<int>{1}) << "a calorie-only user lands on the nutrition card";
}

// The sign-up sheet is a page under the coach: the coach's page steps aside
// while it is up, and a sheet closed without an account brings the flow back
// on its last input, even after the landing page under the sheet has put
// its own character back.
TEST_F(AssistantOnboardingModesTest, TheCoachStepsAsideForTheSignUpSheetAndComesBackWithoutAnAccount) {
    users.loggedIn = false;
    navigation.place = {QStringLiteral("LandingRoute"), QStringLiteral("/")};
    make();
    openCalorieOnlyTour();
    next();
    ASSERT_EQ(shownInput(), I::postOnboardingCaloriesAI);
    ASSERT_EQ(st().status, AssistantStatus::active);
    navigation.holdSheet = true;
    next();
    ASSERT_EQ(navigation.sheets.size(), 1u);
    EXPECT_FALSE(st().isActive()) << "the coach's page does not cover the sheet";
    EXPECT_NE(st().status, AssistantStatus::active);
    navigation.go(QStringLiteral("AuthenticationRoute"));
    navigation.go(QStringLiteral("LandingRoute"), QStringLiteral("/"));
    navigation.closeSheet(false);
    pass(100);
    frames.drawFrame();
    EXPECT_TRUE(st().isActive());
    EXPECT_EQ(st().status, AssistantStatus::active);
    EXPECT_EQ(st().mode, AssistantMode::postOnboarding);
    EXPECT_EQ(shownInput(), I::postOnboardingCaloriesAI);
    EXPECT_TRUE(st().showNextButton);
}

TEST_F(AssistantOnboardingModesTest, ClosingTheTourOnTheLandingPageLeavesTheInactiveState) {
    navigation.place = {QStringLiteral("LandingRoute"), QStringLiteral("/")};
    make();
    openCalorieOnlyTour();
    ASSERT_TRUE(st().isActive());
    coach->deactivate();
    EXPECT_EQ(st().kind, AssistantStateKind::inactive);
    EXPECT_EQ(activityCalls().last(), QStringLiteral("endOnboardingLiveActivity"));
}

// ---- the completions ------------------------------------------------------------------

TEST_F(AssistantOnboardingModesTest, ANutritionPlanWithoutAWeightUsesTheDefaultByGender) {
    struct Case {
        UserGender gender;
        double kg;
    };
    for (const Case c : {Case{UserGender::male, 70}, Case{UserGender::female, 55}}) {
        SCOPED_TRACE(int(c.gender));
        writes.weightsKg.clear();
        navigation.pushed.clear();
        make();
        coach->toggle(AssistantMode::guidedNutritionPlan);
        pass(400);
        editRecord().bodyMetrics->weight.reset();
        editRecord().bodyMetrics->gender = c.gender;
        editRecord().activityLevel = ActivityLevel::moderatelyActive;
        editRecord().setNutritionGoal(NutritionGoalType::lose_weight);
        runGuarded(coach.get(), QStringLiteral("test"), &AssistantCubit::completeNutritionPlan, st().onboardingInformation);
        ASSERT_TRUE(until([&] { return calculating.calls > 0; }));
        EXPECT_EQ(st().status, AssistantStatus::loading);
        EXPECT_EQ(writes.weightsKg, std::vector<double>{c.kg});
        EXPECT_EQ(calculating.lastDeficit, 500);
        ASSERT_TRUE(users.user->bodyMetrics->nutritionPlan);
        EXPECT_GT(users.user->bodyMetrics->nutritionPlan->calories, 0);
        pass(4900);
        EXPECT_TRUE(navigation.pushed.isEmpty());
        pass(200);
        EXPECT_FALSE(st().isActive());
        EXPECT_EQ(navigation.pushed, QStringList{QStringLiteral("DayJournalRoute")});
        calculating.calls = 0;
        coach->close();
    }
}

TEST_F(AssistantOnboardingModesTest, ACalorieOnlyOnboardingSavesLocallyAndOpensTheTourWithoutAPlan) {
    make();
    auto record = std::make_shared<OnboardingInformation>(nullptr);
    record->appIntention = AppIntention::calorieOnly;
    record->firstName = QStringLiteral("Ada");
    record->bodyMetrics = UserBodyMetrics::create();
    record->bodyMetrics->gender = UserGender::female;
    record->bodyMetrics->weight.reset();
    runGuarded(coach.get(), QStringLiteral("test"), &AssistantCubit::completeOnboarding, record);
    ASSERT_TRUE(until([&] { return calculating.calls == 1; }));
    EXPECT_EQ(st().mode, AssistantMode::onboarding);
    EXPECT_EQ(st().loadingProgress, 1.0);
    EXPECT_EQ(generating.generated, 0);
    EXPECT_TRUE(writes.calls.contains(QStringLiteral("createLocalUser")));
    EXPECT_TRUE(writes.calls.contains(QStringLiteral("saveUserLocally")));
    EXPECT_FALSE(writes.calls.contains(QStringLiteral("saveUserInDatabase")));
    EXPECT_EQ(writes.weightsKg, std::vector<double>{55});
    pass(8000);
    pass(400);
    ASSERT_TRUE(st().isActive());
    EXPECT_EQ(st().mode, AssistantMode::postOnboarding);
    EXPECT_EQ(st().inputOrder, (std::vector<I>{I::postOnboardingWelcome, I::postOnboardingCaloriesAI}));
    EXPECT_FALSE(supplementaryValue<std::shared_ptr<WorkoutPlan>>(st().supplementaryData, QStringLiteral("workout_plan")));
    const QString *intention = supplementaryValue<QString>(st().supplementaryData, QStringLiteral("app_intention"));
    ASSERT_TRUE(intention);
    EXPECT_EQ(*intention, QStringLiteral("calorieOnly"));
}

TEST_F(AssistantOnboardingModesTest, AFullServiceOnboardingBuildsThePlanWithTheInjuriesBeforeTheAccount) {
    make();
    auto record = std::make_shared<OnboardingInformation>(nullptr);
    record->bodyMetrics = UserBodyMetrics::create();
    record->bodyMetrics->weight = TrackedValue::fromValueAndUnit(80, UnitKilograms::instance());
    record->injuries = {SplitCategory::lower_back};
    runGuarded(coach.get(), QStringLiteral("test"), &AssistantCubit::completeOnboarding, record);
    ASSERT_TRUE(until([&] { return generating.generated == 1; }));
    EXPECT_EQ(generating.lastInjuries, std::vector<SplitCategory>{SplitCategory::lower_back});
    EXPECT_TRUE(until([&] { return generating.saved == 1; })) << "the new plan is stored at once";
    EXPECT_FALSE(writes.calls.contains(QStringLiteral("createLocalUser"))) << "the account waits five seconds";
    pass(5000);
    ASSERT_TRUE(until([&] { return calculating.calls == 1; }));
    const QStringList tail = writes.calls.mid(writes.calls.indexOf(QStringLiteral("createLocalUser")));
    EXPECT_EQ(tail, (QStringList{QStringLiteral("createLocalUser"), QStringLiteral("saveUserInDatabase")}));
    EXPECT_EQ(writes.weightsKg, std::vector<double>{80});
}

TEST_F(AssistantOnboardingModesTest, AFailingStepClosesTheCoachWithTheAlert) {
    calculating.fail = true;
    make();
    auto record = std::make_shared<OnboardingInformation>(nullptr);
    record->appIntention = AppIntention::calorieOnly;
    record->bodyMetrics = UserBodyMetrics::create();
    runGuarded(coach.get(), QStringLiteral("test"), &AssistantCubit::completeOnboarding, record);
    ASSERT_TRUE(until([&] { return !alert.titles.isEmpty(); }));
    EXPECT_EQ(alert.titles, QStringList{Translations().error()});
    EXPECT_NE(st().status, AssistantStatus::loading);
    pass(9000);
    EXPECT_NE(st().mode, AssistantMode::postOnboarding);
}

TEST_F(AssistantOnboardingModesTest, EveryModeButTheConversationOpensWithItsServices) {
    make();
    for (const AssistantMode m : {AssistantMode::onboarding, AssistantMode::postOnboarding,
                                  AssistantMode::guidedNutritionPlan})
        EXPECT_TRUE(coach->canOpen(m)) << storedName(m).toStdString();
    EXPECT_FALSE(coach->canOpen(AssistantMode::conversationalOnboarding)) << "no controller factory";
    EXPECT_THROW(coach->toggle(AssistantMode::none), std::logic_error);
    EXPECT_THROW(coach->toggle(AssistantMode::workoutCreation), std::logic_error);
}

// ---- the tour check at start -------------------------------------------------------------

struct TourCase {
    const char *name;
    bool loggedIn;
    bool loadedAtStart;
    bool openedFromOutside;
    bool seen;
    bool named;
    bool expectTour;
};
void PrintTo(const TourCase &c, std::ostream *os) { *os << c.name; }
const TourCase kTourCases[] = {
    {"NamedLocalUserGetsTheTour", false, true, false, false, true, true},
    {"DataLoadedLaterWhileClosed", false, false, false, false, true, true},
    {"SignedInNever", true, true, false, false, true, false},
    {"OpenedFromANotification", false, true, true, false, true, false},
    {"AlreadySeen", false, true, false, true, true, false},
    {"NoName", false, true, false, false, false, false},
};
class TourCheck : public AssistantOnboardingModesTest, public ::testing::WithParamInterface<TourCase> {};
TEST_P(TourCheck, OpensTheTourOnlyWhenDue) {
    const TourCase &c = GetParam();
    users.loggedIn = c.loggedIn;
    if (!c.loggedIn) prefs.setString(QStringLiteral("UnauthenticatedUserId"), QStringLiteral("local-1"));
    users.localLoaded = c.loadedAtStart;
    activity.openedFromOutside = c.openedFromOutside;
    if (c.seen) prefs.setBool(QStringLiteral("post_onboarding_completed"), true);
    if (!c.named) users.user->accountDetails->firstName = QString();
    make();
    if (!c.loadedAtStart) {
        pass(1500);
        EXPECT_FALSE(st().isActive()) << "nothing before the data is loaded";
        users.announce();  // still not loaded: nothing
        users.announceLocal();
    }
    pass(900);
    EXPECT_FALSE(st().isActive());
    pass(600);
    EXPECT_EQ(st().isActive() && st().mode == AssistantMode::postOnboarding, c.expectTour);
    if (c.expectTour) {
        const QString *intention = supplementaryValue<QString>(st().supplementaryData, QStringLiteral("app_intention"));
        ASSERT_TRUE(intention);
        EXPECT_EQ(*intention, QStringLiteral("calorieOnly")) << "the user has no nutrition plan";
        // The listener removed itself: a later notification opens nothing more.
        coach->deactivate();
        users.announceLocal();
        pass(1500);
        EXPECT_FALSE(st().isActive());
    }
}
INSTANTIATE_TEST_SUITE_P(Table, TourCheck, ::testing::ValuesIn(kTourCases),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace assistant_onboarding_modes_test
