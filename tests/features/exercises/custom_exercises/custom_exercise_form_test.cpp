// The custom exercise sheets over the real exercise service: the form's
// holder (when Save is active, what a save stores, delete with its
// confirmation), the muscle selector's results, the log type picker, the
// options sheet, and a whole flow found again after a restart.

#include "features/equipment_profiles/sheet_router_fixture.h"

#include "domain/enums.h"
#include "navigation/route_args_exercises.h"
#include "features/exercises/cubit/custom_exercises/add_custom_exercise_cubit.h"
#include "features/exercises/cubit/custom_exercises/add_custom_exercise_options.h"
#include "features/exercises/cubit/custom_exercises/log_type_selector.h"
#include "features/exercises/cubit/muscle_selector/muscle_selector_cubit.h"
#include "features/exercises/cubit/muscle_selector/muscle_selector_page_actions.h"

namespace korvella::test::custom_exercise_form_test {

using SC = SplitCategory;
using T = ExerciseCounterType;

class CustomExerciseSheets : public SheetRouterTest {
protected:
    void SetUp() override {
        SheetRouterTest::SetUp();
        load("en");
        startRouter({"ExerciseTableRoute"});
    }
    MutableExerciseItemPtr storedCustom(const char *type = "reps_and_weight") {
        auto item = ExerciseService::createCustomExerciseFrom(
            QStringLiteral("custom-1"), time.now(), QString(), QString::fromLatin1(type),
            QStringLiteral("custom_exercise"), QStringLiteral("Cable Fly"), QStringLiteral("chest"),
            {QStringLiteral("shoulders"), QStringLiteral("triceps")}, std::nullopt);
        item->dateAdded = time.now().addDays(-30);
        exercises->saveCustomExercise(item);
        drain();
        return item;
    }
    AddCustomExerciseCubit *openForm(std::shared_ptr<const ExerciseItem> exercise = nullptr) {
        push(router::makeRoute(router::AddCustomExerciseRouteArgs{.customExercise = std::move(exercise)}));
        EXPECT_EQ(topName(), QStringLiteral("AddCustomExerciseRoute"));
        return topHolder<AddCustomExerciseCubit>("cubit");
    }
    // Saves the muscle selector on top with `groups` picked.
    void pickOnSelector(std::vector<SC> groups) {
        ASSERT_EQ(topName(), QStringLiteral("MuscleSelectorRoute"));
        auto *selector = topHolder<MuscleSelectorCubit>("cubit");
        selector->clearSelectedMuscles();
        for (SC g : groups) selector->toggleMuscle(g);
        topHolder<MuscleSelectorPageActions>("actions")->save();
        QCoreApplication::processEvents();
    }
    // Picks row `index` on the log type picker on top.
    void pickLogType(int index) {
        ASSERT_EQ(topName(), QStringLiteral("LogTypeSelectorRoute"));
        topHolder<LogTypeSelector>("selector")->select(index);
        QCoreApplication::processEvents();
    }
    MutableExerciseItemPtr custom(const QString &id) const {
        for (const auto &e : exercises->customExerciseItemsArray())
            if (e->id == id) return e;
        return nullptr;
    }
};

TEST_F(CustomExerciseSheets, SaveIsActiveOnceNamePrimaryAndLogTypeAreSet) {
    struct Step {
        const char *what;
        bool canSaveAfter;
    };
    // The three in two orders, a blanks-only name counting as a name.
    const std::vector<std::vector<Step>> orders{
        {{"name", false}, {"primary", false}, {"type", true}},
        {{"type", false}, {"primary", false}, {"name", true}},
    };
    for (const auto &order : orders) {
        auto *form = openForm();
        EXPECT_EQ(form->title(), QStringLiteral("Add Exercise"));
        EXPECT_FALSE(form->showsDelete());
        EXPECT_FALSE(form->canSave());
        for (const Step &step : order) {
            const QString what = QLatin1String(step.what);
            if (what == QLatin1String("name")) form->onNameChanged(QStringLiteral("  "));
            if (what == QLatin1String("primary")) form->onPrimaryMuscleChanged({SC::chest});
            if (what == QLatin1String("type")) form->onLogTypeChanged(T::reps);
            EXPECT_EQ(form->canSave(), step.canSaveAfter) << step.what;
        }
        form->onPrimaryMuscleChanged({});  // a selector saved empty
        EXPECT_FALSE(form->canSave());
        root->pop();
        QCoreApplication::processEvents();
    }
    // A blanks-only name is stored as typed.
    auto *form = openForm();
    form->onNameChanged(QStringLiteral("  "));
    form->onPrimaryMuscleChanged({SC::abs});
    form->onLogTypeChanged(T::time);
    form->save();
    QCoreApplication::processEvents();
    EXPECT_EQ(topName(), QStringLiteral("StartRoute"));
    ASSERT_EQ(exercises->customExerciseItemsArray().size(), 1u);
    EXPECT_EQ(exercises->customExerciseItemsArray().front()->name, QStringLiteral("  "));
}

TEST_F(CustomExerciseSheets, OnlyAListOfGroupNamesIsASelectorResult) {
    struct Case {
        const char *name;
        QVariant result;
        std::optional<std::vector<SC>> groups;
    };
    const Case cases[] = {
        {"closed without Save", QVariant(), std::nullopt},
        {"a text", QVariant(QStringLiteral("chest")), std::nullopt},
        {"an unknown group", QVariant(QStringList{"chest", "wings"}), std::nullopt},
        {"numbers", QVariant(QVariantList{1, 2}), std::nullopt},
        {"a map", QVariant(QVariantMap{{"chest", true}}), std::nullopt},
        {"saved empty", QVariant(QStringList{}), std::vector<SC>{}},
        {"names", QVariant(QStringList{"lats", "abs"}), std::vector<SC>{SC::lats, SC::abs}},
        {"names as variants", QVariant(QVariantList{QStringLiteral("calves")}), std::vector<SC>{SC::calves}},
    };
    for (const Case &c : cases) EXPECT_EQ(AddCustomExerciseCubit::musclesFrom(c.result), c.groups) << c.name;
}

TEST_F(CustomExerciseSheets, EditingPrefillsAndWaitsForAChange) {
    const auto stored = storedCustom();
    auto *form = openForm(stored);
    EXPECT_EQ(form->title(), QStringLiteral("Edit Exercise"));
    EXPECT_TRUE(form->showsDelete());
    EXPECT_EQ(form->exerciseName(), QStringLiteral("Cable Fly"));
    EXPECT_EQ(form->primaryLabels(), QStringList{"Chest"});
    EXPECT_EQ(form->secondaryMuscles(), (QStringList{"shoulders", "triceps"}));
    EXPECT_EQ(form->logTypeText(), QStringLiteral("Reps and Weight"));
    EXPECT_FALSE(form->canSave());
    ViewHarness &view = showTop();
    EXPECT_FALSE(view.isEnabled(QStringLiteral("customExerciseSave")));
    EXPECT_TRUE(view.isVisible(QStringLiteral("customExerciseDelete")));
    EXPECT_EQ(view.property(QStringLiteral("customExerciseNameField"), "text").toString(), QStringLiteral("Cable Fly"));
    view.screenshot(QStringLiteral("custom_exercise_edit_ltr"));

    // The same log type again is a change.
    view.click(QStringLiteral("customExerciseLogTypeArea"));
    ASSERT_EQ(topName(), QStringLiteral("LogTypeSelectorRoute"));
    EXPECT_EQ(topHolder<LogTypeSelector>("selector")->checkedIndex(), 5);
    pickLogType(5);
    EXPECT_EQ(topName(), QStringLiteral("AddCustomExerciseRoute"));
    EXPECT_TRUE(form->canSave());
    EXPECT_TRUE(view.isEnabled(QStringLiteral("customExerciseSave")));

    // Save keeps the id and renews the date added.
    time.advance(std::chrono::minutes(5));
    view.click(QStringLiteral("customExerciseSave"));
    views.clear();
    QCoreApplication::processEvents();
    EXPECT_EQ(topName(), QStringLiteral("StartRoute"));
    const auto saved = custom(QStringLiteral("custom-1"));
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(exercises->customExerciseItemsArray().size(), 1u);
    EXPECT_EQ(saved->dateAdded, time.now());
    EXPECT_EQ(saved->secondaryMuscles, (QStringList{"shoulders", "triceps"}));
    EXPECT_EQ(haptics.count(HapticImpact::Medium), 1);
}

TEST_F(CustomExerciseSheets, TheMirroredFormAndTypesNotOffered) {
    for (const auto &[type, text] : {std::pair{"time_only", "Time"}, std::pair{"reps_only", "Reps"}}) {
        const auto stored = storedCustom(type);
        auto *form = openForm(stored);
        EXPECT_EQ(form->logTypeText(), QLatin1String(text));
        form->pickLogType();
        QCoreApplication::processEvents();
        EXPECT_EQ(topHolder<LogTypeSelector>("selector")->checkedIndex(), -1);
        root->pop();
        QCoreApplication::processEvents();
        root->pop();
        QCoreApplication::processEvents();
    }
    openForm(storedCustom());
    ViewHarness &view = showTop(true);
    EXPECT_EQ(view.property(QStringLiteral("customExercisePrimaryTitle"), "effectiveHorizontalAlignment").toInt(),
              int(Qt::AlignRight));
    QQuickItem *chip = view.item(QStringLiteral("muscleChip_0"));
    ASSERT_NE(chip, nullptr);
    EXPECT_GT(chip->mapToScene({0, 0}).x(), view.window()->width() / 2.0);  // the chips flow from the right
    view.screenshot(QStringLiteral("custom_exercise_edit_rtl"));
}

TEST_F(CustomExerciseSheets, ASecondPrimaryPickReplacesTheFirstAndASelectorClosedChangesNothing) {
    auto *form = openForm();
    ViewHarness &view = showTop();
    EXPECT_TRUE(view.isVisible(QStringLiteral("customExercisePrimaryPlus")));
    view.click(QStringLiteral("customExercisePrimaryArea"));
    ASSERT_EQ(topName(), QStringLiteral("MuscleSelectorRoute"));
    EXPECT_EQ(topHolder<MuscleSelectorCubit>("cubit")->state().limit, 1);
    pickOnSelector({SC::chest});
    form->pickPrimaryMuscle();
    QCoreApplication::processEvents();
    topHolder<MuscleSelectorCubit>("cubit")->toggleMuscle(SC::lats);  // limit 1: replaces chest
    topHolder<MuscleSelectorPageActions>("actions")->save();
    QCoreApplication::processEvents();
    EXPECT_EQ(form->primaryMuscles(), QStringList{"lats"});
    EXPECT_FALSE(view.isVisible(QStringLiteral("customExercisePrimaryPlus")));
    EXPECT_EQ(view.text(QStringLiteral("muscleChipLabel")), SplitCategoryExtension::translatedString(SC::lats));

    form->pickSecondaryMuscles();
    QCoreApplication::processEvents();
    EXPECT_EQ(topHolder<MuscleSelectorCubit>("cubit")->state().limit, -1);
    topHolder<MuscleSelectorPageActions>("actions")->pop();  // closed without Save
    QCoreApplication::processEvents();
    EXPECT_TRUE(form->secondaryMuscles().isEmpty());
    EXPECT_EQ(form->primaryMuscles(), QStringList{"lats"});
    view.screenshot(QStringLiteral("custom_exercise_new"));
}

TEST_F(CustomExerciseSheets, DeleteAsksAndTheFormClosesEitherWay) {
    for (const bool confirm : {false, true}) {
        const auto stored = storedCustom();
        openForm(stored);
        ViewHarness &view = showTop();
        view.click(QStringLiteral("customExerciseDelete"));
        ASSERT_TRUE(alert->active());
        EXPECT_EQ(alert->title(), QStringLiteral("Delete Exercise"));
        EXPECT_EQ(alert->message(), QStringLiteral("Are you sure you want to delete this exercise?"));
        EXPECT_EQ(alert->buttonLabels(), (QStringList{"Cancel", "Delete"}));
        EXPECT_EQ(topName(), QStringLiteral("AddCustomExerciseRoute"));
        views.clear();
        alert->pressButton(confirm ? 1 : 0);
        QCoreApplication::processEvents();
        EXPECT_EQ(topName(), QStringLiteral("StartRoute"));
        EXPECT_EQ(custom(QStringLiteral("custom-1")) == nullptr, confirm);
        EXPECT_EQ(haptics.count(HapticImpact::Medium), confirm ? 1 : 0);
    }
}

TEST_F(CustomExerciseSheets, ThePickerOffersFourteenTypesAndMarksOnlyThePreselected) {
    std::vector<T> picked;
    push(router::makeRoute(router::LogTypeSelectorRouteArgs{
        .preSelectedLogType = T::time_and_sets,
        .onLogTypeSelected = router::UncomparedCallback<void(T)>([&](T t) { picked.push_back(t); })}));
    ASSERT_EQ(topName(), QStringLiteral("LogTypeSelectorRoute"));
    auto *selector = topHolder<LogTypeSelector>("selector");
    const QStringList texts = selector->optionTexts();
    ASSERT_EQ(texts.size(), 14);
    EXPECT_EQ(texts.count(QStringLiteral("Time")), 2);
    EXPECT_EQ(texts[3], QStringLiteral("Time"));
    EXPECT_EQ(texts[13], QStringLiteral("Time, Distance and Resistance"));
    EXPECT_EQ(selector->checkedIndex(), 3);  // only the time-and-sets row, not the other "Time"
    ViewHarness &view = showTop();
    EXPECT_EQ(view.text(QStringLiteral("logTypeSelectorTitle")), QStringLiteral("Select Log Type"));
    EXPECT_NE(ViewHarness::findIn(view.item(QStringLiteral("logTypeOption_3")), QStringLiteral("logTypeCheck")), nullptr);
    EXPECT_EQ(ViewHarness::findIn(view.item(QStringLiteral("logTypeOption_0")), QStringLiteral("logTypeCheck")), nullptr);
    view.screenshot(QStringLiteral("log_type_selector"));
    view.click(QStringLiteral("logTypeOption_6"));
    views.clear();
    QCoreApplication::processEvents();
    EXPECT_EQ(picked, std::vector<T>{T::bodyweight});
    EXPECT_EQ(topName(), QStringLiteral("StartRoute"));
}

TEST_F(CustomExerciseSheets, TheOptionsSheetClosesOnceTheFormHasClosed) {
    push(router::RouteValue{QStringLiteral("AddCustomExerciseOptionsRoute"), nullptr, {}});
    ASSERT_EQ(topName(), QStringLiteral("AddCustomExerciseOptionsRoute"));
    ViewHarness &sheet = showTop();
    EXPECT_EQ(sheet.text(QStringLiteral("actionSheetOptionTitle_0")), QStringLiteral("Add Exercise Manually"));
    sheet.screenshot(QStringLiteral("add_custom_exercise_options"));
    sheet.click(QStringLiteral("actionSheetOptionArea_0"));
    ASSERT_EQ(topName(), QStringLiteral("AddCustomExerciseRoute"));
    EXPECT_EQ(root->depth(), 3);  // the options sheet waits below the form
    views.clear();
    topHolder<AddCustomExerciseCubit>("cubit")->pop();
    QCoreApplication::processEvents();
    EXPECT_EQ(topName(), QStringLiteral("StartRoute"));
}

// Create a custom exercise with a primary group picked on the real muscle
// selector and a log type; find it in the catalogue's lists and after a
// restart; edit it; delete it.
TEST_F(CustomExerciseSheets, AWholeFlowIsFoundAgainAfterARestart) {
    auto *form = openForm();
    form->onNameChanged(QStringLiteral("Landmine Press"));
    form->pickPrimaryMuscle();
    QCoreApplication::processEvents();
    pickOnSelector({SC::shoulders});
    form->pickLogType();
    QCoreApplication::processEvents();
    pickLogType(5);  // Reps and Weight
    ASSERT_TRUE(form->canSave());
    form->save();
    QCoreApplication::processEvents();
    ASSERT_EQ(exercises->customExerciseItemsArray().size(), 1u);
    const QString id = exercises->customExerciseItemsArray().front()->id;
    EXPECT_EQ(id, QStringLiteral("id-1"));
    const auto inAll = exercises->returnSingleExerciseItem(id);
    ASSERT_NE(inAll, nullptr);
    EXPECT_TRUE(inAll->isCustomExercise());
    EXPECT_EQ(inAll->primaryMuscles, QStringList{"shoulders"});
    EXPECT_EQ(inAll->exerciseCounterType, T::reps_and_weight);
    EXPECT_EQ(inAll->otherEquipment, QStringList{"custom_exercise"});
    drain();

    makeExercises();  // a restart: the local store is read again
    announceLocal();
    ASSERT_TRUE(settle([&] { return exercises->customExerciseItemsArray().size() == 1u; }));
    load("en");
    const auto again = exercises->returnSingleExerciseItem(id);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->name, QStringLiteral("Landmine Press"));
    EXPECT_EQ(again->primaryMuscles, QStringList{"shoulders"});

    startRouter({"ExerciseTableRoute"});  // pages over the new service
    auto *edit = openForm(again);
    edit->onNameChanged(QStringLiteral("Landmine Press 2"));
    edit->save();
    QCoreApplication::processEvents();
    EXPECT_EQ(exercises->returnSingleExerciseItem(id)->name, QStringLiteral("Landmine Press 2"));
    openForm(exercises->returnSingleExerciseItem(id))->deleteTapped();
    alert->pressButton(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(exercises->returnSingleExerciseItem(id), nullptr);
    EXPECT_TRUE(exercises->customExerciseItemsArray().empty());
}

}  // namespace korvella::test::custom_exercise_form_test
