#pragma once

// A finished push workout (two exercises with a record each, 1,650 kg
// logged) in the workout-completed view, on virtual time with a result whose
// streak reached a 10-week milestone, on the coach's background.

#include "domain/workout_plan/exercise_set/exercise_standard_set.h"
#include "domain/workout_plan/workout_exercise.h"
#include "features/assistant/view/feed/input/workout_completed/workout_completed_model.h"
#include "support/fake_record_texts.h"
#include "support/scripted_finish_services.h"
#include "support/scripted_random_source.h"
#include "support/view_harness.h"
#include "services/workout_plan/exercise_log_fixture.h"

namespace korvella::test {

class CompletedViewTest : public ExerciseLogTest {
protected:
    void TearDown() override {
        model.reset();
        ExerciseLogTest::TearDown();
    }
    std::shared_ptr<Workout> recordWorkout() {
        auto bench = exercise(QStringLiteral("bench"), {{80, 8, std::nullopt}, {85, 6, std::nullopt}});
        bench->workingSets()[1]->recordsMap = std::make_shared<RecordsMap>(RecordsMap{{SetFieldType::weight, true}});
        auto squat = exercise(QStringLiteral("squat"), {{100, 5, std::nullopt}});
        squat->workingSets()[0]->recordsMap =
            std::make_shared<RecordsMap>(RecordsMap{{SetFieldType::weight, true}, {SetFieldType::reps, true}});
        return workoutOf({bench, squat});
    }
    WorkoutCompletedModel &make(bool withResult = true) {
        if (withResult) {
            GamificationResult r;
            r.xpGained = 180;
            r.streakMilestoneReached = true;
            r.streakWeeks = 10;
            r.streakXp = 250;
            points.latest = r;
        }
        auto s = std::make_shared<WorkoutSessionItem>();
        s->sessionId = QStringLiteral("s1");
        s->startTime = time.now().addSecs(-2700);
        s->endTime = time.now();
        s->workoutDuration = 2700;
        WorkoutCompletedModel::Services services;
        services.gamification = &points;
        services.haptics = &haptics;
        services.dataAnalysis = &analysis;
        services.scheduler = &time;
        services.frames = &frames;
        services.clock = &time;
        services.random = &random;
        services.appLocale = [] { return QStringLiteral("en"); };
        if (extraServices) extraServices(services);
        analysis.kilocalories = 312;
        model = std::make_unique<WorkoutCompletedModel>(recordWorkout(), s, std::move(services));
        return *model;
    }
    // The view in a scrolling page of the phone's width, `rtl` mirrored.
    bool host(ViewHarness &h, bool rtl, int height = 1900) {
        const QByteArray qml = QStringLiteral(R"(
import QtQuick
import Korvella
Rectangle {
    id: frame
    required property var completedModel
    width: 390; height: %2
    color: "#1E213E"
    LayoutMirroring.enabled: %1
    LayoutMirroring.childrenInherit: true
    Rectangle {
        id: glow
        x: 40; y: 20; width: 200; height: 200; radius: 100
        color: "#4A3AFF"
    }
    WorkoutCompletedView {
        y: 20
        width: frame.width
        model: frame.completedModel
        backdrop: frame
    }
})").arg(rtl ? QStringLiteral("true") : QStringLiteral("false")).arg(height).toUtf8();
        return h.loadSource(qml, {{QStringLiteral("completedModel"), QVariant::fromValue(model.get())}});
    }
    // Lets the entrances run to their end on real time (the view's own animations).
    void settleEntrances(ViewHarness &h) {
        frames.drawFrame();
        drain();
        h.waitForProperty(QStringLiteral("personalRecordCard"), "scale", 1.0, 8000);
    }

    FakeRecordTexts texts;
    RecordingGamificationService points;
    RecordingDataAnalysisService analysis;
    ManualFrames frames;
    RecordingHaptics haptics;
    ScriptedRandom random{ScriptedRandom::index(0)};
    std::unique_ptr<WorkoutCompletedModel> model;
    // What a test adds to the model's services (the XP card's makers).
    std::function<void(WorkoutCompletedModel::Services &)> extraServices;
};

}  // namespace korvella::test
