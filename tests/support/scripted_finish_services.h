#pragma once

// Recording fakes of the services a finished workout is handed to: the
// gamification service, the insights service's energy estimate, the
// generator's progression and the coach's workout-completed view. Each keeps
// its calls in order; the awaited ones answer as scripted: a result, an
// error, or a hang until the test releases them (an unreleased hang never
// ends, as a stuck network call would not).

#include "domain/user/korvella_user.h"
#include "core/async.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "domain/workout_plan/logs/workout_session_item.h"
#include "domain/workout_plan/workout.h"
#include "core/completer.h"
#include "features/assistant/cubit/workout_completed_coach_protocol.h"
#include "support/fake_workout_generator.h"
#include "services/data_analysis/data_analysis_service_protocol.h"
#include "services/gamification/gamification_service_protocol.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace korvella::test {

// How an awaited fake answers.
enum class FakeAnswer { result, error, hang };

// Holds the hanging calls of one fake until released.
class FakeGate {
public:
    QCoro::Task<void> wait() {
        ++waiting;
        co_await completer_.future();
    }
    void release() { completer_.complete(true); }
    int waiting = 0;

private:
    Completer<bool> completer_;
};

class RecordingGamificationService : public GamificationServiceProtocol {
public:
    struct Call {
        std::shared_ptr<Workout> workout;
        std::shared_ptr<WorkoutSessionItem> session;
    };

    QCoro::Task<GamificationResult> processWorkoutCompletion(std::shared_ptr<Workout> workout,
                                                             std::shared_ptr<WorkoutSessionItem> session) override {
        calls.push_back({workout, session});
        if (answer == FakeAnswer::hang) co_await gate.wait();
        if (answer == FakeAnswer::error) throw std::runtime_error("gamification fake: scripted failure");
        co_return copied(result);
    }
    std::shared_ptr<UserKorvella> currentKorvella() const override {
        throw std::runtime_error("gamification fake: no streak record");
    }
    UserRank currentRank() const override { throw std::runtime_error("gamification fake: no streak record"); }
    std::optional<GamificationResult> latestWorkoutResult() const override {
        if (failLatest) throw std::runtime_error("gamification fake: scripted failure");
        return latest;
    }
    // Makes `r` the latest result and tells the listeners.
    void announce(GamificationResult r) {
        latest = std::move(r);
        Q_EMIT changed(QString());
    }
    int changeListeners() const { return receivers(SIGNAL(changed(QString))); }

    FakeAnswer answer = FakeAnswer::result;
    GamificationResult result;
    std::optional<GamificationResult> latest;
    bool failLatest = false;
    std::vector<Call> calls;
    FakeGate gate;
};

class RecordingDataAnalysisService : public DataAnalysisServiceProtocol {
public:
    struct Call {
        std::shared_ptr<KorvellaUser> user;
        int durationSeconds = 0;
        int averageHeartRateBPM = 0;
    };

    Measurement calculateCaloriesBurned(std::shared_ptr<KorvellaUser> user, int durationSeconds,
                                        int averageHeartRateBPM) const override {
        calls.push_back({std::move(user), durationSeconds, averageHeartRateBPM});
        if (fail) throw std::runtime_error("data analysis fake: scripted failure");
        return Measurement(kilocalories, UnitKilocalories::instance());
    }

    double kilocalories = 0;
    bool fail = false;
    mutable std::vector<Call> calls;
};

// A generator whose progression is scripted; every other request fails as
// unscripted.
class ProgressionGeneratorFake : public NoGeneratorFake {
public:
    struct Call {
        std::shared_ptr<WorkoutPlan> plan;
        std::optional<QString> equipmentProfileId;
        std::vector<WorkoutItemPtr> workoutItems;
    };

    QCoro::Task<std::optional<ProgressedWorkoutItems>> generateProgressedWorkoutItems(
        std::shared_ptr<WorkoutPlan> plan, std::optional<QString> equipmentProfileId,
        std::vector<WorkoutItemPtr> workoutItems) override {
        calls.push_back({plan, equipmentProfileId, workoutItems});
        if (answer == FakeAnswer::hang) co_await gate.wait();
        if (answer == FakeAnswer::error) throw std::runtime_error("generator fake: scripted failure");
        co_return copied(result);
    }

    FakeAnswer answer = FakeAnswer::result;
    std::optional<ProgressedWorkoutItems> result;
    std::vector<Call> calls;
    FakeGate gate;
};

class RecordingWorkoutCompletedCoach : public WorkoutCompletedCoachProtocol {
public:
    struct Call {
        std::shared_ptr<Workout> workout;
        std::shared_ptr<WorkoutSessionItem> session;
    };
    void showWorkoutCompleted(std::shared_ptr<Workout> workout, std::shared_ptr<WorkoutSessionItem> session) override {
        calls.push_back({std::move(workout), std::move(session)});
    }
    std::vector<Call> calls;
};

}  // namespace korvella::test
