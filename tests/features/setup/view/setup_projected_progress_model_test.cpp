// The projected-progress step's arithmetic: the weekly change, the chart's
// points and axis, the projected date on virtual time, the speed names,
// the mirror, and what it writes into the answers.

#include "features/setup/view/setup_projected_progress_model.h"

#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "features/setup/cubit/setup_cubit.h"
#include "support/fake_record_texts.h"
#include "support/virtual_time.h"

#include <gtest/gtest.h>

namespace korvella::test {
namespace {

class ProjectedTest : public ::testing::Test {
protected:
    void SetUp() override {
        stepDef = std::make_shared<ProjectedProgressStep>(
            QStringLiteral("projected"), [](SetupAnswers &a, double d) { a.calorieDeficit = d; });
        auto flow = std::make_shared<const SetupFlow>(std::vector<SetupStepPtr>{
            std::make_shared<CalculatingStep>(QStringLiteral("before")), stepDef,
            std::make_shared<CalculatingStep>(QStringLiteral("after"))});
        cubit = std::make_unique<SetupCubit>(flow, SetupCubit::Services{});
        cubit->jumpTo(QStringLiteral("projected"));
        answers = cubit->state().answers;
    }
    std::unique_ptr<SetupProjectedProgressModel> make(bool rtl = false) {
        return std::make_unique<SetupProjectedProgressModel>(
            SetupProjectedProgressModel::Inputs{cubit.get(), stepDef, &time, UnitSystem::metric, rtl});
    }
    void weights(double w, double t, const MeasurementUnit &unit) {
        answers->weight = TrackedValue::fromValueAndUnit(w, unit);
        answers->targetWeight = TrackedValue::fromValueAndUnit(t, unit);
    }
    qint64 weeksTo(const QDateTime &date) const { return time.now().secsTo(date) / (7 * 24 * 3600); }

    FakeRecordTexts texts;
    VirtualTime time;
    std::shared_ptr<ProjectedProgressStep> stepDef;
    std::unique_ptr<SetupCubit> cubit;
    SetupAnswersPtr answers;
};

TEST_F(ProjectedTest, WeeklyChangeInEitherUnitNeverNegative) {
    EXPECT_NEAR(*setupWeightChangePerWeek(UnitSystem::metric, 500)->returnValue(UnitSystem::metric), 0.4545, 1e-3);
    EXPECT_DOUBLE_EQ(*setupWeightChangePerWeek(UnitSystem::imperial, 500)->returnValue(UnitSystem::imperial), 1.0);
    EXPECT_NEAR(*setupWeightChangePerWeek(UnitSystem::metric, -1250)->returnValue(UnitSystem::metric), 1.136, 1e-3);
}

TEST_F(ProjectedTest, EightyToSeventyKilograms) {
    weights(80, 70, UnitKilograms::instance());
    auto model = make();
    EXPECT_EQ(answers->calorieDeficit, 500) << "the start deficit reaches the answers at once";
    const QVariantList points = model->chart()->points();
    ASSERT_EQ(points.size(), 3);
    EXPECT_DOUBLE_EQ(points[1].toPointF().y(), 73);
    EXPECT_NEAR(model->chart()->lowestY(), 69.93, 1e-9);
    model->setLevel(0.5);
    EXPECT_EQ(model->calorieDeficit(), 750);
    EXPECT_EQ(answers->calorieDeficit, 750);
    EXPECT_EQ(weeksTo(model->projectedDate()), 15);
    EXPECT_EQ(time.now().secsTo(model->projectedDate()), 15LL * 7 * 24 * 3600) << "weeks of exactly 7 × 24 hours";
    EXPECT_EQ(model->dateLabel(), QStringLiteral("29 Apr 2024"));
    EXPECT_EQ(model->weeklyText(), QStringLiteral("0.7 kg per week"));
}

TEST_F(ProjectedTest, ImperialTenPoundsAtTheStart) {
    weights(180, 170, UnitPounds::instance());
    answers->unitSystem = UnitSystem::imperial;
    auto model = make();
    EXPECT_EQ(model->unitSystem(), UnitSystem::imperial);
    EXPECT_EQ(weeksTo(model->projectedDate()), 10);
}

TEST_F(ProjectedTest, EqualWeightsReachTheTargetToday) {
    weights(75, 75, UnitKilograms::instance());
    auto model = make();
    EXPECT_EQ(model->projectedDate(), time.now());
}

TEST_F(ProjectedTest, GainingNegatesTheDeficit) {
    answers->goal = GoalType::bodybuilding;
    weights(60, 70, UnitKilograms::instance());
    auto model = make();
    EXPECT_EQ(model->calorieDeficit(), -500);
    model->setLevel(1);
    EXPECT_EQ(model->calorieDeficit(), -1250);
    EXPECT_EQ(answers->calorieDeficit, -1250);
    EXPECT_FALSE(model->weeklyText().contains(QLatin1Char('-')));
    EXPECT_EQ(model->weeklyText(), QStringLiteral("1.1 kg per week"));
}

TEST_F(ProjectedTest, SpeedNamesByLevel) {
    auto model = make();
    const std::pair<double, const char *> rows[] = {
        {0, "Slow"}, {0.25, "Recommended"}, {0.5, "Recommended"}, {0.75, "Aggressive"}, {1, "Aggressive"}};
    for (const auto &[level, name] : rows) {
        model->setLevel(level);
        EXPECT_EQ(model->speedName(), QString::fromLatin1(name)) << level;
        EXPECT_EQ(model->calorieDeficit(), level * 1000 + 250);
    }
}

TEST_F(ProjectedTest, MissingOrAbsurdWeightsStayWithinBounds) {
    // No answers: 70 kg to 70 kg, today.
    auto none = make();
    EXPECT_DOUBLE_EQ(none->current(), 70);
    EXPECT_DOUBLE_EQ(none->target(), 70);
    EXPECT_EQ(none->projectedDate(), time.now());
    const struct {
        double w, t, expectW, expectT;
    } rows[] = {{0, 70, 30, 70}, {-5, 10000, 30, 200}, {std::nan(""), 80, 70, 80}, {10000, 60, 200, 60}};
    for (const auto &r : rows) {
        weights(r.w, r.t, UnitKilograms::instance());
        auto model = make();
        EXPECT_DOUBLE_EQ(model->current(), r.expectW);
        EXPECT_DOUBLE_EQ(model->target(), r.expectT);
        EXPECT_LT(weeksTo(model->projectedDate()), 52 * 10) << "no date decades ahead";
    }
}

TEST_F(ProjectedTest, MirroredRightToLeft) {
    weights(80, 70, UnitKilograms::instance());
    auto model = make(true);
    const QVariantList points = model->chart()->points();
    EXPECT_DOUBLE_EQ(points[0].toPointF().y(), 70);
    EXPECT_DOUBLE_EQ(points[2].toPointF().y(), 80);
    EXPECT_EQ(model->todayIndex(), 2);
    EXPECT_EQ(model->dateIndex(), 0);
}

TEST_F(ProjectedTest, QuestionNumberAndNext) {
    weights(80, 70, UnitKilograms::instance());
    auto model = make();
    EXPECT_EQ(model->questionNumberText(), QStringLiteral("Question #2"));
    model->setLevel(0.75);
    answers->calorieDeficit.reset();
    model->next();
    EXPECT_EQ(answers->calorieDeficit, 1000) << "the deficit is set again before the commit";
    EXPECT_EQ(cubit->state().currentStepId, QStringLiteral("after"));
    EXPECT_EQ(model->questionNumberText(), QStringLiteral("Question #3"));
}

}  // namespace
}  // namespace korvella::test
