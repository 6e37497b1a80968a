#include "features/assistant/cubit/coach_holder_fixture.h"
#include "features/assistant/model/onboarding_information.h"
#include "features/assistant/view/feed/answer/onboarding_input_widgets/onboarding_loading_model.h"
#include "features/assistant/view/plan_building_host.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace plan_building_host_test {

using namespace korvella;
using namespace korvella::test;

struct SlotCase {
    const char *name;
    AssistantStatus status;
    AssistantMode mode;
    bool information;
    bool building;
};
void PrintTo(const SlotCase &c, std::ostream *os) { *os << c.name; }
const SlotCase kSlotCases[] = {
    {"ConversationalOnboardingLoading", AssistantStatus::loading, AssistantMode::conversationalOnboarding, true, true},
    {"OnboardingModeLoading", AssistantStatus::loading, AssistantMode::onboarding, true, true},
    {"LoadingWithoutInformation", AssistantStatus::loading, AssistantMode::conversationalOnboarding, false, false},
    {"AGuidedPlanLoading", AssistantStatus::loading, AssistantMode::guidedWorkoutPlan, true, false},
    {"TheRevealedPlan", AssistantStatus::active, AssistantMode::conversationalOnboarding, true, false},
};

class PlanBuildingHostTest : public CoachHolderTest {
protected:
    void SetUp() override {
        CoachHolderTest::SetUp();
        info->firstName = QStringLiteral("Ada");
        make();
        host = std::make_unique<PlanBuildingHost>(*coach, [this] { ++bounces; }, recorded);
    }
    void TearDown() override {
        host.reset();
        CoachHolderTest::TearDown();
    }
    AssistantState state(AssistantStatus status, AssistantMode mode, bool information) const {
        AssistantState s = status == AssistantStatus::loading ? AssistantState::loadingState()
                                                              : AssistantState::activeState(mode);
        s.mode = mode;
        if (information) s.onboardingInformation = info;
        return s;
    }
    AssistantState building() const {
        return state(AssistantStatus::loading, AssistantMode::conversationalOnboarding, true);
    }

    OnboardingInformationPtr info = std::make_shared<OnboardingInformation>(nullptr);
    RecordingHaptics recorded;
    int bounces = 0;
    std::unique_ptr<PlanBuildingHost> host;
};

class PlanBuildingSlot : public PlanBuildingHostTest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(PlanBuildingSlot, HoldsAnAnimationOnlyWhileAnOnboardingsPlansAreBuilt) {
    const auto &c = GetParam();
    host->follow(state(c.status, c.mode, c.information));
    ASSERT_EQ(host->model() != nullptr, c.building);
    if (c.building) {
        EXPECT_EQ(host->model()->items().front().label, QStringLiteral("Ada"));
    }
}
INSTANTIATE_TEST_SUITE_P(Table, PlanBuildingSlot, ::testing::ValuesIn(kSlotCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(PlanBuildingHostTest, OneRunPerBuildingWhoseDropsBounceTheCoachAndGoWithIt) {
    QSignalSpy changes(host.get(), &PlanBuildingHost::modelChanged);
    host->follow(building());
    QPointer<OnboardingLoadingModel> first = host->model();
    ASSERT_TRUE(first);
    // Other states of the same building keep the run going.
    host->follow(building().copyWith({.isWorking = false}));
    EXPECT_EQ(host->model(), first.data());
    EXPECT_EQ(changes.count(), 1);

    first->setElapsed(9000);
    const int drops = first->droppedCount();
    EXPECT_EQ(drops, int(first->items().size()));
    EXPECT_EQ(bounces, drops);
    EXPECT_EQ(recorded.count(HapticImpact::Light), drops);

    // The plans are ready: the slot lets go, and the model goes after its view.
    host->follow(state(AssistantStatus::active, AssistantMode::conversationalOnboarding, true));
    EXPECT_EQ(host->model(), nullptr);
    EXPECT_EQ(changes.count(), 2);
    ASSERT_TRUE(first) << "still there for the view that goes first";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first);

    // A later building starts from the beginning.
    host->follow(building());
    ASSERT_TRUE(host->model());
    EXPECT_EQ(host->model()->progress(), 0);
    EXPECT_EQ(host->model()->droppedCount(), 0);
}

}  // namespace plan_building_host_test
