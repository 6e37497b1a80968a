// The questionnaire's page model over the default flow: it reports its
// start once, shows the current step's view, follows a change of the app's
// language after the next frame (keeping the step and the answers), and
// rebuilds nothing for a state that keeps the locale.

#include "core/cubit.h"
#include "features/setup/cubit/setup_cubit.h"
#include "features/setup/support/setup_fakes.h"
#include "features/setup/view/setup_page_model.h"
#include "features/setup/view/setup_step_models.h"
#include "support/locale_scopes.h"
#include "support/virtual_time.h"

#include <gtest/gtest.h>

namespace korvella::test {
namespace {

// The app state as the page sees it: a locale text and a notification.
class FakeAppState : public Cubit<int> {
public:
    FakeAppState() : Cubit<int>(0) {}
    void bump() { emit(state() + 1); }
};

class SetupPage : public ::testing::Test {
protected:
    SetupPageModel::Services services() {
        SetupPageModel::Services s;
        s.analytics = &analytics;
        s.users = &users;
        s.frames = &frames;
        s.scheduler = &time;
        s.clock = &time;
        s.appState = &app;
        s.locale = [this] { return locale; };
        s.localeUnitSystem = UnitSystem::metric;
        return s;
    }

    VirtualTime time;
    ManualFrames frames;
    RecordingSetupAnalytics analytics;
    RecordingSetupUser users;
    FakeAppState app;
    QString locale = QStringLiteral("en_US");
};

TEST_F(SetupPage, StartsOnTheFirstStepAndReportsTheStartOnce) {
    SetupPageModel page(services());
    EXPECT_EQ(analytics.events, QStringList{QStringLiteral("setup_flow_started")});
    EXPECT_EQ(page.cubit()->state().currentStepId, QStringLiteral("firstName"));
    EXPECT_EQ(page.stepSource().fileName(), QStringLiteral("SetupTextInputView.qml"));
    ASSERT_NE(qobject_cast<SetupTextInputModel *>(page.stepModel()), nullptr);
    EXPECT_TRUE(page.refusesSystemBack());
    page.cubit()->next();
    EXPECT_EQ(page.stepSource().fileName(), QStringLiteral("SetupQuestionStepView.qml"));
    EXPECT_EQ(analytics.events.count(QStringLiteral("setup_flow_started")), 1);
}

TEST_F(SetupPage, ALanguageChangeOnStep7KeepsTheStepAndTheAnswersInTheNewLanguage) {
    SetupPageModel page(services());
    SetupCubit &cubit = *page.cubit();
    cubit.state().answers->firstName = QStringLiteral("Ada");
    cubit.state().answers->goal = GoalType::strength;
    cubit.state().answers->prevAttempts = QStringLiteral("first_time");
    cubit.state().answers->inactionCost = QStringLiteral("health");
    cubit.updateAnswers(cubit.state().answers);
    cubit.jumpTo(QStringLiteral("experience"));
    ASSERT_EQ(cubit.state().currentIndex(), 6);  // step 7
    const SetupAnswersPtr answers = cubit.state().answers;
    const QString englishTitle = qobject_cast<SetupQuestionStepModel *>(page.stepModel())->title();
    const int builtBefore = page.flowsBuilt();

    AppLocaleScope german(QStringLiteral("de_DE"));
    locale = QStringLiteral("de_DE");
    app.bump();
    EXPECT_EQ(page.flowsBuilt(), builtBefore);  // after the next frame
    frames.drawFrame();
    EXPECT_EQ(page.flowsBuilt(), builtBefore + 1);
    EXPECT_EQ(cubit.state().currentStepId, QStringLiteral("experience"));
    EXPECT_EQ(cubit.state().answers, answers);
    EXPECT_EQ(answers->firstName, QStringLiteral("Ada"));
    auto *question = qobject_cast<SetupQuestionStepModel *>(page.stepModel());
    ASSERT_NE(question, nullptr);
    EXPECT_NE(question->title(), englishTitle);
    EXPECT_EQ(question->title(), Translations().onboarding_experience_level_question());
    EXPECT_EQ(question->cards()[0].toMap().value(QStringLiteral("label")), Translations().beginner());
    EXPECT_EQ(page.header()->languageCode(), QStringLiteral("DE"));
    EXPECT_EQ(question->questionNumberText(), Translations().onboarding_question_number(7));
}

TEST_F(SetupPage, AStateThatKeepsTheLocaleRebuildsNoFlow) {
    SetupPageModel page(services());
    const int built = page.flowsBuilt();
    const SetupFlowPtr flow = page.cubit()->state().flow;
    app.bump();
    frames.drawFrame();
    EXPECT_EQ(page.flowsBuilt(), built);
    EXPECT_EQ(page.cubit()->state().flow, flow);
}

TEST_F(SetupPage, TheSwitchIsChosenAgainstTheStepOfTheLastFrame) {
    SetupPageModel page(services());
    frames.drawFrame();
    page.cubit()->next();
    EXPECT_FALSE(page.transitionSpecial());
    EXPECT_EQ(page.transitionMs(), 420);
    frames.drawFrame();
    page.cubit()->jumpTo(QStringLiteral("calculating"));
    EXPECT_TRUE(page.transitionSpecial());
    EXPECT_EQ(page.transitionMs(), 600);
    EXPECT_FALSE(page.header()->visible());
    frames.drawFrame();
    page.cubit()->jumpTo(QStringLiteral("analysisComplete"));
    EXPECT_TRUE(page.transitionSpecial());
    frames.drawFrame();
    page.cubit()->jumpTo(QStringLiteral("priming_q1"));
    EXPECT_TRUE(page.transitionSpecial());  // leaving a special screen
    frames.drawFrame();
    page.cubit()->jumpTo(QStringLiteral("priming_q2"));
    EXPECT_FALSE(page.transitionSpecial());
}

TEST_F(SetupPage, AStepThatNamesNoViewShowsNothing) {
    SetupPageModel::Services s = services();
    s.makeFlow = [] {
        return std::make_shared<const SetupFlow>(std::vector<SetupStepPtr>{std::make_shared<DisplayStep>(
            QStringLiteral("odd"), [](const SetupAnswers &) { return SetupViewDescription{QStringLiteral("NoSuchView"), {}}; },
            true)});
    };
    SetupPageModel page(s);
    auto *display = qobject_cast<SetupDisplayStepModel *>(page.stepModel());
    ASSERT_NE(display, nullptr);
    EXPECT_TRUE(display->contentSource().isEmpty());
    EXPECT_EQ(display->contentModel(), nullptr);
}

}  // namespace
}  // namespace korvella::test
