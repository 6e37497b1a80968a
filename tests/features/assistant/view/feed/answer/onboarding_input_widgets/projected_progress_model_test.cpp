// The projected-progress input: level, difference, name and weekly text per
// slider step, the projected date, the chart's points (mirrored right to
// left) and lowest y, the end-point labels, and the reports: the first at
// once, Next after the first frame, then one per step.

#include "features/assistant/view/feed/answer/onboarding_input_widgets/projected_progress_model.h"

#include "support/fake_record_texts.h"
#include "support/notify_checker.h"
#include "support/virtual_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace projected_progress_model_test {

using korvella::defaultMassUnit;
using korvella::NutritionGoalType;
using korvella::ProjectedProgressInputs;
using korvella::ProjectedProgressModel;
using korvella::TrackedValue;
using korvella::TrackedValuePtr;
using korvella::UnitSystem;
using korvella::test::ManualFrames;
using korvella::test::NotifyChecker;
using korvella::test::VirtualTime;

TrackedValuePtr kg(double v) { return TrackedValue::fromValueAndUnit(v, defaultMassUnit(UnitSystem::metric)); }
TrackedValuePtr lb(double v) { return TrackedValue::fromValueAndUnit(v, defaultMassUnit(UnitSystem::imperial)); }

struct View {
    explicit View(ProjectedProgressInputs in)
        : model((in.onChanged = [this](double d) { reports.push_back(d); }, in), clock, frames,
                [this] { ++nextShown; }) {}
    korvella::test::FakeRecordTexts texts;
    VirtualTime clock{QDateTime(QDate(2025, 3, 15), QTime(10, 0))};
    ManualFrames frames;
    std::vector<double> reports;
    int nextShown = 0;
    ProjectedProgressModel model;
    qint64 weeks() const { return clock.now().daysTo(model.projectedDate()) / 7; }
    std::vector<QPointF> points() const { return model.chart()->geometry().drawable ? data() : std::vector<QPointF>{}; }
    std::vector<QPointF> data() const {
        std::vector<QPointF> out;
        for (const auto &v : model.chart()->points()) out.push_back(v.toPointF());
        return out;
    }
};

struct LevelCase {
    const char *name;
    double level;
    double deficit;
    const char *weekly;
    const char *pace;
    qint64 weeks;
};
void PrintTo(const LevelCase &c, std::ostream *os) { *os << c.name; }
const LevelCase kLevels[] = {
    {"Slow", 0, 250, "0.2 kg per week", "Slow", 45},
    {"Recommended", 0.25, 500, "0.5 kg per week", "Recommended", 23},
    {"StillRecommended", 0.5, 750, "0.7 kg per week", "Recommended", 15},
    {"Aggressive", 0.75, 1000, "0.9 kg per week", "Aggressive", 12},
    {"Fastest", 1, 1250, "1.1 kg per week", "Aggressive", 9},
    {"SnapsToTheNearestStep", 0.6, 750, "0.7 kg per week", "Recommended", 15},
};
class ProjectedLevels : public ::testing::TestWithParam<LevelCase> {};

TEST_P(ProjectedLevels, From80To70Kilograms) {
    const auto &c = GetParam();
    View v({.currentWeight = kg(80), .targetWeight = kg(70)});
    v.model.setLevel(c.level);
    EXPECT_DOUBLE_EQ(v.model.level(), c.level == 0.6 ? 0.5 : c.level);
    EXPECT_DOUBLE_EQ(v.model.calorieDeficit(), c.deficit);
    EXPECT_EQ(v.model.weeklyText(), QString::fromUtf8(c.weekly));
    EXPECT_EQ(v.model.paceName(), QString::fromUtf8(c.pace));
    EXPECT_EQ(v.weeks(), c.weeks);
    EXPECT_EQ(v.model.dateLabelKey(), QStringLiteral("pulse_") + QString::number(v.model.level()));
}
INSTANTIATE_TEST_SUITE_P(Table, ProjectedLevels, ::testing::ValuesIn(kLevels),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ProjectedProgress, StartsRecommendedWithTheChartMadeOnce) {
    View v({.currentWeight = kg(80), .targetWeight = kg(70)});
    EXPECT_DOUBLE_EQ(v.model.level(), 0.25);
    EXPECT_EQ(v.model.paceName(), QStringLiteral("Recommended"));
    EXPECT_EQ(v.weeks(), 23);  // 10 / 0.4536, rounded up
    EXPECT_EQ(v.model.dateLabel(), QStringLiteral("23 Aug 2025"));
    EXPECT_EQ(v.model.todayLabel(), QStringLiteral("Today"));
    const auto p = v.data();
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0], QPointF(0, 80));
    EXPECT_DOUBLE_EQ(p[1].y(), 73);
    EXPECT_EQ(p[2], QPointF(2, 70));
    EXPECT_DOUBLE_EQ(v.model.chart()->lowestY(), 69.93);
    EXPECT_EQ(v.model.chart()->labels(), (QStringList{"80 kg", QString(), "70 kg"}));
    EXPECT_EQ(v.model.todayIndex(), 0);
    EXPECT_EQ(v.model.dateIndex(), 2);
    v.model.setLevel(1);
    EXPECT_EQ(v.data(), p);  // the slider leaves the line alone
}

TEST(ProjectedProgress, ReportsAtOnceThenNextAfterTheFrameThenEachStep) {
    View v({.currentWeight = kg(80), .targetWeight = kg(70)});
    NotifyChecker checker(&v.model);
    EXPECT_TRUE(v.reports.empty());
    v.model.shown();
    EXPECT_EQ(checker.mismatches(), QStringList{});
    EXPECT_EQ(v.reports, std::vector<double>{500});
    EXPECT_EQ(v.nextShown, 0);
    v.frames.drawFrame();
    EXPECT_EQ(checker.mismatches(), QStringList{});
    EXPECT_EQ(v.nextShown, 1);
    v.model.shown();
    EXPECT_EQ(checker.mismatches(), QStringList{});
    v.frames.drawFrame();
    EXPECT_EQ(checker.mismatches(), QStringList{});
    EXPECT_EQ(v.reports.size(), 1u);
    v.model.setLevel(0.75);
    EXPECT_EQ(checker.mismatches(), QStringList{});
    v.model.setLevel(0.75);
    EXPECT_EQ(checker.mismatches(), QStringList{});
    v.model.setLevel(0);
    EXPECT_EQ(checker.mismatches(), QStringList{});
    EXPECT_EQ(v.reports, (std::vector<double>{500, 1000, 250}));
    EXPECT_EQ(checker.mismatches(), QStringList{});
}

TEST(ProjectedProgress, GainReportsASurplusAndBendsUpwards) {
    View v({.nutritionGoal = NutritionGoalType::gain_weight, .currentWeight = kg(60), .targetWeight = kg(70)});
    v.model.shown();
    EXPECT_EQ(v.reports, std::vector<double>{-500});
    EXPECT_DOUBLE_EQ(v.data()[1].y(), 67);
    EXPECT_DOUBLE_EQ(v.model.chart()->lowestY(), 60 * 0.999);
    EXPECT_EQ(v.weeks(), 23);
    EXPECT_EQ(v.model.weeklyText(), QStringLiteral("0.5 kg per week"));
}

TEST(ProjectedProgress, PoundLabelsAndTheMirroredLine) {
    View v({.currentWeight = lb(165.3), .targetWeight = lb(150), .unitSystem = UnitSystem::imperial,
            .rightToLeft = true});
    const auto p = v.data();
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].x(), 0);
    EXPECT_NEAR(p[0].y(), 150, 1e-9);  // the target on the left
    EXPECT_NEAR(p[2].y(), 165.3, 1e-9);
    EXPECT_EQ(v.model.chart()->labels()[2], QStringLiteral("165.3 lb"));
    EXPECT_EQ(v.model.chart()->labels()[0], QStringLiteral("150 lb"));
    EXPECT_EQ(v.model.todayIndex(), 2);
    EXPECT_EQ(v.model.dateIndex(), 0);
}

TEST(ProjectedProgress, MissingWeightsUseTheFallbacks) {
    View v({});
    EXPECT_DOUBLE_EQ(v.model.current(), 75);
    EXPECT_DOUBLE_EQ(v.model.target(), 40);
    View nan({.currentWeight = kg(std::nan("")), .targetWeight = kg(INFINITY)});
    EXPECT_DOUBLE_EQ(nan.model.current(), 75);
    EXPECT_DOUBLE_EQ(nan.model.target(), 40);
    EXPECT_EQ(nan.data().front(), QPointF(0, 75));
    EXPECT_EQ(nan.data().back(), QPointF(2, 40));
}

}  // namespace projected_progress_model_test
