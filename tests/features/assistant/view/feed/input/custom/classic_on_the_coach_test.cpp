#include "features/assistant/cubit/onboarding_holder_fixture.h"

#include "classic_fakes.h"
#include "features/assistant/view/coach_view_registry.h"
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
