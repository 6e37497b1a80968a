// The setup holder over small flows: the sequence and its moves, the step
// events, and the four completion steps with their failures.

#include "features/setup/cubit/setup_cubit.h"
#include "features/setup/support/setup_fakes.h"

#include "core/blocking_wait.h"
#include "support/event_loop.h"

#include <gtest/gtest.h>

namespace korvella::test {
namespace {

using Cond = SetupStep::Condition;

SetupStepPtr question(const char *id, Cond c = {}) {
    return singleChoiceQuestion<int>(QString::fromLatin1(id), QStringLiteral("Q ") + QLatin1String(id),
                                     {{1, QStringLiteral("one"), std::nullopt}}, [](SetupAnswers &, const int &) {},
                                     std::move(c));
}
SetupStepPtr display(const char *id, Cond c = {}) {
    return std::make_shared<DisplayStep>(
        QString::fromLatin1(id), [](const SetupAnswers &) { return SetupViewDescription{}; }, true,
        DisplayStep::OnContinue{}, std::move(c));
}
SetupFlowPtr flowOf(std::vector<SetupStepPtr> steps) { return std::make_shared<const SetupFlow>(std::move(steps)); }

// Visible while the first name is not "hide <id>".
Cond hiddenBy(const char *id) {
    const QString key = QStringLiteral("hide ") + QLatin1String(id);
    return [key](const SetupAnswers &a) { return a.firstName != key && a.firstName != QStringLiteral("hide all"); };
}

class SetupCubitTest : public ::testing::Test {
protected:
    std::unique_ptr<SetupCubit> make(SetupFlowPtr flow) {
        return std::make_unique<SetupCubit>(std::move(flow),
                                            SetupCubit::Services{&analytics, &users, &plans, &navigation});
    }
    static SetupFlowPtr five() {
        return flowOf({question("a"), question("b", hiddenBy("b")), question("c", hiddenBy("c")),
                       question("d", hiddenBy("d")), question("e")});
    }
    void settle() { drainEventLoop(); }

    RecordingSetupAnalytics analytics;
    RecordingSetupUser users;
    RecordingPlanSave plans;
    RecordingSetupNavigation navigation;
};

TEST_F(SetupCubitTest, StartsOnTheFirstStepWithEveryIdUntilTheFirstAnswer) {
    auto cubit = make(flowOf({question("a"), question("b", [](const SetupAnswers &) { return false; }), question("c")}));
    EXPECT_EQ(cubit->state().currentStepId, QStringLiteral("a"));
    EXPECT_EQ(cubit->state().sequence, (QStringList{"a", "b", "c"}));
    cubit->updateAnswers(cubit->state().answers);
    EXPECT_EQ(cubit->state().sequence, (QStringList{"a", "c"}));
    EXPECT_TRUE(analytics.events.isEmpty()) << "the first step sends no viewed event";
}

TEST_F(SetupCubitTest, StatesCompareAnswersAndFlowByIdentity) {
    auto cubit = make(five());
    const SetupState s = cubit->state();
    EXPECT_EQ(s, s.copyWith({}));
    EXPECT_FALSE(s == s.copyWith({.answers = std::make_shared<SetupAnswers>(*s.answers)}));
    EXPECT_FALSE(s == s.copyWith({.flow = five()}));
    EXPECT_FALSE(s == s.copyWith({.sequence = QStringList{"a"}}));
    EXPECT_EQ(s.copyWith({.currentStepId = QStringLiteral("zz")}).currentIndex(), -1);
}

struct HiddenCase {
    const char *name;
    const char *current;
    const char *hide;  // the first name's "hide ..." value
    const char *expected;
};
void PrintTo(const HiddenCase &c, std::ostream *os) { *os << c.name; }
const HiddenCase kHidden[] = {
    {"MovesForward", "c", "hide c", "d"},
    {"BackWhenNoneFollows", "e", "hide e", "d"},
    {"ForwardBeforeBack", "b", "hide b", "c"},
};
class HiddenCurrent : public SetupCubitTest, public ::testing::WithParamInterface<HiddenCase> {};
TEST_P(HiddenCurrent, MovesToTheNearestVisibleStep) {
    const HiddenCase &c = GetParam();
    // e is hidden by its own name here, so the last step can go too.
    auto cubit = make(flowOf({question("a", hiddenBy("a")), question("b", hiddenBy("b")), question("c", hiddenBy("c")),
                              question("d", hiddenBy("d")), question("e", hiddenBy("e"))}));
    cubit->updateAnswers(cubit->state().answers);
    cubit->jumpTo(QString::fromLatin1(c.current));
    auto answers = cubit->state().answers;
    answers->firstName = QString::fromLatin1(c.hide);
    cubit->updateAnswers(answers);
    EXPECT_EQ(cubit->state().currentStepId, QString::fromLatin1(c.expected));
}
INSTANTIATE_TEST_SUITE_P(Table, HiddenCurrent, ::testing::ValuesIn(kHidden),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(SetupCubitTest, HidingSeveralStepsAtOnce) {
    auto cubit = make(flowOf({question("a", hiddenBy("a")), question("b", hiddenBy("b")), question("c")}));
    cubit->jumpTo(QStringLiteral("a"));
    auto answers = cubit->state().answers;
    answers->firstName = QStringLiteral("hide all");
    cubit->updateAnswers(answers);
    EXPECT_EQ(cubit->state().sequence, QStringList{"c"});
    EXPECT_EQ(cubit->state().currentStepId, QStringLiteral("c"));
    // Everything hidden: the sequence empties and the step stays.
    auto none = make(flowOf({question("a", hiddenBy("a")), question("b", hiddenBy("b"))}));
    auto a2 = none->state().answers;
    a2->firstName = QStringLiteral("hide all");
    none->updateAnswers(a2);
    EXPECT_TRUE(none->state().sequence.isEmpty());
    EXPECT_EQ(none->state().currentStepId, QStringLiteral("a"));
}

TEST_F(SetupCubitTest, NextSendsCompletedThenViewedWithPositionsFromOne) {
    auto cubit = make(five());
    cubit->updateAnswers(cubit->state().answers);
    cubit->next();
    analytics.events.clear();
    cubit->next();
    EXPECT_EQ(cubit->state().currentStepId, QStringLiteral("c"));
    EXPECT_EQ(analytics.events, (QStringList{"setup_step_completed step_id=b next_step_id=c position=2 total=5",
                                            "setup_step_viewed step_id=c position=3 total=5"}));
}

TEST_F(SetupCubitTest, AnalyticsFailuresLeaveTheMove) {
    auto cubit = make(five());
    analytics.fail = true;
    cubit->next();
    EXPECT_EQ(cubit->state().currentStepId, QStringLiteral("b"));
    cubit->jumpTo(QStringLiteral("e"));
    EXPECT_EQ(cubit->state().currentStepId, QStringLiteral("e"));
    cubit->next();  // completion goes on past the failing event
    settle();
    EXPECT_EQ(plans.saves, 1);
    EXPECT_EQ(navigation.homes, 1);
}

TEST_F(SetupCubitTest, BackJumpAndTheirEdges) {
    auto cubit = make(five());
    cubit->back();
    EXPECT_EQ(cubit->state().currentStepId, QStringLiteral("a"));
    auto answers = cubit->state().answers;
    answers->firstName = QStringLiteral("hide c");
    cubit->updateAnswers(answers);
    analytics.events.clear();
    cubit->jumpTo(QStringLiteral("c"));  // not visible
    EXPECT_EQ(cubit->state().currentStepId, QStringLiteral("a"));
    EXPECT_TRUE(analytics.events.isEmpty());
    cubit->jumpTo(QStringLiteral("d"));
    EXPECT_EQ(analytics.events, QStringList{"setup_step_viewed step_id=d position=3 total=4"});
    analytics.events.clear();
    cubit->back();
    EXPECT_EQ(cubit->state().currentStepId, QStringLiteral("b"));
    EXPECT_TRUE(analytics.events.isEmpty());
}

TEST_F(SetupCubitTest, QuestionNumberCountsQuestionsAndTheHeightAndWeightSteps) {
    auto cubit = make(flowOf({question("q1"), display("birthDate"), display("heightInput"), question("q2"),
                              display("weightInput"), display("other")}));
    const auto numberAt = [&](const char *id) {
        cubit->jumpTo(QString::fromLatin1(id));
        return cubit->state().questionNumber(*cubit->state().flow);
    };
    EXPECT_EQ(numberAt("q1"), 1);
    EXPECT_EQ(numberAt("birthDate"), 1) << "the number of the question before it";
    EXPECT_EQ(numberAt("heightInput"), 2);
    EXPECT_EQ(numberAt("weightInput"), 4);
    EXPECT_EQ(numberAt("other"), 4);
    EXPECT_EQ(cubit->state().copyWith({.currentStepId = QStringLiteral("gone")}).questionNumber(*cubit->state().flow), 4);
}

TEST_F(SetupCubitTest, UpdateFlowKeepsTheStepAndSearchesNothing) {
    auto cubit = make(five());
    cubit->jumpTo(QStringLiteral("c"));
    auto rebuilt = five();
    cubit->updateFlow(rebuilt);
    EXPECT_EQ(cubit->state().flow, rebuilt);
    EXPECT_EQ(cubit->state().currentStepId, QStringLiteral("c"));
    // A step the new flow lacks: its first visible step.
    cubit->updateFlow(flowOf({question("x"), question("y")}));
    EXPECT_EQ(cubit->state().currentStepId, QStringLiteral("x"));
    EXPECT_EQ(cubit->state().sequence, (QStringList{"x", "y"}));
}

TEST_F(SetupCubitTest, InferNutritionGoalFillsOnlyAnUnsetGoal) {
    auto cubit = make(five());
    auto answers = cubit->state().answers;
    answers->goal = GoalType::bodybuilding;
    cubit->inferNutritionGoalIfMissing();
    EXPECT_EQ(answers->nutritionGoal, NutritionGoalType::gain_weight);
    answers->nutritionGoal = NutritionGoalType::lose_weight;
    cubit->inferNutritionGoalIfMissing();
    EXPECT_EQ(answers->nutritionGoal, NutritionGoalType::lose_weight);
}

// --- completion ---

struct CompletionCase {
    const char *name;
    std::optional<QString> firstName;
    bool loggedIn;
    bool localId;
    QStringList userCalls;
};
void PrintTo(const CompletionCase &c, std::ostream *os) { *os << c.name; }
const CompletionCase kCompletion[] = {
    {"SignedOutNamed", QStringLiteral(" anna "), false, false,
     {"setUserFirstName anna", "createLocalUser anna", "saveUserInDatabase"}},
    {"SignedIn", QStringLiteral("anna"), true, false, {}},
    {"AlreadyLocal", QStringLiteral("anna"), false, true, {}},
    {"BlankName", QStringLiteral("   "), false, false, {}},
    {"NoName", std::nullopt, false, false, {}},
};
class Completion : public SetupCubitTest, public ::testing::WithParamInterface<CompletionCase> {};
TEST_P(Completion, CreatesTheLocalUserOnlyWhenDue) {
    const CompletionCase &c = GetParam();
    users.loggedIn = c.loggedIn;
    users.localId = c.localId;
    auto cubit = make(five());
    cubit->state().answers->firstName = c.firstName;
    cubit->jumpTo(QStringLiteral("e"));
    analytics.events.clear();
    cubit->next();
    settle();
    EXPECT_EQ(users.calls, c.userCalls);
    EXPECT_EQ(analytics.events, QStringList{"setup_flow_completed"}) << "no step events on the last step";
    EXPECT_EQ(plans.saves, 1);
    EXPECT_EQ(navigation.homes, 1);
    EXPECT_EQ(cubit->state().currentStepId, QStringLiteral("e")) << "no final state";
}
INSTANTIATE_TEST_SUITE_P(Table, Completion, ::testing::ValuesIn(kCompletion),
                         [](const auto &i) { return std::string(i.param.name); });

TEST_F(SetupCubitTest, EachCompletionStepCatchesItsOwnFailure) {
    users.failCreate = true;
    plans.fail = true;
    auto cubit = make(flowOf({question("only")}));
    cubit->state().answers->firstName = QStringLiteral("anna");
    cubit->next();
    settle();
    EXPECT_EQ(users.calls, (QStringList{"setUserFirstName anna", "createLocalUser anna"}));
    EXPECT_EQ(plans.saves, 1);
    EXPECT_EQ(navigation.homes, 1);
}

TEST_F(SetupCubitTest, WithoutARootNavigatorThePageStaysAndMayTryAgain) {
    navigation.mounted = false;
    auto cubit = make(flowOf({question("only")}));
    cubit->next();
    settle();
    EXPECT_EQ(navigation.asked, 1);
    EXPECT_FALSE(cubit->isCompleting());
    navigation.mounted = true;
    cubit->next();
    settle();
    EXPECT_EQ(navigation.homes, 1);
    EXPECT_EQ(plans.saves, 2);
}

TEST_F(SetupCubitTest, ASecondNextWhileCompletingMakesOneUser) {
    users.pending.emplace();
    auto cubit = make(flowOf({question("only")}));
    cubit->state().answers->firstName = QStringLiteral("anna");
    cubit->next();
    cubit->next();
    settle();
    users.pending->complete(true);
    settle();
    EXPECT_EQ(users.calls.count(QStringLiteral("createLocalUser anna")), 1);
    EXPECT_EQ(navigation.homes, 1);
    EXPECT_EQ(analytics.events.count(QStringLiteral("setup_flow_completed")), 1);
}

}  // namespace
}  // namespace korvella::test
