// The superset editor over the real store: a drag reorders the members and
// saves once, the rows are the members in the editor's mode, a member's
// deletion leaves the editor open, and the superset leaving its workout
// closes the editor's own sheet at the store's next notification.

#include "domain/workout_plan/workout_super_set.h"
#include "features/workout/cubit/edit_super_set_exercises_cubit.h"
#include "features/workout/cubit/workout_item_row_content.h"
#include "features/workout/workout_list/recording_list_navigator.h"
#include "services/workout_plan/workout_plan_fixture.h"
#include "support/locale_scopes.h"
#include "support/text_fit.h"
#include "support/view_harness.h"
#include "ui/icons/icon_fonts.h"

#include <gtest/gtest.h>

namespace korvella::test::edit_super_set_exercises_test {
namespace {

class Editor : public WorkoutPlanTest {
protected:
    void SetUp() override {
        WorkoutPlanTest::SetUp();
        superSet = WorkoutSuperSet::create(&catalogue);
        superSet->workoutItemType = WorkoutItemType::superset;
        superSet->exercises = {exercise(QStringLiteral("curl"), {{12, 10, std::nullopt, false}}),
                               exercise(QStringLiteral("dip"), {{0, 10, std::nullopt, false}}),
                               exercise(QStringLiteral("fly"), {{8, 12, std::nullopt, false}})};
        workout = workoutOf({exercise(QStringLiteral("bench"), {{50, 8, std::nullopt, false}}), superSet});
        workout->workoutId = QStringLiteral("w");
        auto plan = planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{1, {workout}}});
        plans->setWorkoutPlans({plan});
        plans->loadCurrentWorkoutPlan(*plan->planId);
        editor = std::make_unique<EditSuperSetExercisesCubit>(
            superSet, nullptr,
            EditSuperSetExercisesCubit::Services{.store = *plans, .navigator = &navigator, .closeSheet = [this] { ++closes; }});
    }
    void TearDown() override {
        editor.reset();
        WorkoutPlanTest::TearDown();
    }
    QStringList memberIds() const {
        QStringList ids;
        for (const auto &m : superSet->exercises) ids << m->exerciseId + ":" + QString::number(m->workoutOrder);
        return ids;
    }

    std::shared_ptr<WorkoutSuperSet> superSet;
    WorkoutPtr workout;
    RecordingListNavigator navigator;
    std::unique_ptr<EditSuperSetExercisesCubit> editor;
    int closes = 0;
};

class EditorTitle : public Editor, public ::testing::WithParamInterface<std::string> {};

}  // namespace

// The sheet's title, long in these languages, wraps inside the sheet.
TEST_P(EditorTitle, StaysInsideTheSheet) {
    const QString language = QString::fromStdString(GetParam());
    AppLocaleScope scope(language);
    IconFonts::ensureLoaded();
    ViewHarness view;
    ASSERT_TRUE(view.load(QStringLiteral("features/workout/view/workout_list/EditSuperSetExercisesPage.qml"),
                          {{QStringLiteral("cubit"), QVariant::fromValue(editor.get())}}));
    QQuickItem *title = view.item(QStringLiteral("editSuperSetTitle"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->property("text").toString(), Translations().edit_super_set_exercises());
    EXPECT_TRUE(textFitsIn(title, sceneRectOf(view.item(QStringLiteral("editSuperSetSheet")))));
    view.screenshot(QStringLiteral("edit_super_set_title_") + language);
}
INSTANTIATE_TEST_SUITE_P(Languages, EditorTitle, ::testing::Values("de", "ja", "ar"),
                         [](const auto &info) { return info.param; });

TEST_F(Editor, DraggingTheFirstMemberBelowTheLastSavesOnce) {
    const int before = planNotifications;
    editor->reorder(0, 3);
    EXPECT_EQ(memberIds(), QStringList({"dip:0", "fly:1", "curl:2"}));
    EXPECT_EQ(planNotifications - before, 1);
    ASSERT_EQ(editor->items()->rowCount(), 3);
    EXPECT_EQ(editor->items()->rows().back().item, superSet->exercises.back());
    EXPECT_EQ(closes, 0);
}

TEST_F(Editor, RowsAreTheMembersInTheEditorsModeAndATapDoesNothing) {
    auto *row = qobject_cast<WorkoutItemRowContent *>(editor->items()->contentAt(1));
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->showsDragHandle());
    EXPECT_TRUE(row->showsOptions());
    row->tap();
    EXPECT_TRUE(navigator.calls.isEmpty());
    row->openOptions();
    ASSERT_EQ(navigator.options.size(), 1u);
    EXPECT_EQ(navigator.options.front().parentSuperSet, superSet);
    EXPECT_EQ(navigator.options.front().workoutViewMode, WorkoutViewMode::edit_mode);
    editor->addExercises();
    ASSERT_EQ(navigator.pickers.size(), 1u);
    EXPECT_EQ(navigator.pickers.front().targetSuperSet, superSet);
    EXPECT_EQ(navigator.pickers.front().workout, nullptr);
    EXPECT_FALSE(navigator.pickers.front().isPastWorkout);
}

TEST_F(Editor, DeletingAMemberKeepsItOpenAndRemovingTheSuperSetClosesItOnce) {
    plans->deleteSuperSetWorkoutItem(workout, superSet->exercises[1], nullptr, superSet);
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(editor->items()->rowCount(), 2);
    plans->deleteWorkoutItem(false, workout, superSet, nullptr);
    EXPECT_EQ(closes, 1);
    plans->notifyListeners();
    EXPECT_EQ(closes, 1);
}

}  // namespace korvella::test::edit_super_set_exercises_test
