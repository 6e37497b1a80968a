#include "features/assistant/view/plan_building_in_the_app.h"

#include "features/assistant/view/feed/answer/onboarding_input_widgets/onboarding_loading_model.h"

namespace plan_building_in_the_app_test {

using namespace korvella;
using test::ViewHarness;

// With and without an ai configuration.
class PlanBuilding : public test::PlanBuildingInTheApp, public ::testing::WithParamInterface<bool> {
protected:
    bool withModel() const override { return GetParam(); }
};

TEST_P(PlanBuilding, AfterBuildTheAnimationCoversTheChatUntilThePlanIsRevealed) {
    ASSERT_NO_FATAL_FAILURE(openAtBuild());
    ASSERT_TRUE(waitFor([&] { return animation() && animation()->isVisible(); }, 5000)) << "the slot shows the animation";
    EXPECT_EQ(coach().state().status, AssistantStatus::loading);
    EXPECT_EQ(coach().state().mode, AssistantMode::conversationalOnboarding);
    QQuickItem *page = item("assistantPage");
    ASSERT_TRUE(page);
    EXPECT_EQ(animation()->size(), page->size()) << "it covers the whole page";
    EXPECT_EQ(coach().state().answerStream.size(), 0u) << "no chat shows through it";

    // The host lets go of the model once the plans are built.
    QPointer<OnboardingLoadingModel> model = animation()->property("model").value<OnboardingLoadingModel *>();
    ASSERT_TRUE(model);
    ASSERT_FALSE(model->items().empty());
    EXPECT_EQ(model->items().front().label, QStringLiteral("Ada")) << "over the running onboarding's answers";
    const int lightBefore = haptics->count(HapticImpact::Light);

    // The frame clock runs it; each label drawn into the coach plays a light haptic.
    ASSERT_TRUE(waitFor([&] { return !model || model->droppedCount() > 0; }, 8000));
    ASSERT_TRUE(model) << "the building ended early, in status " << int(coach().state().status);
    EXPECT_GT(model->progress(), 0.45);

    // The plans are ready: the conversation again, the reveal card, no animation.
    int drops = 0;
    ASSERT_TRUE(waitFor([&] {
        if (model) drops = model->droppedCount();
        return coach().state().isActive();
    }, 20000)) << "the plans are built";
    EXPECT_GE(drops, 1);
    EXPECT_GE(haptics->count(HapticImpact::Light) - lightBefore, drops);
    EXPECT_TRUE(waitFor([&] { return animation() == nullptr; }, 2000)) << "the animation goes with the building";
    EXPECT_FALSE(item("planBuildingSlot")->isVisible());
    EXPECT_TRUE(waitFor([&] { return shown("revealDynamic") && shown("revealCalories"); }, 5000)) << "the plan is revealed";
    if (server) {
        EXPECT_TRUE(server->failures().isEmpty()) << server->failures().join(u'|').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Configurations, PlanBuilding, ::testing::Bool(),
                         [](const auto &info) { return std::string(info.param ? "WithAModel" : "WithoutAModel"); });

}  // namespace plan_building_in_the_app_test
