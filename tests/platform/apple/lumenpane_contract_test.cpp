// The app writes its Live Activities through its own layer; lumenpane reads
// them with its own reader. Both keep their own copies of the value names, and
// this test is what keeps the two in step: in process through lumenpane's
// reader, and end to end through the lumenpane program.

#include "domain/user/korvella_user.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "features/workout/cubit/workout_session/feeds_test_host.h"
#include "features/workout/cubit/workout_session/workout_session_feeds.h"
#include "platform/apple/live_activities.h"
#include "platform/apple/live_activity_content.h"

#include "support/await_task.h"
#include "support/fake_record_texts.h"
#include "support/qt_printers.h"
#include "support/screenshot_dir.h"
#include "support/virtual_time.h"

// lumenpane's side
#include "activity_content.h"
#include "lumenpane_live_activity.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace lumenpane_contract_test {

namespace {


constexpr std::int64_t kNow = 1765000000000;

// Texts as a catalogue would give them, each one telling its key apart from
// lumenpane's defaults.
class CatalogueTexts : public korvella::OnboardingLiveActivityTexts {
public:
    QString text(std::string_view key) const override {
        return QStringLiteral("«%1»").arg(QString::fromUtf8(key.data(), qsizetype(key.size())));
    }
    QString progressText(std::int64_t c, std::int64_t t) const override {
        return QStringLiteral("%1 of %2 steps completed").arg(c).arg(t);
    }
};
QString catalogue(const char *key) { return CatalogueTexts().text(key); }


korvella::WorkoutLiveActivityContent workout(std::int64_t restEnd) {
    korvella::WorkoutLiveActivityContent c;
    c.workoutStartDate = kNow - (25 * 60 + 7) * 1000;
    c.workoutProgress = 0.4;
    c.currentExerciseTitleString = QStringLiteral("Current Exercise");
    c.currentExercise = QStringLiteral("Barbell Bench Press");
    c.currentSet = QStringLiteral("100 kg x 8");
    c.restString = QStringLiteral("Rest");
    c.restEndDate = restEnd;
    return c;
}

class LumenpaneContract : public ::testing::Test {
protected:
    LumenpaneContract() { activities.init(QStringLiteral("group.contract")); }

    void startAll() {
        korvella::test::awaitTask(activities.createActivity(QStringLiteral("1"), workout(0).toValues(), true));
        korvella::test::awaitTask(activities.createActivity(QStringLiteral("2"), workout(kNow + 75000).toValues(), true));
        korvella::test::awaitTask(activities.createActivity(
            QStringLiteral("onboarding_progress_3"),
            korvella::onboardingLiveActivityValues(7, QStringLiteral("Your goals"), QStringLiteral("Ana"), 21,
                                                   CatalogueTexts(), kNow),
            false));
        korvella::test::awaitTask(activities.createActivity(
            QStringLiteral("onboarding_progress_4"),
            korvella::onboardingLiveActivityValues(21, std::nullopt, QStringLiteral("Ana"), 21, CatalogueTexts(), kNow),
            false));
    }

    std::vector<lumenpane::ActivityContent> readBack() {
        lumenpane::LumenpaneLiveActivity widget(activities.suite()->path());
        return widget.readActivities();
    }

    QProcess *runLumenpane(const QStringList &args) {
        process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("KORVELLA_APP_GROUPS_DIR"), groups.path());
        env.insert(QStringLiteral("KORVELLA_APP_GROUP"), QStringLiteral("group.contract"));
        process->setProcessEnvironment(env);
        process->start(QStringLiteral(LUMENPANE_EXECUTABLE), args);
        EXPECT_TRUE(process->waitForFinished(60000));
        EXPECT_EQ(process->exitStatus(), QProcess::NormalExit);
        return process.get();
    }

    QTemporaryDir groups;
    korvella::LiveActivities activities{groups.path()};
    std::unique_ptr<QProcess> process;
};

TEST_F(LumenpaneContract, WhatTheAppWritesLumenpaneReads) {
    startAll();
    const auto running = activities.runningActivities();
    const auto read = readBack();
    ASSERT_EQ(read.size(), 4u);
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].attributes.canonicalId(), running[i].attributesId);
    }

    const lumenpane::WorkoutContent &w = read[0].workout;
    EXPECT_EQ(read[0].kind, lumenpane::ActivityKind::workout);
    EXPECT_EQ(w.workoutStartDate, double(kNow - 1507000));
    EXPECT_EQ(w.restEndDate, 0);
    EXPECT_DOUBLE_EQ(w.workoutProgress, 0.4);
    EXPECT_EQ(w.currentExerciseTitleString, QStringLiteral("Current Exercise"));
    EXPECT_EQ(w.currentExercise, QStringLiteral("Barbell Bench Press"));
    EXPECT_EQ(w.currentSet, QStringLiteral("100 kg x 8"));
    EXPECT_EQ(w.restString, QStringLiteral("Rest"));
    EXPECT_EQ(read[1].workout.restEndDate, double(kNow + 75000));

    const lumenpane::OnboardingContent &o = read[2].onboarding;
    EXPECT_EQ(read[2].kind, lumenpane::ActivityKind::onboarding);
    EXPECT_EQ(o.currentStep, 7);
    EXPECT_EQ(o.totalSteps, 21);
    EXPECT_DOUBLE_EQ(o.progress, 1.0 / 3.0);
    EXPECT_FALSE(o.isComplete);
    EXPECT_EQ(o.stepTitle, QStringLiteral("Your goals"));
    EXPECT_EQ(o.motivationalMessage, catalogue("onboarding_live_activity_few_more_steps"));
    EXPECT_EQ(o.ofText, catalogue("onboarding_live_activity_of"));
    EXPECT_EQ(o.completeText, catalogue("onboarding_live_activity_complete"));
    EXPECT_EQ(o.setupText, catalogue("onboarding_live_activity_setup"));
    EXPECT_EQ(o.tapContinueText, catalogue("onboarding_live_activity_tap_to_continue"));
    EXPECT_EQ(o.tapContinueShortText, catalogue("onboarding_live_activity_tap_to_continue_short"));
    EXPECT_EQ(o.doneText, catalogue("onboarding_live_activity_done"));
    EXPECT_EQ(o.celebrationEmoji, QString::fromUcs4(U"\U0001F389"));

    // Without a step title the island falls back to the app's fallback title.
    const lumenpane::OnboardingContent &done = read[3].onboarding;
    EXPECT_TRUE(done.isComplete);
    EXPECT_EQ(done.stepTitle, catalogue("onboarding_live_activity_fallback_step_title"));
    EXPECT_EQ(done.motivationalMessage, catalogue("onboarding_live_activity_welcome"));
}

TEST_F(LumenpaneContract, TheRunningWorkoutsValuesReadBackInLumenpane) {
    korvella::test::FakeRecordTexts texts;
    korvella::test::VirtualTime time{QDateTime::fromMSecsSinceEpoch(kNow, Qt::UTC)};
    korvella::test::FakeExerciseService catalogue;
    korvella::test::FakeUserService users;
    users.user = korvella::KorvellaUser::create();
    korvella::test::FeedsTestHost host{time, time};
    const Json set{{"reps", 8}, {"tracked_value", {{"value", 100}, {"unit", "kg"}}}};
    const Json item{{"exercise_id", "bench"},
                              {"exercise_name", "Barbell Bench Press"},
                              {"exercise_counter_type", "reps_and_weight"},
                              {"working_sets", Json::array({set, set, set, set, set})}};
    host.begin(korvella::Workout::create(&catalogue, &users, Json{{"workout_items", {item}}}),
               QDateTime::fromMSecsSinceEpoch(kNow - 1507000, Qt::UTC));
    host.workout->returnSequentialSets()[0]->setLogged = true;
    host.workout->returnSequentialSets()[1]->setLogged = true;
    host.restTimer.startStandardTimer(75);
    korvella::test::awaitTask(activities.createActivity(
        QStringLiteral("onboarding_progress_1"),
        korvella::onboardingLiveActivityValues(3, std::nullopt, QStringLiteral("Ana"), 21, CatalogueTexts(), kNow), false));
    korvella::WorkoutSessionFeeds feeds(host, {&users, nullptr, &activities, nullptr, &time});
    korvella::test::awaitTask(feeds.startLiveActivity());

    auto read = readBack();
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[1].kind, lumenpane::ActivityKind::workout);
    const lumenpane::WorkoutContent &w = read[1].workout;
    EXPECT_EQ(w.workoutStartDate, double(kNow - 1507000));
    EXPECT_EQ(w.restEndDate, double(kNow + 75000));
    EXPECT_DOUBLE_EQ(w.workoutProgress, 0.4);
    EXPECT_EQ(w.currentExerciseTitleString, QStringLiteral("Current Exercise"));
    EXPECT_EQ(w.currentExercise, QStringLiteral("Barbell Bench Press"));
    EXPECT_EQ(w.currentSet, QStringLiteral("100 kg x 8 reps"));
    EXPECT_EQ(w.restString, QStringLiteral("Rest"));

    // Without sets the app's progress is not a number: lumenpane reads 0.
    host.workout->setWorkoutItems({});
    host.restTimer.endTimer();
    korvella::test::awaitTask(feeds.updateLiveActivity());
    read = readBack();
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[1].workout.workoutProgress, 0.0);
    EXPECT_EQ(read[1].workout.restEndDate, 0.0);
    EXPECT_EQ(read[1].workout.currentExercise, QString());
    EXPECT_EQ(read[1].workout.currentSet, QString());

    // The finish ends the workout's activity; the onboarding one stays.
    korvella::test::awaitTask(feeds.endLiveActivity());
    read = readBack();
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].kind, lumenpane::ActivityKind::onboarding);
}

TEST_F(LumenpaneContract, EndingOneActivityTakesItOutOfLumenpaneAlone) {
    startAll();
    korvella::test::awaitTask(activities.endActivity(QStringLiteral("2")));
    const auto read = readBack();
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0].workout.currentExercise, QStringLiteral("Barbell Bench Press"));
    EXPECT_EQ(read[1].kind, lumenpane::ActivityKind::onboarding);
    korvella::test::awaitTask(activities.endAllActivities());
    EXPECT_TRUE(readBack().empty());
}

TEST_F(LumenpaneContract, TheProgramDumpsAndRendersWhatTheAppWrote) {
    startAll();
    QProcess *dump = runLumenpane({QStringLiteral("--dump")});
    ASSERT_EQ(dump->exitCode(), 0) << dump->readAllStandardError().toStdString();
    const QJsonArray list =
        QJsonDocument::fromJson(dump->readAllStandardOutput()).object().value(QLatin1String("activities")).toArray();
    ASSERT_EQ(list.size(), 4);
    const QJsonObject resting = list[1].toObject().value(QLatin1String("values")).toObject();
    EXPECT_EQ(resting.value(QLatin1String("rest_end_date")).toInteger(), kNow + 75000);
    EXPECT_EQ(resting.value(QLatin1String("current_set")).toString(), QStringLiteral("100 kg x 8"));
    const QJsonObject onboarding = list[2].toObject();
    EXPECT_EQ(onboarding.value(QLatin1String("kind")).toString(), QStringLiteral("onboarding"));
    EXPECT_EQ(onboarding.value(QLatin1String("values")).toObject().value(QLatin1String("onboarding_of_text")).toString(),
              catalogue("onboarding_live_activity_of"));

    QTemporaryDir out;
    QProcess *render = runLumenpane({QStringLiteral("--render"), out.path(), QStringLiteral("--now"), QString::number(kNow)});
    ASSERT_EQ(render->exitCode(), 0) << render->readAllStandardError().toStdString();
    const QStringList pngs = QDir(out.path()).entryList({QStringLiteral("*.png")}, QDir::Files);
    EXPECT_EQ(pngs.size(), 20);
    for (const auto &activity : activities.runningActivities()) {
        for (const char *p : {"lock_screen", "expanded", "compact_leading", "compact_trailing", "minimal"}) {
            const QImage image(QDir(out.path()).filePath(activity.attributesId + QLatin1Char('_') + QLatin1String(p) +
                                                         QStringLiteral(".png")));
            EXPECT_FALSE(image.isNull()) << activity.activityId.toStdString() << " " << p;
        }
    }
    // Kept for a person to look at; a copy does not overwrite.
    const QDir keep(korvella::test::screenshotDir());
    for (const QString &png : pngs) {
        QFile::remove(keep.filePath(png));
        QFile::copy(QDir(out.path()).filePath(png), keep.filePath(png));
    }
}

}  // namespace

}  // namespace lumenpane_contract_test
