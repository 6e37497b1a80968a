// The summary header, the settings card and the edit sheet on screen: what
// their boxes and buttons show, taps that reach the holders, and pictures.

#include "domain/workout_plan/logs/workout_session_item.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_plan.h"
#include "features/assistant/cubit/no_coach.h"
#include "features/workout/cubit/workout_edit/workout_edit_cubit.h"
#include "features/workout/cubit/workout_header/workout_list_header_cubit.h"
#include "features/workout/cubit/workout_header/workout_summary_header_navigator_protocol.h"
#include "platform/apple/haptics.h"
#include "support/view_harness.h"
#include "ui/ai_text_box/ai_text_box_fixture.h"
#include "ui/icons/icon_fonts.h"
#include "services/workout_plan/workout_plan_fixture.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QQuickItem>

#include <gtest/gtest.h>

namespace korvella::test::workout_header_views_test {
namespace {

class CountingPickers : public WorkoutSummaryHeaderNavigatorProtocol {
public:
    QCoro::Task<std::optional<QDate>> pickDate(QDate, QDate, QDate) override {
        ++dates;
        co_return std::nullopt;
    }
    QCoro::Task<std::optional<QTime>> pickTime(QTime) override { co_return std::nullopt; }
    QCoro::Task<void> pushDurationPicker(std::chrono::seconds, std::function<void(std::chrono::seconds)>) override {
        co_return;
    }
    int dates = 0;
};

class HeaderViews : public WorkoutPlanTest {
protected:
    void SetUp() override {
        WorkoutPlanTest::SetUp();
        IconFonts::ensureLoaded();
        catalogue.add(QStringLiteral("bench"), Json{{"name", "Bench"}, {"primaryMuscles", Json::array({"chest"})}});
    }
    CountingPickers pickers;
    RecordingHaptics haptics;
};

TEST_F(HeaderViews, TheSummaryHeaderShowsItsBoxesAndSkeletonsWhileLoading) {
    auto w = workoutNamed(QStringLiteral("Push"), {QStringLiteral("bench")});
    auto session = std::make_shared<WorkoutSessionItem>();
    session->startTime = QDateTime(QDate(2024, 3, 3), QTime(18, 45, 30));
    session->workoutDuration = 3900;
    WorkoutListHeaderCubit::Services s;
    s.summary.navigator = &pickers;
    s.summary.clock = &time;
    s.summary.haptics = &haptics;
    WorkoutListHeaderCubit header(s);
    header.show({.mode = WorkoutViewMode::edit_workout_summary, .workout = w, .session = session});
    ViewHarness view;
    ASSERT_TRUE(view.loadSource(R"(
import QtQuick
import Korvella
Rectangle {
    width: 390; height: 300
    color: "#2D2D68"
    property WorkoutListHeaderCubit header
    WorkoutListHeader { width: parent.width; header: parent.header }
}
)", {{"header", QVariant::fromValue(&header)}}));
    ASSERT_TRUE(view.waitUntil([&] { return view.item(QStringLiteral("summaryDateBox")) != nullptr; }));
    QQuickItem *date = view.item(QStringLiteral("summaryDateBox"));
    EXPECT_EQ(ViewHarness::findIn(date, QStringLiteral("settingBoxValue"))->property("text").toString(),
              QStringLiteral("Sun, 3 Mar 2024"));
    EXPECT_EQ(ViewHarness::findIn(view.item(QStringLiteral("summaryDurationBox")), QStringLiteral("settingBoxValue"))
                  ->property("text")
                  .toString(),
              header.summaryHeader()->durationText());
    EXPECT_EQ(ViewHarness::findIn(view.item(QStringLiteral("summaryCaloriesBox")), QStringLiteral("settingBoxValue"))
                  ->property("text")
                  .toString(),
              QString());
    view.clickAt(date->mapToScene(QPointF(date->width() / 2, date->height() / 2)));
    ASSERT_TRUE(view.waitUntil([&] { return pickers.dates == 1; }));
    view.screenshot(QStringLiteral("workout_summary_header"));

    header.show({.mode = WorkoutViewMode::edit_workout_summary, .workout = nullptr, .session = session});
    ASSERT_TRUE(view.waitUntil([&] {
        QQuickItem *box = view.item(QStringLiteral("summaryDateBox"));
        return box && ViewHarness::findIn(box, QStringLiteral("settingBoxSkeleton"))->isVisible();
    }));
    view.screenshot(QStringLiteral("workout_summary_header_loading"));
}

TEST_F(HeaderViews, TheSettingsCardAndTheEditSheetWithTheCoachStandIn) {
    auto w = workoutNamed(QStringLiteral("Push Day"), {QStringLiteral("bench")});
    std::dynamic_pointer_cast<WorkoutExercise>(w->workoutItems()[0])->exercisePrimaryMuscles = {QStringLiteral("chest")};
    auto plan = planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{0, {w}}});
    plans->setWorkoutPlans({plan});
    plans->loadCurrentWorkoutPlan(QStringLiteral("p1"));
    WorkoutListHeaderCubit::Services s;
    s.settings.plans = plans.get();
    WorkoutListHeaderCubit header(s);
    header.show({.mode = WorkoutViewMode::inactive, .workout = w, .plan = plans->workoutPlan(), .isTemporaryWorkout = true});
    NoCoach coach;
    WorkoutEditCubit edit({&coach, &profiles, plans.get(), nullptr, {}}, w);
    AiTextBoxInputs inputs;
    inputs.exampleHints = edit.exampleHints();
    Box box(inputs);
    ViewHarness view;
    ASSERT_TRUE(view.loadSource(R"(
import QtQuick
import Korvella
Rectangle {
    width: 390; height: 844
    color: "#2D2D68"
    property WorkoutListHeaderCubit header
    property WorkoutEditCubit edit
    property AiTextBoxCubit box
    WorkoutListHeader { y: 40; width: parent.width; header: parent.header }
    WorkoutEditPage { anchors.fill: parent; cubit: parent.edit; textBox: parent.box }
}
)", {{"header", QVariant::fromValue(&header)}, {"edit", QVariant::fromValue(&edit)},
     {"box", QVariant::fromValue(box.cubit.get())}}));
    // The instruction box shows, disabled while the coach cannot open.
    ASSERT_TRUE(view.waitUntil([&] { return view.item(QStringLiteral("aiTextBoxBackground")) != nullptr; }));
    EXPECT_TRUE(view.isVisible(QStringLiteral("workoutEditTextBox")));
    EXPECT_FALSE(view.isEnabled(QStringLiteral("workoutEditTextBox")));
    ASSERT_TRUE(view.waitUntil([&] { return view.item(QStringLiteral("temporaryTag")) != nullptr; }));
    EXPECT_TRUE(view.isVisible(QStringLiteral("temporaryTag")));
    EXPECT_EQ(view.text(QStringLiteral("settingsCardWorkoutName")), QStringLiteral("Push Day"));
    EXPECT_FALSE(view.isEnabled(QStringLiteral("targetMusclesButton")));
    EXPECT_FALSE(view.isEnabled(QStringLiteral("equipmentProfileButton")));
    EXPECT_FALSE(view.isEnabled(QStringLiteral("durationButton")));
    EXPECT_EQ(view.text(QStringLiteral("workoutEditTitle")), QStringLiteral("Edit workout with Korvella AI"));
    ASSERT_TRUE(view.waitUntil([&] { return view.item(QStringLiteral("muscleChips"))->childItems().size() > 1; }));
    // The one chip is centred under its button.
    QQuickItem *chip = nullptr;
    for (QQuickItem *child : view.item(QStringLiteral("muscleChips"))->childItems())
        if (child->inherits("QQuickRectangle")) chip = child;
    ASSERT_TRUE(chip);
    ASSERT_TRUE(view.waitUntil([&] { return chip->width() > 0; }));
    EXPECT_NEAR(chip->mapToScene(QPointF(chip->width() / 2, 0)).x(), 390 / 2.0, 1.0);
    view.screenshot(QStringLiteral("workout_edit_sheet"));
}

// The card's icon buttons draw their glyphs from the icon fonts, not the
// missing-glyph box of a fallback font.
TEST_F(HeaderViews, TheSettingsCardsIconsAreInTheirFonts) {
    auto w = workoutNamed(QStringLiteral("Leg Day"), {QStringLiteral("bench")});
    auto plan = planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{0, {w}}});
    plans->setWorkoutPlans({plan});
    plans->loadCurrentWorkoutPlan(QStringLiteral("p1"));
    WorkoutListHeaderCubit::Services s;
    s.settings.plans = plans.get();
    WorkoutListHeaderCubit header(s);
    header.show({.mode = WorkoutViewMode::inactive, .workout = w, .plan = plans->workoutPlan()});
    ViewHarness view;
    ASSERT_TRUE(view.loadSource(R"(
import QtQuick
import Korvella
Rectangle {
    width: 390; height: 400
    color: "#2D2D68"
    property WorkoutListHeaderCubit header
    WorkoutListHeader { y: 40; width: parent.width; header: parent.header }
}
)", {{"header", QVariant::fromValue(&header)}}));
    for (const char *button : {"planButton", "bookmarkButton"}) {
        SCOPED_TRACE(button);
        QQuickItem *icon = ViewHarness::findIn(view.item(QLatin1String(button)), QStringLiteral("buttonIcon"));
        ASSERT_TRUE(icon);
        const QFont font = icon->property("font").value<QFont>();
        const QString glyph = icon->property("text").toString();
        ASSERT_FALSE(glyph.isEmpty());
        // The font the text resolves to is the icon font, and it has the glyph.
        EXPECT_EQ(QFontInfo(font).family(), font.family());
        EXPECT_TRUE(QFontMetricsF(font).inFontUcs4(glyph.toUcs4().front()));
    }
    view.screenshot(QStringLiteral("workout_settings_card"));
}

}  // namespace
}  // namespace korvella::test::workout_header_views_test
