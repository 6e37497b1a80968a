// The guided inputs' answer views headless: the reminder button answered by a
// picker, the muscle summary after a saved choice (also right to left) and the
// clock face stepped through its fade.

#include "features/assistant/view/feed/answer/onboarding_input_widgets/animated_clock_face_model.h"
#include "features/assistant/view/feed/answer/onboarding_input_widgets/muscle_selection_model.h"
#include "features/assistant/view/feed/answer/onboarding_input_widgets/onboarding_loading_model.h"
#include "features/assistant/view/feed/answer/onboarding_input_widgets/workout_reminder_selector_model.h"
#include "features/assistant/model/onboarding_information.h"

#include "support/fake_record_texts.h"
#include "support/locale_scopes.h"
#include "support/view_harness.h"
#include "support/virtual_time.h"

#include <QGuiApplication>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace guided_inputs_views_test {

using korvella::AnimatedClockFaceModel;
using korvella::MuscleSelectionInputs;
using korvella::MuscleSelectionModel;
using korvella::SplitCategory;
using korvella::WorkoutReminderSelectorInputs;
using korvella::WorkoutReminderSelectorModel;
using korvella::test::AppLocaleScope;
using korvella::test::ManualFrames;
using korvella::test::ViewHarness;
using korvella::test::VirtualTime;

using Muscles = std::vector<SplitCategory>;

// The view on the chat's background, the width of the phone.
bool host(ViewHarness &h, const QString &view, QObject *model, bool rightToLeft = false, int height = 400) {
    const QByteArray qml = QStringLiteral(R"(
import QtQuick
import Korvella
Rectangle {
    id: frame
    required property var model
    width: 390; height: %3
    color: "#1E213E"
    LayoutMirroring.enabled: %2
    LayoutMirroring.childrenInherit: true
    %1 {
        objectName: "answerView"
        width: frame.width
        model: frame.model
    }
})").arg(view, rightToLeft ? QStringLiteral("true") : QStringLiteral("false")).arg(height).toUtf8();
    return h.loadSource(qml, {{QStringLiteral("model"), QVariant::fromValue(model)}});
}

TEST(GuidedInputViews, ReminderButtonShowsThePickedTime) {
    korvella::test::FakeRecordTexts texts;
    AppLocaleScope locale(QStringLiteral("en_US"));
    VirtualTime clock(QDateTime(QDate(2025, 3, 15), QTime(10, 0)));
    ManualFrames frames;
    std::vector<QTime> pickerStarts;
    std::vector<QDateTime> changes;
    int nextShown = 0;
    WorkoutReminderSelectorModel model(
        WorkoutReminderSelectorInputs{.initialTime = QDateTime(QDate(2025, 3, 15), QTime(8, 0)),
                                      .onChanged = [&](const QDateTime &t) { changes.push_back(t); },
                                      .showNextButton = [&] { ++nextShown; },
                                      .pickTime = [&](QTime start) -> QCoro::Task<std::optional<QTime>> {
                                          pickerStarts.push_back(start);
                                          co_return QTime(7, 30);
                                      }},
        clock, frames);
    ViewHarness h;
    ASSERT_TRUE(host(h, QStringLiteral("WorkoutReminderSelector"), &model));
    frames.drawFrame();
    EXPECT_EQ(nextShown, 1);
    EXPECT_EQ(h.text(QStringLiteral("actionButtonTitle")), QStringLiteral("8:00 AM"));
    EXPECT_FALSE(h.text(QStringLiteral("reminderSubtitle")).isEmpty());
    h.screenshot(QStringLiteral("workout_reminder_selector"));
    h.click(QStringLiteral("reminderTimeButton"));
    ASSERT_TRUE(h.waitUntil([&] { return h.text(QStringLiteral("actionButtonTitle")) == QStringLiteral("7:30 AM"); }));
    EXPECT_EQ(pickerStarts, std::vector<QTime>{QTime(8, 0)});
    EXPECT_EQ(changes, std::vector<QDateTime>{QDateTime(QDate(2025, 3, 15), QTime(7, 30))});
}

TEST(GuidedInputViews, ReminderButtonWithoutAPickerIsDisabled) {
    korvella::test::FakeRecordTexts texts;
    VirtualTime clock(QDateTime(QDate(2025, 3, 15), QTime(10, 0)));
    ManualFrames frames;
    WorkoutReminderSelectorModel model({.initialTime = QDateTime(QDate(2025, 3, 15), QTime(12, 0))}, clock, frames);
    ViewHarness h;
    ASSERT_TRUE(host(h, QStringLiteral("WorkoutReminderSelector"), &model));
    EXPECT_FALSE(h.isEnabled(QStringLiteral("reminderTimeButton")));
}

class MuscleDirection : public ::testing::TestWithParam<bool> {};

TEST_P(MuscleDirection, SavedGroupsShowFiguresAndChipsInOrder) {
    korvella::test::FakeRecordTexts texts;
    const bool rtl = GetParam();
    std::vector<Muscles> changes;
    int shows = 0;
    MuscleSelectionModel model(MuscleSelectionInputs{
        .initialMuscles = {},
        .onChanged = [&](const Muscles &m) { changes.push_back(m); },
        .showNextButton = [&] { ++shows; },
        .hideNextButton = [] {},
        .pickMuscles = [](Muscles) -> QCoro::Task<std::optional<Muscles>> {
            co_return Muscles{SplitCategory::chest, SplitCategory::back, SplitCategory::glutes};
        }});
    ViewHarness h;
    if (rtl) QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const bool loaded = host(h, QStringLiteral("MuscleSelectionView"), &model, rtl);
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(h.text(QStringLiteral("actionButtonTitle")), QStringLiteral("None Selected"));
    EXPECT_FALSE(h.isVisible(QStringLiteral("muscleSelectionSummary")));
    h.click(QStringLiteral("muscleSummaryButton"));
    ASSERT_TRUE(h.waitUntil([&] { return h.item(QStringLiteral("muscleChip2")) != nullptr; }));
    EXPECT_EQ(h.text(QStringLiteral("actionButtonTitle")), QStringLiteral("3 Selected"));
    EXPECT_NE(h.item(QStringLiteral("muscleFigure2")), nullptr);
    QStringList chips;
    for (int i = 0; i < 3; ++i) chips << h.text(QStringLiteral("muscleChipLabel%1").arg(i));
    EXPECT_EQ(chips, model.labels());
    // Chips run in reading order: to the right, or to the left right to left.
    const auto xOf = [&](const char *name) { return h.item(QString::fromLatin1(name))->mapToScene({0, 0}).x(); };
    // The flow lays its chips out on the next polish.
    ASSERT_TRUE(h.waitUntil([&] { return xOf("muscleChip0") != xOf("muscleChip1"); }));
    const double first = xOf("muscleChip0");
    const double second = xOf("muscleChip1");
    EXPECT_EQ(first < second, !rtl);
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(changes.size(), 1u);
    h.screenshot(rtl ? QStringLiteral("muscle_selection_rtl") : QStringLiteral("muscle_selection"));
}

INSTANTIATE_TEST_SUITE_P(Directions, MuscleDirection, ::testing::Bool());

TEST(GuidedInputViews, ClockFaceFadesInAndTurns) {
    AnimatedClockFaceModel model;
    ViewHarness h;
    const QByteArray qml = R"(
import QtQuick
import Korvella
Rectangle {
    id: frame
    required property var model
    width: 390; height: 700
    color: "#1E213E"
    AnimatedClockFaceWidget {
        anchors.fill: parent
        model: frame.model
        running: false
    }
})";
    ASSERT_TRUE(h.loadSource(qml, {{QStringLiteral("model"), QVariant::fromValue<QObject *>(&model)}}));
    EXPECT_EQ(h.property(QStringLiteral("clockFaceStack"), "opacity").toDouble(), 0.0);
    model.setElapsed(2700);
    ASSERT_TRUE(h.waitForProperty(QStringLiteral("clockFaceStack"), "opacity", 0.3));
    model.setElapsed(2500);
    EXPECT_NEAR(h.property(QStringLiteral("clockDial0"), "rotation").toDouble(), 90.0, 1e-3);
    EXPECT_NEAR(h.property(QStringLiteral("clockDial1"), "rotation").toDouble(), -60.0, 1e-3);
    model.setElapsed(2700);
    h.screenshot(QStringLiteral("animated_clock_face"));
}

TEST(GuidedInputViews, PlanAnimationLabelsCircleAndGo) {
    korvella::test::FakeRecordTexts texts;
    auto info = std::make_shared<korvella::OnboardingInformation>(nullptr);
    info->firstName = QStringLiteral("Sam");
    korvella::RecordingHaptics haptics;
    int bounces = 0;
    korvella::OnboardingLoadingModel model(info, [&] { ++bounces; }, &haptics);
    ViewHarness h;
    const QByteArray qml = R"(
import QtQuick
import Korvella
Rectangle {
    id: frame
    required property var model
    width: 390; height: 844
    color: "#1E213E"
    OnboardingLoadingAnimation {
        anchors.fill: parent
        model: frame.model
        running: false
    }
})";
    ASSERT_TRUE(h.loadSource(qml, {{QStringLiteral("model"), QVariant::fromValue<QObject *>(&model)}}));
    const int n = int(model.items().size());
    ASSERT_GT(n, 3);
    model.setElapsed(0.3 * 9000);
    ASSERT_TRUE(h.waitForProperty(QStringLiteral("loadingLabel0"), "opacity", 1.0));
    // In orbit the labels stay inside the view.
    for (int i = 0; i < n; ++i) {
        QQuickItem *label = h.item(QStringLiteral("loadingLabel%1").arg(i));
        ASSERT_NE(label, nullptr);
        EXPECT_GE(label->x(), -0.5);
        EXPECT_LE(label->x() + label->width(), 390.5);
    }
    h.screenshot(QStringLiteral("plan_animation_030"));
    model.setElapsed(0.6 * 9000);
    h.screenshot(QStringLiteral("plan_animation_060"));
    model.setElapsed(0.9 * 9000);
    ASSERT_TRUE(h.waitUntil([&] { return !h.isVisible(QStringLiteral("loadingLabel0")); }));
    h.screenshot(QStringLiteral("plan_animation_090"));
    EXPECT_EQ(bounces, n);
}

}  // namespace guided_inputs_views_test
