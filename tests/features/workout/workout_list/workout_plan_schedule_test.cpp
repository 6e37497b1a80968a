// The plan schedule over the real workout store: the week's order from the
// user's first day, one section per day with workouts, the moves (the same
// day to its end, the selected workout kept), selecting and moving in the
// week shown, duplicates, deletions with their haptics and the index rules,
// the reminder time's write-back, the plan notifications, the bad input
// (no plan, a week outside the schedule, a move from a missing day), and the
// page drawn with its one downward scroll and its one shimmer.

#include "domain/workout_plan/workout_plan_week.h"
#include "features/workout/cubit/workout_plan_schedule/workout_card_content.h"
#include "features/workout/cubit/workout_plan_schedule/workout_plan_schedule_cubit.h"
#include "features/workout/cubit/workout_plan_schedule/workout_plan_schedule_days_model.h"
#include "features/workout/cubit/workout_plan_schedule/workout_plan_schedule_navigator_protocol.h"
#include "features/workout/cubit/workout_session/session_fixture.h"
#include "platform/apple/haptics.h"
#include "support/event_loop.h"
#include "support/notify_checker.h"
#include "support/view_harness.h"
#include "ui/icons/icon_fonts.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>

namespace korvella::test::workout_plan_schedule_test {
namespace {

class RecordingScheduleNavigator : public WorkoutPlanScheduleNavigatorProtocol {
public:
    void pushWorkoutPlans() override { ++plansPushes; }
    QCoro::Task<void> pushAddWorkout() override {
        ++addPushes;
        co_return;
    }
    void pushWorkoutOptions(WorkoutOptions o) override { options = std::move(o); }
    QCoro::Task<std::optional<QTime>> pickTime(QTime initial) override {
        asked.push_back(initial);
        std::optional<QTime> answer = time;
        co_return answer;
    }
    void closeSchedule() override { ++closes; }
    bool canOpen(const QString &route) const override { return openable.contains(route); }

    int plansPushes = 0;
    int addPushes = 0;
    int closes = 0;
    std::optional<WorkoutOptions> options;
    std::optional<QTime> time;
    std::vector<QTime> asked;
    QStringList openable;
};

using Days = std::map<int, QStringList>;

class Schedule : public SessionTest {
protected:
    // A one-week plan of named workouts (each also its id), made current.
    std::shared_ptr<WorkoutPlan> follow(const Days &days) {
        std::map<int, std::vector<WorkoutPtr>> workouts;
        for (const auto &[day, names] : days)
            for (const QString &name : names) workouts[day].push_back(workoutNamed(name));
        auto plan = planOf(QStringLiteral("p1"), QStringLiteral("Strength"), workouts);
        plans->setWorkoutPlans({plan});
        plans->loadCurrentWorkoutPlan(*plan->planId);
        return plan;
    }
    void selectAt(int day, int index) {
        auto plan = plans->workoutPlan();
        plan->settings.currentWeekDayIndex = day;
        plan->settings.currentWorkoutIndex = index;
    }
    std::unique_ptr<WorkoutPlanScheduleCubit> make(WeekDay first = WeekDay::monday) {
        user.firstDay = first;
        WorkoutPlanScheduleCubit::Services s{.plans = *plans,
                                             .navigator = &navigator,
                                             .profiles = &profiles,
                                             .haptics = &haptics,
                                             .frames = &frames,
                                             .clock = &time,
                                             .firstDayOfWeek = first};
        return std::make_unique<WorkoutPlanScheduleCubit>(std::move(s));
    }
    // The sections as shown: weekday number and workout names.
    static Days shown(const WorkoutPlanScheduleCubit &cubit) {
        Days days;
        const auto &s = cubit.state();
        for (std::size_t i = 0; i < s.activeWorkoutDayIndexes.size(); ++i) {
            QStringList names;
            for (const auto &w : s.activeWorkoutDaysArray[i]) names << w->name.value_or(QString());
            days[s.activeWorkoutDayIndexes[i]] = names;
        }
        return days;
    }
    // The name on the card that shows as selected; empty when none does.
    static QString selectedName(const WorkoutPlanScheduleCubit &cubit) {
        QString name;
        for (const auto &day : cubit.days()->days())
            for (const WorkoutCardContent *card : day.cards)
                if (card->isSelected()) name += card->name();
        return name;
    }
    WorkoutCardContent *card(const WorkoutPlanScheduleCubit &cubit, const QString &name) {
        for (const auto &day : cubit.days()->days())
            for (WorkoutCardContent *c : day.cards)
                if (c->name() == name) return c;
        return nullptr;
    }
    bool planStored() {
        return settle([&] { return !readLocal(QStringLiteral("advanced_workout_plans"), QStringLiteral("p1")).is_null(); });
    }

    RecordingScheduleNavigator navigator;
    RecordingHaptics haptics;
};

struct WeekCase {
    const char *name;
    WeekDay first;
    QStringList names;
    std::vector<int> indexes;
};
void PrintTo(const WeekCase &c, std::ostream *os) { *os << c.name; }
const WeekCase kWeeks[] = {
    {"MondayFirst", WeekDay::monday, {"Monday", "Thursday", "Sunday"}, {1, 4, 0}},
    {"SundayFirst", WeekDay::sunday, {"Sunday", "Monday", "Thursday"}, {0, 1, 4}},
};
class ScheduleWeek : public Schedule, public ::testing::WithParamInterface<WeekCase> {};

struct MoveCase {
    const char *name;
    Days before;
    std::pair<int, int> selected;   // weekday, index
    int from, index, to;
    Days after;
    QString selectedAfter;
    int impacts;
};
void PrintTo(const MoveCase &c, std::ostream *os) { *os << c.name; }
const MoveCase kMoves[] = {
    {"SameDayGoesToTheEnd", {{1, {"A", "B", "C"}}}, {1, 2}, 1, 0, 1, {{1, {"B", "C", "A"}}}, "C", 1},
    {"TheLastOfADayTakesItsSection", {{1, {"A"}}, {4, {"B"}}}, {4, 0}, 1, 0, 4, {{4, {"B", "A"}}}, "B", 1},
    {"TheSelectedWorkoutStaysSelected", {{1, {"A", "B"}}, {4, {"C"}}}, {1, 0}, 1, 0, 5,
     {{1, {"B"}}, {4, {"C"}}, {5, {"A"}}}, "A", 1},
    {"AMissingFromDayChangesNothing", {{1, {"A"}}}, {1, 0}, 3, 0, 1, {{1, {"A"}}}, "A", 0},
    {"AMissingWorkoutChangesNothing", {{1, {"A"}}}, {1, 0}, 1, 4, 2, {{1, {"A"}}}, "A", 0},
};
class ScheduleMove : public Schedule, public ::testing::WithParamInterface<MoveCase> {};

struct DeleteCase {
    const char *name;
    Days before;
    std::pair<int, int> selected;
    int day, index;
    Days after;
    QString selectedAfter;
};
void PrintTo(const DeleteCase &c, std::ostream *os) { *os << c.name; }
const DeleteCase kDeletes[] = {
    // The index stays: the selection passes to the workout that followed.
    {"BeforeTheSelectedOnItsDay", {{1, {"A", "B", "C"}}}, {1, 1}, 1, 0, {{1, {"B", "C"}}}, "C"},
    {"AfterTheSelected", {{1, {"A", "B", "C"}}}, {1, 0}, 1, 2, {{1, {"A", "B"}}}, "A"},
    // The selected day empties: the first day from Monday on with workouts.
    {"TheLastOfTheSelectedDay", {{0, {"S"}}, {3, {"W"}}, {5, {"F"}}}, {3, 0}, 3, 0, {{0, {"S"}}, {5, {"F"}}}, "F"},
};
class ScheduleDelete : public Schedule, public ::testing::WithParamInterface<DeleteCase> {};

struct TimeCase {
    const char *name;
    std::optional<QTime> answer;
    QTime after;
};
void PrintTo(const TimeCase &c, std::ostream *os) { *os << c.name; }
const TimeCase kTimes[] = {
    {"AnotherTime", QTime(18, 30), QTime(18, 30)},
    {"TheSameTime", QTime(7, 0), QTime(7, 0)},
    {"Cancelled", std::nullopt, QTime(7, 0)},
};
class ScheduleTime : public Schedule, public ::testing::WithParamInterface<TimeCase> {};

struct ScrollCase {
    const char *name;
    double offset, centre, screen, minExtent, maxExtent;
    std::optional<double> target;
};
void PrintTo(const ScrollCase &c, std::ostream *os) { *os << c.name; }
const ScrollCase kScrolls[] = {
    {"BelowTheMiddleScrollsDown", 0, 700, 800, 0, 2000, 300},
    {"ClampedToTheEnd", 100, 1500, 800, 0, 600, 600},
    {"AtTheMiddleStays", 0, 400, 800, 0, 2000, std::nullopt},
    {"AboveTheMiddleNeverScrollsUp", 300, 100, 800, 0, 2000, std::nullopt},
    {"ListShorterThanTheScreenStays", 0, 700, 800, 0, -50, std::nullopt},
};
class ScheduleScroll : public ::testing::TestWithParam<ScrollCase> {};

struct DirectionCase {
    const char *name;
    bool rightToLeft;
};
void PrintTo(const DirectionCase &c, std::ostream *os) { *os << c.name; }
class ScheduleDirection : public Schedule, public ::testing::WithParamInterface<DirectionCase> {};

}  // namespace

TEST_P(ScheduleWeek, ListsTheDaysWithWorkoutsFromTheUsersFirstDay) {
    follow({{0, {"Sun"}}, {1, {"Mon"}}, {4, {"Thu"}}});
    auto cubit = make(GetParam().first);
    EXPECT_EQ(cubit->state().activeWorkoutDays, GetParam().names);
    EXPECT_EQ(cubit->state().activeWorkoutDayIndexes, GetParam().indexes);
    ASSERT_EQ(cubit->days()->rowCount(), 3);
    const QModelIndex first = cubit->days()->index(0);
    EXPECT_EQ(first.data(WorkoutPlanScheduleDaysModel::DayIndexRole).toInt(), GetParam().indexes.front());
    EXPECT_EQ(first.data(WorkoutPlanScheduleDaysModel::DayNameRole).toString(), GetParam().names.front());
    EXPECT_EQ(cubit->planName(), QStringLiteral("Strength"));
}
INSTANTIATE_TEST_SUITE_P(Table, ScheduleWeek, ::testing::ValuesIn(kWeeks),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_P(ScheduleMove, MovesInTheShownWeekAndKeepsTheSelection) {
    const auto &c = GetParam();
    follow(c.before);
    selectAt(c.selected.first, c.selected.second);
    auto cubit = make();
    QAbstractItemModelTester tester(cubit->days(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    const int notified = planNotifications;
    cubit->changeWorkoutDay(c.from, c.index, c.to);
    EXPECT_EQ(shown(*cubit), c.after);
    EXPECT_EQ(selectedName(*cubit), c.selectedAfter);
    EXPECT_EQ(haptics.count(HapticImpact::Medium), c.impacts);
    EXPECT_EQ(planNotifications - notified, c.impacts);   // a refused move tells nobody
}
INSTANTIATE_TEST_SUITE_P(Table, ScheduleMove, ::testing::ValuesIn(kMoves),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_P(ScheduleDelete, TwoImpactsAndTheIndexRules) {
    const auto &c = GetParam();
    follow(c.before);
    selectAt(c.selected.first, c.selected.second);
    auto cubit = make();
    cubit->deleteWorkout(c.day, c.index);
    EXPECT_EQ(haptics.impacts(), (QList<HapticImpact>{HapticImpact::Medium, HapticImpact::Medium}));
    EXPECT_EQ(shown(*cubit), c.after);
    // The store tells its listeners after the next frame; the cards follow.
    frames.drawFrame();
    EXPECT_EQ(selectedName(*cubit), c.selectedAfter);
}
INSTANTIATE_TEST_SUITE_P(Table, ScheduleDelete, ::testing::ValuesIn(kDeletes),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_P(ScheduleTime, AnyOutcomeWritesBackSavesAndNotifies) {
    const auto &c = GetParam();
    follow({{1, {"A", "B"}}});
    auto cubit = make();
    navigator.time = c.answer;
    const int notified = planNotifications;
    WorkoutCardContent *a = card(*cubit, QStringLiteral("A"));
    ASSERT_NE(a, nullptr);
    a->selectTime();
    drain();
    ASSERT_EQ(navigator.asked, std::vector<QTime>{QTime(7, 0)});
    // The day keeps its workouts in time order: A is found by its name.
    WorkoutPtr workout;
    for (const auto &w : plans->workoutPlan()->returnWorkoutList(1))
        if (w->name == QStringLiteral("A")) workout = w;
    ASSERT_NE(workout, nullptr);
    EXPECT_EQ(workout->workoutReminderTime->time(), c.after);
    EXPECT_EQ(workout->workoutReminderTime->date(), time.now().date());
    EXPECT_GE(planNotifications - notified, 1);
    EXPECT_TRUE(planStored());
    EXPECT_EQ(card(*cubit, QStringLiteral("A"))->reminderTime(), workout->reminderTimeString());
}
INSTANTIATE_TEST_SUITE_P(Table, ScheduleTime, ::testing::ValuesIn(kTimes),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_P(ScheduleScroll, TargetsTheMiddleDownwardsOnly) {
    const auto &c = GetParam();
    EXPECT_EQ(scheduleScrollTarget(c.offset, c.centre, c.screen, c.minExtent, c.maxExtent), c.target);
}
INSTANTIATE_TEST_SUITE_P(Table, ScheduleScroll, ::testing::ValuesIn(kScrolls),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Schedule, SelectingAndMovingInWeekOneLeaveWeekZeroAlone) {
    auto plan = follow({{1, {"A0", "B0", "C0"}}});
    auto week1 = WorkoutPlanWeek::create(&catalogue, &user);
    auto day = WorkoutPlanDay::create(&catalogue, &user);
    day->setWorkouts({workoutNamed(QStringLiteral("A1")), workoutNamed(QStringLiteral("B1")),
                      workoutNamed(QStringLiteral("C1"))});
    week1->setWorkoutPlanDay(1, day);
    plan->schedule.push_back(week1);
    plan->settings.currentWeekIndex = 1;
    auto cubit = make();
    EXPECT_EQ(shown(*cubit), (Days{{1, {"A1", "B1", "C1"}}}));

    card(*cubit, QStringLiteral("C1"))->select();
    EXPECT_EQ(plan->settings.currentWeekIndex, 1);
    EXPECT_EQ(plan->currentWorkout()->name, QStringLiteral("C1"));
    EXPECT_EQ(navigator.closes, 1);
    EXPECT_EQ(selectedName(*cubit), QStringLiteral("C1"));

    cubit->changeWorkoutDay(1, 0, 1);
    EXPECT_EQ(shown(*cubit), (Days{{1, {"B1", "C1", "A1"}}}));
    EXPECT_EQ(namesOn(*plan, 1), (QStringList{"B1", "C1", "A1"}));
    QStringList week0;
    for (const auto &w : plan->schedule.front()->returnWorkoutPlanDay(1)->workouts()) week0 << *w->name;
    EXPECT_EQ(week0, (QStringList{"A0", "B0", "C0"}));
    EXPECT_EQ(plan->currentWorkout()->name, QStringLiteral("C1"));
}

TEST_F(Schedule, ADuplicateFollowsItsOriginalWithANewIdAndTheNewMark) {
    follow({{1, {"A", "B"}}});
    auto cubit = make();
    const auto original = plans->workoutPlan()->returnWorkoutList(1).front();
    cubit->duplicateWorkout(1, original, 0);
    EXPECT_EQ(shown(*cubit), (Days{{1, {"A", "A", "B"}}}));
    const auto copy = cubit->state().activeWorkoutDaysArray.front()[1];
    EXPECT_NE(copy, original);
    EXPECT_NE(copy->workoutId, original->workoutId);
    EXPECT_TRUE(copy->highlightAsNew);
    EXPECT_FALSE(original->highlightAsNew);
    EXPECT_EQ(haptics.impacts(), QList<HapticImpact>{HapticImpact::Medium});
}

TEST_F(Schedule, RenameTakesBlanksAsTypedAndIgnoresAnEmptyName) {
    follow({{1, {"A"}}});
    auto cubit = make();
    card(*cubit, QStringLiteral("A"))->openOptions();
    ASSERT_TRUE(navigator.options);
    navigator.options->rename(QString());
    EXPECT_EQ(plans->workoutPlan()->returnWorkoutList(1).front()->name, QStringLiteral("A"));
    EXPECT_TRUE(haptics.impacts().isEmpty());
    navigator.options->rename(QStringLiteral("  "));
    EXPECT_EQ(plans->workoutPlan()->returnWorkoutList(1).front()->name, QStringLiteral("  "));
    EXPECT_EQ(card(*cubit, QStringLiteral("  "))->name(), QStringLiteral("  "));
    EXPECT_EQ(haptics.impacts(), QList<HapticImpact>{HapticImpact::Medium});
    EXPECT_TRUE(planStored());
    // The sheet's other actions reach the card's day and position.
    navigator.options->changeDay(WeekDay::friday);
    EXPECT_EQ(shown(*cubit), (Days{{5, {"  "}}}));
}

TEST_F(Schedule, ANotificationReplacesThePlanAndRebuildsTheCardsButNotTheDays) {
    follow({{1, {"A", "B"}}});
    selectAt(1, 0);
    auto cubit = make();
    NotifyChecker checker(cubit.get());
    const int count = cubit->refreshCount();
    EXPECT_EQ(selectedName(*cubit), QStringLiteral("A"));
    selectAt(1, 1);
    plans->notifyListeners();
    EXPECT_EQ(cubit->refreshCount(), count + 1);
    EXPECT_EQ(selectedName(*cubit), QStringLiteral("B"));
    EXPECT_EQ(checker.mismatches(), QStringList{});

    // Another plan: the scroll is armed again and its name shows; its days
    // wait for the next refresh.
    cubit->scrollToSelected(800);
    frames.drawFrame();
    EXPECT_FALSE(cubit->didScrollToSelected());   // no list on screen yet
    auto other = planOf(QStringLiteral("p2"), QStringLiteral("Cardio"), {{2, {workoutNamed(QStringLiteral("Run"))}}});
    plans->setWorkoutPlans({plans->workoutPlan(), other});
    plans->loadCurrentWorkoutPlan(QStringLiteral("p2"));
    EXPECT_EQ(cubit->planName(), QStringLiteral("Cardio"));
    EXPECT_EQ(shown(*cubit), (Days{{1, {"A", "B"}}}));
    checker.mismatches();
    cubit->refresh();
    EXPECT_EQ(shown(*cubit), (Days{{2, {"Run"}}}));
    EXPECT_EQ(checker.mismatches(), QStringList{});

    // Closed, it listens no more.
    const int closedAt = cubit->refreshCount();
    cubit->close();
    plans->notifyListeners();
    EXPECT_EQ(cubit->refreshCount(), closedAt);
}

TEST_F(Schedule, WithoutAPlanOrWithItsWeekOutsideTheScheduleItShowsNothingAndChangesNothing) {
    auto cubit = make();
    EXPECT_TRUE(cubit->isEmpty());
    EXPECT_EQ(cubit->planName(), QString());
    cubit->selectWorkout(1, 0);
    cubit->changeWorkoutDay(1, 0, 2);
    cubit->deleteWorkout(1, 0);
    cubit->onTimeChanged();
    EXPECT_TRUE(haptics.impacts().isEmpty());
    cubit.reset();

    auto plan = follow({{1, {"A"}}});
    plan->settings.currentWeekIndex = 3;
    cubit = make();
    EXPECT_TRUE(cubit->isEmpty());
    EXPECT_EQ(cubit->days()->rowCount(), 0);
    cubit->changeWorkoutDay(1, 0, 2);
    EXPECT_EQ(plan->schedule.front()->returnWorkoutPlanDay(1)->workouts().size(), 1u);
    EXPECT_TRUE(haptics.impacts().isEmpty());
}

TEST_F(Schedule, TheTopBarOpensThePlansOnlyWithAPageAndRefreshesAfterTheAddSheet) {
    follow({{1, {"A"}}});
    auto cubit = make();
    EXPECT_FALSE(cubit->canOpenPlans());
    cubit->openWorkoutPlans();
    EXPECT_EQ(navigator.plansPushes, 0);
    navigator.openable = {QStringLiteral("WorkoutPlansRoute")};
    auto second = make();
    EXPECT_TRUE(second->canOpenPlans());
    second->openWorkoutPlans();
    EXPECT_EQ(navigator.plansPushes, 1);

    // A workout added while the sheet was open shows once it closed.
    auto day = WorkoutPlanDay::create(&catalogue, &user);
    day->setWorkouts({workoutNamed(QStringLiteral("New"))});
    plans->workoutPlan()->schedule.front()->setWorkoutPlanDay(4, day);
    const int count = second->refreshCount();
    second->openAddWorkout();
    drain();
    EXPECT_EQ(navigator.addPushes, 1);
    EXPECT_EQ(second->refreshCount(), count + 1);
    EXPECT_EQ(shown(*second), (Days{{1, {"A"}}, {4, {"New"}}}));
}

// The page drawn: a selected card below the middle is scrolled to once, a
// newly added card shimmers once, and a tap on a card selects it.
TEST_F(Schedule, ThePageScrollsOnceToTheSelectedCardAndShimmersANewOne) {
    IconFonts::ensureLoaded();
    Days days;
    for (int d = 0; d < 7; ++d) days[d] = {QStringLiteral("W%1a").arg(d), QStringLiteral("W%1b").arg(d)};
    follow(days);
    selectAt(6, 1);   // Saturday's second: near the end of a Monday-first week
    plans->workoutPlan()->returnWorkoutList(2)[1]->highlightAsNew = true;
    auto cubit = make();
    cubit->setParent(nullptr);
    ViewHarness view;
    view.resize(351, 844);
    ASSERT_TRUE(view.load(QStringLiteral("features/workout/view/workout_plan_schedule/WorkoutPlanSchedulePage.qml"),
                          {{"cubit", QVariant::fromValue(cubit.get())}}));
    QQuickItem *list = view.item(QStringLiteral("scheduleList"));
    QObject *animation = view.root()->findChild<QObject *>(QStringLiteral("scheduleScrollAnimation"));
    ASSERT_TRUE(list && animation);
    EXPECT_EQ(view.text(QStringLiteral("scheduleTitle")), QStringLiteral("Strength"));
    EXPECT_EQ(view.text(QStringLiteral("workoutDayName")), QStringLiteral("Monday"));
    // The frame after the sections were laid out.
    ASSERT_TRUE(view.waitUntil([&] {
        QQuickItem *c = view.item(QStringLiteral("workoutCard_W6b"));
        return c && c->mapToScene({0, 0}).y() > 844;
    }));
    frames.drawFrame();
    ASSERT_TRUE(cubit->didScrollToSelected());
    ASSERT_TRUE(view.waitUntil([&] { return list->property("contentY").toDouble() > 0 &&
                                            !animation->property("running").toBool(); }));
    QQuickItem *selected = view.item(QStringLiteral("workoutCard_W6b"));
    ASSERT_NE(selected, nullptr);
    const double centre = selected->mapRectToScene(selected->boundingRect()).center().y();
    const double maxY = list->property("contentHeight").toDouble() - list->height();
    const double contentY = list->property("contentY").toDouble();
    EXPECT_TRUE(std::abs(centre - 844.0 / 2) < 2 || std::abs(contentY - maxY) < 1) << centre << " " << contentY;
    QQuickItem *shimmer = ViewHarness::findIn(view.item(QStringLiteral("workoutCard_W2b")), QStringLiteral("workoutCardShimmer"));
    ASSERT_NE(shimmer, nullptr);
    EXPECT_TRUE(shimmer->property("running").toBool());
    view.screenshot(QStringLiteral("plan_schedule_scrolled"));

    // A rebuild scrolls no more and plays no shimmer again.
    ASSERT_TRUE(view.waitUntil([&] { return !plans->workoutPlan()->returnWorkoutList(2)[1]->highlightAsNew; }));
    list->setProperty("contentY", 0.0);
    plans->notifyListeners();
    frames.drawFrame();
    drain();
    EXPECT_DOUBLE_EQ(list->property("contentY").toDouble(), 0.0);
    shimmer = ViewHarness::findIn(view.item(QStringLiteral("workoutCard_W2b")), QStringLiteral("workoutCardShimmer"));
    ASSERT_NE(shimmer, nullptr);
    EXPECT_FALSE(shimmer->property("running").toBool());

    view.click(QStringLiteral("workoutCard_W1a"));
    EXPECT_EQ(plans->workoutPlan()->currentWorkout()->name, QStringLiteral("W1a"));
    EXPECT_EQ(navigator.closes, 1);
}

TEST_P(ScheduleDirection, ASelectedCardAboveTheMiddleLeavesTheListAtTheTop) {
    IconFonts::ensureLoaded();
    follow({{1, {"A", "B"}}, {2, {"C"}}});
    selectAt(1, 1);
    auto cubit = make();
    ViewHarness view;
    ASSERT_TRUE(view.loadSource(R"(
import QtQuick
import Korvella
Rectangle {
    id: frame
    required property WorkoutPlanScheduleCubit cubit
    required property bool rtl
    width: 390; height: 844
    color: "#101020"
    LayoutMirroring.enabled: frame.rtl
    LayoutMirroring.childrenInherit: true
    WorkoutPlanSchedulePage { anchors.fill: parent; cubit: frame.cubit }
}
)", {{"cubit", QVariant::fromValue(cubit.get())}, {"rtl", GetParam().rightToLeft}}));
    ASSERT_TRUE(view.waitUntil([&] {
        QQuickItem *c = view.item(QStringLiteral("workoutCard_C"));
        return c && c->mapToScene({0, 0}).y() > 100;
    }));
    frames.drawFrame();
    drain();
    EXPECT_TRUE(cubit->didScrollToSelected());
    EXPECT_DOUBLE_EQ(view.item(QStringLiteral("scheduleList"))->property("contentY").toDouble(), 0.0);
    EXPECT_EQ(view.text(QStringLiteral("workoutCardTimeText")), QStringLiteral("7:00 AM"));
    // The profile's name: the plan's profile, as the workout names none.
    EXPECT_TRUE(profiles.asked.contains(QStringLiteral("all_equipment")));
    // The time button sits at the start of the card, the options at its end.
    QQuickItem *time = view.item(QStringLiteral("workoutCardTime"));
    QQuickItem *options = view.item(QStringLiteral("workoutCardOptions"));
    ASSERT_TRUE(time && options);
    EXPECT_EQ(time->mapToScene({0, 0}).x() > options->mapToScene({0, 0}).x(), GetParam().rightToLeft);
    view.screenshot(QStringLiteral("plan_schedule_") + QLatin1String(GetParam().name));
}
INSTANTIATE_TEST_SUITE_P(Table, ScheduleDirection,
                         ::testing::Values(DirectionCase{"LeftToRight", false}, DirectionCase{"RightToLeft", true}),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace korvella::test::workout_plan_schedule_test
