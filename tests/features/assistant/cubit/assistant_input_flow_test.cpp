#include "features/assistant/cubit/coach_holder_fixture.h"
#include "features/assistant/cubit/onboarding_flows.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace assistant_input_flow_test {

using namespace korvella;
using namespace korvella::test;
using I = AssistantInput;

Json j(const std::string &text) { return *parseJson(text); }

const char *kHello = R"([{"match": {"method": "POST", "path": ":streamGenerateContent?alt=sse"},
  "reply": {"events": [{"json": {"candidates": [{"content": {"role": "model", "parts": [{"text": "Hi!"}]},
                                                 "finishReason": "STOP"}]}}], "end": "close"}}])";

class AssistantInputFlowTest : public CoachHolderTest {
protected:
    QString inputKey() const { return st().inputStream.empty() ? QString() : st().inputStream.back()->key; }
};

// ---- orders -----------------------------------------------------------------------

struct OrderCase {
    const char *name;
    std::function<std::vector<I>(OnboardingInformation *)> order;
    std::function<void(OnboardingInformation &)> answers;
    bool withRecord;
    std::vector<I> expected;
};
void PrintTo(const OrderCase &c, std::ostream *os) { *os << c.name; }
const std::vector<I> kPlanStart{I::experienceLevel, I::goal,        I::workoutPlanType,  I::workoutTime,
                                I::equipmentProfile, I::workoutDays, I::workoutTimeOfDay, I::workoutReminders};
std::vector<I> plus(std::vector<I> v, std::initializer_list<I> more) {
    v.insert(v.end(), more);
    return v;
}
const std::vector<I> kQuestionsStart{I::firstName, I::personality, I::appIntention, I::commitmentLevel};
const OrderCase kOrders[] = {
    {"Workout", [](OnboardingInformation *) { return AssistantCubit::getWorkoutInputOrder(); }, {}, true,
     {I::muscleSelection, I::workoutTime, I::equipmentProfile}},
    {"DynamicPlanAsksForInjuriesLast", [](OnboardingInformation *r) { return AssistantCubit::getWorkoutPlanInputOrder(r); },
     [](OnboardingInformation &r) { r.workoutPlanType = WorkoutPlanType::dynamic; }, true, plus(kPlanStart, {I::injuries})},
    {"PeriodizedPlanDropsInjuries", [](OnboardingInformation *r) { return AssistantCubit::getWorkoutPlanInputOrder(r); },
     [](OnboardingInformation &r) { r.workoutPlanType = WorkoutPlanType::periodized; }, true, kPlanStart},
    {"PlanWithoutRecord", [](OnboardingInformation *r) { return AssistantCubit::getWorkoutPlanInputOrder(r); }, {}, false,
     kPlanStart},
    {"NutritionWithoutGoal", [](OnboardingInformation *r) { return AssistantCubit::getNutritionPlanInputOrder(r); }, {},
     true, {I::nutritionGoal, I::activityLevel, I::dietaryPreferences, I::currentWeight, I::targetWeight, I::projectedProgress}},
    {"MaintainWeightGivesFour", [](OnboardingInformation *r) { return AssistantCubit::getNutritionPlanInputOrder(r); },
     [](OnboardingInformation &r) { r.setNutritionGoal(NutritionGoalType::maintain_weight); }, true,
     {I::nutritionGoal, I::activityLevel, I::dietaryPreferences, I::currentWeight}},
    {"LoseWeightKeepsTheTarget", [](OnboardingInformation *r) { return AssistantCubit::getNutritionPlanInputOrder(r); },
     [](OnboardingInformation &r) { r.setNutritionGoal(NutritionGoalType::lose_weight); }, true,
     {I::nutritionGoal, I::activityLevel, I::dietaryPreferences, I::currentWeight, I::targetWeight, I::projectedProgress}},
    {"TourFullService", [](OnboardingInformation *r) { return PostOnboardingFlow::build(r); },
     [](OnboardingInformation &r) { r.appIntention = AppIntention::fullService; }, true,
     {I::postOnboardingWelcome, I::postOnboardingSmartTrainer, I::postOnboardingNotJustAChatbot,
      I::postOnboardingCaloriesAI, I::postOnboardingWatchTracking}},
    {"TourCalorieOnly", [](OnboardingInformation *r) { return PostOnboardingFlow::build(r); },
     [](OnboardingInformation &r) { r.appIntention = AppIntention::calorieOnly; }, true,
     {I::postOnboardingWelcome, I::postOnboardingCaloriesAI}},
    {"TourWithoutRecord", [](OnboardingInformation *r) { return PostOnboardingFlow::build(r); }, {}, false,
     {I::postOnboardingWelcome, I::postOnboardingCaloriesAI}},
    {"QuestionnaireWithoutRecord", [](OnboardingInformation *r) { return OnboardingFlow::build(r); }, {}, false,
     plus(kQuestionsStart, {I::nutritionGoal, I::goalSocialProof, I::previousAttempts, I::costOfInaction,
                            I::successVisualization, I::obstacleIdentification, I::activityLevel, I::currentWeight,
                            I::targetWeight, I::projectedProgress, I::dietaryPreferences, I::bodyTrackingShowcase,
                            I::healthDataPermission, I::externalWorkouts, I::gender, I::bodyType, I::height, I::age,
                            I::postOnboardingGymRank, I::postOnboardingEarnXp, I::postOnboardingBadges,
                            I::postOnboardingReviewRequest, I::postOnboardingLiftersPact})},
    {"QuestionnaireFullServiceLosingWeight", [](OnboardingInformation *r) { return OnboardingFlow::build(r); },
     [](OnboardingInformation &r) {
         r.appIntention = AppIntention::fullService;
         r.goal = GoalType::weight_loss;
     },
     true,
     plus(kQuestionsStart, {I::goal, I::goalSocialProof, I::previousAttempts, I::costOfInaction,
                            I::successVisualization, I::obstacleIdentification, I::experienceLevel,
                            I::experienceLevelAssurance, I::workoutTime, I::equipmentProfile, I::workoutDays,
                            I::workoutReminders, I::nutritionImportance, I::nutritionGoal, I::activityLevel,
                            I::currentWeight, I::targetWeight, I::projectedProgress, I::dietaryPreferences,
                            I::eatingStyle, I::bodyTrackingShowcase, I::healthDataPermission, I::externalWorkouts,
                            I::gender, I::bodyType, I::injuries, I::height, I::age, I::postOnboardingGymRank,
                            I::postOnboardingEarnXp, I::postOnboardingBadges, I::postOnboardingReviewRequest,
                            I::postOnboardingLiftersPact})},
    {"QuestionnaireCalorieOnlyMaintaining", [](OnboardingInformation *r) { return OnboardingFlow::build(r); },
     [](OnboardingInformation &r) {
         r.appIntention = AppIntention::calorieOnly;
         r.goal = GoalType::strength;
         r.setNutritionGoal(NutritionGoalType::maintain_weight);
     },
     true,
     plus(kQuestionsStart, {I::nutritionGoal, I::goalSocialProof, I::previousAttempts, I::costOfInaction,
                            I::successVisualization, I::obstacleIdentification, I::activityLevel, I::currentWeight,
                            I::dietaryPreferences, I::bodyTrackingShowcase, I::healthDataPermission,
                            I::externalWorkouts, I::gender, I::bodyType, I::height, I::age, I::postOnboardingGymRank,
                            I::postOnboardingEarnXp, I::postOnboardingBadges, I::postOnboardingReviewRequest,
                            I::postOnboardingLiftersPact})},
};
class GuidedOrders : public ::testing::TestWithParam<OrderCase> {};
TEST_P(GuidedOrders, FollowTheAnswers) {
    const OrderCase &c = GetParam();
    OnboardingInformation record(nullptr);
    if (c.answers) c.answers(record);
    EXPECT_EQ(c.order(c.withRecord ? &record : nullptr), c.expected);
}
INSTANTIATE_TEST_SUITE_P(Table, GuidedOrders, ::testing::ValuesIn(kOrders),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(OnboardingStepLabels, NameTheStepsTheActivityShows) {
    EXPECT_EQ(onboardingStepLabel(I::firstName), QStringLiteral("Enter your name"));
    EXPECT_EQ(onboardingStepLabel(I::equipmentProfile), QStringLiteral("Available equipment"));
    EXPECT_EQ(onboardingStepLabel(I::bodyTrackingShowcase), QStringLiteral("Body tracking"));
    EXPECT_EQ(onboardingStepLabel(I::postOnboardingWelcome), QStringLiteral("Setup step"));
}

// ---- the chat flow -----------------------------------------------------------------

TEST_F(AssistantInputFlowTest, TheFirstMessageAdvancesAndStartsTheTurn) {
    script(j(kHello));
    make();
    openChat();
    QSignalSpy inputScrolls(coach.get(), &AssistantCubit::inputFeedScrollRequested);
    EXPECT_TRUE(st().inputOrder.empty());
    ASSERT_TRUE(coach->answerText(inputKey(), QStringLiteral("What should I eat?"), false));
    EXPECT_EQ(st().currentInputIndex, 1);
    EXPECT_TRUE(st().inputTransitioning);
    EXPECT_EQ(inputScrolls.count(), 1);
    const SupplementaryDataPtr data = st().supplementaryData;
    ASSERT_NE(supplementaryValue<QString>(data, QStringLiteral("chat_message")), nullptr);
    EXPECT_EQ(*supplementaryValue<QString>(data, QStringLiteral("chat_message")), QStringLiteral("What should I eat?"));
    EXPECT_FALSE(*supplementaryValue<bool>(data, QStringLiteral("chat_message_is_audio")));
    pass(350);
    EXPECT_EQ(st().progress, 0);
    EXPECT_TRUE(server->requests().empty()) << "the turn waits for the step";
    pass(400);
    ASSERT_TRUE(until([&] { return !st().isWorking && server->stepsLeft() == 0; }));
    ASSERT_EQ(server->requests().size(), 1u);
    ASSERT_FALSE(st().answerStream.empty());
    EXPECT_EQ(st().answerStream.back()->question, QStringLiteral("What should I eat?"));
}

// A message sent while the chat is still opening keeps its text: the
// opening's end does not put the first input back.
TEST_F(AssistantInputFlowTest, AMessageSentWhileTheChatOpensIsTheTurnsQuestion) {
    script(j(kHello));
    make();
    coach->toggle(AssistantMode::chat);
    pass(100);
    ASSERT_FALSE(inputKey().isEmpty());
    ASSERT_TRUE(coach->answerText(inputKey(), QStringLiteral("Plan my week"), false));
    pass(350);  // the opening's wait ends meanwhile
    EXPECT_EQ(st().currentInputIndex, 1);
    EXPECT_TRUE(st().inputTransitioning);
    pass(400);
    ASSERT_TRUE(until([&] { return !st().isWorking && server->stepsLeft() == 0; }));
    ASSERT_FALSE(st().answerStream.empty());
    EXPECT_EQ(st().answerStream.back()->question, QStringLiteral("Plan my week"));
}

// A turn begun another way while the chat opens (a chip, the daily
// briefing) keeps the first input away: the greeting and bar never come
// back over the transcript.
TEST_F(AssistantInputFlowTest, ATurnBegunWhileTheChatOpensKeepsTheFirstInputAway) {
    script(j(kHello));
    make();
    coach->toggle(AssistantMode::chat);
    pass(100);
    ASSERT_FALSE(inputKey().isEmpty());
    coach->processChatAction(false, QStringLiteral("Plan my week"));
    pass(350);  // the opening's wait ends meanwhile
    EXPECT_TRUE(st().inputStream.empty());
    ASSERT_TRUE(until([&] { return !st().isWorking && server->stepsLeft() == 0; }));
    EXPECT_TRUE(st().inputStream.empty());
    ASSERT_FALSE(st().answerStream.empty());
    EXPECT_EQ(st().answerStream.back()->question, QStringLiteral("Plan my week"));
}

TEST_F(AssistantInputFlowTest, TwoQuickSubmitsStartOneStep) {
    script(j(kHello));
    make();
    openChat();
    const QString key = inputKey();
    EXPECT_TRUE(coach->answerText(key, QStringLiteral("one"), false));
    coach->goToNextInput();
    coach->answerText(key, QStringLiteral("one"), false);
    EXPECT_EQ(st().currentInputIndex, 1);
    pass(750);
    ASSERT_TRUE(until([&] { return !st().isWorking && server->stepsLeft() == 0; }));
    pass(1000);
    EXPECT_EQ(server->requests().size(), 1u);
}

// A screen's own Next that comes while a step change runs is the leaving
// screen's: it does not stand on the step that comes in.
TEST_F(AssistantInputFlowTest, AScreensNextDuringAStepChangeStaysOffTheNextStep) {
    script(j(kHello));
    make();
    openChat();
    ASSERT_FALSE(st().inputTransitioning);
    coach->showNextButtonForShownScreen();  // the shown screen's: taken
    EXPECT_TRUE(st().showNextButton);
    coach->goToNextInput();
    ASSERT_TRUE(st().inputTransitioning);
    EXPECT_FALSE(st().showNextButton);
    coach->showNextButtonForShownScreen();  // the leaving screen's: not taken
    EXPECT_FALSE(st().showNextButton);
    pass(750);
    ASSERT_TRUE(until([&] { return !st().isWorking && server->stepsLeft() == 0; }));
}

TEST_F(AssistantInputFlowTest, RefusedAnswersChangeNothing) {
    make();
    openChat();
    const QString key = inputKey();
    const AssistantState before = st();
    EXPECT_FALSE(coach->answer(key, AnswerValue::text(QStringLiteral("not a map"))));
    EXPECT_FALSE(coach->answer(key, AnswerValue::map({{QStringLiteral("text"), AnswerValue::flag(true)}})));
    EXPECT_FALSE(coach->answer(key, AnswerValue::map({{QStringLiteral("isAudio"), AnswerValue::flag(true)}})));
    EXPECT_FALSE(coach->answerText(QStringLiteral("no-such-key"), QStringLiteral("hi"), false));
    EXPECT_TRUE(st() == before);
    EXPECT_FALSE(supplementaryValue<QString>(st().supplementaryData, QStringLiteral("chat_message")));
    // A language change rebuilds the input: the old key has left the feed.
    appState.change();
    frames.drawFrame();
    ASSERT_NE(inputKey(), key);
    EXPECT_FALSE(coach->answerText(key, QStringLiteral("hi"), false));
    EXPECT_EQ(st().currentInputIndex, 0);
}

// ---- the other single-input flows ---------------------------------------------------

TEST_F(AssistantInputFlowTest, ContactUsOpensTheSupportChatAndCloses) {
    users.user->accountDetails->firstName = QStringLiteral("Ada");
    make();
    coach->toggle(AssistantMode::unauthenticated);
    pass(400);
    ASSERT_EQ(st().mode, AssistantMode::unauthenticated);
    const auto *buttons = dynamic_cast<AssistantStreamButtonsInput *>(st().inputStream.back().get());
    ASSERT_NE(buttons, nullptr);
    ASSERT_EQ(buttons->buttons.size(), 1u);
    EXPECT_EQ(buttons->buttons[0].title, QStringLiteral("Contact Us"));
    // The input is built before the record joins the state, so no name is in it.
    EXPECT_TRUE(buttons->message.startsWith(QStringLiteral("In order for me to help you , you will need")));
    ASSERT_TRUE(st().onboardingInformation);
    EXPECT_EQ(st().onboardingInformation->firstName, QStringLiteral("Ada"));
    EXPECT_TRUE(coach->chooseButton(inputKey(), 0));
    EXPECT_EQ(feedback.questions, 1);
    EXPECT_FALSE(st().isActive());
}

TEST_F(AssistantInputFlowTest, AFinishedWorkoutOpensItsViewThenTheAchievements) {
    make();
    coach->showWorkoutCompleted(nullptr, nullptr);
    // The view shows its input at once and asks for Next after its first
    // frame, before the opening's wait ends: the button stays.
    pass(10);
    ASSERT_EQ(st().inputStream.size(), 1u);
    coach->showNextButtonNow();
    pass(390);
    EXPECT_TRUE(st().showNextButton);
    ASSERT_TRUE(st().isActive());
    EXPECT_EQ(st().mode, AssistantMode::workoutCompleted);
    EXPECT_TRUE(flagOf("hide_close_button"));
    EXPECT_TRUE(flagOf("hide_top_bar"));
    ASSERT_EQ(st().inputStream.size(), 1u);
    EXPECT_EQ(st().inputStream[0]->viewName(), QStringLiteral("workoutCompleted"));
    coach->pressNext();
    pass(750);
    EXPECT_FALSE(st().isActive());
    EXPECT_EQ(navigation.pushed, QStringList{QStringLiteral("AchievementsRoute")});
}

TEST_F(AssistantInputFlowTest, AValueWithoutAnEntryThrows) {
    make();
    try {
        coach->returnInputFromType(I::textInput);
        FAIL() << "no throw";
    } catch (const std::logic_error &e) {
        EXPECT_STREQ(e.what(), "Unhandled AssistantInput: textInput");
    }
    // Every call builds a new item.
    EXPECT_NE(coach->returnInputFromType(I::chat), coach->returnInputFromType(I::chat));
}

}  // namespace assistant_input_flow_test
