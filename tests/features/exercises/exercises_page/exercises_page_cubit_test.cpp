// The exercises page's state holder: picking, dropping and clearing, the
// plan service's operation by mode, the swap (confirmed, cancelled, nothing
// replaced), "Done" by the route the user is on, and what the page and the
// panel show.

#include "features/exercises/cubit/exercises_page/exercises_page_cubit.h"
#include "features/exercises/cubit/exercises_page/exercises_page_navigator.h"

#include "domain/workout_plan/exercise_item.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_super_set.h"
#include "core/clock.h"
#include "core/completer.h"
#include "core/json.h"
#include "features/alert/cubit/alert_protocol.h"
#include "platform/apple/haptics.h"
#include "support/null_analytics.h"
#include "support/null_workout_plan_service.h"
#include "support/virtual_time.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace exercises_page_cubit_test {

using namespace korvella;

std::shared_ptr<ExerciseItem> item(const char *id, const char *name = "Name") {
    return std::make_shared<ExerciseItem>(Json{{"name", name}, {"primaryMuscles", {"chest"}}}, QString::fromUtf8(id));
}

class FakeAlert : public AlertProtocol {
public:
    void showAlert(const QString &title, const std::optional<QString> &) override { shown << title; }
    QCoro::Task<bool> showAlertWithConfirmation(std::vector<AlertButton> b, const QString &title,
                                                const std::optional<QString> &message) override {
        asked << title << message.value_or(QString());
        for (const auto &button : b) buttons << button.label;
        co_return answer;
    }
    QCoro::Task<std::optional<QString>> showAlertWithTextField(std::vector<AlertButton>, const std::optional<QString> &,
                                                               const QString &title, AlertTextFieldOptions) override {
        asked << title;
        co_return std::nullopt;
    }
    bool answer = true;
    QStringList shown;
    QStringList asked;
    QStringList buttons;
};

class RecordingPlans : public test::NullWorkoutPlanService {
public:
    QCoro::Task<std::shared_ptr<WorkoutExercise>> swap(ProfilePtr, bool, std::shared_ptr<WorkoutSuperSet>,
                                                       std::shared_ptr<WorkoutExercise> exercise,
                                                       std::shared_ptr<const ExerciseItem> target, WorkoutPtr,
                                                       SessionPtr) override {
        calls << "swap:" + exercise->exerciseId + ">" + target->id;
        co_return replaces ? WorkoutExercise::create(nullptr) : nullptr;
    }
    QCoro::Task<void> addWorkoutItemsToCurrentWorkout(bool, WorkoutPtr, CatalogueEntries e, SessionPtr) override {
        record("workout", e);
        co_return;
    }
    void addWorkoutItemsToCurrentSuperSet(bool, CatalogueEntries e, SessionPtr, std::shared_ptr<WorkoutSuperSet>) override {
        record("superset", e);
    }
    QCoro::Task<void> addSuperSetCircuitToCurrentWorkout(bool, WorkoutPtr, CatalogueEntries e, SessionPtr) override {
        record("circuit", e);
        co_return;
    }
    void record(const char *what, const CatalogueEntries &entries) {
        QStringList ids;
        for (const auto &e : entries) ids << e->id;
        calls << QString::fromLatin1(what) + ":" + ids.join(',');
    }
    bool replaces = true;
    QStringList calls;
};

class RecordingAnalytics : public test::NullAnalytics {
public:
    void logCustomEvent(KVAnalyticsEvent e) override { events.push_back(e); }
    std::vector<KVAnalyticsEvent> events;
};

class FakeNavigator : public ExercisesPageNavigatorProtocol {
public:
    QString currentRouteName() const override { return route; }
    QCoro::Task<bool> closeTopPage() override {
        calls << "close";
        co_return stillMounted;
    }
    void openWorkoutContent() override { calls << "WorkoutContentRoute"; }
    void openWorkoutTab() override { calls << "WorkoutRoute"; }
    void openEditSuperSetExercises(std::shared_ptr<WorkoutSuperSet>, std::shared_ptr<WorkoutSessionItem>) override {
        calls << "EditSuperSetExercisesRoute";
    }
    QString route = QStringLiteral("ExercisesContentRoute");
    bool stillMounted = true;
    QStringList calls;
};


struct Fixture {
    std::unique_ptr<ExercisesPageCubit> open(std::shared_ptr<ExercisePageParams> p) {
        return std::make_unique<ExercisesPageCubit>(
            ExercisesPageCubit::Services{alert, plans, analytics, navigator, &haptics, &frames}, std::move(p));
    }
    static std::shared_ptr<ExercisePageParams> params(ExerciseMode mode, bool picker, bool withWorkout,
                                                      bool withSuperSet) {
        auto p = std::make_shared<ExercisePageParams>();
        p->mode = mode;
        p->isPicker = picker;
        if (withWorkout) p->workout = Workout::create(nullptr, nullptr);
        if (withSuperSet) p->targetSuperSet = WorkoutSuperSet::create(nullptr);
        return p;
    }
    FakeAlert alert;
    RecordingPlans plans;
    RecordingAnalytics analytics;
    FakeNavigator navigator;
    RecordingHaptics haptics;
    test::ManualFrames frames;
};

TEST(ExercisesPageCubit, CollectRemoveClear) {
    Fixture f;
    auto cubit = f.open(Fixture::params(ExerciseMode::add_exercises, false, true, false));
    QSignalSpy scroll(cubit.get(), &ExercisesPageCubit::scrollChipsToEnd);
    EXPECT_FALSE(cubit->overlayShown());
    cubit->collectExercise(item("a"));
    cubit->collectExercise(item("b"));
    cubit->collectExercise(item("a"));
    cubit->collectExercise(item("c"));
    EXPECT_EQ(scroll.count(), 0);  // after the frame only
    f.frames.drawFrame();
    EXPECT_EQ(scroll.count(), 4);
    EXPECT_EQ(cubit->countText(), "4 Selected");
    EXPECT_TRUE(cubit->overlayShown());
    EXPECT_EQ(cubit->bottomSpace(), 220);
    cubit->removeExercise(item("a"));  // every entry with the id
    EXPECT_EQ(cubit->selectedIds(), (QStringList{"b", "c"}));
    cubit->removeExercise(QStringLiteral("b"));
    EXPECT_EQ(cubit->countText(), "1 Selected");
    EXPECT_EQ(f.haptics.count(HapticImpact::Medium), 0);
    cubit->clearAllExercises();
    EXPECT_EQ(cubit->selectedCount(), 0);
    EXPECT_FALSE(cubit->overlayShown());
    EXPECT_EQ(cubit->bottomSpace(), 120);
    EXPECT_EQ(f.haptics.count(HapticImpact::Medium), 1);
}

TEST(ExercisesPageCubit, OverlayHidesOnTheDetailPage) {
    Fixture f;
    auto cubit = f.open(Fixture::params(ExerciseMode::add_exercises, true, true, false));
    cubit->collectExercise(item("a"));
    cubit->setCurrentRoute("ExerciseDetailRoute");
    EXPECT_FALSE(cubit->overlayShown());
    cubit->setCurrentRoute("ExerciseTableContentRoute");
    EXPECT_TRUE(cubit->overlayShown());
    EXPECT_EQ(cubit->selectedIds(), QStringList{"a"});
}

TEST(ExercisesPageCubit, DoneNeedsTwoPicksForASuperSet) {
    Fixture f;
    auto cubit = f.open(Fixture::params(ExerciseMode::add_superset, true, true, false));
    cubit->collectExercise(item("a"));
    EXPECT_FALSE(cubit->doneEnabled());
    cubit->done();
    EXPECT_TRUE(f.plans.calls.isEmpty());
    cubit->collectExercise(item("b"));
    EXPECT_TRUE(cubit->doneEnabled());
}

struct ModeCase {
    const char *name;
    ExerciseMode mode;
    bool superSet;
    QString call;
};
void PrintTo(const ModeCase &c, std::ostream *os) { *os << c.name; }
const ModeCase kModes[] = {
    {"AddToWorkout", ExerciseMode::add_exercises, false, "workout:a,b,a"},
    {"AddToSuperSet", ExerciseMode::add_exercises, true, "superset:a,b,a"},
    {"NewSuperSet", ExerciseMode::add_superset, false, "circuit:a,b,a"},
    {"NewSuperSetIgnoresTarget", ExerciseMode::add_superset, true, "circuit:a,b,a"},
};
class PageModes : public ::testing::TestWithParam<ModeCase> {};
TEST_P(PageModes, HandsThePicksInPickingOrder) {
    Fixture f;
    auto cubit = f.open(Fixture::params(GetParam().mode, true, true, GetParam().superSet));
    for (const char *id : {"a", "b", "a"}) cubit->collectExercise(item(id));
    EXPECT_TRUE(cubit->addExercisesToWorkout());
    EXPECT_EQ(f.plans.calls, QStringList{GetParam().call});
}
INSTANTIATE_TEST_SUITE_P(Table, PageModes, ::testing::ValuesIn(kModes),
                         [](const auto &info) { return std::string(info.param.name); });

struct DoneCase {
    const char *name;
    const char *route;
    bool superSet;
    bool picker;
    QStringList navigation;
};
void PrintTo(const DoneCase &c, std::ostream *os) { *os << c.name; }
const DoneCase kDone[] = {
    {"ContentTab", "ExercisesRoute", false, false, {"WorkoutRoute"}},
    {"ContentPicker", "ExercisesContentRoute", false, true, {"WorkoutContentRoute"}},
    {"ContentSuperSet", "ExercisesContentRoute", true, true, {"EditSuperSetExercisesRoute"}},
    {"ContentSuperSetTab", "ExercisesRoute", true, false, {"EditSuperSetExercisesRoute"}},
    {"TableTab", "ExerciseTableRoute", false, false, {"close", "WorkoutRoute"}},
    {"TablePicker", "ExerciseTableContentRoute", false, true, {"close", "WorkoutContentRoute"}},
    {"TableSuperSet", "ExerciseTableContentRoute", true, true, {"close", "EditSuperSetExercisesRoute"}},
    {"OtherRouteOnlyClears", "ExerciseTableFilterRoute", false, true, {}},
    {"OtherRouteSuperSetOnlyClears", "AddCustomExerciseOptionsRoute", true, false, {}},
};
class PageDone : public ::testing::TestWithParam<DoneCase> {};
TEST_P(PageDone, NavigatesByRouteThenClears) {
    Fixture f;
    f.navigator.route = QString::fromLatin1(GetParam().route);
    auto cubit = f.open(Fixture::params(ExerciseMode::add_exercises, GetParam().picker, true, GetParam().superSet));
    cubit->collectExercise(item("a"));
    cubit->done();
    EXPECT_EQ(f.navigator.calls, GetParam().navigation);
    EXPECT_EQ(f.plans.calls.size(), 1);
    EXPECT_EQ(cubit->selectedCount(), 0);
    EXPECT_EQ(f.haptics.count(HapticImpact::Medium), 1);
}
INSTANTIATE_TEST_SUITE_P(Table, PageDone, ::testing::ValuesIn(kDone),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ExercisesPageCubit, DoneWhenThePageWentAwayOnlyClears) {
    Fixture f;
    f.navigator.route = "ExerciseTableRoute";
    f.navigator.stillMounted = false;
    auto cubit = f.open(Fixture::params(ExerciseMode::add_exercises, true, true, false));
    cubit->collectExercise(item("a"));
    cubit->done();
    EXPECT_EQ(f.navigator.calls, QStringList{"close"});
    EXPECT_EQ(cubit->selectedCount(), 0);
}

TEST(ExercisesPageCubit, DoneWithoutATargetKeepsThePicks) {
    Fixture f;  // no workout in the parameters, no plan
    auto cubit = f.open(Fixture::params(ExerciseMode::add_exercises, false, false, false));
    cubit->collectExercise(item("a"));
    EXPECT_FALSE(cubit->hasTargetWorkout());
    cubit->done();
    EXPECT_TRUE(f.plans.calls.isEmpty());
    EXPECT_TRUE(f.navigator.calls.isEmpty());
    EXPECT_EQ(cubit->selectedIds(), QStringList{"a"});
    EXPECT_EQ(f.alert.shown, QStringList{"Error"});
    // A superset target is enough in add_exercises, never in add_superset.
    auto toSuperSet = f.open(Fixture::params(ExerciseMode::add_exercises, true, false, true));
    EXPECT_TRUE(toSuperSet->hasTargetWorkout());
    auto newSuperSet = f.open(Fixture::params(ExerciseMode::add_superset, true, false, true));
    EXPECT_FALSE(newSuperSet->hasTargetWorkout());
}

struct SwapCase {
    const char *name;
    bool confirm;
    bool replaces;
    bool superSet;
    bool result;
    QStringList planCalls;
    QStringList navigation;
    QStringList errors;
    int events;
};
void PrintTo(const SwapCase &c, std::ostream *os) { *os << c.name; }
const SwapCase kSwaps[] = {
    {"Confirmed", true, true, false, true, {"swap:Old>New"}, {"WorkoutContentRoute"}, {}, 1},
    {"ConfirmedInSuperSet", true, true, true, true, {"swap:Old>New"}, {"EditSuperSetExercisesRoute"}, {}, 1},
    {"Cancelled", false, true, false, false, {}, {}, {}, 0},
    {"NothingReplaced", true, false, false, false, {"swap:Old>New"}, {}, {"Error"}, 0},
};
class PageSwap : public ::testing::TestWithParam<SwapCase> {};
TEST_P(PageSwap, ConfirmsReplacesAndReports) {
    const auto &c = GetParam();
    Fixture f;
    f.alert.answer = c.confirm;
    f.plans.replaces = c.replaces;
    auto p = Fixture::params(ExerciseMode::swap_exercise, true, true, c.superSet);
    p->showSwapPreview = true;
    p->exerciseToSwap = WorkoutExercise::create(nullptr);
    p->exerciseToSwap->exerciseId = "Old";
    p->exerciseToSwap->exerciseName = "Old Press";
    auto cubit = f.open(p);
    cubit->swapTapped(item("New", "New Fly"));
    EXPECT_EQ(f.alert.asked,
              (QStringList{"Swap Exercise", "Are you sure you want to replace Old Press with New Fly?"}));
    EXPECT_EQ(f.alert.buttons, (QStringList{"Cancel", "Swap"}));
    EXPECT_EQ(f.plans.calls, c.planCalls);
    EXPECT_EQ(f.navigator.calls, c.navigation);
    EXPECT_EQ(f.alert.shown, c.errors);
    EXPECT_EQ(int(f.analytics.events.size()), c.events);
    if (c.events) {
        EXPECT_EQ(f.analytics.events.front(), KVAnalyticsEvent::swap_exercise);
    }
    EXPECT_EQ(f.haptics.count(HapticImpact::Medium), c.events);
    EXPECT_EQ(cubit->selectedCount(), 0);  // swapping never picks
}
INSTANTIATE_TEST_SUITE_P(Table, PageSwap, ::testing::ValuesIn(kSwaps),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(ExercisesPageCubit, HeadingCardAndBarByPlacement) {
    Fixture f;
    auto tab = f.open(Fixture::params(ExerciseMode::add_exercises, false, false, false));
    EXPECT_FALSE(tab->showsHeading());
    EXPECT_DOUBLE_EQ(tab->barShift(1.5), 150.0);
    EXPECT_DOUBLE_EQ(tab->barShift(2.0), 0.0);
    auto p = Fixture::params(ExerciseMode::swap_exercise, true, true, false);
    p->showSwapPreview = true;
    p->exerciseToSwap = WorkoutExercise::create(nullptr);
    p->exerciseToSwap->exerciseId = "Bench_Press";
    p->exerciseToSwap->exerciseName = "   ";
    auto picker = f.open(p);
    EXPECT_TRUE(picker->showsHeading());
    EXPECT_EQ(picker->modeLabel(), "Swap Exercise");
    EXPECT_TRUE(picker->showsSwapCard());
    EXPECT_EQ(picker->swapCardText(), "Bench_Press");
    EXPECT_DOUBLE_EQ(picker->barShift(1.5), 0.0);
}

}  // namespace exercises_page_cubit_test
