// The calculating step's timeline on virtual time: the start, the ticks
// and phases, one generation at 100 %, the jump 300 ms after it, and a
// view that goes away before the jump.

#include "features/setup/view/setup_calculating_model.h"

#include "core/completer.h"
#include "features/setup/cubit/setup_cubit.h"
#include "support/virtual_time.h"

#include <gtest/gtest.h>

namespace korvella::test {
namespace {

using namespace std::chrono_literals;

class CalculatingTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto flow = std::make_shared<const SetupFlow>(std::vector<SetupStepPtr>{
            std::make_shared<CalculatingStep>(QStringLiteral("calculating"), true),
            std::make_shared<AnalysisCompleteStep>(QStringLiteral("analysisComplete"))});
        cubit = std::make_unique<SetupCubit>(flow, SetupCubit::Services{});
    }
    std::unique_ptr<SetupCalculatingModel> make() {
        SetupCalculatingModel::Inputs in;
        in.cubit = cubit.get();
        in.scheduler = &time;
        in.generate = [this]() -> QCoro::Task<void> {
            ++generations;
            if (holdGeneration) co_await release.future();
            ++finished;
        };
        return std::make_unique<SetupCalculatingModel>(std::move(in));
    }
    // Ticks after the 1 s start.
    void ticks(int n) { time.advance(std::chrono::milliseconds(60 * n)); }

    VirtualTime time;
    std::unique_ptr<SetupCubit> cubit;
    int generations = 0;
    int finished = 0;
    bool holdGeneration = false;
    Completer<bool> release;
};

TEST_F(CalculatingTest, ProgressPhasesAndOneGenerationThenTheJump) {
    auto model = make();
    EXPECT_EQ(model->percentText(), QStringLiteral("0%"));
    EXPECT_EQ(model->phaseTitle(), QStringLiteral("Creating your personalized plan"));
    time.advance(999ms);
    EXPECT_FALSE(model->isTicking());
    time.advance(1ms);
    EXPECT_TRUE(model->isTicking());
    EXPECT_EQ(model->percentText(), QStringLiteral("0%"));
    ticks(1);
    EXPECT_DOUBLE_EQ(model->progress(), 0.006);
    EXPECT_EQ(model->percentText(), QStringLiteral("0%")) << "the whole part";
    ticks(1);
    EXPECT_EQ(model->percentText(), QStringLiteral("1%"));
    // The phase changes once the progress reaches 20, 40, 60 and 80 %.
    std::vector<std::pair<int, int>> changes;  // (tick, phase)
    for (int t = 3; t <= 166; ++t) {
        const int before = model->phase();
        ticks(1);
        if (model->phase() != before) changes.push_back({t, model->phase()});
    }
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{34, 1}, {67, 2}, {100, 3}, {134, 4}}));
    EXPECT_EQ(model->phaseTitle(), QStringLiteral("Finalizing your program"));
    EXPECT_EQ(generations, 0);
    ticks(1);  // tick 167
    EXPECT_DOUBLE_EQ(model->progress(), 1.0);
    EXPECT_EQ(model->percentText(), QStringLiteral("100%"));
    EXPECT_EQ(generations, 1);
    time.advance(299ms);
    EXPECT_EQ(cubit->state().currentStepId, QStringLiteral("calculating"));
    time.advance(1ms);
    EXPECT_EQ(cubit->state().currentStepId, QStringLiteral("analysisComplete"));
    EXPECT_FALSE(model->isTicking());
    ticks(10);
    EXPECT_EQ(generations, 1) << "once";
}

TEST_F(CalculatingTest, AViewGoneBeforeTheJumpJumpsNowhereWhileTheGenerationEnds) {
    holdGeneration = true;
    auto model = make();
    time.advance(1000ms);
    ticks(167);
    ASSERT_EQ(generations, 1);
    model->dispose();
    release.complete(true);
    EXPECT_EQ(finished, 1);
    time.advance(1s);
    EXPECT_EQ(cubit->state().currentStepId, QStringLiteral("calculating"));
    // Gone during the 300 ms wait.
    auto again = make();
    holdGeneration = false;
    time.advance(1000ms);
    ticks(167);
    again.reset();
    time.advance(1s);
    EXPECT_EQ(cubit->state().currentStepId, QStringLiteral("calculating"));
}

TEST_F(CalculatingTest, AViewGoneBeforeTheStartNeverTicks) {
    auto model = make();
    model->dispose();
    time.advance(20s);
    EXPECT_EQ(model->progress(), 0);
    EXPECT_EQ(generations, 0);
}

}  // namespace
}  // namespace korvella::test
