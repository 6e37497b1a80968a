// The headers above a workout list: which one a mode shows and when it is
// made anew, the settings card's buttons, and the session summary header's
// boxes and edits over the real session store with scripted pickers.

#include "domain/workout_plan/logs/workout_session_item.h"
#include "domain/workout_plan/workout_plan.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "domain/workout_plan/workout_exercise.h"
#include "core/completer.h"
#include "features/workout/cubit/workout_header/workout_header_navigator_protocol.h"
#include "features/workout/cubit/workout_header/workout_list_header_cubit.h"
#include "features/workout/cubit/workout_header/workout_settings_card_cubit.h"
#include "features/workout/cubit/workout_header/workout_summary_header_cubit.h"
#include "features/workout/cubit/workout_header/workout_summary_header_navigator_protocol.h"
#include "platform/apple/haptics.h"
#include "services/data_analysis/data_analysis_service_protocol.h"
#include "services/workout_plan/workout_plan_fixture.h"

#include <gtest/gtest.h>

namespace korvella::test::workout_header_test {
namespace {

class RecordingHeaderNavigator : public WorkoutHeaderNavigatorProtocol {
public:
    void openPlanSettings() override { opened << QStringLiteral("settings"); }
    void openPlanSchedule() override { opened << QStringLiteral("schedule"); }
    void openWorkoutBank() override { opened << QStringLiteral("bank"); }
    QCoro::Task<bool> saveCurrentWorkoutToBank() override {
        ++saveAsks;
        co_return saveAnswer;
    }
    QStringList opened;
    int saveAsks = 0;
    bool saveAnswer = false;
};

// Answers each picker with the value set for it (none: cancelled).
class ScriptedPickers : public WorkoutSummaryHeaderNavigatorProtocol {
public:
    QCoro::Task<std::optional<QDate>> pickDate(QDate initial, QDate first, QDate last) override {
        dateAsked = {initial, first, last};
        co_return date;
    }
    QCoro::Task<std::optional<QTime>> pickTime(QTime initial) override {
        timeAsked = initial;
        co_return time;
    }
    QCoro::Task<void> pushDurationPicker(std::chrono::seconds initial,
                                         std::function<void(std::chrono::seconds)> onChanged) override {
        durationAsked = initial;
        for (auto d : durationMoves) onChanged(d);
        co_return;
    }
    std::optional<QDate> date;
    std::optional<QTime> time;
    std::vector<std::chrono::seconds> durationMoves;
    std::tuple<QDate, QDate, QDate> dateAsked;
    QTime timeAsked;
    std::chrono::seconds durationAsked{-1};
};

// 10 kcal a minute, so the box shows what it was asked for.
class PerMinuteCalories : public DataAnalysisServiceProtocol {
public:
    Measurement calculateCaloriesBurned(std::shared_ptr<KorvellaUser>, int seconds, int) const override {
        ++asks;
        return Measurement(double(seconds / 60 * 10), UnitKilocalories::instance());
    }
    mutable int asks = 0;
};

class Headers : public WorkoutPlanTest {
protected:
    WorkoutPtr loggedWorkout() {
        auto w = workoutNamed(QStringLiteral("Push"), {QStringLiteral("bench")});
        std::dynamic_pointer_cast<WorkoutExercise>(w->workoutItems()[0])->workingSets()[0]->setLogged = true;
        return w;
    }
    WorkoutSummaryHeaderCubit::Services summaryServices() {
        WorkoutSummaryHeaderCubit::Services s;
        s.dataAnalysis = &calories;
        s.exerciseLogService = store.get();
        s.navigator = &pickers;
        s.clock = &time;
        s.haptics = &haptics;
        return s;
    }
    std::shared_ptr<WorkoutSessionItem> sessionAt(QDateTime start, int duration) {
        auto session = std::make_shared<WorkoutSessionItem>();
        session->sessionId = QStringLiteral("s1");
        session->startTime = start;
        session->workoutDuration = duration;
        return session;
    }
    bool settle(const std::function<bool()> &condition) {
        for (int i = 0; i < 50 && !condition(); ++i) QCoreApplication::processEvents();
        return condition();
    }

    ScriptedPickers pickers;
    PerMinuteCalories calories;
    RecordingHaptics haptics;
    RecordingHeaderNavigator navigator;
};

TEST_F(Headers, TheModeChoosesTheHeaderAndItsKey) {
    WorkoutListHeaderCubit::Services s;
    s.summary = summaryServices();
    s.settings.plans = plans.get();
    WorkoutListHeaderCubit header(s);
    auto w = loggedWorkout();
    auto session = sessionAt(berlinTime(2024, 3, 3, 18, 45), 3600);
    header.show({.mode = WorkoutViewMode::edit_workout_summary, .workout = w, .session = session});
    EXPECT_EQ(header.kind(), QStringLiteral("summary"));
    EXPECT_EQ(header.headerKey(), QStringLiteral("workout_summary_header_Push_[") +
                                      w->returnTargetPrimaryMuscles().join(QStringLiteral(", ")) + QLatin1Char(']'));
    WorkoutSummaryHeaderCubit *first = header.summaryHeader();
    ASSERT_TRUE(first);
    // The same workout again keeps the header; changed muscles make a new one.
    header.show({.mode = WorkoutViewMode::edit_workout_summary, .workout = w, .session = session});
    EXPECT_EQ(header.summaryHeader(), first);
    w->setWorkoutItems({});
    header.workoutChanged();
    EXPECT_EQ(header.headerKey(), QStringLiteral("workout_summary_header_Push_[]"));
    EXPECT_NE(header.summaryHeader(), nullptr);

    header.show({.mode = WorkoutViewMode::inactive, .workout = w});
    EXPECT_EQ(header.kind(), QStringLiteral("settings"));
    EXPECT_EQ(header.headerKey(), QStringLiteral("workout_settings_card_Push"));
    EXPECT_EQ(header.summaryHeader(), nullptr);
    ASSERT_TRUE(header.settingsCard());
    for (WorkoutViewMode mode : {WorkoutViewMode::active_workout, WorkoutViewMode::display, WorkoutViewMode::workout_summary}) {
        header.show({.mode = mode, .workout = w});
        EXPECT_EQ(header.kind(), QStringLiteral("none"));
        EXPECT_EQ(header.settingsCard(), nullptr);
    }
}

struct PlanButtonCase {
    const char *name;
    bool temporary;
    std::optional<WorkoutPlanType> planType;
    const char *kind;
    const char *opens;  // "" when it clears the temporary workout
};
void PrintTo(const PlanButtonCase &c, std::ostream *os) { *os << c.name; }
class PlanButton : public Headers, public ::testing::WithParamInterface<PlanButtonCase> {};

TEST_P(PlanButton, FollowsThePlanAndTheTemporaryWorkout) {
    const auto &c = GetParam();
    auto w = workoutNamed(QStringLiteral("Pull"), {QStringLiteral("bench")});
    std::shared_ptr<WorkoutPlan> plan;
    if (c.planType) {
        plan = planOf(QStringLiteral("p1"), QStringLiteral("Plan"), {{0, {w}}});
        plan->planType = *c.planType;
        plans->setWorkoutPlans({plan});
        plans->loadCurrentWorkoutPlan(QStringLiteral("p1"));
    }
    if (c.temporary) plans->setTemporaryWorkout(w);
    WorkoutSettingsCardCubit card({plans.get(), &navigator}, w, plan, c.temporary, false);
    EXPECT_EQ(card.planButtonKind(), QString::fromLatin1(c.kind));
    EXPECT_EQ(card.showTemporaryTag(), c.temporary);
    card.tapPlanButton();
    if (QLatin1String(c.opens).isEmpty()) {
        EXPECT_TRUE(navigator.opened.isEmpty());
        EXPECT_FALSE(plans->workoutPlan()->temporaryWorkout) << "closing drops the temporary workout";
    } else {
        EXPECT_EQ(navigator.opened, QStringList{QString::fromLatin1(c.opens)});
    }
}

const PlanButtonCase kPlanButtons[] = {
    {"TemporaryWorkoutCloses", true, WorkoutPlanType::fixed, "close", ""},
    {"DynamicPlanOpensItsSettings", false, WorkoutPlanType::dynamic, "tune", "settings"},
    {"FixedPlanOpensTheSchedule", false, WorkoutPlanType::fixed, "menu", "schedule"},
    {"PeriodizedPlanOpensTheSchedule", false, WorkoutPlanType::periodized, "menu", "schedule"},
    {"NoPlanOpensTheSchedule", false, std::nullopt, "menu", "schedule"},
};
INSTANTIATE_TEST_SUITE_P(Table, PlanButton, ::testing::ValuesIn(kPlanButtons),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(Headers, TheBookmarkOpensTheBankOnlyWhenSavedAndTheButtonsRestDuringASession) {
    auto w = workoutNamed(QStringLiteral("Legs"), {QStringLiteral("bench")});
    WorkoutSettingsCardCubit card({plans.get(), &navigator}, w, nullptr, false, false);
    // Cancelled or an empty name: the navigator answers false, nothing opens.
    navigator.saveAnswer = false;
    card.tapBookmark();
    ASSERT_TRUE(settle([&] { return navigator.saveAsks == 1; }));
    EXPECT_TRUE(navigator.opened.isEmpty());
    navigator.saveAnswer = true;
    card.tapBookmark();
    ASSERT_TRUE(settle([&] { return navigator.opened == QStringList{QStringLiteral("bank")}; }));

    card.setSessionActive(true);
    EXPECT_TRUE(card.buttonsHidden());
    card.tapBookmark();
    card.tapPlanButton();
    settle([] { return false; });
    EXPECT_EQ(navigator.saveAsks, 2);
    EXPECT_EQ(navigator.opened.size(), 1);
    EXPECT_EQ(card.workoutName(), QStringLiteral("Legs"));
    EXPECT_EQ(card.muscleViewKey(), QStringLiteral("muscle_view_Legs"));
}

TEST_F(Headers, ADateEditKeepsTheTimeWithoutSecondsAndATimeEditKeepsTheDate) {
    auto w = loggedWorkout();
    auto session = sessionAt(QDateTime(QDate(2024, 3, 3), QTime(18, 45, 30)), 3600);
    WorkoutSummaryHeaderCubit header(summaryServices(), w, session);
    EXPECT_EQ(header.startTimeText(), QStringLiteral("6:45 PM"));

    pickers.date = QDate(2024, 3, 5);
    header.tapDate();
    ASSERT_TRUE(settle([&] { return session->startTime->date() == QDate(2024, 3, 5); }));
    EXPECT_EQ(session->startTime->time(), QTime(18, 45, 0));
    const auto &[initial, first, last] = pickers.dateAsked;
    EXPECT_EQ(initial, QDate(2024, 3, 3));
    EXPECT_EQ(first, QDate(1900, 1, 1));
    EXPECT_EQ(last, time.now().date()) << "nothing after today";
    EXPECT_EQ(header.dateText(), QStringLiteral("Tue, 5 Mar 2024"));
    EXPECT_EQ(haptics.count(HapticImpact::Medium), 2) << "the tap's and the change's";
    // The logs were saved again with the session.
    ASSERT_TRUE(store->workoutSessions());
    EXPECT_FALSE(store->workoutSessions()->empty());

    pickers.time = QTime(7, 10, 59);
    header.tapStartTime();
    ASSERT_TRUE(settle([&] { return session->startTime->time() == QTime(7, 10); }));
    EXPECT_EQ(session->startTime->date(), QDate(2024, 3, 5));
    EXPECT_EQ(pickers.timeAsked, QTime(18, 45, 0));
    EXPECT_EQ(header.startTimeText(), QStringLiteral("7:10 AM"));
}

TEST_F(Headers, TheDurationPickerStoresTheLastPickedSecondsAndTheCaloriesFollow) {
    auto w = loggedWorkout();
    auto session = sessionAt(berlinTime(2024, 3, 3, 18), 1800);
    WorkoutSummaryHeaderCubit header(summaryServices(), w, session);
    EXPECT_EQ(header.caloriesText(), QStringLiteral("300 kcal"));
    pickers.durationMoves = {std::chrono::seconds(3600), std::chrono::seconds(3900)};
    header.tapDuration();
    ASSERT_TRUE(settle([&] { return session->workoutDuration == 3900; }));
    EXPECT_EQ(pickers.durationAsked, std::chrono::seconds(1800));
    EXPECT_EQ(header.caloriesText(), QStringLiteral("650 kcal"));
}

TEST_F(Headers, ACancelledPickerChangesNothingAndALoadingHeaderIgnoresTaps) {
    auto w = loggedWorkout();
    const QDateTime start(QDate(2024, 3, 3), QTime(18, 45, 30));
    auto session = sessionAt(start, 1800);
    WorkoutSummaryHeaderCubit header(summaryServices(), w, session);
    header.tapDate();
    header.tapStartTime();
    header.tapDuration();
    settle([] { return false; });
    EXPECT_EQ(*session->startTime, start);
    EXPECT_EQ(session->workoutDuration, 1800);
    EXPECT_EQ(haptics.count(HapticImpact::Medium), 3) << "only the boxes' taps";
    EXPECT_TRUE(!store->workoutSessions() || store->workoutSessions()->empty());

    // Without a workout every box is a skeleton, and taps do nothing.
    WorkoutSummaryHeaderCubit loading(summaryServices(), nullptr, session);
    EXPECT_TRUE(loading.loading());
    pickers.date = QDate(2024, 3, 9);
    loading.tapDate();
    loading.tapCalories();
    settle([] { return false; });
    EXPECT_EQ(haptics.count(HapticImpact::Medium), 3);
    EXPECT_EQ(session->startTime->date(), QDate(2024, 3, 3));
}

TEST_F(Headers, WithoutAStartTheBoxesShowNowAndWithoutTheEstimateNoCalories) {
    auto w = loggedWorkout();
    auto session = sessionAt(QDateTime(), 600);
    session->startTime.reset();
    auto s = summaryServices();
    s.dataAnalysis = nullptr;
    WorkoutSummaryHeaderCubit header(s, w, session);
    EXPECT_EQ(header.dateText(), WorkoutSummaryHeaderCubit::dateTextOf(time.now()));
    EXPECT_EQ(header.caloriesText(), QString()) << "no made-up number";
    pickers.time = QTime(6, 0);
    header.tapStartTime();
    ASSERT_TRUE(settle([&] { return session->startTime.has_value(); }));
    EXPECT_EQ(session->startTime->date(), time.now().date());
    EXPECT_EQ(session->startTime->time(), QTime(6, 0));
}

}  // namespace
}  // namespace korvella::test::workout_header_test
