// The answer feed's presenter: what the feed shows for each coach state
// (backdrop, bands, chips, the field and its configuration), where a sent
// text and a tapped chip go, and the presenter following the real coach.

#include "features/assistant/view/feed/answer_feed_presenter.h"

#include "features/assistant/cubit/assistant_state.h"
#include "features/assistant/cubit/coach_holder_fixture.h"
#include "features/assistant/view/feed/recording_feed_actions.h"
#include "l10n/translations.h"
#include "support/notify_checker.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace answer_feed_presenter_test {

using namespace korvella;
using korvella::test::NotifyChecker;
using korvella::test::RecordingFeedActions;

struct Coach {
    AssistantMode mode = AssistantMode::chat;
    bool active = true;
    int items = 1;
    bool working = false;
    std::optional<QString> step = std::nullopt;
    QString placeholder = QString();
    QStringList autofill = QStringList();
    std::optional<QString> followUp = std::nullopt;
};

AssistantState stateOf(const Coach &c) {
    auto data = std::make_shared<SupplementaryData>();
    if (c.step) (*data)[QStringLiteral("onboarding_text_step_id")] = *c.step;
    if (!c.placeholder.isEmpty()) (*data)[QStringLiteral("onboarding_text_placeholder")] = c.placeholder;
    if (!c.autofill.isEmpty()) (*data)[QStringLiteral("onboarding_text_autofill")] = c.autofill;
    (*data)[QStringLiteral("image")] = QStringLiteral("/tmp/meal.jpg");
    AssistantState s = c.active ? AssistantState::activeState(c.mode, nullptr, data) : AssistantState::inactiveState();
    s.mode = c.mode;
    s.supplementaryData = data;
    s.isWorking = c.working;
    for (int i = 0; i < c.items; ++i) {
        auto item = std::make_shared<AssistantStreamTextAnswer>(QStringLiteral("answer"));
        if (i == c.items - 1) item->followUpPlaceholder = c.followUp;
        s.answerStream.push_back(item);
    }
    return s;
}

struct Case {
    const char *name;
    Coach coach;
    double keyboard;
    // what shows
    bool chips;
    bool field;
    const char *identity;
    const char *placeholder;
    bool voice;
    bool autofocus;
    double bottomBand;
};
void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }

const Case kCases[] = {
    {"Closed", {.active = false}, 0, false, false, "", "", false, false, 170},
    {"EmptyActiveFeed", {.items = 0}, 0, false, false, "", "", false, false, 170},
    {"RunningTurn", {.working = true}, 0, false, false, "", "", false, false, 170},
    {"FollowUpDefault", {}, 0, true, true, "follow_up", "Ask follow up", true, false, 170},
    {"FollowUpOfLastAnswer", {.items = 3, .followUp = QStringLiteral("Ask about sets")}, 0, true, true, "follow_up",
     "Ask about sets", true, false, 170},
    {"KeyboardOpen", {}, 300, true, true, "follow_up", "Ask follow up", true, false, 470},
    {"PhotoFollowUp", {.mode = AssistantMode::nutritionCamera}, 0, true, true, "follow_up", "Ask follow up", true, false,
     170},
    {"OnboardingWithoutTextStep", {.mode = AssistantMode::conversationalOnboarding}, 0, false, false, "", "", false,
     false, 110},
    {"OnboardingWorking", {.mode = AssistantMode::conversationalOnboarding, .working = true,
                           .step = QStringLiteral("name")}, 0, false, false, "", "", false, false, 220},
    {"OnboardingTextStep", {.mode = AssistantMode::conversationalOnboarding, .step = QStringLiteral("name"),
                            .placeholder = QStringLiteral("Your first name"), .autofill = {QStringLiteral("givenName")}},
     120, false, true, "onboarding_text_name", "Your first name", false, true, 230},
    {"OnboardingStepWithoutPlaceholder", {.mode = AssistantMode::conversationalOnboarding,
                                          .step = QStringLiteral("goal")},
     0, false, true, "onboarding_text_goal", "", false, true, 110},
};

class AnswerFeedPresenterCases : public ::testing::TestWithParam<Case> {};

TEST_P(AnswerFeedPresenterCases, ShowsWhatTheStateAllows) {
    const Case &c = GetParam();
    RecordingFeedActions actions;
    AnswerFeedPresenter presenter(actions);
    NotifyChecker checker(&presenter);
    presenter.setKeyboardInset(c.keyboard);
    EXPECT_EQ(checker.mismatches(), QStringList{});
    presenter.onCoachState(stateOf(c.coach), {QStringLiteral("Snap a meal"), QStringLiteral("Weekly summary")});
    EXPECT_EQ(checker.mismatches(), QStringList{});
    EXPECT_EQ(presenter.backdropOpacity(), c.coach.active ? 1.0 : 0.0);
    EXPECT_EQ(presenter.backdropBlocksTouches(), c.coach.active);
    EXPECT_EQ(presenter.transcriptVisible(), c.coach.active);
    EXPECT_EQ(presenter.showChips(), c.chips);
    EXPECT_EQ(presenter.fieldShown(), c.field);
    EXPECT_EQ(presenter.fieldIdentity(), QString::fromUtf8(c.identity));
    EXPECT_EQ(presenter.fieldPlaceholder(), QString::fromUtf8(c.placeholder));
    EXPECT_EQ(presenter.fieldVoice(), c.voice);
    EXPECT_EQ(presenter.fieldAutofocus(), c.autofocus);
    EXPECT_EQ(presenter.fieldAutofill(),
              c.autofocus ? c.coach.autofill : QStringList());
    EXPECT_DOUBLE_EQ(presenter.bottomBand(), c.bottomBand);
}
INSTANTIATE_TEST_SUITE_P(Table, AnswerFeedPresenterCases, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(AnswerFeedPresenter, SendGoesWhereTheModeSays) {
    RecordingFeedActions actions;
    AnswerFeedPresenter presenter(actions);
    presenter.onCoachState(stateOf({}), {});
    EXPECT_TRUE(presenter.send(QStringLiteral("More protein?"), false));
    presenter.onCoachState(stateOf({.mode = AssistantMode::nutritionCamera}), {});
    EXPECT_TRUE(presenter.send(QStringLiteral("/tmp/voice.m4a"), true));
    presenter.onCoachState(stateOf({.mode = AssistantMode::conversationalOnboarding, .step = QStringLiteral("name")}),
                           {});
    EXPECT_TRUE(presenter.send(QStringLiteral("Ada"), false));
    // No field, no call: a running turn, and an onboarding without a text step.
    presenter.onCoachState(stateOf({.working = true}), {});
    EXPECT_FALSE(presenter.send(QStringLiteral("lost"), false));
    presenter.onCoachState(stateOf({.mode = AssistantMode::conversationalOnboarding}), {});
    EXPECT_FALSE(presenter.send(QStringLiteral("lost"), false));
    EXPECT_EQ(actions.calls, (QStringList{QStringLiteral("chat(0,More protein?)"),
                                          QStringLiteral("photo(/tmp/voice.m4a,/tmp/meal.jpg,1)"),
                                          QStringLiteral("step(name,Ada)")}));
}

TEST(AnswerFeedPresenter, AFieldWhoseCallIsMissingIsDisabled) {
    RecordingFeedActions actions;
    actions.analyze = false;
    actions.onboarding = false;
    AnswerFeedPresenter presenter(actions);
    presenter.onCoachState(stateOf({.mode = AssistantMode::nutritionCamera}), {});
    EXPECT_TRUE(presenter.fieldShown());
    EXPECT_FALSE(presenter.fieldEnabled());
    EXPECT_FALSE(presenter.send(QStringLiteral("x"), false));
    presenter.onCoachState(stateOf({.mode = AssistantMode::conversationalOnboarding, .step = QStringLiteral("s")}), {});
    EXPECT_FALSE(presenter.fieldEnabled());
    EXPECT_FALSE(presenter.send(QStringLiteral("x"), false));
    EXPECT_TRUE(actions.calls.isEmpty());
}

TEST(AnswerFeedPresenter, TwoTextStepsInARowGetTwoIdentities) {
    RecordingFeedActions actions;
    AnswerFeedPresenter presenter(actions);
    QSignalSpy identity(&presenter, &AnswerFeedPresenter::fieldIdentityChanged);
    presenter.onCoachState(stateOf({.mode = AssistantMode::conversationalOnboarding, .step = QStringLiteral("first")}),
                           {});
    const QString first = presenter.fieldIdentity();
    presenter.onCoachState(stateOf({.mode = AssistantMode::conversationalOnboarding, .step = QStringLiteral("second")}),
                           {});
    EXPECT_NE(presenter.fieldIdentity(), first);
    EXPECT_EQ(identity.count(), 2);
}

TEST(AnswerFeedPresenter, OnlyTheExactCameraTextsOpenTheCamera) {
    const AppLocalizations &l = Translations();
    struct Chip {
        QString text;
        const char *call;
    };
    const Chip chips[] = {
        {l.snap_meal_chip(), "snap"},
        {l.snap_another_chip(), "snap"},
        {l.snap_meal_chip() + QStringLiteral(" "), nullptr},
        {l.snap_meal_chip().toLower(), nullptr},
        {QStringLiteral("Snap a meal!"), nullptr},
        {QStringLiteral("Weekly summary"), nullptr},
    };
    for (const Chip &chip : chips) {
        RecordingFeedActions actions;
        AnswerFeedPresenter presenter(actions);
        presenter.onCoachState(stateOf({}), {chip.text});
        EXPECT_TRUE(presenter.tapChip(chip.text));
        const QString expected =
            chip.call ? QString::fromLatin1(chip.call) : QStringLiteral("chat(0,%1)").arg(chip.text);
        EXPECT_EQ(actions.calls, QStringList{expected}) << chip.text.toStdString();
    }
    // Without the camera the camera chips are shown disabled and do nothing.
    RecordingFeedActions actions;
    actions.snap = false;
    AnswerFeedPresenter presenter(actions);
    presenter.onCoachState(stateOf({}), {l.snap_meal_chip(), QStringLiteral("Weekly summary")});
    const QVariantList shown = presenter.chips();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_FALSE(shown[0].toMap().value(QStringLiteral("enabled")).toBool());
    EXPECT_TRUE(shown[1].toMap().value(QStringLiteral("enabled")).toBool());
    EXPECT_FALSE(presenter.tapChip(l.snap_meal_chip()));
    EXPECT_TRUE(actions.calls.isEmpty());
}

class AnswerFeedPresenterOnTheCoach : public korvella::test::CoachHolderTest {};

TEST_F(AnswerFeedPresenterOnTheCoach, FollowsTheCoachAndItsChips) {
    make();
    RecordingFeedActions actions;
    AnswerFeedPresenter presenter(actions);
    presenter.follow(*coach);
    EXPECT_FALSE(presenter.active());
    openChat();
    EXPECT_TRUE(presenter.active());
    EXPECT_FALSE(presenter.fieldShown());  // the empty feed: the input feed carries the first input
    coach->addBotMessage(QStringLiteral("Hello!"));
    pass(50);
    EXPECT_TRUE(presenter.fieldShown());
    EXPECT_TRUE(presenter.showChips());
    QStringList texts;
    for (const QVariant &chip : presenter.chips()) texts << chip.toMap().value(QStringLiteral("text")).toString();
    EXPECT_EQ(texts, coach->suggestedChips());
    EXPECT_FALSE(texts.isEmpty());
    coach->deactivate();
    pass(500);
    EXPECT_FALSE(presenter.active());
    EXPECT_FALSE(presenter.fieldShown());
}

}  // namespace answer_feed_presenter_test
