// The home page's state holder on virtual time: the first page, the plan's
// deletion, the section toggle, the navigation reaction, the greeting and
// which properties a drag signals.

#include "features/home/home_fixture.h"

#include "core/korvella_logger.h"
#include "support/notify_checker.h"

#include <QSignalSpy>

namespace korvella::test::home_cubit_test {
namespace {

using namespace home_fixture;
using namespace std::chrono_literals;

// --- The first page -------------------------------------------------------

struct InitialCase {
    const char *name;
    int initialPage;
    bool workoutPlan;
    bool nutritionPlan;
    double page;
};
void PrintTo(const InitialCase &c, std::ostream *os) { *os << c.name; }

const InitialCase kInitialCases[] = {
    {"AboveTheLastIsClampedToIt", 7, false, false, 4},
    {"BelowTheFirstIsClampedToIt", -2, false, false, 0},
    {"NutritionPlanWithoutWorkoutPlanOpensNutrition", 0, false, true, 1},
    {"AnyWorkoutPlanKeepsTheWorkoutCard", 0, true, true, 0},
    {"NeitherPlanKeepsTheWorkoutCard", 0, false, false, 0},
    {"AnAskedPageStays", 1, true, false, 1},
    {"AnAskedPageStaysWithoutPlans", 3, false, true, 3},
};

class HomeInitialPage : public HomeTest, public ::testing::WithParamInterface<InitialCase> {};

TEST_P(HomeInitialPage, IsChosenOnceBothServicesHaveLoaded) {
    const auto &c = GetParam();
    auto cubit = make(c.initialPage);
    cubit->carouselController()->attach(&carousel);
    loadUser(c.nutritionPlan);
    plans.announce(c.workoutPlan ? plan() : nullptr);
    EXPECT_EQ(cubit->currentPage(), c.page);
    frames.drawFrame();
    EXPECT_EQ(carousel.calls, QStringList{QStringLiteral("jump %1").arg(int(c.page))});
}

INSTANTIATE_TEST_SUITE_P(Table, HomeInitialPage, ::testing::ValuesIn(kInitialCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(HomeTest, NothingIsChosenBeforeBothFlagsAndOnlyOncePerHolder) {
    auto cubit = make();
    std::vector<LogEntry> log;
    KorvellaLogger::setSink([&](const LogEntry &e) { log.push_back(e); });
    users.user = userWithNutritionPlan(true);
    users.announce();  // not loaded yet
    plans.announce(nullptr);
    EXPECT_EQ(cubit->currentPage(), 0);
    EXPECT_EQ(frames.pendingCount(), 0u);
    users.announceLocal();
    EXPECT_EQ(cubit->currentPage(), 1);
    // A later notification with other plans changes nothing.
    users.user = userWithNutritionPlan(false);
    plans.announce(plan());
    users.announceServer();
    EXPECT_EQ(cubit->currentPage(), 1);
    KorvellaLogger::setSink(nullptr);
    const auto lines = std::count_if(log.begin(), log.end(), [](const LogEntry &e) {
        return e.message.startsWith(QLatin1String("Initial page set to"));
    });
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                            [](const LogEntry &e) { return e.message == QLatin1String("Initial page set to 1.0"); }));
}

TEST_F(HomeTest, ServicesLoadedBeforehandChooseDuringConstruction) {
    loadUser(true);
    plans.announce(nullptr);
    auto cubit = make();
    EXPECT_EQ(cubit->currentPage(), 1);
    EXPECT_EQ(cubit->userFirstName(), QStringLiteral("Mira"));
}

TEST_F(HomeTest, FailedLoadsLeaveTheWorkoutCardAndChooseWhenTheFlagsTurnTrue) {
    users.user = userWithNutritionPlan(true);
    auto cubit = make();
    plans.announce(nullptr, /*loaded=*/false);  // the store could not read its plans
    users.announce(QStringLiteral("userDataLoadedFromLocal"));  // flag still false
    EXPECT_EQ(cubit->currentPage(), 0);
    plans.announce(nullptr, true);
    users.announceLocal();
    EXPECT_EQ(cubit->currentPage(), 1);
}

TEST_F(HomeTest, AnUnreadableNutritionPlanCountsAsNone) {
    users.user = KorvellaUser::create(Json{{"body_metrics", {{"nutrition_plan", {{"include_workout_calories", "yes"}}}}}});
    ASSERT_EQ(users.user->bodyMetrics->nutritionPlan, nullptr);
    users.announceLocal();
    plans.announce(nullptr);
    EXPECT_EQ(make()->currentPage(), 0);
}

// --- Deleting the current plan --------------------------------------------

struct DeletionCase {
    const char *name;
    bool nutritionPlan;
    double page;
};
void PrintTo(const DeletionCase &c, std::ostream *os) { *os << c.name; }
const DeletionCase kDeletionCases[] = {{"WithNutritionPlanGoesToNutrition", true, 1},
                                       {"WithoutGoesToWorkout", false, 0}};
class HomePlanDeleted : public HomeTest, public ::testing::WithParamInterface<DeletionCase> {};

TEST_P(HomePlanDeleted, AfterTheChoiceMovesTheCarousel) {
    const auto &c = GetParam();
    auto cubit = make();
    cubit->carouselController()->attach(&carousel);
    loadUser(c.nutritionPlan);
    plans.announce(plan());
    cubit->onPageChanged(3);
    frames.drawFrame();
    carousel.calls.clear();
    plans.announce(nullptr);
    EXPECT_EQ(cubit->currentPage(), c.page);
    EXPECT_FALSE(cubit->hasCurrentWorkoutPlan());
    frames.drawFrame();
    EXPECT_EQ(carousel.calls, QStringList{QStringLiteral("jump %1").arg(int(c.page))});
}

INSTANTIATE_TEST_SUITE_P(Table, HomePlanDeleted, ::testing::ValuesIn(kDeletionCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(HomeTest, APlanAbsentFromTheStartTriggersNoDeletion) {
    auto cubit = make();
    cubit->carouselController()->attach(&carousel);
    loadUser(true);
    plans.announce(plan());  // chosen: the workout card
    cubit->onPageChanged(3);
    frames.drawFrame();
    carousel.calls.clear();
    plans.announce(plan());  // another plan: no deletion
    plans.announce(plans.plan);
    EXPECT_EQ(cubit->currentPage(), 3);
    EXPECT_TRUE(carousel.calls.isEmpty());
}

// --- The section toggle ---------------------------------------------------

TEST_F(HomeTest, TheNutritionCardOpensNothingWithoutAPlan) {
    auto cubit = make();
    users.user = userWithNutritionPlan(false);
    cubit->openPage(1);
    EXPECT_FALSE(cubit->sectionOpen());
    time.advance(200ms);
    EXPECT_TRUE(navigation.pushes.isEmpty());
}

TEST_F(HomeTest, TwoCardTapsWithinTheDelayPushTheRouteOnce) {
    auto cubit = make();
    users.user = userWithNutritionPlan(true);  // the nutrition card opens for a user with a plan
    cubit->openPage(1);
    EXPECT_TRUE(cubit->sectionOpen());
    EXPECT_TRUE(cubit->transitioning());
    EXPECT_EQ(haptics.count(HapticImpact::Light), 1);
    time.advance(50ms);
    cubit->openPage(1);  // ignored
    EXPECT_TRUE(navigation.pushes.isEmpty());
    time.advance(50ms);
    EXPECT_EQ(navigation.pushes, QStringList{QStringLiteral("NutritionRoute")});
    EXPECT_FALSE(cubit->transitioning());
    EXPECT_TRUE(cubit->sectionOpen());
    time.advance(500ms);
    EXPECT_EQ(navigation.pushes.size(), 1);
    EXPECT_EQ(haptics.count(HapticImpact::Light), 1);
    // A tap while open (no return in between) toggles back.
    cubit->openPage(1);
    EXPECT_FALSE(cubit->sectionOpen());
}

TEST_F(HomeTest, ADelayEndingAfterCloseRunsNothing) {
    auto cubit = make();
    cubit->openPage(0);
    cubit->close();
    time.advance(200ms);
    EXPECT_TRUE(navigation.pushes.isEmpty());
    EXPECT_TRUE(cubit->transitioning());
}

TEST_F(HomeTest, CardsAndTheGearOfRoutesWithoutAPageOpenNothing) {
    navigation.registered = {QStringLiteral("TrainRoute")};
    auto cubit = make();
    EXPECT_TRUE(cubit->canOpenPage(0));
    EXPECT_FALSE(cubit->canOpenPage(4));
    EXPECT_FALSE(cubit->canOpenPage(5));
    EXPECT_FALSE(cubit->canOpenSettings());
    cubit->openPage(4);
    cubit->openSettings();
    time.advance(200ms);
    EXPECT_FALSE(cubit->sectionOpen());
    EXPECT_TRUE(haptics.impacts().isEmpty());
    EXPECT_TRUE(navigation.pushes.isEmpty());
    // What is registered later is not seen by a page built before.
    navigation.registered.insert(QStringLiteral("InsightsRoute"));
    EXPECT_FALSE(cubit->canOpenPage(4));
}

TEST_F(HomeTest, TheGearPushesSettingsAndTheBubbleAsksAQuestion) {
    auto cubit = make();
    cubit->openSettings();
    cubit->askQuestion();
    EXPECT_EQ(navigation.pushes, QStringList{QStringLiteral("SettingsRoute")});
    EXPECT_EQ(feedback.questions, 1);
    EXPECT_FALSE(cubit->sectionOpen());
}

TEST_F(HomeTest, TheBubbleIsOffWhileTheSupportChatShowsNothing) {
    feedback.chatShown = false;
    auto cubit = make();
    EXPECT_FALSE(cubit->canAskQuestion());
    cubit->askQuestion();
    EXPECT_EQ(feedback.questions, 0);
}

// --- The navigation -------------------------------------------------------

TEST_F(HomeTest, ASectionPathMovesTheCarouselAndTheReturnClosesTheSection) {
    navigation.report(QStringLiteral("LandingRoute"), QStringLiteral("/"));  // before: not replayed
    auto cubit = make();
    users.user = userWithNutritionPlan(true);
    cubit->carouselController()->attach(&carousel);
    EXPECT_EQ(cubit->currentPage(), 0);
    cubit->openPage(1);
    time.advance(100ms);
    navigation.report(QStringLiteral("DayJournalRoute"), QStringLiteral("/nutrition-route/day-journal-route"));
    EXPECT_EQ(cubit->currentPage(), 1);
    EXPECT_TRUE(cubit->sectionOpen());
    cubit->onPageChanged(1.4);  // a late report of the zoomed carousel
    navigation.report(QStringLiteral("HomeRoute"), QStringLiteral("/"));
    EXPECT_FALSE(cubit->sectionOpen());
    frames.drawFrame();
    EXPECT_EQ(carousel.calls, QStringList{QStringLiteral("jump 1")});  // the latest request: the rounded page
}

TEST_F(HomeTest, WithTwoFragmentsInAPathTheLaterPageWins) {
    auto cubit = make();
    navigation.report(QStringLiteral("X"), QStringLiteral("/train-route/insights-route"));
    EXPECT_EQ(cubit->currentPage(), 4);
    navigation.report(QStringLiteral("Y"), QStringLiteral("/body-route/achievements-route"));
    EXPECT_EQ(cubit->currentPage(), 3);
}

TEST_F(HomeTest, NavigationAfterCloseChangesNothing) {
    auto cubit = make();
    cubit->close();
    navigation.report(QStringLiteral("X"), QStringLiteral("/body-route"));
    EXPECT_EQ(cubit->currentPage(), 0);
}

// --- Greeting, reports and notifications -----------------------------------

TEST_F(HomeTest, TheGreetingFollowsTheLocalHour) {
    const struct {
        int h, m;
        const char *text;
    } cases[] = {{11, 59, "Good morning"}, {12, 0, "Good afternoon"}, {16, 59, "Good afternoon"}, {17, 0, "Good evening"}};
    for (const auto &c : cases) {
        time.setNow(QDateTime(QDate(2024, 1, 15), QTime(c.h, c.m), Qt::LocalTime));
        auto cubit = make();
        EXPECT_EQ(cubit->userGreeting(), QLatin1String(c.text)) << c.h << ":" << c.m;
    }
}

TEST_F(HomeTest, PositionReportsAreDroppedWhileTheCarouselAnimates) {
    auto cubit = make();
    cubit->setCarouselAnimating(true);
    cubit->onPageChanged(2.5);
    EXPECT_EQ(cubit->currentPage(), 0);
    cubit->setCarouselAnimating(false);
    cubit->onPageChanged(2.5);
    EXPECT_EQ(cubit->currentPage(), 2.5);
}

TEST_F(HomeTest, ADragSignalsTheCurrentPageOnly) {
    auto cubit = make();
    NotifyChecker checker(cubit.get());
    QSignalSpy page(cubit.get(), &HomeCubit::currentPageChanged);
    QList<QSignalSpy *> others;
    for (auto signal : {&HomeCubit::userGreetingChanged, &HomeCubit::userFirstNameChanged, &HomeCubit::sectionOpenChanged,
                        &HomeCubit::transitioningChanged, &HomeCubit::hasCurrentWorkoutPlanChanged,
                        &HomeCubit::carouselAnimatingChanged})
        others.append(new QSignalSpy(cubit.get(), signal));
    QStringList mismatches;
    for (int frame = 1; frame <= 60; ++frame) {
        cubit->onPageChanged(frame / 15.0);
        mismatches += checker.mismatches();
    }
    EXPECT_EQ(mismatches, QStringList{});
    EXPECT_EQ(page.count(), 60);
    for (QSignalSpy *spy : others) {
        EXPECT_EQ(spy->count(), 0) << spy->signal().toStdString();
        delete spy;
    }
}

TEST_F(HomeTest, TabChoicesMoveTheCarouselAroundTheirReports) {
    auto cubit = make();
    cubit->carouselController()->attach(&carousel);
    QSignalSpy animating(cubit.get(), &HomeCubit::carouselAnimatingChanged);
    cubit->selectTab(3);
    EXPECT_EQ(cubit->currentPage(), 3);
    EXPECT_EQ(animating.count(), 2);  // set and cleared around the request
    EXPECT_FALSE(cubit->carouselAnimating());
    frames.drawFrame();
    EXPECT_EQ(carousel.calls, QStringList{QStringLiteral("animate 3 400ms")});
    carousel.calls.clear();
    // A drag asks for the page truncated toward zero.
    for (double p : {0.2, 0.9}) {
        cubit->dragTab(p);
        frames.drawFrame();
    }
    cubit->dragTab(1.0);
    frames.drawFrame();
    EXPECT_EQ(carousel.calls, (QStringList{QStringLiteral("animate 0 400ms"), QStringLiteral("animate 0 400ms"),
                                           QStringLiteral("animate 1 400ms")}));
    EXPECT_EQ(cubit->currentPage(), 1.0);
}

TEST_F(HomeTest, CloseDisposesTheControllerAndStopsListening) {
    auto cubit = make();
    cubit->close();
    EXPECT_TRUE(cubit->carouselController()->isDisposed());
    EXPECT_EQ(users.changeListeners(), 0);
    EXPECT_EQ(plans.changeListeners(), 0);
    loadUser(true);
    plans.announce(nullptr);
    EXPECT_EQ(cubit->currentPage(), 0);
}

TEST(HomeStateCopy, TellsAnOmittedFieldFromAnAbsentOne) {
    HomeState s;
    s.userFirstName = QStringLiteral("Mira");
    s.currentWorkoutPlan = WorkoutPlan::create(nullptr, nullptr);
    const HomeState same = s.copyWith({.currentPage = 2.0});
    EXPECT_EQ(same.userFirstName, s.userFirstName);
    EXPECT_EQ(same.currentWorkoutPlan, s.currentWorkoutPlan);
    const HomeState cleared = s.copyWith({.userFirstName = std::optional<QString>(), .currentWorkoutPlan = nullptr});
    EXPECT_FALSE(cleared.userFirstName.has_value());
    EXPECT_EQ(cleared.currentWorkoutPlan, nullptr);
    EXPECT_NE(cleared, s);
    EXPECT_EQ(s.copyWith({}), s);
}

}  // namespace
}  // namespace korvella::test::home_cubit_test
