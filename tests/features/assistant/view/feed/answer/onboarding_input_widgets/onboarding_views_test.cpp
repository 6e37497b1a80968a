// The onboarding answer views headless: each loaded over its model and
// answered by simulated input (the weight wheel by a drag), with a picture
// of each for a person to look at, the projected view also right to left.

#include "features/assistant/view/feed/answer/onboarding_input_widgets/inline_dob_picker_model.h"
#include "features/assistant/view/feed/answer/onboarding_input_widgets/inline_height_picker_model.h"
#include "features/assistant/view/feed/answer/onboarding_input_widgets/inline_weight_pace_picker_model.h"
#include "features/assistant/view/feed/answer/onboarding_input_widgets/inline_weight_picker_model.h"
#include "features/assistant/view/feed/answer/onboarding_input_widgets/projected_progress_model.h"
#include "features/assistant/view/feed/answer/onboarding_input_widgets/weight_ruler_model.h"

#include "ui/icons/icon_fonts.h"

#include "support/fake_record_texts.h"
#include "support/view_harness.h"
#include "support/virtual_time.h"

#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace onboarding_views_test {

using korvella::defaultMassUnit;
using korvella::InlineDobPickerModel;
using korvella::InlineHeightPickerModel;
using korvella::InlineWeightPacePickerModel;
using korvella::InlineWeightPickerModel;
using korvella::NutritionGoalType;
using korvella::ProjectedProgressModel;
using korvella::RecordingHaptics;
using korvella::TrackedValue;
using korvella::TrackedValuePtr;
using korvella::UnitSystem;
using korvella::WeightRulerModel;
using korvella::test::ManualFrames;
using korvella::test::ViewHarness;
using korvella::test::VirtualTime;

const QString kFolder = QStringLiteral("features/assistant/view/feed/answer/onboarding_input_widgets/");

TrackedValuePtr kg(double v) { return TrackedValue::fromValueAndUnit(v, defaultMassUnit(UnitSystem::metric)); }

// A dark chat-coloured frame the width of the phone around the view.
bool host(ViewHarness &h, const QString &view, QObject *model, bool rightToLeft = false) {
    const QByteArray qml = QStringLiteral(R"(
import QtQuick
import Korvella
Rectangle {
    id: frame
    required property var model
    width: 390; height: 760
    color: "black"
    LayoutMirroring.enabled: %2
    LayoutMirroring.childrenInherit: true
    %1 {
        objectName: "answerView"
        x: 20; y: 20
        width: frame.width - 40
        model: frame.model
    }
})").arg(view, rightToLeft ? QStringLiteral("true") : QStringLiteral("false")).toUtf8();
    return h.loadSource(qml, {{QStringLiteral("model"), QVariant::fromValue(model)}});
}

// Drags the ruler by `dx` in small steps and lets it settle.
void dragRuler(ViewHarness &h, QQuickItem *ruler, int dx) {
    QPoint p = ruler->mapToScene(QPointF(ruler->width() / 2, ruler->height() / 2)).toPoint();
    QTest::mousePress(h.window(), Qt::LeftButton, {}, p);
    const int steps = 12;
    for (int i = 0; i < steps; ++i) {
        p.rx() += dx / steps;
        QTest::mouseMove(h.window(), p, 20);
    }
    QTest::mouseMove(h.window(), p, 150);
    QTest::mouseMove(h.window(), p, 150);
    QTest::mouseRelease(h.window(), Qt::LeftButton, {}, p);
    h.waitUntil([&] { return !ruler->property("moving").toBool(); });
}

TEST(OnboardingViews, WeightPickerAnsweredByADrag) {
    korvella::test::FakeRecordTexts texts;
    std::vector<double> answers;
    RecordingHaptics haptics;
    InlineWeightPickerModel model({.onSubmit = [&](double v) { answers.push_back(v); }, .initialWeight = 80,
                                   .targetMode = true, .currentWeight = 80, .gain = false},
                                  &haptics);
    ViewHarness h;
    ASSERT_TRUE(host(h, QStringLiteral("InlineWeightPicker"), &model));
    EXPECT_EQ(h.text(QStringLiteral("selectedValue")), QStringLiteral("75"));
    EXPECT_TRUE(h.waitForProperty(QStringLiteral("presetRow"), "opacity", 1.0));
    EXPECT_FALSE(h.isVisible(QStringLiteral("weightHint")));
    h.screenshot(QStringLiteral("inline_weight_picker"));

    // Larger values lie to the right: a drag to the left moves the wheel up
    // to the current weight, where the hint shows.
    dragRuler(h, h.item(QStringLiteral("ruler")), -150);
    ASSERT_TRUE(h.waitUntil([&] { return model.weightKg() > 75; }));
    EXPECT_EQ(h.text(QStringLiteral("selectedValue")), QString::number(model.weightKg()));

    h.click(QStringLiteral("presetChip3"));
    ASSERT_TRUE(h.waitUntil([&] { return h.text(QStringLiteral("selectedValue")) == QStringLiteral("60"); }));
    h.click(QStringLiteral("poundsChip"));
    ASSERT_TRUE(h.waitUntil([&] { return h.text(QStringLiteral("selectedValue")) == QStringLiteral("132.3"); }));
    h.screenshot(QStringLiteral("inline_weight_picker_pounds"));
    h.click(QStringLiteral("confirmButton"));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_NEAR(answers[0], 60, 1e-9);
    EXPECT_FALSE(h.isVisible(QStringLiteral("confirmButton")));
    EXPECT_FALSE(h.isVisible(QStringLiteral("presetRow")));
}

TEST(OnboardingViews, WeightPickerRightToLeftRunsTheWheelTheOtherWay) {
    korvella::test::FakeRecordTexts texts;
    RecordingHaptics haptics;
    InlineWeightPickerModel model({.initialWeight = 80, .targetMode = true, .currentWeight = 80, .gain = true}, &haptics);
    ViewHarness h;
    ASSERT_TRUE(host(h, QStringLiteral("InlineWeightPicker"), &model, true));
    EXPECT_TRUE(h.property(QStringLiteral("weightWheel"), "rightToLeft").toBool());
    EXPECT_EQ(h.text(QStringLiteral("selectedValue")), QStringLiteral("83"));
    // The chips read from the right: the first offset is the rightmost.
    EXPECT_GT(h.item(QStringLiteral("presetChip0"))->mapToScene(QPointF(0, 0)).x(),
              h.item(QStringLiteral("presetChip3"))->mapToScene(QPointF(0, 0)).x());
    ASSERT_TRUE(h.waitForProperty(QStringLiteral("presetRow"), "opacity", 1.0));
    h.screenshot(QStringLiteral("inline_weight_picker_rtl"));
}

TEST(OnboardingViews, WeightPickerHintAndDimmedConfirm) {
    korvella::test::FakeRecordTexts texts;
    std::vector<double> answers;
    RecordingHaptics haptics;
    InlineWeightPickerModel model({.onSubmit = [&](double v) { answers.push_back(v); }, .initialWeight = 80,
                                   .targetMode = true, .currentWeight = 80, .gain = true},
                                  &haptics);
    ViewHarness h;
    ASSERT_TRUE(host(h, QStringLiteral("InlineWeightPicker"), &model));
    model.wheelChanged(model.wheelKey(), 80.0);
    ASSERT_TRUE(h.waitUntil([&] { return h.isVisible(QStringLiteral("weightHint")); }));
    EXPECT_EQ(h.text(QStringLiteral("weightHint")), QStringLiteral("Set a target above your current weight"));
    h.click(QStringLiteral("confirmButton"));
    EXPECT_TRUE(answers.empty());
    h.screenshot(QStringLiteral("inline_weight_picker_hint"));
}

TEST(OnboardingViews, WeightRulerReportsADragAndSwitchesUnits) {
    korvella::test::FakeRecordTexts texts;
    std::vector<TrackedValuePtr> weights;
    std::vector<UnitSystem> units;
    int shows = 0;
    ManualFrames frames;
    WeightRulerModel model({.initialWeight = kg(80), .onChanged = [&](TrackedValuePtr w) { weights.push_back(w); },
                            .onUnitChanged = [&](UnitSystem u) { units.push_back(u); }, .upperBound = kg(80),
                            .targetMode = true, .nutritionGoal = NutritionGoalType::lose_weight},
                           {.showNextButton = [&] { ++shows; }}, nullptr, frames);
    korvella::IconFonts::ensureLoaded();  // as start-up does
    ViewHarness h;
    ASSERT_TRUE(host(h, QStringLiteral("WeightRuler"), &model));
    EXPECT_TRUE(h.isVisible(QStringLiteral("swipeHint")));
    // The hint row takes its place with its text, its clock running.
    EXPECT_EQ(h.text(QStringLiteral("swipeHintText")), model.swipeHintText());
    EXPECT_GT(h.item(QStringLiteral("swipeHint"))->height(), 20);
    EXPECT_TRUE(model.swipeHint()->running());
    EXPECT_FALSE(h.isVisible(QStringLiteral("healthSyncButton")));
    ASSERT_TRUE(h.waitForProperty(QStringLiteral("weightWheelArea"), "opacity", 1.0, 3000));
    EXPECT_EQ(h.text(QStringLiteral("selectedValue")), QStringLiteral("80"));
    EXPECT_GT(h.item(QStringLiteral("weightWheelArea"))->height(), 150);
    h.screenshot(QStringLiteral("weight_ruler_target"));

    dragRuler(h, h.item(QStringLiteral("ruler")), 150);
    ASSERT_TRUE(h.waitUntil([&] { return !weights.empty(); }));
    EXPECT_LT(*weights.back()->returnValue(UnitSystem::metric), 80);
    EXPECT_GE(shows, 1);
    EXPECT_FALSE(h.isVisible(QStringLiteral("swipeHint")));
    EXPECT_FALSE(model.swipeHint()->running());  // gone with the hint

    h.click(QStringLiteral("imperialUnitButton"));
    EXPECT_EQ(units, std::vector<UnitSystem>{UnitSystem::imperial});
    ASSERT_TRUE(h.waitUntil([&] { return h.text(QStringLiteral("unitLabel")) == QStringLiteral("lb"); }));
}

TEST(OnboardingViews, PacePickerChipsAndConfirm) {
    RecordingHaptics haptics;
    korvella::test::FakeRecordTexts texts;
    std::vector<Json> answers;
    VirtualTime clock(QDateTime(QDate(2025, 3, 15), QTime(10, 0)));
    InlineWeightPacePickerModel model({.onSubmit = [&](const Json &a) { answers.push_back(a); },
                                       .currentWeightKg = 80, .targetWeightKg = 70},
                                      clock, &haptics);
    ViewHarness h;
    ASSERT_TRUE(host(h, QStringLiteral("InlineWeightPacePicker"), &model));
    EXPECT_EQ(h.text(QStringLiteral("weeklyRate")), QStringLiteral("0.7 kg per week"));
    h.click(QStringLiteral("paceChip0"));
    EXPECT_EQ(h.text(QStringLiteral("weeklyRate")), QStringLiteral("0.2 kg per week"));
    EXPECT_EQ(h.text(QStringLiteral("targetPillText")), QStringLiteral("70 kg by 24 Jan 2026"));
    ASSERT_TRUE(h.waitForProperty(QStringLiteral("paceChip0"), "color", QColor(0x00, 0x7A, 0xFF)));
    h.screenshot(QStringLiteral("inline_weight_pace_picker"));
    h.click(QStringLiteral("confirmButton"));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].dump(), R"({"calorieDeficit":250.0,"paceLabel":"Slow"})");
}

TEST(OnboardingViews, HeightPickerWheelsAndSwitch) {
    korvella::test::FakeRecordTexts texts;
    std::vector<Json> answers;
    RecordingHaptics haptics;
    InlineHeightPickerModel model({.onSubmit = [&](const Json &a) { answers.push_back(a); }}, &haptics);
    ViewHarness h;
    ASSERT_TRUE(host(h, QStringLiteral("InlineHeightPicker"), &model));
    EXPECT_EQ(h.text(QStringLiteral("heightDisplay")), QStringLiteral("170 cm"));
    h.item(QStringLiteral("centimetresWheel"))->setProperty("currentIndex", 60);
    ASSERT_TRUE(h.waitUntil([&] { return h.text(QStringLiteral("heightDisplay")) == QStringLiteral("180 cm"); }));
    h.screenshot(QStringLiteral("inline_height_picker"));
    h.click(QStringLiteral("feetInchesChip"));
    ASSERT_TRUE(h.waitUntil([&] { return h.text(QStringLiteral("heightDisplay")) == QStringLiteral("5'11\""); }));
    ASSERT_TRUE(h.waitUntil([&] { return h.isVisible(QStringLiteral("feetWheel")); }));
    EXPECT_EQ(h.property(QStringLiteral("inchesWheel"), "currentIndex").toInt(), 11);
    ASSERT_TRUE(h.waitForProperty(QStringLiteral("feetInchesChip"), "color", QColor(0x00, 0x7A, 0xFF)));
    h.screenshot(QStringLiteral("inline_height_picker_imperial"));
    h.click(QStringLiteral("confirmButton"));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_DOUBLE_EQ(answers[0]["heightCm"].get<double>(), 71 * 2.54);
}

TEST(OnboardingViews, DobPickerTurnsAndConfirms) {
    korvella::test::FakeRecordTexts texts;
    std::vector<QDateTime> answers;
    VirtualTime clock(QDateTime(QDate(2025, 3, 15), QTime(10, 0)));
    RecordingHaptics haptics;
    InlineDobPickerModel model([&](const QDateTime &d) { answers.push_back(d); }, clock, &haptics);
    ViewHarness h;
    ASSERT_TRUE(host(h, QStringLiteral("InlineDobPicker"), &model));
    EXPECT_EQ(h.text(QStringLiteral("ageText")), QStringLiteral("25 years old"));
    h.screenshot(QStringLiteral("inline_dob_picker"));
    // The wheels report their turns through their current row.
    h.item(QStringLiteral("dobMonthWheel"))->setProperty("currentIndex", 11);
    h.item(QStringLiteral("dobDayWheel"))->setProperty("currentIndex", 19);
    ASSERT_TRUE(h.waitUntil([&] { return h.text(QStringLiteral("ageText")) == QStringLiteral("24 years old"); }));
    h.click(QStringLiteral("confirmButton"));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].date(), QDate(2000, 12, 20));
}

// In the latest year the wheel offers, 1 January is the latest date (13
// years old): a month or day turned past it comes back, on the wheels too,
// so they show the date Confirm reports.
TEST(OnboardingViews, DobPickerWheelsComeBackToTheLatestDate) {
    korvella::test::FakeRecordTexts texts;
    std::vector<QDateTime> answers;
    VirtualTime clock(QDateTime(QDate(2025, 3, 15), QTime(10, 0)));
    RecordingHaptics haptics;
    InlineDobPickerModel model([&](const QDateTime &d) { answers.push_back(d); }, clock, &haptics);
    ViewHarness h;
    ASSERT_TRUE(host(h, QStringLiteral("InlineDobPicker"), &model));
    QQuickItem *year = h.item(QStringLiteral("dobYearWheel"));
    QQuickItem *month = h.item(QStringLiteral("dobMonthWheel"));
    QQuickItem *day = h.item(QStringLiteral("dobDayWheel"));
    year->setProperty("currentIndex", year->property("count").toInt() - 1);
    ASSERT_TRUE(h.waitUntil([&] { return h.text(QStringLiteral("ageText")) == QStringLiteral("13 years old"); }));
    month->setProperty("currentIndex", 11);
    ASSERT_TRUE(h.waitUntil([&] { return month->property("currentIndex").toInt() == 0; }))
        << "the month wheel stays at December past the latest date";
    day->setProperty("currentIndex", 20);
    ASSERT_TRUE(h.waitUntil([&] { return day->property("currentIndex").toInt() == 0; }));
    // From an earlier year on to the latest in December: month and day come back too.
    year->setProperty("currentIndex", 0);
    ASSERT_TRUE(h.waitUntil([&] { return h.text(QStringLiteral("ageText")) == QStringLiteral("95 years old"); }));
    month->setProperty("currentIndex", 11);
    ASSERT_TRUE(h.waitUntil([&] { return model.selectedDate().date() == QDate(1930, 12, 1); }));
    year->setProperty("currentIndex", year->property("count").toInt() - 1);
    ASSERT_TRUE(h.waitUntil([&] { return month->property("currentIndex").toInt() == 0; }));
    EXPECT_EQ(year->property("currentIndex").toInt(), year->property("count").toInt() - 1);
    EXPECT_EQ(h.text(QStringLiteral("ageText")), QStringLiteral("13 years old"));
    h.click(QStringLiteral("confirmButton"));
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].date(), QDate(2012, 1, 1));
}

class ProjectedDirection : public ::testing::TestWithParam<bool> {};

TEST_P(ProjectedDirection, ChartLabelsAndSlider) {
    korvella::test::FakeRecordTexts texts;
    const bool rtl = GetParam();
    if (rtl) QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    std::vector<double> reports;
    int shows = 0;
    VirtualTime clock(QDateTime(QDate(2025, 3, 15), QTime(10, 0)));
    ManualFrames frames;
    ProjectedProgressModel model({.onChanged = [&](double d) { reports.push_back(d); },
                                  .currentWeight = kg(80), .targetWeight = kg(70), .rightToLeft = rtl},
                                 clock, frames, [&] { ++shows; });
    ViewHarness h;
    const bool loaded = host(h, QStringLiteral("ProjectedProgressView"), &model);
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(reports, std::vector<double>{500});
    frames.drawFrame();
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(h.text(QStringLiteral("weeklyText")), QStringLiteral("0.5 kg per week"));
    EXPECT_EQ(h.text(QStringLiteral("dateLabel")), QStringLiteral("23 Aug 2025"));
    const double today = h.item(QStringLiteral("todayLabel"))->x();
    const double date = h.item(QStringLiteral("dateLabel"))->x();
    EXPECT_EQ(today < date, !rtl);
    ASSERT_TRUE(h.item(QStringLiteral("lineChartMarker0")));
    h.screenshot(rtl ? QStringLiteral("projected_progress_rtl") : QStringLiteral("projected_progress"));

    QQuickItem *slider = h.item(QStringLiteral("paceSlider"));
    const QPoint end = slider->mapToScene(QPointF(slider->width() - 2, slider->height() / 2)).toPoint();
    // The right end is the fastest pace, or the slowest on a mirrored slider.
    const bool mirrored = slider->property("mirrored").toBool();
    QTest::mouseClick(h.window(), Qt::LeftButton, {}, end);
    ASSERT_TRUE(h.waitUntil([&] { return reports.size() == 2; }));
    EXPECT_EQ(reports.back(), mirrored ? 250 : 1250);
    EXPECT_EQ(h.text(QStringLiteral("paceName")), mirrored ? QStringLiteral("Slow") : QStringLiteral("Aggressive"));
}
INSTANTIATE_TEST_SUITE_P(Both, ProjectedDirection, ::testing::Values(false, true),
                         [](const auto &info) { return std::string(info.param ? "RightToLeft" : "LeftToRight"); });

}  // namespace onboarding_views_test
