// The input feed: what it shows for each coach state (touches, the top
// space and fade, the distortion, Next, back and the loading ring, the
// food-scan rule), and the feed over the real coach: a buttons input in the
// column, a custom input's view hosted by name with its Next button closing
// the coach, and touches let through once nothing is asked.

#include "features/assistant/view/feed/input_feed_presenter.h"

#include "features/assistant/cubit/assistant_state.h"
#include "features/assistant/cubit/coach_holder_fixture.h"
#include "features/assistant/model/onboarding_information.h"
#include "features/assistant/view/coach_view_registry.h"
#include "support/view_harness.h"

#include "l10n/app_locale.h"
#include "l10n/translations.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace input_feed_test {

using namespace korvella;

struct Coach {
    bool active = true;
    bool loading = false;
    AssistantMode mode = AssistantMode::chat;
    int inputs = 1;
    std::vector<AssistantInput> order = {};
    int index = 0;
    bool transitioning = false;
    bool next = false;
    double progress = 0;
    bool information = false;
    bool hideTopBar = false;
    bool foodScan = false;
};

AssistantState stateOf(const Coach &c) {
    auto data = std::make_shared<SupplementaryData>();
    if (c.hideTopBar) (*data)[QStringLiteral("hide_top_bar")] = true;
    AssistantState s = c.loading ? AssistantState::loadingState()
                       : c.active ? AssistantState::activeState(c.mode, nullptr, data)
                                  : AssistantState::inactiveState();
    if (c.loading) s.status = AssistantStatus::loading;
    s.mode = c.mode;
    s.supplementaryData = data;
    for (int i = 0; i < c.inputs; ++i) {
        auto input = std::make_shared<AssistantStreamChatInput>(QStringLiteral("Ask"), QStringList{}, QString());
        s.inputStream.push_back(input);
    }
    s.inputOrder = c.order;
    s.currentInputIndex = c.index;
    s.inputTransitioning = c.transitioning;
    s.showNextButton = c.next;
    s.loadingProgress = c.progress;
    if (c.information) s.onboardingInformation = std::make_shared<OnboardingInformation>(nullptr);
    if (c.foodScan) {
        auto meal = std::make_shared<AssistantStreamNutritionAnswer>(std::vector<std::shared_ptr<ScannedFood>>{}, nullptr,
                                                                     std::nullopt, nullptr);
        meal->inputImageURL = QStringLiteral("https://example.invalid/meal.jpg");
        s.answerStream.push_back(meal);
    }
    return s;
}

struct Case {
    const char *name;
    Coach coach;
    bool touches;
    bool next;
    bool back;
    bool ring;
    double genie;
    double topSpace;  // with a top inset of 20
    double maskTop;
    bool hidesChat;
};

void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }

const std::vector<AssistantInput> kGuided{AssistantInput::goal, AssistantInput::gender};

const Case kCases[] = {
    {"AnInputWithNextShown", {.next = true}, true, true, false, false, 0, 100, 0.075, false},
    {"NothingAskedLetsTouchesThrough", {.inputs = 0, .next = true}, false, false, false, false, 1, 100, 0.075, false},
    {"ClosedShowsNothing", {.active = false, .next = true}, false, false, false, false, 1, 100, 0.075, false},
    {"AGuidedFlowsFirstInputHasNoBack", {.order = kGuided, .index = 0}, true, false, false, false, 0, 100, 0.075, false},
    {"AGuidedFlowsSecondInputHasBack", {.order = kGuided, .index = 1}, true, false, true, false, 0, 100, 0.075, false},
    {"ChatHasNoOrderSoNoBack", {.order = {}, .index = 2}, true, false, false, false, 0, 100, 0.075, false},
    {"ATransitionFoldsTheColumn", {.transitioning = true}, true, false, false, false, 1, 100, 0.075, false},
    {"HiddenTopBarStartsBelowTheInsetUnfaded", {.hideTopBar = true}, true, false, false, false, 0, 20, 0, false},
    {"APhotographedMealHidesTheChat", {.foodScan = true}, true, false, false, false, 0, 100, 0.075, true},
    {"LoadingWithoutProgressHasNoRing", {.loading = true, .inputs = 0}, false, false, false, false, 1, 100, 0.075, false},
    {"LoadingWithProgressShowsTheRing", {.loading = true, .inputs = 0, .progress = 1}, false, false, false, true, 1, 100,
     0.075, false},
    {"TheOnboardingsOwnLoadingHasNoRing",
     {.loading = true, .mode = AssistantMode::onboarding, .inputs = 0, .progress = 1, .information = true}, false, false,
     false, false, 1, 100, 0.075, false},
};

class InputFeedRules : public ::testing::TestWithParam<Case> {};

TEST_P(InputFeedRules, FollowTheCoachState) {
    const Case &c = GetParam();
    InputFeedPresenter presenter;
    presenter.setTopInset(20);
    presenter.onCoachState(stateOf(c.coach));
    EXPECT_EQ(presenter.touchesEnabled(), c.touches);
    EXPECT_EQ(presenter.nextShown(), c.next);
    EXPECT_EQ(presenter.backShown(), c.back);
    EXPECT_EQ(presenter.ringShown(), c.ring);
    EXPECT_EQ(presenter.genieAmount(), c.genie);
    EXPECT_DOUBLE_EQ(presenter.topSpace(), c.topSpace);
    EXPECT_DOUBLE_EQ(presenter.maskTop(), c.maskTop);
    EXPECT_EQ(presenter.hidesChat(), c.hidesChat);
}
INSTANTIATE_TEST_SUITE_P(Table, InputFeedRules, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Without a model the top bar's notice sits under the bar: the chat's
// column starts below it, and every other mode where it always did.
TEST(InputFeedRules, WithoutAModelTheChatStartsBelowTheNotice) {
    InputFeedPresenter presenter;
    presenter.setTopInset(20);
    presenter.setModelConfigured(false);
    presenter.onCoachState(stateOf({}));
    EXPECT_DOUBLE_EQ(presenter.topSpace(), 100 + InputFeedPresenter::kNoticeRoom);
    presenter.onCoachState(stateOf({.mode = AssistantMode::guidedWorkoutPlan}));
    EXPECT_DOUBLE_EQ(presenter.topSpace(), 100);
    presenter.onCoachState(stateOf({.hideTopBar = true}));
    EXPECT_DOUBLE_EQ(presenter.topSpace(), 20);
    presenter.setModelConfigured(true);
    presenter.onCoachState(stateOf({}));
    EXPECT_DOUBLE_EQ(presenter.topSpace(), 100);
}

TEST(InputFeedRules, TheBackArrowPointsToTheLeadingSide) {
    InputFeedPresenter presenter;
    const IconGlyph leftToRight = presenter.backIcon();
    presenter.setRightToLeft(true);
    EXPECT_NE(presenter.backIcon(), leftToRight);
    EXPECT_EQ(presenter.backIcon(), IconFonts::icon(IconStyle::solid, icons::chevronRight, 18));
}

TEST(InputFeedRules, NextReadsTheLanguageInForce) {
    InputFeedPresenter presenter;
    QSignalSpy changed(&presenter, &InputFeedPresenter::nextTextChanged);
    setTranslations(lookupAppLocalizations(AppLocale::fromName(QStringLiteral("ar"))));
    EXPECT_EQ(presenter.nextText(), Translations().continue_text());
    EXPECT_EQ(presenter.nextText(), QStringLiteral("متابعة"));
    EXPECT_EQ(changed.count(), 1);
    setTranslations(lookupAppLocalizations(AppLocale::fromName(QStringLiteral("en"))));
    EXPECT_EQ(presenter.nextText(), QStringLiteral("Continue"));
    EXPECT_EQ(changed.count(), 2);
}

class InputFeedOnTheCoach : public korvella::test::CoachHolderTest {
protected:
    void TearDown() override {
        view.reset();
        inputs.reset();
        CoachHolderTest::TearDown();
    }
    // The feed over the coach, with a stand-in view for the finished workout.
    bool show() {
        const QString standIn = folder.filePath(QStringLiteral("CompletedStandIn.qml"));
        QFile file(standIn);
        if (!file.open(QIODevice::WriteOnly)) return false;
        file.write("import QtQuick\nRectangle { objectName: \"completedStandIn\"; width: 300; height: 200 }\n");
        file.close();
        registry.registerView(QStringLiteral("workoutCompleted"), QUrl::fromLocalFile(standIn));
        inputs = std::make_unique<InputFeedPresenter>();
        inputs->follow(*coach);
        view = std::make_unique<korvella::test::ViewHarness>();
        return view->load(QStringLiteral("features/assistant/view/feed/AssistantInputFeed.qml"),
                          {{QStringLiteral("presenter"), QVariant::fromValue(inputs.get())},
                           {QStringLiteral("coach"), QVariant::fromValue(coach.get())},
                           {QStringLiteral("registry"), QVariant::fromValue(&registry)},
                           {QStringLiteral("width"), 390},
                           {QStringLiteral("height"), 844}});
    }
    QTemporaryDir folder;
    CoachViewRegistry registry;
    std::unique_ptr<InputFeedPresenter> inputs;
    std::unique_ptr<korvella::test::ViewHarness> view;
};

TEST_F(InputFeedOnTheCoach, ShowsAButtonsInputAndLetsTouchesThroughOnceClosed) {
    make();
    ASSERT_TRUE(show());
    EXPECT_FALSE(view->item(QStringLiteral("inputFeed"))->isEnabled()) << "nothing asked: touches go through";
    coach->toggle(AssistantMode::unauthenticated);
    pass(400);
    ASSERT_TRUE(view->waitUntil([&] { return view->item(QStringLiteral("buttonsView")) != nullptr; }));
    EXPECT_TRUE(view->item(QStringLiteral("inputFeed"))->isEnabled());
    view->screenshot(QStringLiteral("input_feed_buttons"));
    coach->deactivate();
    pass(1000);
    ASSERT_TRUE(view->waitUntil([&] { return !view->item(QStringLiteral("inputFeed"))->isEnabled(); }));
}

TEST_F(InputFeedOnTheCoach, HostsTheFinishedWorkoutsViewByNameAndItsNextClosesTheCoach) {
    make();
    ASSERT_TRUE(show());
    coach->showWorkoutCompleted(nullptr, nullptr);
    pass(10);
    ASSERT_TRUE(view->waitUntil([&] { return view->item(QStringLiteral("completedStandIn")) != nullptr; }));
    EXPECT_FALSE(view->isVisible(QStringLiteral("customInputBubble"))) << "the item has no text";
    EXPECT_FALSE(view->item(QStringLiteral("inputNextButton"))->isEnabled());
    coach->showNextButtonNow();
    pass(400);
    ASSERT_TRUE(view->waitUntil([&] { return view->item(QStringLiteral("inputNextButton"))->isEnabled(); }));
    view->click(QStringLiteral("inputNextButton"));
    pass(750);
    EXPECT_FALSE(coach->state().isActive());
    EXPECT_EQ(navigation.pushed, QStringList{QStringLiteral("AchievementsRoute")});
}

}  // namespace input_feed_test
