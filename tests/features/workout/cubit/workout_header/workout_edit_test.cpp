// The workout edit sheet's holder with a recording coach: which controls the
// coach can take, the equipment profile it shows, the muscle choice compared
// with the workout's own muscles, the plan-wide equipment change of a dynamic
// plan; the app's coach stand-in, which disables them all; and the two
// duration sheets.

#include "domain/user/user_equipment.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_plan.h"
#include "features/assistant/cubit/no_coach.h"
#include "features/workout/cubit/workout_edit/duration_sheets.h"
#include "features/workout/cubit/workout_edit/workout_edit_cubit.h"
#include "features/workout/cubit/workout_edit/workout_edit_navigator_protocol.h"
#include "core/display_helpers.h"
#include "services/workout_plan/workout_plan_fixture.h"

#include <gtest/gtest.h>

namespace korvella::test::workout_edit_test {
namespace {

class RecordingCoach : public WorkoutEditCoachProtocol {
public:
    bool canOpen(AssistantMode mode) const override { return open.contains(int(mode)); }
    QCoro::Task<void> adjustWorkoutDuration(int minutes, std::shared_ptr<Workout>) override {
        calls << QStringLiteral("duration %1").arg(minutes);
        co_return;
    }
    QCoro::Task<void> adjustTargetEquipmentProfile(bool forWholePlan, std::shared_ptr<UserEquipmentProfile> profile,
                                                   std::shared_ptr<Workout>) override {
        calls << QStringLiteral("equipment %1 %2").arg(profile->id).arg(forWholePlan ? "plan" : "workout");
        co_return;
    }
    QCoro::Task<void> adjustTargetMusclesInWorkout(std::vector<SplitCategory> muscles, std::shared_ptr<Workout>) override {
        calls << QStringLiteral("muscles %1").arg(muscles.size());
        co_return;
    }
    void toggle(AssistantMode mode, WorkoutModificationRequest request) override {
        calls << QStringLiteral("toggle %1 %2 %3").arg(int(mode)).arg(request.instructions).arg(request.isAudio);
    }
    QSet<int> open{int(AssistantMode::workoutModification), int(AssistantMode::workoutCreation)};
    QStringList calls;
};

class ScriptedEditNavigator : public WorkoutEditNavigatorProtocol {
public:
    QCoro::Task<std::optional<std::vector<SplitCategory>>> pickMuscles(std::vector<SplitCategory> pre) override {
        preSelected = pre;
        co_return muscles;
    }
    void pushEquipmentProfiles(std::shared_ptr<UserEquipmentProfile> current, std::shared_ptr<Workout>,
                               std::shared_ptr<WorkoutPlan>,
                               std::function<void(std::shared_ptr<UserEquipmentProfile>)> onApply) override {
        shownProfile = current;
        apply = std::move(onApply);
    }
    QCoro::Task<std::optional<int>> pickDuration() override { co_return minutes; }
    std::optional<std::vector<SplitCategory>> muscles;
    std::optional<int> minutes;
    std::vector<SplitCategory> preSelected;
    std::shared_ptr<UserEquipmentProfile> shownProfile;
    std::function<void(std::shared_ptr<UserEquipmentProfile>)> apply;
};

class EditSheet : public WorkoutPlanTest {
protected:
    void SetUp() override {
        WorkoutPlanTest::SetUp();
        catalogue.add(QStringLiteral("bench"), Json{{"name", "Bench"}, {"primaryMuscles", Json::array({"chest"})}});
        catalogue.add(QStringLiteral("squat"), Json{{"name", "Squat"}, {"primaryMuscles", Json::array({"quadriceps"})}});
    }
    // The workout's exercises train `muscle` first.
    static WorkoutPtr training(WorkoutPtr w, const QString &muscle = QStringLiteral("chest")) {
        for (const auto &item : w->workoutItems())
            if (auto e = std::dynamic_pointer_cast<WorkoutExercise>(item)) e->exercisePrimaryMuscles = {muscle};
        return w;
    }
    std::shared_ptr<WorkoutPlan> follow(const WorkoutPtr &w, WorkoutPlanType type = WorkoutPlanType::fixed) {
        const QString id = QStringLiteral("p%1").arg(++planCount);
        auto plan = planOf(id, QStringLiteral("Plan"), {{0, {w}}});
        plan->planType = type;
        plans->setWorkoutPlans({plan});
        plans->loadCurrentWorkoutPlan(id);
        return plans->workoutPlan();
    }
    std::unique_ptr<WorkoutEditCubit> sheet(const WorkoutPtr &w, WorkoutEditCoachProtocol *c = nullptr) {
        return std::make_unique<WorkoutEditCubit>(
            WorkoutEditCubit::Services{c ? c : &coach, &profiles, plans.get(), &navigator, {}}, w);
    }
    bool settle(const std::function<bool()> &condition) {
        for (int i = 0; i < 50 && !condition(); ++i) QCoreApplication::processEvents();
        return condition();
    }
    RecordingCoach coach;
    ScriptedEditNavigator navigator;
    int planCount = 0;
};

TEST_F(EditSheet, AnEmptyWorkoutShowsNoneSelectedAndTheEmptyDuration) {
    auto w = workoutNamed(QStringLiteral("Empty"));
    follow(w);
    auto edit = sheet(w);
    EXPECT_TRUE(edit->noneSelected());
    EXPECT_TRUE(edit->muscleChips().isEmpty());
    EXPECT_EQ(edit->durationText(), secondsToHoursMinutesString(w->returnEstimatedWorkoutTime()));
    EXPECT_EQ(edit->exampleHints().size(), 4);

    auto full = training(workoutNamed(QStringLiteral("Full"), {QStringLiteral("bench")}));
    auto other = sheet(full);
    EXPECT_FALSE(other->noneSelected());
    EXPECT_EQ(other->muscleChips().size(), int(full->returnSplitCategoriesFromPrimaryMuscles().size()));
}

TEST_F(EditSheet, TheEquipmentProfileComesFromTheWorkoutElseThePlanElseAllEquipment) {
    auto w = workoutNamed(QStringLiteral("W"), {QStringLiteral("bench")});
    auto plan = follow(w);
    w->equipmentProfileId = QStringLiteral("home");
    plan->equipmentProfileId = QStringLiteral("gym");
    EXPECT_EQ(sheet(w)->currentEquipmentProfile()->id, QStringLiteral("home"));
    w->equipmentProfileId.reset();
    EXPECT_EQ(sheet(w)->currentEquipmentProfile()->id, QStringLiteral("gym"));
    plan->equipmentProfileId.clear();
    EXPECT_EQ(sheet(w)->currentEquipmentProfile()->id, QStringLiteral("all_equipment"));
}

TEST_F(EditSheet, AMuscleChoiceRegeneratesOnlyWhenItDiffersFromTheWorkoutsOwn) {
    auto w = training(workoutNamed(QStringLiteral("W"), {QStringLiteral("bench")}));
    auto plan = follow(w);
    const auto own = w->returnSplitCategoriesFromPrimaryMuscles();
    ASSERT_FALSE(own.empty());
    plan->settings.targetMuscles = {SplitCategory::legs};
    auto edit = sheet(w);
    // The workout's own muscles again: nothing, even though they differ from the plan's.
    navigator.muscles = own;
    edit->openMuscleSelector();
    ASSERT_TRUE(settle([&] { return navigator.preSelected == own; }));
    settle([] { return false; });
    EXPECT_TRUE(coach.calls.isEmpty());
    // The plan's target muscles, which differ from the workout's: regenerated.
    navigator.muscles = std::vector<SplitCategory>{SplitCategory::legs};
    edit->openMuscleSelector();
    ASSERT_TRUE(settle([&] { return coach.calls == QStringList{QStringLiteral("muscles 1")}; }));
    // Closed without a choice: nothing.
    navigator.muscles.reset();
    edit->openMuscleSelector();
    settle([] { return false; });
    EXPECT_EQ(coach.calls.size(), 1);
}

TEST_F(EditSheet, ADynamicPlanAppliesTheProfileToTheWholePlan) {
    for (auto [type, expected] : {std::pair{WorkoutPlanType::dynamic, "plan"}, std::pair{WorkoutPlanType::fixed, "workout"}}) {
        coach.calls.clear();
        auto w = workoutNamed(QStringLiteral("W"), {QStringLiteral("bench")});
        follow(w, type);
        auto edit = sheet(w);
        edit->openEquipmentProfiles();
        ASSERT_TRUE(navigator.apply);
        EXPECT_EQ(navigator.shownProfile->id, QStringLiteral("all_equipment"));
        navigator.apply(profiles.returnEquipmentProfile(QStringLiteral("home")));
        ASSERT_TRUE(settle([&] { return !coach.calls.isEmpty(); }));
        EXPECT_EQ(coach.calls.front(), QStringLiteral("equipment home ") + QLatin1String(expected));
    }
}

TEST_F(EditSheet, TheDurationAndTheInstructionGoToTheCoach) {
    auto w = workoutNamed(QStringLiteral("W"), {QStringLiteral("bench")});
    follow(w);
    auto edit = sheet(w);
    navigator.minutes = 45;
    edit->openDurationSelection();
    ASSERT_TRUE(settle([&] { return coach.calls.contains(QStringLiteral("duration 45")); }));
    edit->submitInstructions(QStringLiteral("/tmp/r.m4a"), true);
    EXPECT_EQ(coach.calls.back(), QStringLiteral("toggle %1 /tmp/r.m4a 1").arg(int(AssistantMode::workoutModification)));
}

TEST_F(EditSheet, WithoutThePlanOrACoachTheControlsAreDisabledAndChangeNothing) {
    auto w = workoutNamed(QStringLiteral("W"), {QStringLiteral("bench")});
    // No current plan: the muscle, equipment and duration controls are off.
    auto noPlan = sheet(w);
    EXPECT_TRUE(noPlan->instructionsEnabled());
    EXPECT_FALSE(noPlan->musclesEnabled());
    EXPECT_FALSE(noPlan->equipmentEnabled());
    EXPECT_FALSE(noPlan->durationEnabled());
    noPlan->onDurationChanged(30);
    EXPECT_TRUE(coach.calls.isEmpty());

    // The app's stand-in can open nothing: every control is off.
    follow(w);
    NoCoach none;
    auto edit = sheet(w, &none);
    EXPECT_FALSE(edit->instructionsEnabled());
    EXPECT_FALSE(edit->musclesEnabled());
    EXPECT_FALSE(edit->equipmentEnabled());
    EXPECT_FALSE(edit->durationEnabled());
    edit->submitInstructions(QStringLiteral("longer"), false);
    edit->openDurationSelection();
    EXPECT_FALSE(navigator.apply);
    // Reached anyway, the stand-in logs and changes nothing.
    logLines.clear();
    none.toggle(AssistantMode::workoutModification, {QStringLiteral("x"), false, w});
    EXPECT_TRUE(logLines.filter(QStringLiteral("The coach is not built yet")).size() == 1);
}

TEST(DurationSheets, SixDurationsInThreeColumnsAndThePickerReportsEveryMove) {
    QVariant closedWith = QStringLiteral("open");
    WorkoutDurationSelection selection([&](QVariant v) { closedWith = v; });
    EXPECT_EQ(WorkoutDurationSelection::durations(), (std::vector<int>{15, 20, 30, 45, 60, 90}));
    EXPECT_EQ(selection.labels(), (QStringList{secondsToHoursMinutesString(900), secondsToHoursMinutesString(1200),
                                               secondsToHoursMinutesString(1800), secondsToHoursMinutesString(2700),
                                               secondsToHoursMinutesString(3600), secondsToHoursMinutesString(5400)}));
    EXPECT_EQ(selection.columns(), 3);
    selection.select(5);
    EXPECT_EQ(closedWith, QVariant(90));
    selection.pop();
    EXPECT_FALSE(closedWith.isValid());

    std::vector<std::chrono::seconds> reported;
    DurationPickerModel picker(std::chrono::seconds(3900), [&](std::chrono::seconds s) { reported.push_back(s); });
    EXPECT_EQ(picker.startHours(), 1);
    EXPECT_EQ(picker.startMinutes(), 5);
    EXPECT_EQ(picker.startSeconds(), 0);
    picker.changed(1, 6, 0);
    picker.changed(0, 6, 30);
    EXPECT_EQ(reported, (std::vector<std::chrono::seconds>{std::chrono::seconds(3960), std::chrono::seconds(390)}));
}

}  // namespace
}  // namespace korvella::test::workout_edit_test
