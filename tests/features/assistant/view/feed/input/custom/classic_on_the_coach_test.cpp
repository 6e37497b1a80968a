#include "features/assistant/cubit/onboarding_holder_fixture.h"

#include "classic_fakes.h"
#include "features/assistant/view/coach_view_registry.h"
#include "features/assistant/view/feed/answer/onboarding_input_widgets/projected_progress_model.h"
#include "features/assistant/view/feed/answer/onboarding_input_widgets/weight_ruler_model.h"
#include "features/assistant/view/guided_view_makers.h"
#include "features/assistant/view/feed/input/custom/health_permission_request_model.h"
#include "features/assistant/view/feed/input/custom/tour_views.h"

#include <gtest/gtest.h>

#include <memory>

// The classic onboarding's steps on the real coach: a late health answer
// after the user stepped back, a doubled Skip, and the review request's
// Continue over every kind of store review.
namespace classic_on_the_coach_test {

using namespace korvella;
using namespace korvella::test;
using I = AssistantInput;

class ClassicOnTheCoach : public OnboardingHolderTest {
protected:
    void SetUp() override {
        OnboardingHolderTest::SetUp();
        moreAdjust = [this](AssistantCubit::Services &s) { s.feedback = &store; };
    }
    AssistantInput shownInput() const { return st().inputStream.back()->type; }
    // The input the coach stands on (it changes before its item comes in).
    AssistantInput currentInput() const { return st().inputOrder.at(std::size_t(st().currentInputIndex)); }
    // Opens the classic onboarding and steps forward to `input`.
    void walkTo(AssistantInput input) {
        make();
        coach->toggle(AssistantMode::onboarding);
        pass(400);
        ASSERT_TRUE(st().isActive());
        editRecord().firstName = QStringLiteral("Ada");
        for (int steps = 0; steps < 60 && shownInput() != input; ++steps) {
            coach->goToNextInput();
            pass(750);
        }
        ASSERT_EQ(shownInput(), input);
    }
    // The health card of the input on screen, answering through the
    // coach's typed call as its host does.
    std::unique_ptr<QObject> healthCard() {
        const QString key = st().inputStream.back()->key;
        TourViewServices services{.showNextButton = [] {},
                                  .hideNextButton = [] {},
                                  .tourRecord = {},
                                  .onboardingRecord = {},
                                  .clock = &time,
                                  .scheduler = &time,
                                  .frames = &frames,
                                  .health = &health};
        CoachViewContext context{.itemKey = key,
                                 .parameters = {},
                                 .answer = [c = coach.get(), key](const AnswerValue &v) { return c->answer(key, v); },
                                 .parent = nullptr};
        return std::unique_ptr<QObject>(tour_views::makeHealthPermission(context, services));
    }
    ScriptedHealth health;
    ScriptedStoreReview store;
};

// The answer comes during the change back (true) or after it (false).
class LateHealthAnswer : public ClassicOnTheCoach, public ::testing::WithParamInterface<bool> {};

TEST_P(LateHealthAnswer, AfterSteppingBackLeavesTheFlowAlone) {
    walkTo(I::healthDataPermission);
    health.stalls = ScriptedHealth::access;
    auto card = healthCard();
    static_cast<HealthPermissionRequestModel *>(card.get())->connectNow();
    pass(50);
    coach->goToNextInput(true);
    if (!GetParam()) pass(750);
    health.gate.release();
    pass(800);
    EXPECT_EQ(shownInput(), I::bodyTrackingShowcase);
    // Forward again: the old card's answer has gone nowhere.
    coach->goToNextInput();
    pass(750);
    EXPECT_EQ(shownInput(), I::healthDataPermission);
    pass(2000);
    EXPECT_EQ(shownInput(), I::healthDataPermission);
}
INSTANTIATE_TEST_SUITE_P(Moments, LateHealthAnswer, ::testing::Values(true, false),
                         [](const auto &info) { return std::string(info.param ? "DuringTheChange" : "AfterIt"); });

TEST_F(ClassicOnTheCoach, SkipPressedTwiceAdvancesOnce) {
    walkTo(I::healthDataPermission);
    const int index = st().currentInputIndex;
    auto card = healthCard();
    auto *model = static_cast<HealthPermissionRequestModel *>(card.get());
    model->skip();
    model->skip();
    pass(750);
    model->skip();  // the old card, once the change has ended
    pass(750);
    EXPECT_EQ(st().currentInputIndex, index + 1);
    EXPECT_EQ(shownInput(), I::externalWorkouts);
    EXPECT_TRUE(health.calls.isEmpty());
}

// The weight steps' screens come from the registry by the names their items
// carry, start from the items' parameters, and answer the coach's record.
TEST_F(ClassicOnTheCoach, TheWeightStepsShowTheirRulersAndTheirMovesAreTheAnswers) {
    make();
    coach->toggle(AssistantMode::onboarding);
    pass(400);
    editRecord().firstName = QStringLiteral("Ada");
    editRecord().setNutritionGoal(NutritionGoalType::lose_weight);
    CoachViewRegistry registry;
    int nexts = 0;
    GuidedViewServices services;
    services.showNextButton = [&nexts] { ++nexts; };
    services.hideNextButton = [] {};
    services.clock = &time;
    services.frames = &frames;
    services.haptics = &haptics;
    services.health = &health;
    registerGuidedInputViews(registry, std::move(services));
    // The screen of the input on screen, made as its host makes it.
    const auto screen = [&]() -> std::unique_ptr<QObject> {
        const auto *item = dynamic_cast<const AssistantStreamCustomInput *>(st().inputStream.back().get());
        if (!item) return nullptr;
        const CoachViewEntry *entry = registry.entry(item->viewName());
        if (!entry || !entry->makeModel) return nullptr;
        const QString key = item->key;
        return std::unique_ptr<QObject>(entry->makeModel(
            {.itemKey = key,
             .parameters = item->viewParameters,
             .answer = [c = coach.get(), key](const AnswerValue &v) { return c->answer(key, v); },
             .parent = nullptr}));
    };
    const auto kg = [](const TrackedValuePtr &v) { return v ? v->returnValue(UnitSystem::metric).value_or(-1) : -1; };
    for (int steps = 0; steps < 60 && shownInput() != I::currentWeight; ++steps) {
        coach->goToNextInput();
        pass(750);
    }
    ASSERT_EQ(shownInput(), I::currentWeight);

    std::unique_ptr<QObject> current = screen();
    auto *ruler = qobject_cast<WeightRulerModel *>(current.get());
    ASSERT_TRUE(ruler) << "the current weight's ruler";
    EXPECT_FALSE(ruler->targetMode());
    ruler->shown();
    frames.drawFrame();
    EXPECT_EQ(nexts, 1) << "Next after the first frame";
    ruler->wheelChanged(ruler->wheelKey(), ruler->wheelGeneration(), 82.5);
    ASSERT_TRUE(editRecord().bodyMetrics && editRecord().bodyMetrics->weight);
    EXPECT_DOUBLE_EQ(kg(editRecord().bodyMetrics->weight), 82.5);
    ruler->chooseUnit(int(UnitSystem::imperial));
    EXPECT_EQ(editRecord().unitSystem, UnitSystem::imperial);
    ruler->chooseUnit(int(UnitSystem::metric));
    current.reset();

    coach->goToNextInput();
    pass(750);
    ASSERT_EQ(shownInput(), I::targetWeight);
    std::unique_ptr<QObject> target = screen();
    ruler = qobject_cast<WeightRulerModel *>(target.get());
    ASSERT_TRUE(ruler) << "the target's ruler";
    EXPECT_TRUE(ruler->targetMode());
    EXPECT_DOUBLE_EQ(kg(ruler->upperBound()), 82.5) << "a loss goes no higher than the current weight";
    EXPECT_DOUBLE_EQ(ruler->maxDisplay(), 82.5);
    ruler->wheelChanged(ruler->wheelKey(), ruler->wheelGeneration(), 75);
    ASSERT_TRUE(editRecord().bodyMetrics->targetWeight);
    EXPECT_DOUBLE_EQ(kg(editRecord().bodyMetrics->targetWeight), 75);
    EXPECT_DOUBLE_EQ(kg(editRecord().bodyMetrics->weight), 82.5);
    target.reset();

    coach->goToNextInput();
    pass(750);
    ASSERT_EQ(shownInput(), I::projectedProgress);
    std::unique_ptr<QObject> pace = screen();
    auto *progress = qobject_cast<ProjectedProgressModel *>(pace.get());
    ASSERT_TRUE(progress) << "the pace";
    EXPECT_DOUBLE_EQ(progress->current(), 82.5);
    EXPECT_DOUBLE_EQ(progress->target(), 75);
    progress->shown();
    progress->setLevel(0.75);
    EXPECT_DOUBLE_EQ(editRecord().calorieDeficit, progress->calorieDeficit());
    EXPECT_NE(editRecord().calorieDeficit, 500) << "the faster pace";
}

struct ReviewCase {
    const char *name;
    ScriptedStoreReview::Mode mode;
    int stepAtMs;
    int prompts;
};
void PrintTo(const ReviewCase &c, std::ostream *os) { *os << c.name; }
class ReviewContinue : public ClassicOnTheCoach, public ::testing::WithParamInterface<ReviewCase> {};

TEST_P(ReviewContinue, RequestsOnceAndStepsToThePact) {
    const ReviewCase &c = GetParam();
    store.mode = c.mode;
    walkTo(I::postOnboardingReviewRequest);
    EXPECT_EQ(store.requests, 0) << "nothing is requested when the screen opens";
    const auto next = st().inputStream.back()->onNextPressed;
    ASSERT_TRUE(next);
    next();
    pass(100);
    next();  // a second press while the request and its wait run
    EXPECT_EQ(store.requests, 1);
    pass(c.stepAtMs - 150);
    EXPECT_EQ(currentInput(), I::postOnboardingReviewRequest);
    pass(100);
    EXPECT_EQ(currentInput(), I::postOnboardingLiftersPact);
    pass(3000);
    EXPECT_EQ(shownInput(), I::postOnboardingLiftersPact) << "the pact, the last input, stays";
    EXPECT_TRUE(st().isActive());
    EXPECT_EQ(store.requests, 1);
    EXPECT_EQ(store.prompts, c.prompts);
}
INSTANTIATE_TEST_SUITE_P(Table, ReviewContinue,
                         ::testing::Values(ReviewCase{"Available", ScriptedStoreReview::Mode::available, 800, 1},
                                           ReviewCase{"Unavailable", ScriptedStoreReview::Mode::unavailable, 800, 0},
                                           ReviewCase{"Throwing", ScriptedStoreReview::Mode::throws, 800, 0},
                                           ReviewCase{"Stalling", ScriptedStoreReview::Mode::stalls, 5800, 0}),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace classic_on_the_coach_test
