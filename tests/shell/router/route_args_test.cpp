#include "domain/body/body_tracking_records.h"
#include "domain/domain_enums.h"
#include "domain/nutrition/food.h"
#include "domain/workout_plan/logs/workout_session_item.h"
#include "domain/workout_plan/workout.h"
#include "navigation/route_args_account.h"
#include "navigation/route_args_body.h"
#include "navigation/route_args_exercises.h"
#include "navigation/route_args_fields.h"
#include "navigation/route_args_nutrition.h"
#include "navigation/route_args_workout.h"
#include "navigation/route_table.h"
#include "shell/router/stack_router.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "router_test_support.h"
#include "services/analytics/kv_analytics_event.h"

#include <gtest/gtest.h>

#include <QtCore/QSet>

#include <chrono>

namespace route_args_test {

using namespace korvella;
using namespace korvella::router;
using namespace korvella::router::test;
using namespace std::chrono_literals;

namespace {

// A record that leaves out a required field does not compile; one whose
// fields all have defaults builds empty.
static_assert(!std::is_default_constructible_v<ForgotPasswordRouteArgs>);
static_assert(!std::is_default_constructible_v<SetEntryRouteArgs>);
static_assert(!std::is_default_constructible_v<WorkoutPlanOptionsRouteArgs>);   // callbacks have no empty state
static_assert(std::is_default_constructible_v<HomeRouteArgs>);
static_assert(std::is_default_constructible_v<WorkoutSummaryRouteArgs>);

ProgressPhoto photo(const QString &id) {
    ProgressPhoto p = ProgressPhoto::create(QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC), "/p/" + id + ".jpg",
                                            PhotoPose::front);
    p.id = id;
    return p;
}

WorkoutSessionItemPtr session(const QString &id, int duration = 1800) {
    Json map = {{"workout_name", "Push"}, {"workout_duration", duration}, {"start_time", "2026-03-01 09:00:00 "}};
    return std::make_shared<WorkoutSessionItem>(map, id);
}

// Stand-ins for the feature types carried by identity: only their addresses
// matter, they are never dereferenced.
template <typename T>
T *holder(int &slot) { return reinterpret_cast<T *>(&slot); }
std::shared_ptr<ExercisePageParams> params() {
    auto owner = std::make_shared<int>(0);
    return std::shared_ptr<ExercisePageParams>(owner, reinterpret_cast<ExercisePageParams *>(owner.get()));
}

// One equality case: two records and whether they are equal.
struct EqualityCase {
    const char *name;
    RouteArgsPtr a;
    RouteArgsPtr b;
    bool equal;
};
void PrintTo(const EqualityCase &c, std::ostream *os) { *os << c.name; }

std::vector<EqualityCase> equalityCases() {
    // The cases live as long as the test program, so the services the
    // workout listens to do too (held for good, never destroyed before it).
    static auto *catalogue = new korvella::test::FakeExerciseService;
    static auto *users = new korvella::test::FakeUserService;
    const WorkoutPtr workout = Workout::create(catalogue, users);
    const RouteCallback<void()> action([] {});
    const RouteCallback<void()> otherAction([] {});
    const auto food = std::make_shared<Food>();
    static int slotA = 0, slotB = 0;
    const auto p = params();

    auto saved = [&](RouteCallback<void()> share) {
        return routeArgs(SavedWorkoutOptionsRouteArgs{
            .workout = workout, .duplicateAction = action, .deleteAction = action, .shareAction = share});
    };
    auto set = [&](WorkoutListCubit *cubit, WorkoutViewMode mode) {
        return routeArgs(SetEntryRouteArgs{
            .workoutViewMode = mode, .workoutItem = WorkoutItemPtr(), .workoutListCubit = cubit});
    };
    return {
        {"TimelapseSameOrder", routeArgs(PhotoTimelapseRouteArgs{.photos = {photo("a"), photo("b")}}),
         routeArgs(PhotoTimelapseRouteArgs{.photos = {photo("a"), photo("b")}}), true},
        {"TimelapseOtherOrder", routeArgs(PhotoTimelapseRouteArgs{.photos = {photo("a"), photo("b")}}),
         routeArgs(PhotoTimelapseRouteArgs{.photos = {photo("b"), photo("a")}}), false},
        {"TimelapseShorterList", routeArgs(PhotoTimelapseRouteArgs{.photos = {photo("a"), photo("b")}}),
         routeArgs(PhotoTimelapseRouteArgs{.photos = {photo("a")}}), false},
        {"PlanOptionsUncomparedCallbacks",
         routeArgs(WorkoutPlanOptionsRouteArgs{.onDuplicate = [] {}, .onDelete = [] {}, .onRename = [] {}}),
         routeArgs(WorkoutPlanOptionsRouteArgs{.onDuplicate = [] {}, .onDelete = [] {}, .onRename = [] {}}), true},
        {"PlanOptionsKeyDiffers",
         routeArgs(WorkoutPlanOptionsRouteArgs{.key = "a", .onDuplicate = [] {}, .onDelete = [] {}, .onRename = [] {}}),
         routeArgs(WorkoutPlanOptionsRouteArgs{.onDuplicate = [] {}, .onDelete = [] {}, .onRename = [] {}}), false},
        {"DurationSelectionAlwaysEqual", routeArgs(WorkoutDurationSelectionRouteArgs{}),
         routeArgs(WorkoutDurationSelectionRouteArgs{}), true},
        {"SavedOptionsSameCallbacks", saved(action), saved(action), true},
        {"SavedOptionsOneCallbackDiffers", saved(action), saved(otherAction), false},
        {"DurationPickerUncomparedCallback",
         routeArgs(DurationPickerRouteArgs{.initialDuration = 5min, .onDurationChanged = [](auto) {}}),
         routeArgs(DurationPickerRouteArgs{.initialDuration = 300s, .onDurationChanged = [](auto) {}}), true},
        {"DurationPickerOtherDuration",
         routeArgs(DurationPickerRouteArgs{.initialDuration = 5min, .onDurationChanged = [](auto) {}}),
         routeArgs(DurationPickerRouteArgs{.initialDuration = 6min, .onDurationChanged = [](auto) {}}), false},
        {"SessionsByTheirOwnEquality", routeArgs(RecentWorkoutOptionsRouteArgs{.workoutSession = session("s1")}),
         routeArgs(RecentWorkoutOptionsRouteArgs{.workoutSession = session("s1")}), true},
        {"SessionsThatDiffer", routeArgs(RecentWorkoutOptionsRouteArgs{.workoutSession = session("s1")}),
         routeArgs(RecentWorkoutOptionsRouteArgs{.workoutSession = session("s1", 60)}), false},
        {"SummaryAbsentAgainstPresent", routeArgs(WorkoutSummaryRouteArgs{}),
         routeArgs(WorkoutSummaryRouteArgs{.workoutSessionItem = session("s1")}), false},
        {"FoodWithoutEqualityByIdentity", routeArgs(AddCustomFoodRouteArgs{.food = food}),
         routeArgs(AddCustomFoodRouteArgs{.food = food->copyObject()}), false},
        {"SameFood", routeArgs(AddCustomFoodRouteArgs{.food = food}), routeArgs(AddCustomFoodRouteArgs{.food = food}),
         true},
        {"StateHolderByIdentity", set(holder<WorkoutListCubit>(slotA), WorkoutViewMode::active_workout),
         set(holder<WorkoutListCubit>(slotB), WorkoutViewMode::active_workout), false},
        {"SameStateHolder", set(holder<WorkoutListCubit>(slotA), WorkoutViewMode::active_workout),
         set(holder<WorkoutListCubit>(slotA), WorkoutViewMode::active_workout), true},
        {"EnumerationByValue", set(holder<WorkoutListCubit>(slotA), WorkoutViewMode::active_workout),
         set(holder<WorkoutListCubit>(slotA), WorkoutViewMode::display), false},
        {"PageParamsByIdentity", routeArgs(ExercisesRouteArgs{.params = params()}),
         routeArgs(ExercisesRouteArgs{.params = params()}), false},
        {"SamePageParams", routeArgs(ExercisesRouteArgs{.params = p}), routeArgs(ExercisesRouteArgs{.params = p}), true},
        {"MuscleListsByValue",
         routeArgs(MuscleSelectorRouteArgs{.preSelectedMuscles = {SplitCategory::chest}, .requiredNumberOfMuscles = -1}),
         routeArgs(MuscleSelectorRouteArgs{.preSelectedMuscles = {SplitCategory::chest}, .requiredNumberOfMuscles = -1}),
         true},
        {"MuscleCountDiffers",
         routeArgs(MuscleSelectorRouteArgs{.preSelectedMuscles = {SplitCategory::chest}, .requiredNumberOfMuscles = -1}),
         routeArgs(MuscleSelectorRouteArgs{.preSelectedMuscles = {SplitCategory::chest}, .requiredNumberOfMuscles = 1}),
         false},
        {"LogTypeOptionalCallbackUncompared",
         routeArgs(LogTypeSelectorRouteArgs{.onLogTypeSelected = [](ExerciseCounterType) {}}),
         routeArgs(LogTypeSelectorRouteArgs{}), true},
        {"OtherRecordClass", routeArgs(HomeRouteArgs{}), routeArgs(WorkoutDurationSelectionRouteArgs{}), false},
        {"TestRecordOfTheSameName", routeArgs(HomeRouteArgs{}), testArgs("HomeRouteArgs"), false},
    };
}

class RouteArgsEquality : public ::testing::TestWithParam<EqualityCase> {};

TEST_P(RouteArgsEquality, EqualityAndHashAgree) {
    const auto &c = GetParam();
    EXPECT_EQ(c.a->equals(*c.b), c.equal) << c.a->toString().toStdString() << " vs " << c.b->toString().toStdString();
    EXPECT_EQ(c.b->equals(*c.a), c.equal);
    EXPECT_TRUE(c.a->equals(*c.a));
    if (c.equal) {
        EXPECT_EQ(c.a->hash(), c.b->hash());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RouteArgsEquality, ::testing::ValuesIn(equalityCases()),
                         [](const auto &info) { return std::string(info.param.name); });

// The hash code is the exclusive or of the compared fields' hash codes; an
// absent value has one fixed hash code and uncompared callbacks add nothing.
TEST(RouteArgs, HashIsTheXorOfTheComparedFields) {
    using fields::kAbsentHash;
    EXPECT_EQ(routeArgs(HomeRouteArgs{.initialPage = 3})->hash(), kAbsentHash ^ std::hash<int>{}(3));
    EXPECT_EQ(routeArgs(HomeRouteArgs{.key = "k", .initialPage = 3})->hash(),
              qHash(QStringLiteral("k")) ^ std::hash<int>{}(3));
    EXPECT_EQ(routeArgs(WorkoutPlanOptionsRouteArgs{.onDuplicate = [] {}, .onDelete = [] {}, .onRename = [] {}})->hash(),
              kAbsentHash);
    EXPECT_EQ(routeArgs(LogTypeSelectorRouteArgs{.onLogTypeSelected = [](ExerciseCounterType) {}})->hash(),
              kAbsentHash ^ kAbsentHash);
}

TEST(RouteArgs, TextForm) {
    korvella::test::FakeExerciseService catalogue;
    korvella::test::FakeUserService users;
    const struct {
        RouteArgsPtr args;
        const char *text;
    } cases[] = {
        {routeArgs(HomeRouteArgs{}), "HomeRouteArgs{key: null, initialPage: 0}"},
        {routeArgs(AuthenticationRouteArgs{.view = EAuthenticationView::signup}),
         "AuthenticationRouteArgs{key: null, view: EAuthenticationView.signup, customTitle: null, preventDismiss: false}"},
        {routeArgs(ForgotPasswordRouteArgs{.key = "k", .emailAddress = "a@b.c"}),
         "ForgotPasswordRouteArgs{key: k, emailAddress: a@b.c}"},
        {routeArgs(MuscleSelectorRouteArgs{.preSelectedMuscles = {SplitCategory::chest, SplitCategory::biceps},
                                           .requiredNumberOfMuscles = -1}),
         "MuscleSelectorRouteArgs{key: null, preSelectedMuscles: [SplitCategory.chest, SplitCategory.biceps], "
         "requiredNumberOfMuscles: -1, title: null, injuryMode: false}"},
        {routeArgs(DurationPickerRouteArgs{.initialDuration = 1h + 5min + 3s + 250ms, .onDurationChanged = [](auto) {}}),
         "DurationPickerRouteArgs{key: null, initialDuration: 1:05:03.250000, onDurationChanged: Closure: (Duration) => void}"},
        {routeArgs(WeeklyTargetOptionsRouteArgs{.initialIndex = 2, .onSelected = [](int) {}}),
         "WeeklyTargetOptionsRouteArgs{key: null, initialIndex: 2, onSelected: Closure: (int) => void}"},
        {routeArgs(WorkoutSummaryRouteArgs{.workoutSessionItem = session("s1"), .isEditMode = true}),
         "WorkoutSummaryRouteArgs{key: null, workoutSessionItem: Instance of 'WorkoutSessionItem', workout: null, "
         "isEditMode: true}"},
        {routeArgs(CompleteWorkoutConfirmationRouteArgs{.onFinished = []() -> QCoro::Task<void> { co_return; }}),
         "CompleteWorkoutConfirmationRouteArgs{key: null, onFinished: Closure: () => Task<void>}"},
        {routeArgs(WorkoutShareRouteArgs{.workout = Workout::create(&catalogue, &users),
                                         .analyticsEvent = KVAnalyticsEvent::share_saved_workout_card}),
         "WorkoutShareRouteArgs{key: null, workout: Instance of 'Workout', "
         "analyticsEvent: KVAnalyticsEvent.share_saved_workout_card, subtitle: null}"},
        {routeArgs(EquipmentProfilesRouteArgs{.onApplyPressed = [](std::shared_ptr<UserEquipmentProfile>) {}}),
         "EquipmentProfilesRouteArgs{key: null, targetWorkout: null, targetWorkoutPlan: null, selectionMode: false, "
         "currentEquipmentProfile: null, onApplyPressed: Closure: (UserEquipmentProfile) => void}"},
        {routeArgs(PhotoTimelapseRouteArgs{.photos = {photo("a")}}),
         "PhotoTimelapseRouteArgs{key: null, photos: [Instance of 'ProgressPhoto']}"},
    };
    for (const auto &c : cases) EXPECT_EQ(c.args->toString(), QString::fromUtf8(c.text));
}

// The journey share record carries the weight page's state by value.
TEST(RouteArgs, TheJourneyShareRecordComparesItsStateByValue) {
    BodyWeightState state;
    state.isLoaded = true;
    state.weighInStreak = 4;
    const RouteArgsPtr a = routeArgs(WeightJourneyShareRouteArgs{.state = state, .unitSystem = UnitSystem::metric});
    const RouteArgsPtr b = routeArgs(WeightJourneyShareRouteArgs{.state = state, .unitSystem = UnitSystem::metric});
    const RouteArgsPtr other = routeArgs(WeightJourneyShareRouteArgs{
        .state = state.copyWith({.timeRange = WeightTimeRange::all}), .unitSystem = UnitSystem::metric});
    EXPECT_TRUE(a->equals(*b));
    EXPECT_EQ(a->hash(), b->hash());
    EXPECT_FALSE(a->equals(*other));
    EXPECT_EQ(makeRoute(WeightJourneyShareRouteArgs{.state = state, .unitSystem = UnitSystem::imperial}).name,
              "WeightJourneyShareRoute");
}

TEST(RouteArgs, TypedConstructorsFollowTheTable) {
    const RouteValue home = makeRoute("HomeRoute", HomeRouteArgs{.initialPage = 1});
    EXPECT_EQ(home.name, "HomeRoute");
    ASSERT_TRUE(argsAs<HomeRouteArgs>(home.args));
    EXPECT_EQ(argsAs<HomeRouteArgs>(home.args)->initialPage, 1);
    EXPECT_FALSE(argsAs<WorkoutSummaryRouteArgs>(home.args));
    EXPECT_EQ(makeRoute(ForgotPasswordRouteArgs{.emailAddress = ""}).name, "ForgotPasswordRoute");

    // Every record names a route of the table that takes exactly that record,
    // under the same rule.
    const auto types = appRouteArgsTypes();
    EXPECT_EQ(types.size(), 58u);
    QSet<QString> recordNames;
    for (const auto &t : types) {
        recordNames.insert(t.typeName);
        const RouteClassPtr c = appRouteClass(t.routeName);
        ASSERT_TRUE(c) << t.routeName;
        EXPECT_EQ(c->argsType, t.typeName);
        EXPECT_EQ(c->argsRule, t.mayBeOmitted ? ArgsRule::optional : ArgsRule::required) << t.typeName;
    }
    // Every record the table names exists, except the two detail routes
    // nothing pushes.
    const QSet<QString> later{"WalkingWorkoutDetailRouteArgs", "RunningWorkoutDetailRouteArgs"};
    for (const auto &c : appRouteClasses()) {
        if (c->argsType.isEmpty()) continue;
        EXPECT_TRUE(recordNames.contains(c->argsType) != later.contains(c->argsType)) << c->argsType.toStdString();
    }
}

// The page builder's rules over every route class of the table that takes a
// record: a route that may be omitted gets its all-defaults record; one that
// requires its record refuses none and one of another class.
TEST(RouteArgs, PageBuilderRulesOverTheWholeTable) {
    const RouteArgsPtr foreign = routeArgs(WorkoutDurationSelectionRouteArgs{});
    int optional = 0, required = 0;
    for (const auto &c : appRouteClasses()) {
        if (c->argsRule == ArgsRule::none || c->argsType == "WorkoutDurationSelectionRouteArgs") continue;
        SCOPED_TRACE(c->name.toStdString());
        if (c->argsRule == ArgsRule::optional) {
            ++optional;
            const RouteArgsPtr args = resolveArgs(*c, nullptr);
            ASSERT_TRUE(args);
            EXPECT_EQ(args->typeName(), c->argsType);
            EXPECT_TRUE(args->equals(*resolveArgs(*c, nullptr)));
        } else {
            ++required;
            EXPECT_THROW(resolveArgs(*c, nullptr), MissingParameterError);
            EXPECT_FALSE(defaultRouteArgs(c->argsType));
        }
        EXPECT_THROW(resolveArgs(*c, foreign), MissingParameterError);
    }
    EXPECT_EQ(optional, 8);
    EXPECT_GT(required, 40);
}

TEST(RouteArgs, DefaultRecordsHoldTheirDefaults) {
    const RouteArgsPtr home = resolveArgs(*appRouteClass("HomeRoute"), nullptr);
    ASSERT_TRUE(argsAs<HomeRouteArgs>(home));
    EXPECT_EQ(argsAs<HomeRouteArgs>(home)->initialPage, 0);

    const RouteArgsPtr summaryArgs = resolveArgs(*appRouteClass("WorkoutSummaryRoute"), nullptr);
    const auto *summary = argsAs<WorkoutSummaryRouteArgs>(summaryArgs);
    ASSERT_TRUE(summary);
    EXPECT_FALSE(summary->workoutSessionItem);
    EXPECT_FALSE(summary->workout);
    EXPECT_FALSE(summary->isEditMode);

    const RouteArgsPtr authArgs = resolveArgs(*appRouteClass("AuthenticationRoute"), nullptr);
    const auto *auth = argsAs<AuthenticationRouteArgs>(authArgs);
    ASSERT_TRUE(auth);
    EXPECT_FALSE(auth->view);
    EXPECT_FALSE(auth->preventDismiss);

    // the custom exercise form opens for a new exercise; the detail page
    // cannot open without its exercise
    const RouteArgsPtr customArgs = resolveArgs(*appRouteClass("AddCustomExerciseRoute"), nullptr);
    const auto *custom = argsAs<AddCustomExerciseRouteArgs>(customArgs);
    ASSERT_TRUE(custom);
    EXPECT_FALSE(custom->customExercise);
    EXPECT_THROW(resolveArgs(*appRouteClass("ExerciseDetailRoute"), nullptr), MissingParameterError);

    // a given record is used as it is
    const RouteArgsPtr given = routeArgs(HomeRouteArgs{.initialPage = 1});
    EXPECT_EQ(resolveArgs(*appRouteClass("HomeRoute"), given), given);
}

// Pushes through the app's own table, with a page builder that reads the record.
class AppRouterArgs : public ::testing::Test {
protected:
    class NoGuard : public RouteGuard {
    public:
        QCoro::Task<bool> onNavigation(RouteValue, StackRouter *) override { co_return true; }
    };
    AppRouterArgs() : router([g = std::make_shared<NoGuard>()] { return buildAppRoutes(g); }, {}, &pages) {
        pages.registerPage("AuthenticationRoute", [this](const RouteData &data) {
            const auto *args = argsAs<AuthenticationRouteArgs>(data.args);
            seenView = args && args->view ? int(*args->view) : -1;
            return PageContent{};
        });
        runDetached(router.start());
    }
    PageRegistry pages;
    StackRouter router;
    int seenView = -2;
};

TEST_F(AppRouterArgs, PushesReachThePageWithTheirRecord) {
    pushed(router, makeRoute(AuthenticationRouteArgs{.view = EAuthenticationView::signup}));
    EXPECT_EQ(router.top()->name(), "AuthenticationRoute");
    EXPECT_EQ(seenView, int(EAuthenticationView::signup));
    router.pop();

    pushed(router, makeRoute("AuthenticationRoute"));   // no record: the defaults
    EXPECT_EQ(router.top()->name(), "AuthenticationRoute");
    EXPECT_EQ(seenView, -1);
    router.pop();

    for (const RouteArgsPtr &wrong : {RouteArgsPtr(), routeArgs(HomeRouteArgs{})}) {
        auto p = pushed(router, makeRoute("ForgotPasswordRoute", wrong));
        ASSERT_TRUE(p->done);
        ASSERT_TRUE(p->error);
        EXPECT_THROW(std::rethrow_exception(p->error), MissingParameterError);
        EXPECT_EQ(router.top()->name(), "HomeRoute");
    }
    pushed(router, makeRoute(ForgotPasswordRouteArgs{.emailAddress = ""}));
    EXPECT_EQ(router.top()->name(), "ForgotPasswordRoute");
}

}  // namespace

}  // namespace route_args_test
