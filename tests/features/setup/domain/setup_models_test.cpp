// The flow model: visibility, the answers record, the effective nutrition
// goal, and the flows and choices that are refused.

#include "features/setup/domain/setup_models.h"

#include "core/korvella_logger.h"

#include <gtest/gtest.h>

namespace korvella::test {
namespace {

SetupStepPtr step(const char *id, SetupStep::Condition c = {}) {
    return std::make_shared<CalculatingStep>(QString::fromLatin1(id), false, std::move(c));
}

TEST(SetupFlowModel, ConditionsDecideVisibilityAsTheAnswersChange) {
    const SetupFlow flow({step("always"), step("named", [](const SetupAnswers &a) { return a.firstName.has_value(); }),
                          step("undecided", [](const SetupAnswers &) { return std::optional<bool>(); })});
    SetupAnswers a;
    EXPECT_EQ(flow.visibleIds(a), (QStringList{"always", "undecided"}));
    a.firstName = QStringLiteral("Ana");
    EXPECT_EQ(flow.visibleIds(a), (QStringList{"always", "named", "undecided"}));
    a.firstName.reset();
    EXPECT_EQ(flow.visibleSteps(a).size(), 2u);
    const SetupFlow hidden({step("x", [](const SetupAnswers &) { return false; }),
                            step("y", [](const SetupAnswers &) { return false; })});
    EXPECT_TRUE(hidden.visibleSteps(a).empty());
}

TEST(SetupFlowModel, FreshAnswers) {
    const SetupAnswers a;
    EXPECT_TRUE(a.equipment.empty());
    EXPECT_TRUE(a.workoutDays.empty());
    EXPECT_TRUE(a.injuries.empty());
    EXPECT_EQ(a.workoutLengthMinutes, 45);
    EXPECT_FALSE(a.firstName || a.goal || a.experience || a.activityLevel || a.gender || a.birthDate || a.height ||
                 a.weight || a.unitSystem || a.nutritionGoal || a.targetWeight || a.calorieDeficit || a.workoutPlan ||
                 a.nutritionPlan || a.prevAttempts || a.inactionCost);
}

TEST(SetupFlowModel, EffectiveNutritionGoal) {
    using N = NutritionGoalType;
    const struct {
        std::optional<GoalType> goal;
        std::optional<N> explicitGoal;
        N expected;
    } rows[] = {
        {std::nullopt, std::nullopt, N::maintain_weight},
        {GoalType::strength, std::nullopt, N::maintain_weight},
        {GoalType::general_fitness, std::nullopt, N::maintain_weight},
        {GoalType::weight_loss, std::nullopt, N::lose_weight},
        {GoalType::bodybuilding, std::nullopt, N::gain_weight},
        {GoalType::weight_loss, N::gain_weight, N::gain_weight},
        {GoalType::bodybuilding, N::maintain_weight, N::maintain_weight},
    };
    for (const auto &r : rows) {
        SetupAnswers a;
        a.goal = r.goal;
        a.nutritionGoal = r.explicitGoal;
        EXPECT_EQ(effectiveNutritionGoal(a), r.expected);
    }
}

TEST(SetupFlowModel, FlowsWithoutStepsOrWithARepeatedIdAreRefused) {
    EXPECT_THROW(SetupFlow({}), std::invalid_argument);
    EXPECT_THROW(SetupFlow({step("a"), step("b"), step("a")}), std::invalid_argument);
    EXPECT_THROW(SetupFlow({step("a"), nullptr}), std::invalid_argument);
    EXPECT_NO_THROW(SetupFlow({step("a")}));
}

TEST(SetupFlowModel, ChoicesOfAnotherTypeAreRefusedAndWriteNothing) {
    EXPECT_THROW(QuestionStep(QStringLiteral("mixed"), {}, {{1, {}, {}}, {QStringLiteral("two"), {}, {}}}, false, {}),
                 std::invalid_argument);
    const auto goal = singleChoiceQuestion<GoalType>(QStringLiteral("goal"), {}, {{GoalType::strength, {}, {}}},
                                                     [](SetupAnswers &a, const GoalType &g) { a.goal = g; });
    std::vector<LogEntry> logged;
    KorvellaLogger::setSink([&](const LogEntry &e) { logged.push_back(e); });
    SetupAnswers a;
    EXPECT_FALSE(goal->select(a, {ChoiceValue(QStringLiteral("strength"))}));
    KorvellaLogger::setSink(nullptr);
    EXPECT_FALSE(a.goal);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_TRUE(logged[0].message.contains(QStringLiteral("goal")));
    EXPECT_TRUE(goal->select(a, {ChoiceValue(GoalType::weight_loss)}));
    EXPECT_EQ(a.goal, GoalType::weight_loss);

    const auto equipment = multiChoiceQuestion<OnboardingEquipment>(
        QStringLiteral("equipment"), {}, {{OnboardingEquipment::dumbbells, {}, {}}, {OnboardingEquipment::barbells, {}, {}}},
        [](SetupAnswers &ans, const std::vector<OnboardingEquipment> &v) { ans.equipment = v; });
    EXPECT_TRUE(equipment->select(a, {ChoiceValue(OnboardingEquipment::barbells), ChoiceValue(OnboardingEquipment::dumbbells)}));
    EXPECT_EQ(a.equipment, (std::vector{OnboardingEquipment::barbells, OnboardingEquipment::dumbbells}));
    EXPECT_FALSE(equipment->select(a, {ChoiceValue(OnboardingEquipment::barbells), ChoiceValue(3)}));
    EXPECT_EQ(a.equipment.size(), 2u) << "a refused selection writes nothing";
}

}  // namespace
}  // namespace korvella::test
