// The default flow: its steps, their visibility over the answers, the
// choices that store nothing, the priming statements and the review step's
// continue action on virtual time.

#include "features/setup/domain/setup_flow.h"

#include "core/async.h"
#include "core/completer.h"
#include "features/setup/cubit/setup_cubit.h"
#include "services/feedback/feedback_service_protocol.h"
#include "l10n/translations.h"
#include "support/counting_feedback.h"
#include "support/virtual_time.h"

#include <gtest/gtest.h>

namespace korvella::test {
namespace {

using namespace std::chrono_literals;

const QStringList kAllIds{"firstName",
                          "goal",
                          "prevAttempts",
                          "prevAttemptsResponse",
                          "inactionCost",
                          "inactionCostResponse",
                          "experience",
                          "equipment",
                          "equipmentFlexibility",
                          "activity",
                          "gender",
                          "birthDate",
                          "healthPermissions",
                          "heightInput",
                          "weightInput",
                          "targetWeight",
                          "projected",
                          "sleepHours",
                          "calculating",
                          "analysisComplete",
                          "priming_q1",
                          "priming_q2",
                          "priming_q3",
                          "postOnboardingReviewRequest",
                          "futureSelfVisualization",
                          "takeoutSpend",
                          "healthValue"};

std::shared_ptr<const QuestionStep> questionOf(const SetupFlow &flow, const char *id) {
    return std::dynamic_pointer_cast<const QuestionStep>(flow.step(QString::fromLatin1(id)));
}

TEST(DefaultSetupFlow, StepsKindsAndHeaders) {
    const auto flow = buildDefaultSetupFlow();
    EXPECT_EQ(flow->ids(), kAllIds);
    for (const auto &s : flow->steps()) EXPECT_EQ(s->hideHeader(), s->id() == QLatin1String("calculating")) << s->id().toStdString();
    EXPECT_TRUE(flow->step(QStringLiteral("healthPermissions"))->hasCondition()) << "a condition that is always true";
    EXPECT_EQ(flow->step(QStringLiteral("projected"))->kind(), SetupStepKind::projectedProgress);
    EXPECT_EQ(flow->step(QStringLiteral("analysisComplete"))->kind(), SetupStepKind::analysisComplete);
    EXPECT_EQ(flow->step(QStringLiteral("firstName"))->kind(), SetupStepKind::textInput);
    const auto equipment = questionOf(*flow, "equipment");
    ASSERT_TRUE(equipment);
    EXPECT_TRUE(equipment->multiSelect);
    EXPECT_TRUE(questionOf(*flow, "futureSelfVisualization")->multiSelect);
    EXPECT_FALSE(questionOf(*flow, "goal")->multiSelect);
    const auto review = std::dynamic_pointer_cast<const DisplayStep>(flow->step(QStringLiteral("postOnboardingReviewRequest")));
    ASSERT_TRUE(review);
    const SetupViewDescription view = review->builder(SetupAnswers{});
    EXPECT_EQ(view.view, QStringLiteral("PostOnboardingReviewRequestView"));
    EXPECT_DOUBLE_EQ(view.parameters.value(QStringLiteral("fadeTop")).toDouble(), 0.06);
    EXPECT_DOUBLE_EQ(view.parameters.value(QStringLiteral("fadeBottom")).toDouble(), 0.06);
    EXPECT_TRUE(review->showContinue);
    EXPECT_FALSE(std::dynamic_pointer_cast<const DisplayStep>(flow->step(QStringLiteral("healthPermissions")))->showContinue);
}

TEST(DefaultSetupFlow, ChoiceTablesAndTexts) {
    const auto flow = buildDefaultSetupFlow();
    const AppLocalizations &t = Translations();
    const auto inaction = questionOf(*flow, "inactionCost");
    ASSERT_EQ(inaction->choices.size(), 4u);
    EXPECT_EQ(std::get<QString>(inaction->choices[1].value), QStringLiteral("health"));
    EXPECT_EQ(inaction->choices[1].subtitle, t.cost_of_inaction_health_subtitle());
    const auto sleep = questionOf(*flow, "sleepHours");
    std::vector<int> hours;
    for (const Choice &c : sleep->choices) hours.push_back(std::get<int>(c.value));
    EXPECT_EQ(hours, (std::vector{4, 6, 8, 10}));
    const auto takeout = questionOf(*flow, "takeoutSpend");
    EXPECT_EQ(std::get<QString>(takeout->choices.back().value), QStringLiteral("100+"));
    EXPECT_EQ(takeout->choices.back().label, QStringLiteral("$100+"));
    const auto health = questionOf(*flow, "healthValue");
    EXPECT_EQ(std::get<QString>(health->choices[3].value), QStringLiteral("10000000+"));
    const auto goal = questionOf(*flow, "goal");
    EXPECT_EQ(std::get<GoalType>(goal->choices[2].value), GoalType::weight_loss);
    EXPECT_EQ(goal->title, QStringLiteral("What is your goal?"));
    const auto experience = questionOf(*flow, "experience");
    EXPECT_EQ(experience->choices[0].subtitle, QStringLiteral("You have never worked out before"));
}

TEST(DefaultSetupFlow, VisibilityOverTheAnswers) {
    SetupCubit cubit(buildDefaultSetupFlow(), {});
    EXPECT_EQ(cubit.state().sequence.size(), 27) << "before the first answer";
    auto a = cubit.state().answers;
    a->firstName = QStringLiteral("Ana");
    cubit.updateAnswers(a);
    EXPECT_EQ(cubit.state().sequence.size(), 22);
    for (const char *gone : {"prevAttemptsResponse", "inactionCostResponse", "equipmentFlexibility", "targetWeight", "projected"})
        EXPECT_FALSE(cubit.state().sequence.contains(QLatin1String(gone))) << gone;

    a->goal = GoalType::weight_loss;
    a->prevAttempts = QStringLiteral("first_time");
    a->inactionCost = QStringLiteral("energy");
    a->equipment = {OnboardingEquipment::dumbbells};
    cubit.updateAnswers(a);
    EXPECT_EQ(cubit.state().sequence, kAllIds);

    a->goal = GoalType::strength;
    cubit.updateAnswers(a);
    EXPECT_EQ(cubit.state().sequence.size(), 25);
    EXPECT_FALSE(cubit.state().sequence.contains(QStringLiteral("targetWeight")));
    EXPECT_FALSE(cubit.state().sequence.contains(QStringLiteral("projected")));
    EXPECT_TRUE(cubit.state().sequence.contains(QStringLiteral("equipmentFlexibility")));
}

TEST(DefaultSetupFlow, TheFourReflectionQuestionsStoreNothing) {
    const auto flow = buildDefaultSetupFlow();
    for (const char *id : {"sleepHours", "futureSelfVisualization", "takeoutSpend", "healthValue"}) {
        const auto q = questionOf(*flow, id);
        SetupAnswers a;
        EXPECT_TRUE(q->select(a, {q->choices.front().value}));
        const SetupAnswers fresh;
        EXPECT_FALSE(a.firstName || a.goal || a.prevAttempts || a.inactionCost || a.calorieDeficit) << id;
        EXPECT_EQ(a.equipment, fresh.equipment) << id;
    }
    // The others do write.
    SetupAnswers a;
    const auto prev = questionOf(*flow, "prevAttempts");
    prev->select(a, {prev->choices[2].value});
    EXPECT_EQ(a.prevAttempts, QStringLiteral("gave_up_alone"));
}

TEST(DefaultSetupFlow, PrimingStatementsFollowTheGoalWhenTheViewIsMade) {
    const auto flow = buildDefaultSetupFlow();
    const auto second = std::dynamic_pointer_cast<const DisplayStep>(flow->step(QStringLiteral("priming_q2")));
    SetupAnswers a;
    EXPECT_EQ(second->builder(a).parameters.value(QStringLiteral("statement")).toString(), Translations().priming_q_general_2());
    a.goal = GoalType::strength;
    const SetupViewDescription view = second->builder(a);
    EXPECT_EQ(view.view, QStringLiteral("PrimingYesNoView"));
    EXPECT_EQ(view.parameters.value(QStringLiteral("statement")).toString(), Translations().priming_q_strength_2());
    EXPECT_EQ(view.parameters.value(QStringLiteral("title")).toString(), QStringLiteral("Do you relate?"));
    a.goal = GoalType::weight_loss;
    EXPECT_EQ(emotivePrimingQuestions(a),
              (QStringList{Translations().priming_q_weight_loss_1(), Translations().priming_q_weight_loss_2(),
                           Translations().priming_q_weight_loss_3()}));
}

// A store review that succeeds, fails, or never answers.
class ScriptedReview : public CountingFeedback {
public:
    enum class Mode { ok, fail, stall };
    QCoro::Task<void> requestReview() override {
        ++requests;
        if (mode == Mode::fail) throw std::runtime_error("no store");
        if (mode == Mode::stall) co_await never.future();
    }
    Mode mode = Mode::ok;
    int requests = 0;
    Completer<bool> never;
};

struct ReviewCase {
    const char *name;
    ScriptedReview::Mode mode;
    int doneAfterMs;
};
void PrintTo(const ReviewCase &c, std::ostream *os) { *os << c.name; }
const ReviewCase kReview[] = {
    {"Answered", ScriptedReview::Mode::ok, 800},
    {"Failing", ScriptedReview::Mode::fail, 800},
    {"Stalled", ScriptedReview::Mode::stall, 5800},
};
class ReviewContinue : public ::testing::TestWithParam<ReviewCase> {};
TEST_P(ReviewContinue, AsksThenWaitsAndIgnoresASecondPress) {
    const ReviewCase &c = GetParam();
    VirtualTime time;
    ScriptedReview feedback;
    feedback.mode = c.mode;
    const auto flow = buildDefaultSetupFlow({.feedback = &feedback, .scheduler = &time});
    const auto review = std::dynamic_pointer_cast<const DisplayStep>(flow->step(QStringLiteral("postOnboardingReviewRequest")));
    std::optional<bool> first, second;
    runDetached([&]() -> QCoro::Task<void> { first = co_await review->runContinue(); });
    runDetached([&]() -> QCoro::Task<void> { second = co_await review->runContinue(); });
    EXPECT_EQ(second, false) << "a second Continue while one runs is ignored";
    EXPECT_EQ(feedback.requests, 1);
    time.advance(std::chrono::milliseconds(c.doneAfterMs - 1));
    EXPECT_FALSE(first);
    time.advance(1ms);
    EXPECT_EQ(first, true);
    // Once done, Continue works again.
    std::optional<bool> third;
    runDetached([&]() -> QCoro::Task<void> { third = co_await review->runContinue(); });
    time.advance(6s);
    EXPECT_EQ(third, true);
}
INSTANTIATE_TEST_SUITE_P(Table, ReviewContinue, ::testing::ValuesIn(kReview),
                         [](const auto &i) { return std::string(i.param.name); });

}  // namespace
}  // namespace korvella::test
