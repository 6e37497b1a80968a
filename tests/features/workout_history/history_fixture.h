#pragma once

// The history screens over the real session store (embedded stores in a
// temporary folder, virtual time in Berlin), with fakes for the generator,
// the navigation, the running-session flag and the haptics.

#include "domain/workout_plan/logs/advanced_exercise_log_item.h"
#include "domain/workout_plan/workout.h"
#include "core/completer.h"
#include "features/alert/cubit/alert_cubit.h"
#include "features/workout_history/cubit/workout_history_navigator.h"
#include "features/workout_history/cubit/workout_session_running_protocol.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "services/workout_plan/exercise_log_fixture.h"
#include "support/fake_workout_generator.h"

#include <QStringList>

namespace korvella::test {

// Rebuilds a session's workout from the store's logs of that session, as the
// generator does: named after the session, items copied in log order,
// marked as rebuilt from a session.
class FakeGenerator : public NoGeneratorFake {
public:
    FakeGenerator(ExerciseLogService *&store, ExerciseServiceProtocol &catalogue, UserServiceProtocol &user)
        : store_(store), catalogue_(catalogue), user_(user) {}
    std::shared_ptr<Workout> createMockWorkoutFromSession(const WorkoutSessionItem &session) override {
        ++calls;
        auto workout = Workout::create(&catalogue_, &user_);
        workout->name = session.workoutName;
        workout->isPastWorkout = true;
        std::vector<WorkoutItemPtr> items;
        if (store_) {
            for (const auto &log : *store_->advancedExerciseLogs()) {
                if (!session.sessionId || log->workoutSessionId != session.sessionId || !log->workoutItem) continue;
                WorkoutItemPtr item = log->workoutItem->copyObject();
                item->sourceLogId = log->id;
                items.push_back(item);
            }
        }
        workout->setWorkoutItems(std::move(items));
        return workout;
    }
    int calls = 0;

private:
    ExerciseLogService *&store_;
    ExerciseServiceProtocol &catalogue_;
    UserServiceProtocol &user_;
};

class FakeNavigator : public WorkoutHistoryNavigatorProtocol {
public:
    QCoro::Task<void> openSummary(std::shared_ptr<WorkoutSessionItem> session, std::shared_ptr<Workout> workout,
                                  bool isEditMode) override {
        calls.append(QStringLiteral("summary"));
        summarySession = session;
        summaryWorkout = workout;
        summaryEditMode = isEditMode;
        summaryClosed = Completer<bool>();
        Completer<bool> closed = summaryClosed;
        co_await closed.future();
    }
    void openRecentWorkoutOptions(std::shared_ptr<WorkoutSessionItem> session) override {
        calls.append(QStringLiteral("options:") + session->sessionId.value_or(QString()));
    }
    void openAddPastWorkoutOptions() override { calls.append(QStringLiteral("addPast")); }
    void openCalendar() override { calls.append(QStringLiteral("calendar")); }
    void openWeeklyTargetOptions(int initialIndex, std::function<void(int)> select) override {
        calls.append(QStringLiteral("weeklyTarget:%1").arg(initialIndex));
        onSelected = std::move(select);
    }
    void closeSheet() override { calls.append(QStringLiteral("closeSheet")); }

    // The summary goes back.
    void closeSummary() { summaryClosed.complete(true); }

    QStringList calls;
    std::shared_ptr<WorkoutSessionItem> summarySession;
    std::shared_ptr<Workout> summaryWorkout;
    bool summaryEditMode = false;
    Completer<bool> summaryClosed;
    std::function<void(int)> onSelected;
};

struct RunningFlag : WorkoutSessionRunningProtocol {
    bool isWorkoutSessionActive() const override { return running; }
    bool running = false;
};

class HistoryTest : public ExerciseLogTest {
protected:
    void SetUp() override {
        ExerciseLogTest::SetUp();
        time.install();  // relative times are measured from the app clock
        storePtr = store.get();
        catalogue.add(QStringLiteral("bench"), Json{{"name", "Bench Press"}});
        catalogue.add(QStringLiteral("squat"), Json{{"name", "Squat"}});
        catalogue.add(QStringLiteral("row"), Json{{"name", "Row"}});
    }
    void TearDown() override {
        storePtr = nullptr;
        ExerciseLogTest::TearDown();
    }

    // Stores the sessions and logs locally and lets the store load them.
    void load(const ExerciseLogServiceProtocol::SessionList &sessions,
              const ExerciseLogServiceProtocol::LogList &logs = {}) {
        awaitTask(service->saveWorkoutSessionsLocally(sessions));
        if (!logs.empty()) awaitTask(service->saveAdvancedExerciseLogsLocally(logs));
        announceLocal();
        ASSERT_TRUE(settle([&] {
            return store->workoutSessionsLoadedLocally() && store->advancedExerciseLogsLoadedLocally();
        }));
    }
    // A session of `id` at `start` (Berlin), one hour long.
    WorkoutSessionItemPtr at(const QString &id, const QDateTime &start, const QString &name = QStringLiteral("Push")) {
        auto s = session(id, start);
        s->workoutName = name;
        s->workoutDuration = 3600;
        s->lastDateUpdated = start;
        return s;
    }
    // A log of one completed exercise (two logged sets) of `sessionId`.
    AdvancedExerciseLogItemPtr completedLog(const QString &id, const QString &exerciseId, const QString &sessionId,
                                            const QDateTime &stamp) {
        return logOf(id, exercise(exerciseId, {{60, 8, stamp}, {60, 8, stamp}}), stamp, sessionId);
    }

    ExerciseLogService *storePtr = nullptr;
    FakeGenerator generator{storePtr, catalogue, user};
    FakeNavigator navigator;
    RunningFlag running;
    AlertCubit alert;
    RecordingHaptics haptics;
};

}  // namespace korvella::test
