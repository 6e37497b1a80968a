#include "features/assistant/cubit/coach_holder_fixture.h"
#include "features/assistant/view/assistant_page_presenter.h"
#include "support/notify_checker.h"

#include <gtest/gtest.h>

namespace assistant_page_presenter_test {

using namespace korvella;
using namespace korvella::test;
using M = AssistantMode;

SupplementaryDataPtr flags(bool hideTopBar, bool hideClose) {
    auto data = std::make_shared<SupplementaryData>();
    if (hideTopBar) (*data)[QStringLiteral("hide_top_bar")] = true;
    if (hideClose) (*data)[QStringLiteral("hide_close_button")] = true;
    return data;
}

AssistantState active(M mode, SupplementaryDataPtr data = nullptr) {
    return AssistantState::activeState(mode, nullptr, std::move(data));
}

AssistantState loading(M mode, bool withInformation) {
    return AssistantState::loadingState().copyWith(
        {.mode = mode, .onboardingInformation = withInformation ? std::make_shared<OnboardingInformation>(nullptr) : nullptr});
}

// What the page shows of one state; offsets in the part's own sizes.
struct PageCase {
    const char *name;
    std::function<AssistantState()> state;
    bool rightToLeft;
    double blur;
    bool planBuilding, inputFeed;
    double backdropX, titleY, closeX;
    bool support;
    double supportX;
};
void PrintTo(const PageCase &c, std::ostream *os) { *os << c.name; }

const PageCase kPage[] = {
    // name                      state                                                 rtl    blur  plan   input  back  title close  sup    supX
    {"ChatOpen", [] { return active(M::chat); }, false, 0, false, true, 0, 0, 0, true, 0},
    {"LoadingInChat", [] { return loading(M::chat, true); }, false, 10, false, true, -2, -2, -2, false, 2},
    {"LoadingInOnboardingWithout", [] { return loading(M::conversationalOnboarding, false); }, false, 10, false, false,
     -2, -2, -2, false, 2},
    {"LoadingInOnboardingWith", [] { return loading(M::conversationalOnboarding, true); }, false, 10, true, false, -2, -2,
     -2, false, 2},
    {"LoadingInQuestionnaireWith", [] { return loading(M::onboarding, true); }, false, 10, true, true, -2, -2, -2, false, 2},
    {"ConversationalOnboardingActive", [] { return active(M::conversationalOnboarding, flags(false, false)); }, false, 0,
     false, false, 0, 0, 0, false, 0},
    {"HideCloseAlone", [] { return active(M::chat, flags(false, true)); }, false, 0, false, true, 0, 0, -2, true, 0},
    {"HideTopBarAlone", [] { return active(M::chat, flags(true, false)); }, false, 0, false, true, -2, -2, -2, true, 0},
    {"BothFlags", [] { return active(M::chat, flags(true, true)); }, false, 0, false, true, -2, -2, -2, true, 0},
    {"WorkoutCompleted", [] { return active(M::workoutCompleted, flags(true, true)); }, false, 0, false, true, -2, -2, -2,
     false, 0},
    {"Tour", [] { return active(M::postOnboarding, flags(true, true)); }, false, 0, false, true, -2, -2, -2, false, 0},
    {"ClosedRightToLeft", [] { return AssistantState::inactiveState(); }, true, 0, false, true, -2, -2, 2, false, -2},
    {"HideCloseRightToLeft", [] { return active(M::chat, flags(false, true)); }, true, 0, false, true, 0, 0, 2, true, 0},
};

class AssistantPagePresenterTable : public CoachHolderTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(AssistantPagePresenterTable, PlacesEveryPart) {
    const PageCase &c = GetParam();
    make();
    AssistantPagePresenter presenter(*coach);
    presenter.setRightToLeft(c.rightToLeft);
    presenter.follow(c.state());
    EXPECT_EQ(presenter.blurSigma(), c.blur);
    EXPECT_EQ(presenter.showsPlanBuilding(), c.planBuilding);
    EXPECT_EQ(presenter.showsInputFeed(), c.inputFeed);
    EXPECT_EQ(presenter.backdropOffsetX(), c.backdropX);
    EXPECT_EQ(presenter.titleOffsetY(), c.titleY);
    EXPECT_EQ(presenter.closeOffsetX(), c.closeX);
    EXPECT_EQ(presenter.supportShown(), c.support);
    EXPECT_EQ(presenter.supportOffsetX(), c.supportX);
    EXPECT_EQ(presenter.titleCenterOffset(), c.rightToLeft ? -5 : 5) << "10 of extra space on the start side";
}
INSTANTIATE_TEST_SUITE_P(Table, AssistantPagePresenterTable, ::testing::ValuesIn(kPage),
                         [](const auto &info) { return std::string(info.param.name); });

class AssistantPagePresenterTest : public CoachHolderTest {};

TEST_F(AssistantPagePresenterTest, TheHistoryButtonNeedsAFreshIdleChat) {
    make();
    AssistantPagePresenter presenter(*coach);
    const auto text = std::make_shared<AssistantStreamTextAnswer>(QStringLiteral("Hi"));
    struct Case {
        const char *name;
        AssistantState state;
        bool visible;
    };
    const Case cases[] = {
        {"fresh chat", active(M::chat), true},
        {"closed", AssistantState::inactiveState(), false},
        {"another mode", active(M::guidedWorkout), false},
        {"an answer in the feed", active(M::chat).copyWith({.answerStream = std::vector<AssistantStreamAnswerPtr>{text}}),
         false},
        {"a turn running", active(M::chat).copyWith({.isWorking = true}), false},
    };
    for (const Case &c : cases) {
        presenter.follow(c.state);
        EXPECT_EQ(presenter.historyVisible(), c.visible) << c.name;
        EXPECT_EQ(presenter.historyOffsetX(), c.visible ? 0 : -2) << c.name << ": off the left edge";
    }
    presenter.setRightToLeft(true);
    presenter.follow(active(M::chat, nullptr).copyWith({.isWorking = true}));
    EXPECT_EQ(presenter.historyOffsetX(), -2) << "left in right-to-left too";
}

TEST_F(AssistantPagePresenterTest, FollowsTheCoachAndNotifiesOnlyWhatChanged) {
    make();
    AssistantPagePresenter presenter(*coach);
    EXPECT_FALSE(presenter.historyVisible());
    NotifyChecker checker(&presenter);
    openChat();
    EXPECT_TRUE(presenter.historyVisible()) << "the real coach's open chat";
    EXPECT_TRUE(presenter.showsNotConfiguredNotice()) << "the fixture's coach has no model";
    EXPECT_EQ(checker.mismatches(), QStringList{});
    coach->deactivate();
    pass(400);
    EXPECT_FALSE(presenter.historyVisible());
    EXPECT_FALSE(presenter.showsNotConfiguredNotice()) << "only in an open chat";
    EXPECT_EQ(checker.mismatches(), QStringList{});
}

TEST_F(AssistantPagePresenterTest, NoNoticeWithAModel) {
    script(R"([])");
    make();
    AssistantPagePresenter presenter(*coach);
    openChat();
    ASSERT_TRUE(coach->modelConfigured());
    EXPECT_FALSE(presenter.showsNotConfiguredNotice());
    EXPECT_FALSE(presenter.canAskSupport()) << "no feedback service handed in";
    AssistantPagePresenter withSupport(*coach, &feedback);
    withSupport.askSupport();
    EXPECT_EQ(feedback.questions, 1);
    // A support chat that only records (the desktop's) shows nothing: the button is off.
    feedback.chatShown = false;
    EXPECT_FALSE(withSupport.canAskSupport());
    withSupport.askSupport();
    EXPECT_EQ(feedback.questions, 1);
}

}  // namespace assistant_page_presenter_test
