// The exercises tab and picker as the router shows them, headless: the
// table's list positions and empty state, the filter button, chips and the
// filter sheet's counts, the row buttons by mode, custom rows, the
// picked-exercises panel on and off the detail page, the button bar's shift
// with the hub's paging, "Done" and the swap through the router, the detail
// page after a language change, and the two sheets' minimum sizes.

#include "features/exercises/exercise_screens/exercise_screens_fixture.h"

#include "domain/user/user_equipment.h"
#include "features/equipment_profiles/cubit/equipment_list_model.h"
#include "features/exercises/cubit/exercise_detail/exercise_description_model.h"
#include "features/exercises/cubit/exercise_detail/exercise_detail_host.h"
#include "features/exercises/cubit/exercise_table/exercise_table_cubit.h"
#include "features/exercises/cubit/exercise_table/exercise_table_filter_screen.h"
#include "features/exercises/cubit/exercise_table/exercise_table_screen.h"
#include "features/exercises/cubit/exercises_page/exercises_content_actions.h"
#include "features/exercises/cubit/exercises_page/exercises_page_cubit.h"
#include "features/exercises/cubit/muscle_selector/muscle_selector_grid.h"
#include "features/set_entry/cubit/exercise_video_player_cubit.h"
#include "ui/draggable_sheet_controller.h"

#include <gtest/gtest.h>

namespace korvella::test::exercise_screens_views_test {
namespace {

class ExerciseScreens : public ExerciseScreensTest {
protected:
    ExerciseTableCubit *table() const { return propertyOf<ExerciseTableCubit>(tableRoute(), kExerciseTableProvidedKey); }
    ExercisesPageCubit *page() const {
        return propertyOf<ExercisesPageCubit>(exercisesRoute(), kExercisesPageProvidedKey);
    }
    ExerciseTableScreen *screen() const {
        router::StackRouter *s = tableStack();
        return s ? propertyOf<ExerciseTableScreen>(s->at(0), "screen") : nullptr;
    }
    QStringList kinds() const {
        QStringList out;
        ExerciseTableListModel *rows = screen()->rows();
        for (int i = 0; i < rows->rowCount(); ++i)
            out << rows->index(i).data(ExerciseTableListModel::KindRole).toString();
        return out;
    }
    QStringList rowIds() const {
        QStringList out;
        ExerciseTableListModel *rows = screen()->rows();
        for (int i = 0; i < rows->rowCount(); ++i)
            if (auto e = rows->exerciseAt(i)) out << e->id;
        return out;
    }
    int rowOf(const QString &id) const {
        ExerciseTableListModel *rows = screen()->rows();
        for (int i = 0; i < rows->rowCount(); ++i)
            if (auto e = rows->exerciseAt(i); e && e->id == id) return i;
        return -1;
    }
    // Opens the filter sheet through the table's button and waits for it.
    void openFilter() {
        view().click(QStringLiteral("exerciseTableFilterArea"));
        ASSERT_TRUE(settle([this] {
            return tableTopName() == QLatin1String("ExerciseTableFilterRoute") &&
                   item(QStringLiteral("exerciseTableFilterPage")) != nullptr &&
                   item(QStringLiteral("filterMuscleGroupsHeading")) != nullptr;
        }));
        // The sheet's entrance.
        settle([] { return false; }, 400);
    }
    // "Done" once the panel has slid into place.
    void tapDone() {
        QQuickItem *panel = item(QStringLiteral("selectedExercisesPanel"));
        ASSERT_TRUE(settle([&] { return std::abs(panel->y() - panel->property("restY").toDouble()) < 0.5; }));
        view().click(QStringLiteral("selectedExercisesDone"));
    }
    void addCustom(const char *id, const char *name, const char *muscle) {
        auto custom = ExerciseService::createCustomExerciseFrom(QString::fromLatin1(id), QDateTime::currentDateTimeUtc(),
                                                                QString(), QStringLiteral("reps"), QString(),
                                                                QString::fromLatin1(name), QString::fromLatin1(muscle),
                                                                {}, std::nullopt);
        auto list = exercises->customExerciseItemsArray();
        list.push_back(custom);
        exercises->setCustomExerciseItemsArray(list);
    }
};

TEST_F(ExerciseScreens, TheTabShowsTheFigureAndTheBarFollowsTheHubsPaging) {
    load("en");
    start();
    ASSERT_TRUE(settle([this] { return item(QStringLiteral("exercisesContentPage")) != nullptr; }));
    EXPECT_FALSE(view().isVisible(QStringLiteral("exercisesHeading")));
    EXPECT_TRUE(view().isVisible(QStringLiteral("exercisesFigure")));
    QObject *shift = item(QStringLiteral("exercisesContentPage"))->findChild<QObject *>(QStringLiteral("exercisesButtonBarShift"));
    train.pagePositionChanged(1.5);
    ASSERT_TRUE(settle([&] { return shift && std::abs(shift->property("x").toDouble() - 150.0) < 1e-6; }));
    train.pagePositionChanged(2.0);
    EXPECT_TRUE(settle([&] { return shift->property("x").toDouble() == 0.0; }));
    // Nothing picked: the panel is out of sight.
    QQuickItem *panel = item(QStringLiteral("selectedExercisesPanel"));
    EXPECT_GE(panel->y(), item(QStringLiteral("selectedExercisesOverlay"))->height());
    settle([] { return false; }, 700);
    view().screenshot(QStringLiteral("exercises_tab"));
}

TEST_F(ExerciseScreens, AnEmptyResultShowsExactlyGapSearchEmptyStateGap) {
    // No catalogue loaded yet: the table is empty, then fills in when it loads.
    start();
    openTable(QStringLiteral("all"));
    EXPECT_EQ(kinds(), (QStringList{"topGap", "search", "empty", "bottomGap"}));
    EXPECT_TRUE(settle([this] { return item(QStringLiteral("exerciseTableEmpty")) != nullptr; }));
    EXPECT_EQ(view().text(QStringLiteral("exerciseTableEmpty")), QStringLiteral("No exercises"));
    load("en");
    EXPECT_EQ(rowIds().size(), int(exercises->exerciseItemsArray().size()));
    EXPECT_GT(rowIds().size(), 0);
}

TEST_F(ExerciseScreens, OpenedWithAllThenOneGroupChosenOnTheSheet) {
    load("en");
    start();
    openTable(QStringLiteral("all"));
    QQuickItem *filter = item(QStringLiteral("exerciseTableFilter"));
    EXPECT_EQ(filter->property("color").value<QColor>(), QColor("black"));
    EXPECT_FALSE(view().isVisible(QStringLiteral("exerciseTableChips")));

    openFilter();
    auto *filterScreen = propertyOf<ExerciseTableFilterScreen>(tableStack()->top(), "screen");
    ASSERT_NE(filterScreen, nullptr);
    filterScreen->grid()->tap(QStringLiteral("chest"));
    EXPECT_EQ(table()->muscleGroupFilter(), (QStringList{"all", "chest"}));
    EXPECT_TRUE(settle([this] { return view().text(QStringLiteral("filterMuscleGroupsCount")) == "2 Selected"; }));
    EXPECT_EQ(filter->property("color").value<QColor>(), QColor("#007AFF"));
    EXPECT_EQ(screen()->chips().size(), 1);
    EXPECT_EQ(screen()->chips().at(0).toMap().value("label").toString(), QStringLiteral("Chest"));
    for (const QString &id : rowIds())
        EXPECT_TRUE(id == "Bench_Press" || id == "Cable_Crossover" || id == "Close_Grip_Push_Up") << id.toStdString();
    view().screenshot(QStringLiteral("filter_sheet"));

    // Dragged down to a quarter, the sheet closes; the filter stays.
    auto *controller =
        item(QStringLiteral("exerciseTableFilterSheet"))->property("controller").value<DraggableSheetController *>();
    ASSERT_NE(controller, nullptr);
    EXPECT_DOUBLE_EQ(controller->extent(), 0.85);
    controller->dragBy(2000);
    EXPECT_TRUE(settle([this] { return tableTopName() == QLatin1String("ExerciseTableContentRoute"); }));
    EXPECT_EQ(table()->muscleGroupFilter(), (QStringList{"all", "chest"}));
}

TEST_F(ExerciseScreens, TheTablesHolderClosesWithItsRouteAndTheNextTableStartsAfresh) {
    load("en");
    start();
    openTable(QStringLiteral("all"));
    QPointer<ExerciseTableCubit> first = table();
    first->setSearchQuery(QStringLiteral("curl"));
    pageStack()->pop();
    EXPECT_TRUE(settle([&] { return !first || first->isClosed(); }));
    openTable(QStringLiteral("all"));
    EXPECT_NE(table(), first.data());
    EXPECT_EQ(table()->searchQuery(), QString());
    EXPECT_EQ(rowIds().size(), int(exercises->exerciseItemsArray().size()));
}

TEST_F(ExerciseScreens, OpenedWithCustomTheChipListsEverythingOnceDeleted) {
    load("en");
    addCustom("c-1", "My Curl", "biceps");
    start();
    openTable(QStringLiteral("custom"));
    EXPECT_EQ(rowIds(), (QStringList{"c-1"}));
    EXPECT_EQ(item(QStringLiteral("exerciseTableFilter"))->property("color").value<QColor>(), QColor("black"));
    ASSERT_EQ(screen()->chips().size(), 1);
    EXPECT_EQ(screen()->chips().at(0).toMap().value("label").toString(), QStringLiteral("Custom Exercises"));
    ASSERT_TRUE(settle([this] { return item(QStringLiteral("exerciseTableChipDelete_0")) != nullptr; }));
    // The custom row shows its mark and opens the editor, not a detail page.
    ASSERT_TRUE(settle([this] { return item(QStringLiteral("exerciseRow:c-1")) != nullptr; }));
    EXPECT_TRUE(ViewHarness::findIn(item(QStringLiteral("exerciseRow:c-1")), QStringLiteral("exerciseRowCustomMark"))
                    ->isVisible());
    view().click(QStringLiteral("exerciseTableChipDelete_0"));
    EXPECT_EQ(rowIds().size(), int(exercises->exerciseItemsArray().size()));
    EXPECT_FALSE(view().isVisible(QStringLiteral("exerciseTableChips")));
    // With every exercise listed the custom row can lie below the window, and
    // the list moves while the chips' row closes: it is placed on the row
    // again until the row stays inside the window.
    QQuickItem *list = item(QStringLiteral("exerciseTableList"));
    ASSERT_NE(list, nullptr);
    int inPlaceFor = 0;
    ASSERT_TRUE(settle([&] {
        QQuickItem *area = item(QStringLiteral("exerciseRowArea:c-1"));
        const qreal y = area ? area->mapToScene(QPointF(0, area->height() / 2)).y() : -1;
        if (area && y > 100 && y < list->window()->height() - 100) return ++inPlaceFor >= 10;
        inPlaceFor = 0;
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, rowOf(QStringLiteral("c-1"))),
                                  Q_ARG(int, 2 /* in the middle */));
        return false;
    }, 8000));
    view().click(QStringLiteral("exerciseRowArea:c-1"));
    EXPECT_TRUE(settle([this] { return tableTopName() == QLatin1String("AddCustomExerciseRoute"); }));
}

TEST_F(ExerciseScreens, ADumbbellShowsItsWeightsAndResetAllKeepsTheMuscleChips) {
    load("en");
    start();
    openTable(QStringLiteral("chest"));
    openFilter();
    auto *list = qobject_cast<EquipmentListModel *>(
        tableStack()->top()->page().properties.value(QStringLiteral("equipment")).value<QObject *>());
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(view().isVisible(QStringLiteral("filterResetAll")));
    list->toggle(QStringLiteral("dumbbell"));
    EXPECT_EQ(table()->equipmentFilter(), (QStringList{"dumbbell"}));
    bool dumbbellHasWeights = false;
    for (const auto &row : list->rows())
        if (row.kind == Equipment::dumbbell) dumbbellHasWeights = row.selected && row.hasWeights && !row.weightsText.isEmpty();
    EXPECT_TRUE(dumbbellHasWeights);
    EXPECT_TRUE(settle([this] { return view().isVisible(QStringLiteral("filterResetAll")); }));
    EXPECT_EQ(view().text(QStringLiteral("filterEquipmentCount")), QStringLiteral("1 Selected"));
    const int clicks = haptics.selectionClicks();
    view().click(QStringLiteral("filterResetAll"));
    EXPECT_TRUE(table()->equipmentFilter().isEmpty());
    EXPECT_EQ(haptics.selectionClicks(), clicks + 1);
    EXPECT_EQ(table()->muscleGroupFilter(), (QStringList{"chest"}));
    EXPECT_EQ(screen()->chips().size(), 1);
}

TEST_F(ExerciseScreens, ADumbbellRowOpensItsWeightsWhileItsCheckboxDropsIt) {
    load("en");
    start();
    openTable(QStringLiteral("all"));
    openFilter();
    auto *list = qobject_cast<EquipmentListModel *>(
        tableStack()->top()->page().properties.value(QStringLiteral("equipment")).value<QObject *>());
    ASSERT_NE(list, nullptr);
    list->toggle(QStringLiteral("dumbbell"));
    // The dumbbell's row, second of the free weights: a tap opens its weights.
    ASSERT_TRUE(settle([this] { return view().isVisible(QStringLiteral("equipmentRowArea_1")); }));
    view().click(QStringLiteral("equipmentRowArea_1"));
    EXPECT_TRUE(settle([this] {
        return root->top() && root->top()->name() == QLatin1String("EquipmentWeightSelectionRoute");
    }));
    root->pop();
    ASSERT_TRUE(settle([this] { return tableTopName() == QLatin1String("ExerciseTableFilterRoute"); }));
    settle([] { return false; }, 400);
    view().click(QStringLiteral("equipmentRowCheckboxArea_1"));
    EXPECT_TRUE(table()->equipmentFilter().isEmpty());
    EXPECT_NE(root->top()->name(), QStringLiteral("EquipmentWeightSelectionRoute"));
}

TEST_F(ExerciseScreens, OneGroupDeselectedOnTheGridListsEverything) {
    load("en");
    start();
    openTable(QStringLiteral("hamstrings"));
    EXPECT_EQ(rowIds(), (QStringList{"Seated_Leg_Curl", "Standing_Leg_Swings_(Forward_and_Backward)"}));
    openFilter();
    EXPECT_EQ(view().text(QStringLiteral("filterMuscleGroupsCount")), QStringLiteral("1 Selected"));
    auto *filterScreen = propertyOf<ExerciseTableFilterScreen>(tableStack()->top(), "screen");
    EXPECT_TRUE(filterScreen->grid()->isSelected(QStringLiteral("hamstrings")));
    filterScreen->grid()->tap(QStringLiteral("hamstrings"));
    EXPECT_TRUE(table()->muscleGroupFilter().isEmpty());
    EXPECT_FALSE(filterScreen->grid()->isSelected(QStringLiteral("hamstrings")));
    EXPECT_TRUE(settle([this] { return !view().isVisible(QStringLiteral("filterMuscleGroupsCount")); }));
    EXPECT_TRUE(screen()->chips().isEmpty());
    EXPECT_EQ(rowIds().size(), int(exercises->exerciseItemsArray().size()));
}

TEST_F(ExerciseScreens, TheSearchFieldFiltersAndItsClearIconEmptiesIt) {
    load("en");
    start();
    openTable(QStringLiteral("all"));
    const int all = int(exercises->exerciseItemsArray().size());
    ASSERT_TRUE(settle([this] { return item(QStringLiteral("exerciseTableSearchInput")) != nullptr; }));
    EXPECT_FALSE(view().isVisible(QStringLiteral("exerciseTableSearchClear")));
    // Spaces only: the clear icon shows, nothing is filtered out.
    view().type(QStringLiteral("exerciseTableSearchInput"), QStringLiteral("   "));
    EXPECT_EQ(table()->searchQuery(), QStringLiteral("   "));
    EXPECT_TRUE(view().isVisible(QStringLiteral("exerciseTableSearchClear")));
    EXPECT_EQ(rowIds().size(), all);
    view().click(QStringLiteral("exerciseTableSearchClearArea"));
    EXPECT_EQ(table()->searchQuery(), QString());
    EXPECT_EQ(view().property(QStringLiteral("exerciseTableSearchInput"), "text").toString(), QString());
    EXPECT_FALSE(view().isVisible(QStringLiteral("exerciseTableSearchClear")));
    view().type(QStringLiteral("exerciseTableSearchInput"), QStringLiteral("leg-curl"));
    EXPECT_EQ(rowIds(), (QStringList{"Seated_Leg_Curl"}));
    // Hyphens and underscores only: nothing matches, the empty state shows.
    view().click(QStringLiteral("exerciseTableSearchClearArea"));
    view().type(QStringLiteral("exerciseTableSearchInput"), QStringLiteral("-_ -"));
    EXPECT_EQ(kinds(), (QStringList{"topGap", "search", "empty", "bottomGap"}));
}

TEST_F(ExerciseScreens, AnEquipmentChipDropsItsEntry) {
    load("en");
    start();
    openTable(QStringLiteral("all"));
    table()->toggleEquipment(QStringLiteral("bench"));
    table()->toggleEquipment(QStringLiteral("barbell"));
    ASSERT_EQ(screen()->chips().size(), 2);
    EXPECT_EQ(screen()->chips().at(0).toMap().value("label").toString(), QStringLiteral("Bench"));
    EXPECT_EQ(screen()->chips().at(1).toMap().value("label").toString(), QStringLiteral("Barbell"));
    screen()->removeChip(0);
    EXPECT_EQ(table()->equipmentFilter(), (QStringList{"barbell"}));
    EXPECT_TRUE(rowIds().contains(QStringLiteral("Bench_Press")));
    EXPECT_FALSE(rowIds().contains(QStringLiteral("Plank")));
}

TEST_F(ExerciseScreens, PicksShowThePanelWhichLeavesOnTheDetailPageAndComesBack) {
    load("en");
    start();
    openTable(QStringLiteral("all"));
    QQuickItem *panel = item(QStringLiteral("selectedExercisesPanel"));
    ASSERT_NE(panel, nullptr);
    const double restY = panel->property("restY").toDouble();
    screen()->rowButtonTapped(rowOf(QStringLiteral("Bench_Press")));
    EXPECT_EQ(page()->selectedIds(), (QStringList{"Bench_Press"}));
    EXPECT_TRUE(settle([&] { return std::abs(panel->y() - restY) < 0.5; }));
    EXPECT_EQ(view().text(QStringLiteral("selectedExercisesCount")), QStringLiteral("1 Selected"));
    EXPECT_EQ(screen()->rows()->index(rowOf("Bench_Press")).data(ExerciseTableListModel::ButtonIconRole).toString(),
              QStringLiteral("check"));
    view().screenshot(QStringLiteral("table_with_pick"));

    screen()->rowTapped(rowOf(QStringLiteral("Bench_Press")));
    ASSERT_TRUE(settle([this] { return tableTopName() == QLatin1String("ExerciseDetailRoute"); }));
    EXPECT_FALSE(page()->overlayShown());
    EXPECT_TRUE(settle([&] { return panel->y() > restY + 3 * panel->height(); }));
    tableStack()->pop();
    EXPECT_TRUE(settle([&] { return std::abs(panel->y() - restY) < 0.5; }));
    EXPECT_EQ(page()->selectedIds(), (QStringList{"Bench_Press"}));
}

TEST_F(ExerciseScreens, InASupersetPickerDoneNeedsTwoPicksThenReturnsToTheWorkout) {
    load("en");
    start(false);
    auto params = std::make_shared<ExercisePageParams>();
    params->mode = ExerciseMode::add_superset;
    params->isPicker = true;
    params->workout = Workout::create(nullptr, nullptr);
    pushPicker(params);
    EXPECT_TRUE(view().isVisible(QStringLiteral("exercisesHeading")));
    EXPECT_EQ(view().text(QStringLiteral("exercisesHeading")), QStringLiteral("Add Super Set"));
    // In a picker the bar never shifts.
    train.pagePositionChanged(0.0);
    QObject *shift = item(QStringLiteral("exercisesContentPage"))->findChild<QObject *>(QStringLiteral("exercisesButtonBarShift"));
    EXPECT_EQ(shift->property("x").toDouble(), 0.0);

    openTable(QStringLiteral("all"));
    screen()->rowButtonTapped(rowOf(QStringLiteral("Bench_Press")));
    QQuickItem *done = item(QStringLiteral("selectedExercisesDone"));
    EXPECT_DOUBLE_EQ(done->opacity(), 0.5);
    EXPECT_FALSE(done->isEnabled());
    screen()->rowButtonTapped(rowOf(QStringLiteral("Plank")));
    EXPECT_DOUBLE_EQ(done->opacity(), 1.0);
    tapDone();
    EXPECT_TRUE(settle([this] { return pickerRoute() == nullptr; }));
    EXPECT_EQ(plans.calls, (QStringList{"circuit:Bench_Press,Plank"}));
    EXPECT_EQ(workoutStack()->top()->name(), QStringLiteral("WorkoutContentRoute"));
}

TEST_F(ExerciseScreens, PicksForASupersetJoinItAndOpenTheSupersetEditor) {
    load("en");
    start(false);
    auto params = std::make_shared<ExercisePageParams>();
    params->mode = ExerciseMode::add_exercises;
    params->isPicker = true;
    params->workout = Workout::create(nullptr, nullptr);
    params->targetSuperSet = WorkoutSuperSet::create(nullptr);
    pushPicker(params);
    EXPECT_EQ(view().text(QStringLiteral("exercisesHeading")), QStringLiteral("Add Exercises"));
    openTable(QStringLiteral("all"));
    screen()->rowButtonTapped(rowOf(QStringLiteral("Plank")));
    tapDone();
    EXPECT_TRUE(settle([this] {
        return workoutStack()->top() && workoutStack()->top()->name() == QLatin1String("EditSuperSetExercisesRoute");
    }));
    EXPECT_EQ(plans.calls, (QStringList{"superset:Plank"}));
    // The table was closed first; the picks are cleared.
    EXPECT_TRUE(page() == nullptr || page()->selectedIds().isEmpty());
}

TEST_F(ExerciseScreens, DoneInTheTabWithoutAWorkoutKeepsThePicksAndShowsTheError) {
    load("en");
    start();
    openTable(QStringLiteral("all"));
    screen()->rowButtonTapped(rowOf(QStringLiteral("Plank")));
    tapDone();
    EXPECT_TRUE(settle([this] { return alert->state().title == QStringLiteral("Error"); }));
    EXPECT_TRUE(plans.calls.isEmpty());
    EXPECT_EQ(page()->selectedIds(), (QStringList{"Plank"}));
    EXPECT_EQ(tableTopName(), QStringLiteral("ExerciseTableContentRoute"));
    EXPECT_EQ(hubTabs()->activeIndex(), 1);
}

TEST_F(ExerciseScreens, SwapModeRowsSwapAndACancelLeavesTheTableAsItWas) {
    load("en");
    start(false);
    auto params = std::make_shared<ExercisePageParams>();
    params->mode = ExerciseMode::swap_exercise;
    params->isPicker = true;
    params->showSwapPreview = true;
    params->workout = Workout::create(nullptr, nullptr);
    params->exerciseToSwap = WorkoutExercise::create(nullptr);
    params->exerciseToSwap->exerciseId = QStringLiteral("Bench_Press");
    params->exerciseToSwap->exerciseName = QStringLiteral("  ");
    pushPicker(params);
    // A blank name: the card shows the id.
    EXPECT_TRUE(view().isVisible(QStringLiteral("swapExercisePreviewCard")));
    EXPECT_EQ(view().text(QStringLiteral("swapExercisePreviewName")), QStringLiteral("Bench_Press"));
    openTable(QStringLiteral("all"));
    EXPECT_FALSE(rowIds().contains(QStringLiteral("Bench_Press")));
    for (int i = 0; i < screen()->rows()->rowCount(); ++i)
        if (screen()->rows()->exerciseAt(i)) {
            EXPECT_EQ(screen()->rows()->index(i).data(ExerciseTableListModel::ButtonIconRole).toString(), "swap");
        }
    const QStringList before = rowIds();
    screen()->rowButtonTapped(rowOf(QStringLiteral("Plank")));
    ASSERT_TRUE(settle([this] { return alert->state().title == QStringLiteral("Swap Exercise"); }));
    EXPECT_FALSE(page()->overlayShown());
    alert->pressButton(0);  // cancel
    settle([] { return false; }, 100);
    EXPECT_TRUE(plans.calls.isEmpty());
    EXPECT_EQ(tableTopName(), QStringLiteral("ExerciseTableContentRoute"));
    EXPECT_EQ(rowIds(), before);
    EXPECT_TRUE(events.events.empty());

    screen()->rowButtonTapped(rowOf(QStringLiteral("Plank")));
    ASSERT_TRUE(settle([this] { return alert->state().title == QStringLiteral("Swap Exercise"); }));
    alert->pressButton(1);  // swap
    EXPECT_TRUE(settle([this] { return pickerRoute() == nullptr; }));
    EXPECT_EQ(plans.calls, (QStringList{"swap:Bench_Press>Plank"}));
    ASSERT_EQ(events.events.size(), 1u);
    EXPECT_EQ(events.events[0], KVAnalyticsEvent::swap_exercise);
}

TEST_F(ExerciseScreens, TheDetailPageShowsTheExerciseAgainInTheNewLanguage) {
    assets->assets[QStringLiteral("fr")] = gzipJson(frenchCatalogue());
    load("en");
    start();
    openTable(QStringLiteral("all"));
    screen()->rowTapped(rowOf(QStringLiteral("Seated_Leg_Curl")));
    ASSERT_TRUE(settle([this] {
        return tableTopName() == QLatin1String("ExerciseDetailRoute") && item(QStringLiteral("exerciseDetailName"));
    }));
    EXPECT_EQ(view().text(QStringLiteral("exerciseDetailName")), QStringLiteral("Seated Leg Curl"));
    EXPECT_TRUE(view().isVisible(QStringLiteral("exerciseDetailVideo")));
    // The page's video is the exercise's player, above the sheet and never in it.
    ASSERT_TRUE(settle([this] { return videoPlayerIn("exerciseDetailVideo") != nullptr; }));
    EXPECT_EQ(videoPlayerIn("exerciseDetailVideo")->exerciseId(), QStringLiteral("Seated_Leg_Curl"));
    EXPECT_EQ(ViewHarness::findIn(item(QStringLiteral("exerciseDetailSheet")), QStringLiteral("exerciseVideoPlayer")),
              nullptr);
    auto *host = propertyOf<ExerciseDetailHost>(tableStack()->top(), "host");
    ASSERT_NE(host, nullptr);
    const int builds = host->builds();
    load("fr");
    app->setTextDirection();
    EXPECT_GT(host->builds(), builds);
    EXPECT_TRUE(settle([this] { return view().text(QStringLiteral("exerciseDetailName")) == "Leg curl assis"; }));

    // The detail sheet stops at 35 % and stays.
    auto *sheet = item(QStringLiteral("exerciseDetailSheet"));
    auto *controller = sheet->property("controller").value<DraggableSheetController *>();
    ASSERT_NE(controller, nullptr);
    controller->dragBy(2000);
    EXPECT_DOUBLE_EQ(controller->extent(), 0.35);
    settle([] { return false; }, 100);
    EXPECT_EQ(tableTopName(), QStringLiteral("ExerciseDetailRoute"));
}

TEST_F(ExerciseScreens, TheDescriptionSheetClosesAtAQuarter) {
    load("en");
    start(false);
    runDetached([stack = QPointer<router::StackRouter>(workoutStack()),
                 entry = std::shared_ptr<const ExerciseItem>(exercises->returnSingleExerciseItem("Plank"))]()
                    -> QCoro::Task<void> {
        auto pushed = stack->push(router::makeRoute(router::ExerciseDescriptionRouteArgs{.exerciseItem = entry}));
        co_await std::move(pushed);
    });
    ASSERT_TRUE(settle([this] {
        return workoutStack()->top()->name() == QLatin1String("ExerciseDescriptionRoute") &&
               item(QStringLiteral("descriptionInstructions")) != nullptr;
    }));
    EXPECT_EQ(view().text(QStringLiteral("descriptionInstructions")), QStringLiteral("1. Set up.\n\n2. Move.\n\n3. Return."));
    EXPECT_TRUE(view().isVisible(QStringLiteral("descriptionVideo")));
    ASSERT_TRUE(settle([this] { return videoPlayerIn("descriptionVideo") != nullptr; }));
    EXPECT_EQ(videoPlayerIn("descriptionVideo")->exerciseId(), QStringLiteral("Plank"));
    settle([] { return false; }, 400);
    view().screenshot(QStringLiteral("description_sheet"));
    // Further down: the two figures and the chips, primary (abs) and secondary (obliques).
    QQuickItem *content = item(QStringLiteral("exerciseDescriptionContent"));
    content->setProperty("contentY", content->property("contentHeight").toDouble() - content->height());
    settle([] { return false; }, 200);
    EXPECT_EQ(ViewHarness::findIn(item(QStringLiteral("descriptionPrimaryChips")), "descriptionPrimaryChip")
                  ->property("color").value<QColor>(),
              ExerciseDescriptionModel::primaryChipColor());
    EXPECT_EQ(ViewHarness::findIn(item(QStringLiteral("descriptionSecondaryChips")), "descriptionSecondaryChip")
                  ->property("color").value<QColor>(),
              ExerciseDescriptionModel::secondaryChipColor());
    view().screenshot(QStringLiteral("description_sheet_muscles"));
    auto *controller = item(QStringLiteral("exerciseDescriptionSheet"))->property("controller").value<DraggableSheetController *>();
    EXPECT_DOUBLE_EQ(controller->extent(), 0.7);
    controller->dragBy(2000);
    EXPECT_TRUE(settle([this] { return workoutStack()->top()->name() == QLatin1String("WorkoutContentRoute"); }));
}

TEST_F(ExerciseScreens, TheDescriptionSheetOfACustomExerciseShowsNoVideo) {
    load("en");
    addCustom("custom-1", "Band Pull", "shoulders");
    start(false);
    std::shared_ptr<const ExerciseItem> custom = exercises->customExerciseItemsArray().back();
    ASSERT_TRUE(custom);
    runDetached([stack = QPointer<router::StackRouter>(workoutStack()), custom]() -> QCoro::Task<void> {
        auto pushed = stack->push(router::makeRoute(router::ExerciseDescriptionRouteArgs{.exerciseItem = custom}));
        co_await std::move(pushed);
    });
    ASSERT_TRUE(settle([this] {
        return workoutStack()->top()->name() == QLatin1String("ExerciseDescriptionRoute") &&
               item(QStringLiteral("descriptionInstructions")) != nullptr;
    }));
    settle([] { return false; }, 200);
    EXPECT_FALSE(view().isVisible(QStringLiteral("descriptionVideo")));
    EXPECT_EQ(videoPlayerIn("descriptionVideo"), nullptr);
}

TEST_F(ExerciseScreens, TheTableRightToLeft) {
    load("en");
    rightToLeft = true;
    start(false);
    auto params = std::make_shared<ExercisePageParams>();
    params->isPicker = true;
    params->workout = Workout::create(nullptr, nullptr);
    pushPicker(params);
    openTable(QStringLiteral("chest"));
    screen()->rowButtonTapped(rowOf(QStringLiteral("Bench_Press")));
    settle([] { return false; }, 600);
    view().screenshot(QStringLiteral("table_right_to_left"));
    EXPECT_TRUE(view().isVisible(QStringLiteral("exerciseTableChips")));
}

}  // namespace
}  // namespace korvella::test::exercise_screens_views_test
