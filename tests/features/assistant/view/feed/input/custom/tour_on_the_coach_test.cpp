#include "features/assistant/cubit/onboarding_holder_fixture.h"

#include "core/korvella_logger.h"
#include "features/assistant/cubit/onboarding_flows.h"
#include "features/assistant/view/coach_view_registry.h"
#include "features/assistant/view/feed/input_feed_presenter.h"
#include "support/view_harness.h"

#include <gtest/gtest.h>

// The tour's and the questionnaire's orders, the coach keeping its place
// when an answer changes the order, and the tour run on the real coach with
// a fake sign-up, analytics, Live Activity and preferences.
namespace tour_on_the_coach_test {

using namespace korvella;
using namespace korvella::test;
using I = AssistantInput;
using Order = std::vector<AssistantInput>;

// ---- the orders ---------------------------------------------------------------

OnboardingInformationPtr recordWith(AppIntention intention, std::optional<NutritionGoalType> nutritionGoal = {},
                                    GoalType goal = GoalType::bodybuilding) {
    auto r = std::make_shared<OnboardingInformation>(nullptr);
    r->appIntention = intention;
    r->nutritionGoal = nutritionGoal;
    r->goal = goal;
    return r;
}

TEST(TourOrder, FullServiceGetsFiveStepsAndTheRestTwo) {
    const Order full{I::postOnboardingWelcome, I::postOnboardingSmartTrainer, I::postOnboardingNotJustAChatbot,
                     I::postOnboardingCaloriesAI, I::postOnboardingWatchTracking};
    const Order shortOne{I::postOnboardingWelcome, I::postOnboardingCaloriesAI};
    EXPECT_EQ(PostOnboardingFlow::build(recordWith(AppIntention::fullService).get()), full);
    EXPECT_EQ(PostOnboardingFlow::build(recordWith(AppIntention::calorieOnly).get()), shortOne);
    EXPECT_EQ(PostOnboardingFlow::build(nullptr), shortOne);
}

// The questionnaire's steps by number, 5 standing for 5a or 5b.
Order steps(std::initializer_list<int> numbers, bool fullService) {
    static const std::map<int, I> byStep{
        {1, I::firstName}, {2, I::personality}, {3, I::appIntention}, {4, I::commitmentLevel},
        {6, I::goalSocialProof}, {7, I::previousAttempts}, {8, I::costOfInaction}, {9, I::successVisualization},
        {10, I::obstacleIdentification}, {11, I::experienceLevel}, {12, I::experienceLevelAssurance},
        {13, I::workoutTime}, {14, I::equipmentProfile}, {15, I::workoutDays}, {16, I::workoutReminders},
        {17, I::nutritionImportance}, {18, I::nutritionGoal}, {19, I::activityLevel}, {20, I::currentWeight},
        {21, I::targetWeight}, {22, I::projectedProgress}, {23, I::dietaryPreferences}, {24, I::eatingStyle},
        {25, I::bodyTrackingShowcase}, {26, I::healthDataPermission}, {27, I::externalWorkouts}, {28, I::gender},
        {29, I::bodyType}, {30, I::injuries}, {31, I::height}, {32, I::age}, {33, I::postOnboardingGymRank},
        {34, I::postOnboardingEarnXp}, {35, I::postOnboardingBadges}, {36, I::postOnboardingReviewRequest},
        {37, I::postOnboardingLiftersPact}};
    Order out;
    for (int n : numbers) out.push_back(n == 5 ? (fullService ? I::goal : I::nutritionGoal) : byStep.at(n));
    return out;
}


Order stepsFrom(const std::vector<std::pair<int, int>> &ranges, bool fullService) {
    Order out;
    for (const auto &[from, to] : ranges)
        for (int n = from; n <= to; ++n) {
            const Order one = steps({n}, fullService);
            out.insert(out.end(), one.begin(), one.end());
        }
    return out;
}

struct OrderCase {
    const char *name;
    OnboardingInformationPtr record;
    std::vector<std::pair<int, int>> ranges;
    bool fullService;
    size_t length;
};
void PrintTo(const OrderCase &c, std::ostream *os) { *os << c.name; }

const OrderCase kOrders[] = {
    {"FullServiceWithoutANutritionGoal", recordWith(AppIntention::fullService), {{1, 23}, {25, 37}}, true, 36},
    {"FullServiceMaintaining", recordWith(AppIntention::fullService, NutritionGoalType::maintain_weight),
     {{1, 17}, {19, 20}, {23, 23}, {25, 37}}, true, 33},
    {"CalorieOnlyLosing", recordWith(AppIntention::calorieOnly, NutritionGoalType::lose_weight),
     {{1, 10}, {19, 29}, {31, 37}}, false, 28},
    {"NoRecord", nullptr, {{1, 10}, {19, 23}, {25, 29}, {31, 37}}, false, 27},
    {"WeightLossGoalKeepsEatingStyleWhileGaining",
     recordWith(AppIntention::calorieOnly, NutritionGoalType::gain_weight, GoalType::weight_loss),
     {{1, 10}, {19, 29}, {31, 37}}, false, 28},
    {"TheLongest", recordWith(AppIntention::fullService, std::nullopt, GoalType::weight_loss), {{1, 37}}, true, 37},
    {"TheShortest", recordWith(AppIntention::calorieOnly, NutritionGoalType::maintain_weight),
     {{1, 10}, {19, 20}, {23, 23}, {25, 29}, {31, 37}}, false, 25},
};

class QuestionnaireOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(QuestionnaireOrder, HoldsTheStepsItsRecordCallsFor) {
    const OrderCase &c = GetParam();
    const Order built = OnboardingFlow::build(c.record.get());
    EXPECT_EQ(built, stepsFrom(c.ranges, c.fullService));
    EXPECT_EQ(built.size(), c.length);
}

INSTANTIATE_TEST_SUITE_P(Table, QuestionnaireOrder, ::testing::ValuesIn(kOrders),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- on the coach -------------------------------------------------------------------

class TourOnTheCoach : public OnboardingHolderTest {
protected:
    void next(bool back = false) {
        coach->goToNextInput(back);
        pass(750);
    }
    AssistantInput shownInput() const { return st().inputStream.back()->type; }
    void openTour(AppIntention intention) {
        auto data = std::make_shared<SupplementaryData>();
        (*data)[QStringLiteral("onboarding_info")] = recordWith(intention);
        coach->startPostOnboarding(data);
        pass(400);
    }
    // The questionnaire with a full-service record, at the input `at`.
    void openQuestionnaireAt(AssistantInput at) {
        coach->toggle(AssistantMode::onboarding);
        pass(400);
        ASSERT_TRUE(st().isActive());
        editRecord().appIntention = AppIntention::fullService;
        editRecord().firstName = QStringLiteral("Ada");
        for (int i = 0; i < 40 && shownInput() != at; ++i) next();
        ASSERT_EQ(shownInput(), at);
    }
    bool tourSeen() const { return prefs.getBool(QStringLiteral("post_onboarding_completed")).value_or(false); }
};

TEST_F(TourOnTheCoach, AnAnswerThatRemovesItsInputIsFollowedByTheNextOne) {
    make();
    ASSERT_NO_FATAL_FAILURE(openQuestionnaireAt(I::nutritionGoal));
    const int at = st().currentInputIndex;
    EXPECT_EQ(at, 17) << "step 18";
    EXPECT_EQ(st().inputOrder.size(), 36u);

    // Losing weight: the question leaves the order, the activity level follows.
    editRecord().setNutritionGoal(NutritionGoalType::lose_weight);
    next();
    EXPECT_EQ(shownInput(), I::activityLevel);
    EXPECT_EQ(st().currentInputIndex, at);
    // Step 18 gone, the eating style of a weight loss come.
    EXPECT_EQ(st().inputOrder.size(), 36u);
    EXPECT_EQ(std::count(st().inputOrder.begin(), st().inputOrder.end(), I::nutritionGoal), 0);
    EXPECT_EQ(std::count(st().inputOrder.begin(), st().inputOrder.end(), I::eatingStyle), 1);

    // Back from the activity level: the input before it.
    next(true);
    EXPECT_EQ(shownInput(), I::nutritionImportance);
    // Forward again: the order holds nutritionImportance at its place, so on by one.
    next();
    EXPECT_EQ(shownInput(), I::activityLevel);
}

TEST_F(TourOnTheCoach, MaintainingAlsoDropsTheTargetAndTheProjection) {
    make();
    ASSERT_NO_FATAL_FAILURE(openQuestionnaireAt(I::nutritionGoal));
    editRecord().setNutritionGoal(NutritionGoalType::maintain_weight);
    next();
    EXPECT_EQ(shownInput(), I::activityLevel);
    const Order &order = st().inputOrder;
    EXPECT_EQ(std::count(order.begin(), order.end(), I::targetWeight), 0);
    EXPECT_EQ(std::count(order.begin(), order.end(), I::projectedProgress), 0);
    EXPECT_EQ(order.size(), 33u);
    next();
    EXPECT_EQ(shownInput(), I::currentWeight);
    next();
    EXPECT_EQ(shownInput(), I::dietaryPreferences);
}

TEST_F(TourOnTheCoach, AnAnswerThatRemovesTheLastInputFinishesTheFlow) {
    users.loggedIn = false;
    make();
    ASSERT_NO_FATAL_FAILURE(openTour(AppIntention::fullService));
    next();
    next();
    next();
    next();
    ASSERT_EQ(shownInput(), I::postOnboardingWatchTracking);
    // The record turns calorie-only on the last step: the rebuilt order ends
    // before it, and Continue goes past the end to the sign-up.
    const OnboardingInformationPtr *info =
        supplementaryValue<OnboardingInformationPtr>(st().supplementaryData, QStringLiteral("onboarding_info"));
    ASSERT_TRUE(info && *info);
    (*info)->appIntention = AppIntention::calorieOnly;
    next();
    EXPECT_EQ(navigation.sheets.size(), 1u) << "past the end: the sign-up";
}

TEST_F(TourOnTheCoach, ContinueTwiceQuicklyAdvancesOnceAndBackReturnsWithItsLog) {
    users.loggedIn = false;
    make();
    InputFeedPresenter feed;
    feed.follow(*coach);
    ASSERT_NO_FATAL_FAILURE(openTour(AppIntention::fullService));
    ASSERT_EQ(shownInput(), I::postOnboardingWelcome);
    EXPECT_EQ(st().inputOrder.size(), 5u);
    EXPECT_FALSE(feed.backShown()) << "no back arrow on the first step";

    coach->goToNextInput();
    pass(300);
    coach->goToNextInput();
    pass(750);
    EXPECT_EQ(shownInput(), I::postOnboardingSmartTrainer);
    EXPECT_EQ(st().currentInputIndex, 1);
    EXPECT_TRUE(feed.backShown());

    analytics.events.clear();
    analytics.names.clear();
    next(true);
    EXPECT_EQ(shownInput(), I::postOnboardingWelcome);
    ASSERT_EQ(analytics.names.size(), 1u);
    EXPECT_EQ(analytics.names[0], QStringLiteral("onboarding_step_postOnboardingSmartTrainer"));
    EXPECT_EQ(analytics.events[0].second["order"], 1);
}

TEST_F(TourOnTheCoach, TheAcceptedSignUpCompletesTheTourOnHome) {
    struct Case {
        AppIntention intention;
        int steps;
        int homePage;
    };
    for (const Case c : {Case{AppIntention::fullService, 5, 0}, Case{AppIntention::calorieOnly, 2, 1}}) {
        SCOPED_TRACE(int(c.intention));
        users.loggedIn = false;
        navigation.homePages.clear();
        navigation.sheets.clear();
        prefs.setBool(QStringLiteral("post_onboarding_completed"), false);
        analytics.events.clear();
        make();
        ASSERT_NO_FATAL_FAILURE(openTour(c.intention));
        for (int i = 1; i < c.steps; ++i) next();
        EXPECT_TRUE(tourSeen()) << "marked as its last step shows";
        navigation.onSheet = [this] { users.loggedIn = true; };
        navigation.sheetAnswer = true;
        next();
        ASSERT_TRUE(until([&] { return !st().isActive(); }));
        EXPECT_EQ(analytics.count(KVAnalyticsEvent::onboarding_completed), 1);
        EXPECT_TRUE(tourSeen());
        EXPECT_EQ(navigation.homePages, std::vector<int>{c.homePage});
        coach->close();
    }
}

// A step whose screen nothing registers shows Continue at once, with one line naming it.
TEST_F(TourOnTheCoach, AStepWithoutARegisteredViewShowsContinue) {
    users.loggedIn = false;
    make();
    ASSERT_NO_FATAL_FAILURE(openTour(AppIntention::fullService));
    next();
    next();
    ASSERT_EQ(shownInput(), I::postOnboardingNotJustAChatbot);
    EXPECT_FALSE(st().showNextButton);
    QStringList warnings;
    KorvellaLogger::setSink([&](const LogEntry &e) {
        if (e.level == EKorvellaLoggerLevels::warning) warnings << e.message;
    });
    CoachViewRegistry registry;  // nothing registered
    ViewHarness harness;
    ASSERT_TRUE(harness.loadSource(R"(import QtQuick
import Korvella
CoachViewHost { width: 300 }
)",
                                   {{QStringLiteral("coach"), QVariant::fromValue(coach.get())},
                                    {QStringLiteral("registry"), QVariant::fromValue(&registry)},
                                    {QStringLiteral("itemKey"), st().inputStream.back()->key},
                                    {QStringLiteral("viewName"), QStringLiteral("DemoSetCardSwiper")}}));
    EXPECT_TRUE(until([&] { return st().showNextButton; }));
    KorvellaLogger::setSink(nullptr);
    EXPECT_EQ(warnings.filter(QStringLiteral("DemoSetCardSwiper")).filter(QStringLiteral("Continue")).size(), 1);

    // A host of a background (no item) asks for nothing.
    coach->hideNextButton();
    ViewHarness background;
    ASSERT_TRUE(background.loadSource(R"(import QtQuick
import Korvella
CoachViewHost { width: 300 }
)",
                                      {{QStringLiteral("coach"), QVariant::fromValue(coach.get())},
                                       {QStringLiteral("registry"), QVariant::fromValue(&registry)},
                                       {QStringLiteral("viewName"), QStringLiteral("ECGHeartbeatBackground")}}));
    pass(100);
    EXPECT_FALSE(st().showNextButton);
}

}  // namespace tour_on_the_coach_test
