#include "features/assistant/cubit/coach_holder_fixture.h"
#include "features/assistant/view/assistant_character_presenter.h"

#include <gtest/gtest.h>

namespace assistant_character_test {

using namespace korvella;
using namespace korvella::test;

std::vector<AssistantStreamAnswerPtr> oneAnswer() {
    return {std::make_shared<AssistantStreamTextAnswer>(QStringLiteral("Hi"))};
}

struct PlacementCase {
    const char *name;
    std::function<AssistantState()> state;
    bool rightToLeft;
    bool shown;
    int alignX, alignY;
    double top, bottom, slide;
};
void PrintTo(const PlacementCase &c, std::ostream *os) { *os << c.name; }

const PlacementCase kPlacement[] = {
    {"ClosedEmpty", [] { return AssistantState::inactiveState(); }, false, true, 0, 1, 0, AssistantState::inactiveState().bottomMargin, 0},
    {"AnswerWithoutATurn",
     [] { return AssistantState::activeState(AssistantMode::chat).copyWith({.answerStream = oneAnswer()}); }, false,
     false, 0, 1, 0, 40, 0},
    {"AnswerWithATurn",
     [] {
         return AssistantState::activeState(AssistantMode::chat).copyWith({.answerStream = oneAnswer(), .isWorking = true});
     },
     false, true, 0, 1, 0, 40, 0},
    {"LoadingIdle", [] { return AssistantState::loadingState().copyWith({.isWorking = false}); }, false, false, 0, 0, 0, 0, 0},
    {"LoadingWorking", [] { return AssistantState::loadingState(); }, false, true, 0, 0, 0, 0, 0},
    {"FloatRightWhileActive",
     [] { return AssistantState::activeState(AssistantMode::chat).copyWith({.floatRight = true}); }, false, true, 0, 1,
     0, 40, 0},
    {"Parked", [] { return AssistantState::floatRightState(); }, false, true, 1, 1, 0,
     AssistantState::floatRightState().bottomMargin, 0},
    {"ParkedRightToLeft", [] { return AssistantState::floatRightState(); }, true, true, -1, 1, 0,
     AssistantState::floatRightState().bottomMargin, 0},
    {"Landed", [] { return AssistantState::landedVisible(); }, false, true, 0, 0, 25,
     AssistantState::landedVisible().bottomMargin, 0},
    {"Hidden", [] { return AssistantState::hiddenState(); }, false, true, 0, 1, 0, AssistantState::hiddenState().bottomMargin,
     1},
};

class AssistantCharacterPlacementTable : public CoachHolderTest, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(AssistantCharacterPlacementTable, PlacesTheFigure) {
    const PlacementCase &c = GetParam();
    make();
    AssistantCharacterKey key;
    AssistantCharacterPresenter presenter(*coach, key, frames, time);
    presenter.setRightToLeft(c.rightToLeft);
    const AssistantState s = c.state();
    presenter.follow(s);
    EXPECT_EQ(presenter.shown(), c.shown);
    EXPECT_EQ(presenter.canvas() != nullptr, c.shown) << "a canvas only while shown";
    EXPECT_EQ(key.canvas(), presenter.canvas()) << "attached to the key while shown";
    EXPECT_EQ(presenter.alignX(), c.alignX);
    EXPECT_EQ(presenter.alignY(), c.alignY);
    EXPECT_EQ(presenter.marginTop(), c.top);
    EXPECT_EQ(presenter.marginBottom(), c.bottom);
    EXPECT_EQ(presenter.slideY(), c.slide);
    EXPECT_EQ(presenter.size(), s.assistantCharacterSize);
}
INSTANTIATE_TEST_SUITE_P(Table, AssistantCharacterPlacementTable, ::testing::ValuesIn(kPlacement),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- the canvas -------------------------------------------------------------------------------

class AssistantCharacterCanvasTest : public CoachHolderTest {
protected:
    // `ms` of frames, 16 ms apart.
    void frame(int ms) {
        for (int t = 0; t < ms; t += 16) {
            time.advance(std::chrono::milliseconds(16));
            frames.drawFrame();
        }
    }
    std::vector<double> progressWrites(const AssistantCharacterCanvasState &canvas) const {
        std::vector<double> out;
        for (const auto &w : const_cast<AssistantCharacterCanvasState &>(canvas).inputs()->writes())
            if (w.input == QStringLiteral("progress")) out.push_back(w.value.toDouble());
        return out;
    }
};

TEST_F(AssistantCharacterCanvasTest, ProgressGlidesForwardThroughQuickChanges) {
    AssistantCharacterCanvasState canvas(frames, time);
    AssistantState s = AssistantState::activeState(AssistantMode::guidedWorkout);
    canvas.follow(s.copyWith({.progress = 0.5}));
    frame(100);
    canvas.follow(s.copyWith({.progress = 0.8}));
    frame(1000);
    const auto writes = progressWrites(canvas);
    ASSERT_GT(writes.size(), 10u) << "written on every frame";
    EXPECT_TRUE(std::is_sorted(writes.begin(), writes.end())) << "never backwards";
    EXPECT_DOUBLE_EQ(writes.back(), 80);
    EXPECT_FALSE(canvas.animating());
    // A full run takes 800 ms: half the range 400.
    canvas.follow(s.copyWith({.progress = 0.3}));
    frame(400 - 32);
    EXPECT_GT(canvas.progressValue(), 30);
    frame(48);
    EXPECT_DOUBLE_EQ(canvas.progressValue(), 30);
}

TEST_F(AssistantCharacterCanvasTest, WritesTheInputsAndFiresDigestOnEachTransition) {
    AssistantCharacterCanvasState canvas(frames, time);
    const AssistantState active = AssistantState::activeState(AssistantMode::guidedWorkout);
    for (int i = 0; i < 3; ++i) canvas.follow(active.copyWith({.inputTransitioning = true}));
    EXPECT_EQ(canvas.inputs()->count(QStringLiteral("digest")), 3) << "consecutive ones included";
    canvas.follow(active);
    EXPECT_EQ(canvas.inputs()->count(QStringLiteral("digest")), 3);
    EXPECT_TRUE(canvas.inputs()->activated());
    canvas.follow(AssistantState::loadingState());
    EXPECT_TRUE(canvas.inputs()->activated()) << "loading counts as awake";
    EXPECT_TRUE(canvas.inputs()->thinking());
    canvas.follow(AssistantState::inactiveState());
    EXPECT_FALSE(canvas.inputs()->activated());
    EXPECT_FALSE(canvas.inputs()->thinking());
}

TEST_F(AssistantCharacterCanvasTest, ABounceTriggeredAgainGoesOnForwardAndEndsAtRest) {
    AssistantCharacterCanvasState canvas(frames, time);
    canvas.triggerBounce();
    frame(300);
    const double mid = canvas.bounceController();
    EXPECT_NEAR(mid, 0.5, 0.05);
    canvas.triggerBounce();
    frame(16);
    EXPECT_GT(canvas.bounceController(), mid) << "forward from where it was";
    double top = 0;
    for (int i = 0; i < 30; ++i) {
        frame(16);
        if (canvas.bounceController() == 1.0) {
            EXPECT_NEAR(canvas.scale(), 1.15, 1e-9);
        }
        top = std::max(top, canvas.bounceController());
    }
    EXPECT_DOUBLE_EQ(top, 1.0) << "it reached the top before turning back";
    frame(700);
    EXPECT_FALSE(canvas.animating());
    EXPECT_DOUBLE_EQ(canvas.scale(), 1.0);
    EXPECT_EQ(frames.pendingCount(), 0u) << "no frames asked for at rest";
}

TEST_F(AssistantCharacterCanvasTest, TheKeyWithoutACanvasDoesNothing) {
    make();
    AssistantCharacterKey key;
    key.triggerBounce();
    EXPECT_EQ(frames.pendingCount(), 0u);
    {
        AssistantCharacterPresenter presenter(*coach, key, frames, time);
        presenter.follow(AssistantState::inactiveState());
        ASSERT_TRUE(key.canvas());
        key.triggerBounce();
        frame(100);
        EXPECT_GT(presenter.canvas()->scale(), 1.0);
        presenter.follow(AssistantState::activeState(AssistantMode::chat).copyWith({.answerStream = oneAnswer()}));
        EXPECT_FALSE(key.canvas()) << "detached when the figure goes";
    }
    key.triggerBounce();
    frame(32);
    EXPECT_FALSE(key.canvas());
}

TEST_F(AssistantCharacterCanvasTest, ATapGoesToTheCoach) {
    make();
    AssistantCharacterKey key;
    AssistantCharacterPresenter presenter(*coach, key, frames, time);
    ASSERT_FALSE(st().isActive());
    presenter.tap();
    pass(400);
    EXPECT_TRUE(st().isActive()) << "the closed coach opens";
}

}  // namespace assistant_character_test
