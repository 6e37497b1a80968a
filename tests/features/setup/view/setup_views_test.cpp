// The projected-progress and calculating views, hosted by kind on the
// questionnaire's dark background over a real holder, left to right and
// right to left; screenshots for a person to look at.

#include "features/setup/cubit/setup_cubit.h"
#include "features/setup/view/setup_calculating_model.h"
#include "features/setup/view/setup_projected_progress_model.h"

#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "support/fake_record_texts.h"
#include "support/view_harness.h"
#include "support/virtual_time.h"

#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace korvella::test {
namespace {

using namespace std::chrono_literals;

bool host(ViewHarness &h, const QString &view, QObject *model, bool rightToLeft) {
    const QByteArray qml = QStringLiteral(R"(
import QtQuick
import Korvella
Rectangle {
    id: frame
    required property var model
    width: 390; height: 760
    gradient: Gradient {
        GradientStop { position: 0; color: "#0A0B1E" }
        GradientStop { position: 1; color: "#12143A" }
    }
    LayoutMirroring.enabled: %2
    LayoutMirroring.childrenInherit: true
    %1 {
        objectName: "stepView"
        anchors.fill: parent
        model: frame.model
    }
})").arg(view, rightToLeft ? QStringLiteral("true") : QStringLiteral("false")).toUtf8();
    return h.loadSource(qml, {{QStringLiteral("model"), QVariant::fromValue(model)}});
}

std::unique_ptr<SetupCubit> holderOn(std::shared_ptr<const SetupStep> step) {
    auto flow = std::make_shared<const SetupFlow>(std::vector<SetupStepPtr>{
        std::make_shared<CalculatingStep>(QStringLiteral("before")), step,
        std::make_shared<AnalysisCompleteStep>(QStringLiteral("analysisComplete"))});
    auto cubit = std::make_unique<SetupCubit>(flow, SetupCubit::Services{});
    cubit->jumpTo(step->id());
    return cubit;
}

class SetupViews : public ::testing::TestWithParam<bool> {};

TEST_P(SetupViews, ProjectedProgress) {
    const bool rtl = GetParam();
    FakeRecordTexts texts;
    VirtualTime time(QDateTime(QDate(2025, 3, 15), QTime(10, 0), Qt::UTC));
    auto stepDef = std::make_shared<ProjectedProgressStep>(QStringLiteral("projected"),
                                                            [](SetupAnswers &a, double d) { a.calorieDeficit = d; });
    auto cubit = holderOn(stepDef);
    auto answers = cubit->state().answers;
    answers->unitSystem = UnitSystem::metric;
    answers->goal = GoalType::weight_loss;
    answers->weight = TrackedValue::fromValueAndUnit(80, UnitKilograms::instance());
    answers->targetWeight = TrackedValue::fromValueAndUnit(70, UnitKilograms::instance());
    SetupProjectedProgressModel model({cubit.get(), stepDef, &time, UnitSystem::metric, rtl});
    ViewHarness h;
    ASSERT_TRUE(host(h, QStringLiteral("SetupProjectedProgressView"), &model, rtl));
    EXPECT_EQ(h.text(QStringLiteral("questionNumber")), QStringLiteral("Question #2"));
    EXPECT_EQ(h.text(QStringLiteral("title")), QStringLiteral("How fast do you want to reach your goal?"));
    EXPECT_EQ(h.text(QStringLiteral("todayLabel")), QStringLiteral("Today"));
    EXPECT_EQ(h.text(QStringLiteral("dateLabel")), model.dateLabel());
    EXPECT_EQ(h.text(QStringLiteral("speedName")), QStringLiteral("Recommended"));
    ASSERT_TRUE(h.item(QStringLiteral("lineChartMarker0")));
    const double today = h.item(QStringLiteral("todayLabel"))->mapToScene({0, 0}).x();
    const double date = h.item(QStringLiteral("dateLabel"))->mapToScene({0, 0}).x();
    EXPECT_EQ(today < date, !rtl);
    // The card's rows stand one under the other.
    QQuickItem *weekly = h.item(QStringLiteral("weeklyText"));
    QQuickItem *slider = h.item(QStringLiteral("paceSlider"));
    EXPECT_GE(slider->mapToScene({0, 0}).y(), weekly->mapToScene({0, weekly->height()}).y());
    h.screenshot(rtl ? QStringLiteral("projected_progress_rtl") : QStringLiteral("projected_progress"));

    h.click(QStringLiteral("nextButton"));
    EXPECT_EQ(cubit->state().currentStepId, QStringLiteral("analysisComplete"));
    EXPECT_EQ(answers->calorieDeficit, 500);
}

TEST_P(SetupViews, Calculating) {
    const bool rtl = GetParam();
    VirtualTime time;
    auto cubit = holderOn(std::make_shared<CalculatingStep>(QStringLiteral("calculating"), true));
    int generations = 0;
    SetupCalculatingModel::Inputs in;
    in.cubit = cubit.get();
    in.scheduler = &time;
    in.generate = [&]() -> QCoro::Task<void> {
        ++generations;
        co_return;
    };
    SetupCalculatingModel model(std::move(in));
    ViewHarness h;
    ASSERT_TRUE(host(h, QStringLiteral("SetupCalculatingView"), &model, rtl));
    EXPECT_EQ(h.text(QStringLiteral("percentText")), QStringLiteral("0%"));
    time.advance(1000ms + 60ms * 70);
    EXPECT_EQ(h.text(QStringLiteral("percentText")), QStringLiteral("42%"));
    EXPECT_EQ(h.text(QStringLiteral("phaseTitle")), QStringLiteral("Calculating your nutrition targets"));
    // The entrance and the title's slide have ended before the picture.
    QTest::qWait(900);
    h.screenshot(rtl ? QStringLiteral("calculating_rtl") : QStringLiteral("calculating"));
    time.advance(60ms * 100 + 300ms);
    EXPECT_EQ(generations, 1);
    EXPECT_EQ(cubit->state().currentStepId, QStringLiteral("analysisComplete"));
}

INSTANTIATE_TEST_SUITE_P(Both, SetupViews, ::testing::Values(false, true),
                         [](const auto &info) { return std::string(info.param ? "RightToLeft" : "LeftToRight"); });

}  // namespace
}  // namespace korvella::test
