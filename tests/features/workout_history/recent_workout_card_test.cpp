// Session cards and the options sheet's delete.

#include "core/display_helpers.h"
#include "core/relative_time.h"
#include "features/workout_history/cubit/recent_workout_card.h"
#include "features/workout_history/cubit/recent_workout_options_cubit.h"
#include "features/workout_history/history_fixture.h"

#include <QSignalSpy>

namespace korvella::test::recent_workout_card_test {
namespace {

class CardTest : public HistoryTest {
protected:
    std::unique_ptr<RecentWorkoutCard> card(const WorkoutSessionItemPtr &s) {
        return std::make_unique<RecentWorkoutCard>(s, generator, navigator, alert);
    }
};

TEST_F(CardTest, SessionWithoutLogsShowsOnlyItsDuration) {
    const auto s = at(QStringLiteral("s1"), berlinTime(2024, 4, 1, 8));
    load({s});
    auto c = card(s);
    EXPECT_EQ(c->workoutName(), QStringLiteral("Push"));
    EXPECT_EQ(c->durationText(), secondsToHoursMinutesSecondsString(3600));
    EXPECT_FALSE(c->showsExercisePill());
    EXPECT_FALSE(c->showsRecordPill());
    EXPECT_TRUE(c->exerciseLines().isEmpty());
    EXPECT_TRUE(c->showsOptionsButton());
    EXPECT_FALSE(c->showsAppleHealthMark());
    EXPECT_EQ(c->relativeTime(), timeAgoFormat(berlinTime(2024, 4, 1, 8)));
}

TEST_F(CardTest, ZeroSecondsAndNoDateNoName) {
    auto s = std::make_shared<WorkoutSessionItem>();
    s->sessionId = QStringLiteral("bare");
    auto c = card(s);
    EXPECT_EQ(c->durationText(), QStringLiteral("0s"));
    EXPECT_EQ(c->workoutName(), QString());
    // No date: the relative time of now.
    EXPECT_EQ(c->relativeTime(), timeAgoFormat(time.now()));
}

TEST_F(CardTest, AppleHealthSessionHasNoOptionsAndOnlyExplainsItself) {
    auto s = at(QStringLiteral("hk"), berlinTime(2024, 4, 1, 8));
    s->source = WorkoutSessionSource::apple_health;
    auto c = card(s);
    EXPECT_FALSE(c->showsOptionsButton());
    EXPECT_TRUE(c->showsAppleHealthMark());
    c->openOptions();
    c->tap();
    EXPECT_TRUE(navigator.calls.isEmpty());
    ASSERT_TRUE(alert.active());
    EXPECT_EQ(alert.title(), Translations().apple_health_workout());
    EXPECT_EQ(alert.message(), Translations().apple_health_workout_description());
    EXPECT_TRUE(alert.showsCloseButton());
}

TEST_F(CardTest, SupersetOfThreeCompletedExercisesAddsThreeAndListsEveryExercise) {
    const QDateTime stamp = berlinTime(2024, 4, 1, 8, 30);
    const auto s = at(QStringLiteral("s1"), berlinTime(2024, 4, 1, 8));
    auto superSet = WorkoutSuperSet::create(&catalogue);
    superSet->exercises = {exercise(QStringLiteral("bench"), {{60, 8, stamp}}),
                           exercise(QStringLiteral("squat"), {{80, 5, stamp}}),
                           exercise(QStringLiteral("row"), {{50, 10, stamp}})};
    load({s}, {logOf(QStringLiteral("l1"), superSet, stamp, QStringLiteral("s1")),
               completedLog(QStringLiteral("l2"), QStringLiteral("bench"), QStringLiteral("s1"), stamp)});
    auto c = card(s);
    EXPECT_EQ(c->completedExerciseCount(), 4);
    EXPECT_TRUE(c->showsExercisePill());
    EXPECT_EQ(c->exercisePillText(), QStringLiteral("4 Exercises"));
    EXPECT_EQ(c->exerciseLines(), (QStringList{"Bench Press", "Squat", "Row", "Bench Press"}));
}

TEST_F(CardTest, TapOpensTheEditableSummaryAndRebuildsWhenItCloses) {
    const QDateTime stamp = berlinTime(2024, 4, 1, 8, 30);
    const auto s = at(QStringLiteral("s1"), berlinTime(2024, 4, 1, 8));
    load({s}, {completedLog(QStringLiteral("l1"), QStringLiteral("bench"), QStringLiteral("s1"), stamp)});
    auto c = card(s);
    ASSERT_EQ(c->completedExerciseCount(), 1);
    QSignalSpy pill(c.get(), &RecentWorkoutCard::exercisePillTextChanged);

    c->tap();
    ASSERT_EQ(navigator.calls, QStringList{"summary"});
    EXPECT_EQ(navigator.summarySession, s);
    EXPECT_EQ(navigator.summaryWorkout, c->mockWorkout());
    EXPECT_TRUE(navigator.summaryEditMode);

    // The summary adds a completed exercise, then goes back.
    awaitTask(store->saveAdvancedExerciseLogs(
        {completedLog(QStringLiteral("l2"), QStringLiteral("squat"), QStringLiteral("s1"), stamp)}));
    EXPECT_EQ(c->completedExerciseCount(), 1);
    navigator.closeSummary();
    EXPECT_EQ(c->completedExerciseCount(), 2);
    EXPECT_EQ(c->exercisePillText(), QStringLiteral("2 Exercises"));
    EXPECT_EQ(c->exerciseLines(), (QStringList{"Bench Press", "Squat"}));
    EXPECT_EQ(pill.count(), 1);
}

TEST_F(CardTest, ACardGoneBeforeTheSummaryClosesIsNotRebuilt) {
    const auto s = at(QStringLiteral("s1"), berlinTime(2024, 4, 1, 8));
    auto c = card(s);
    c->tap();
    const int calls = generator.calls;
    c.reset();
    navigator.closeSummary();
    EXPECT_EQ(generator.calls, calls);
}

TEST_F(CardTest, OptionsButtonOpensTheSheetOfThatSession) {
    auto c = card(at(QStringLiteral("s9"), berlinTime(2024, 4, 1, 8)));
    c->openOptions();
    EXPECT_EQ(navigator.calls, QStringList{"options:s9"});
}

TEST_F(CardTest, AWorkoutThatCannotBeRebuiltLeavesTheSessionsTextsAndNoSummary) {
    const auto s = at(QStringLiteral("s1"), berlinTime(2024, 4, 1, 8), QStringLiteral("Legs"));
    load({s}, {completedLog(QStringLiteral("l1"), QStringLiteral("bench"), QStringLiteral("s1"), berlinTime(2024, 4, 1, 8))});
    NoGeneratorFake failing;
    RecentWorkoutCard c(s, failing, navigator, alert);
    EXPECT_FALSE(c.mockWorkout());
    EXPECT_EQ(c.workoutName(), QStringLiteral("Legs"));
    EXPECT_EQ(c.durationText(), secondsToHoursMinutesSecondsString(3600));
    EXPECT_FALSE(c.showsExercisePill());
    c.tap();
    EXPECT_TRUE(navigator.calls.isEmpty()) << "no summary without its workout";
}

// --- Delete from the options sheet ---

class DeleteTest : public HistoryTest {
protected:
    void SetUp() override {
        HistoryTest::SetUp();
        target = at(QStringLiteral("s1"), berlinTime(2024, 4, 1, 8));
        load({target, at(QStringLiteral("s2"), berlinTime(2024, 4, 2, 8))});
        options = std::make_unique<RecentWorkoutOptionsCubit>(target, alert, *store, navigator);
    }
    WorkoutSessionItemPtr target;
    std::unique_ptr<RecentWorkoutOptionsCubit> options;
};

TEST_F(DeleteTest, ConfirmedDeletesAndClosesTheSheet) {
    options->deleteTapped();
    ASSERT_TRUE(alert.active());
    EXPECT_EQ(alert.title(), QStringLiteral("Delete"));
    EXPECT_EQ(alert.message(), Translations().delete_workout_session_message());
    EXPECT_EQ(alert.buttonLabels(), (QStringList{"Cancel", "Delete"}));
    alert.pressButton(1);
    ASSERT_TRUE(settle([&] { return navigator.calls == QStringList{"closeSheet"}; }));
    EXPECT_EQ(idsOf(*store->workoutSessions()), QStringList{"s2"});
    ASSERT_TRUE(settle([&] { return localCollection(QStringLiteral("workout_sessions")).size() == 1; }));
    EXPECT_FALSE(alert.active());
}

TEST_F(DeleteTest, CancelledLeavesSessionAndSheet) {
    auto answer = options->deleteWorkoutSession();
    alert.pressButton(0);
    EXPECT_FALSE(awaitTask(std::move(answer)));
    EXPECT_TRUE(navigator.calls.isEmpty());
    EXPECT_EQ(store->workoutSessions()->size(), 2u);
}

TEST_F(DeleteTest, FailedDeleteStillClosesTheSheetAndShowsTheErrorAlert) {
    local->faults().failAll();
    options->deleteTapped();
    alert.pressButton(1);
    ASSERT_TRUE(settle([&] { return navigator.calls == QStringList{"closeSheet"}; }));
    ASSERT_TRUE(settle([&] { return alert.active(); }));
    EXPECT_EQ(alert.title(), QStringLiteral("Error"));
}

}  // namespace
}  // namespace korvella::test::recent_workout_card_test
