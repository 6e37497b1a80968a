// Adding a past workout by hand and the session summary's state.

#include "features/workout_history/cubit/add_past_workout_options_cubit.h"
#include "features/workout_history/cubit/recent_workout_card.h"
#include "features/workout_history/cubit/weekly_target_options.h"
#include "features/workout_history/cubit/workout_history_calendar_cubit.h"
#include "features/workout_history/cubit/workout_history_cubit.h"
#include "features/workout_history/cubit/workout_summary_cubit.h"
#include "features/workout_history/history_fixture.h"

namespace korvella::test::add_past_workout_test {
namespace {

class PastWorkoutTest : public HistoryTest {
protected:
    void SetUp() override {
        HistoryTest::SetUp();
        user.userId = QStringLiteral("u1");
        sheet = std::make_unique<AddPastWorkoutOptionsCubit>(user, generator, navigator,
                                                             AddPastWorkoutOptionsCubit::Options{&time, &ids});
    }
    std::unique_ptr<AddPastWorkoutOptionsCubit> sheet;
};

TEST_F(PastWorkoutTest, ManualSessionsAreDatedNowWithNewIdsAndTheCatalogueName) {
    const auto first = sheet->createNewPastWorkoutSessionItem();
    time.advance(std::chrono::minutes(3));
    const auto second = sheet->createNewPastWorkoutSessionItem();
    EXPECT_NE(first->sessionId, second->sessionId);
    EXPECT_EQ(first->startTime, time.now().addSecs(-180));
    EXPECT_EQ(second->startTime, time.now());
    EXPECT_EQ(second->lastDateUpdated.dateTime(), time.now());
    EXPECT_EQ(second->workoutName, QStringLiteral("Manual Workout"));
    EXPECT_EQ(second->workoutDuration, 0);
    EXPECT_EQ(second->userID, QStringLiteral("u1"));
    EXPECT_EQ(second->createdByAppVersion, QStringLiteral("3.2.0"));
    EXPECT_EQ(second->source, WorkoutSessionSource::korvella);
    EXPECT_FALSE(second->endTime.has_value());
    EXPECT_TRUE(store->workoutSessions()->empty());

    const auto workout = sheet->createNewPastWorkout(*second);
    EXPECT_TRUE(workout->workoutItems().empty());
    EXPECT_EQ(workout->name, QStringLiteral("Manual Workout"));
    EXPECT_TRUE(workout->isPastWorkout);
}

TEST_F(PastWorkoutTest, LeavingTheSummaryWithoutALoggedSetStoresNothingAndClosesTheSheet) {
    sheet->addSessionManually();
    ASSERT_EQ(navigator.calls, QStringList{"summary"});
    EXPECT_TRUE(navigator.summaryEditMode);
    EXPECT_EQ(navigator.summaryWorkout->name, QStringLiteral("Manual Workout"));
    // The summary's editors save what they have: nothing logged.
    store->updateAdvancedExerciseLogsFromWorkout(*navigator.summaryWorkout, *navigator.summarySession);
    navigator.closeSummary();
    EXPECT_EQ(navigator.calls, (QStringList{"summary", "closeSheet"}));
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_TRUE(store->workoutSessions()->empty());
}

TEST_F(PastWorkoutTest, ASheetGoneBeforeTheSummaryClosesClosesNothing) {
    sheet->addSessionManually();
    sheet.reset();
    navigator.closeSummary();
    EXPECT_EQ(navigator.calls, QStringList{"summary"});
}

TEST_F(PastWorkoutTest, ASavedLoggedSetPutsTheSessionInTheListAndOnTheCalendarUnderTheWorkoutsName) {
    WorkoutHistoryCubit history(alert, *store, user, generator, running, navigator);
    WorkoutHistoryCalendarCubit::Options options;
    options.clock = &time;
    options.scheduler = &time;
    options.haptics = &haptics;
    WorkoutHistoryCalendarCubit calendar(*store, generator, user, running, alert, navigator, options);
    calendar.selectDay(QStringLiteral("2024-03-20"));  // another day selected: the session is still dated now

    sheet->addSessionManually();
    const auto session = navigator.summarySession;
    const auto workout = navigator.summaryWorkout;
    workout->name = QStringLiteral("Leg Day");
    workout->setWorkoutItems({exercise(QStringLiteral("squat"), {{100, 5, time.now()}})});
    store->updateAdvancedExerciseLogsFromWorkout(*workout, *session);
    ASSERT_TRUE(settle([&] { return store->workoutSessions()->size() == 1; }));

    EXPECT_EQ(session->workoutName, QStringLiteral("Leg Day"));
    ASSERT_EQ(history.sessions()->count(), 1);
    EXPECT_EQ(store->workoutSessions()->front()->sessionId, session->sessionId);
    EXPECT_EQ(store->workoutSessions()->front()->workoutName, QStringLiteral("Leg Day"));
    EXPECT_TRUE(history.sessions()->keyAt(0).startsWith(*session->sessionId + QLatin1Char('_')));
    // Its card finds the logs it was saved with.
    EXPECT_EQ(history.sessions()->cardAt(0)->exerciseLines(), QStringList{"Squat"});
    EXPECT_EQ(history.sessions()->cardAt(0)->workoutName(), QStringLiteral("Leg Day"));
    EXPECT_TRUE(calendar.checkDayStreak(time.now()));
    EXPECT_TRUE(calendar.state().dayWorkoutSessions.empty());
    calendar.selectDay(time.now().toLocalTime().date().toString(Qt::ISODate));
    ASSERT_EQ(calendar.state().dayWorkoutSessions.size(), 1u);
    EXPECT_EQ(calendar.state().dayWorkoutSessions.front()->workoutName, QStringLiteral("Leg Day"));
    navigator.closeSummary();
    EXPECT_EQ(navigator.calls.last(), QStringLiteral("closeSheet"));
}

TEST_F(PastWorkoutTest, SummaryStateHoldsWhatItWasGiven) {
    const auto session = sheet->createNewPastWorkoutSessionItem();
    const auto workout = sheet->createNewPastWorkout(*session);
    WorkoutSummaryCubit summary(session, workout, true);
    EXPECT_EQ(summary.state().workoutSessionItem, session);
    EXPECT_EQ(summary.state().workout, workout);
    EXPECT_TRUE(summary.isEditMode());
    EXPECT_EQ(summary.workoutName(), QStringLiteral("Manual Workout"));
    EXPECT_THROW(WorkoutSummaryCubit(nullptr, workout, false), std::invalid_argument);
}

TEST_F(PastWorkoutTest, WeeklyTargetSheetOffersOneToSevenAndClosesOnAChoice) {
    std::vector<int> chosen;
    WeeklyTargetOptions options([&](int i) { chosen.push_back(i); }, navigator);
    const QStringList texts = options.optionTexts();
    ASSERT_EQ(texts.size(), 7);
    EXPECT_EQ(texts.front(), QStringLiteral("1 day per week"));
    EXPECT_EQ(texts.back(), QStringLiteral("7 days per week"));
    options.select(7);  // no such option
    options.select(6);
    EXPECT_EQ(chosen, std::vector<int>{6});
    EXPECT_EQ(navigator.calls, QStringList{"closeSheet"});
}

}  // namespace
}  // namespace korvella::test::add_past_workout_test
