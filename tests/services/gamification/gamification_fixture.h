#pragma once

// The gamification service over the real user service (embedded stores in a
// temporary folder), a recording analytics fake, a seeded random source and
// virtual time in Berlin.

#include "accounts/accounts_fixture.h"
#include "core/number_formatters.h"
#include "core/random_source.h"
#include "domain/gamification/user_korvella.h"
#include "domain/user/korvella_user.h"
#include "domain/workout_plan/exercise_set/exercise_standard_set.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "domain/workout_plan/logs/workout_session_item.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_exercise.h"
#include "services/gamification/gamification_service.h"
#include "support/null_analytics.h"

#include <QTimeZone>

#include <cstdlib>
#include <ctime>

namespace korvella::test {

class RecordingAnalytics : public NullAnalytics {
public:
    void logCustomEventWithParameters(KVAnalyticsEvent event, Json &parameters,
                                      const std::optional<QString> &) override {
        events.emplace_back(event, parameters);
    }
    std::vector<KVAnalyticsEvent> names() const {
        std::vector<KVAnalyticsEvent> out;
        for (const auto &[e, p] : events) out.push_back(e);
        return out;
    }
    std::vector<std::pair<KVAnalyticsEvent, Json>> events;
};

inline QDateTime berlin(int year, int month, int day, int hour, int minute = 0) {
    static const QTimeZone zone("Europe/Berlin");
    return QDateTime(QDate(year, month, day), QTime(hour, minute), zone).toLocalTime();
}

class GamificationTest : public AccountsTest {
protected:
    void SetUp() override {
        setZone("Europe/Berlin");
        AccountsTest::SetUp();
        time.setNow(berlin(2024, 4, 3, 12));  // a Wednesday
        setAppClock(&time);
        KorvellaLogger::setSink([this](const LogEntry &entry) { logLines.append(entry.message); });
        UserService &users = makeUserService();
        awaitTask(users.createLocalUser(QStringLiteral("Lou")));
    }
    void TearDown() override {
        service.reset();
        AccountsTest::TearDown();
        setAppClock(nullptr);
        setZone("UTC");
    }
    static void setZone(const char *zone) {
        setenv("TZ", zone, 1);
        tzset();
    }

    UserKorvella &record() { return *userService->currentUser()->korvella; }

    GamificationService &makeService() {
        service.reset();
        GamificationService::Options options;
        options.clock = &time;
        options.random = &random;
        service = std::make_unique<GamificationService>(*userService, analytics, prefs, options);
        return *service;
    }

    // A restart over the same folder: the local user read back.
    void restartUsers() {
        service.reset();
        restart();
        UserService &users = makeUserService();
        ASSERT_TRUE(waitUntil([&] { return users.isLocalUserDataLoaded(); }));
    }

    // An exercise of `sets` logged sets of `kg` x `reps`.
    WorkoutExercisePtr exercise(const QString &id, int sets, double kg = 20, int reps = 10, bool logged = true) {
        auto e = WorkoutExercise::create(&catalogue, Json{{"exercise_id", id.toStdString()},
                                                          {"exercise_counter_type", "reps_and_weight"}});
        std::vector<ExerciseStandardSetPtr> built;
        const SetUnits units = SetUnits::of(UnitSystem::metric);
        for (int i = 0; i < sets; ++i) {
            auto set = ExerciseStandardSet::create(Json(), false);
            set->updateSet(units, decimalNumberFormatter().format(kg), decimalNumberFormatter(), SetFieldType::weight);
            set->setReps(reps);
            set->setLogged = logged;
            built.push_back(set);
        }
        e->setWorkingSets(built);
        return e;
    }
    std::shared_ptr<Workout> workoutOf(std::vector<WorkoutItemPtr> items) {
        auto w = std::make_shared<Workout>(&catalogue, nullptr);
        w->name = QStringLiteral("Push");
        w->setWorkoutItems(std::move(items));
        return w;
    }
    // `exercises` exercises named e1.. with `setsEach` logged sets each.
    std::shared_ptr<Workout> workout(int exercises, int setsEach, double kg = 10, int reps = 10,
                                     const QString &prefix = QStringLiteral("e")) {
        std::vector<WorkoutItemPtr> items;
        for (int i = 1; i <= exercises; ++i) items.push_back(exercise(prefix + QString::number(i), setsEach, kg, reps));
        return workoutOf(std::move(items));
    }
    std::shared_ptr<WorkoutSessionItem> session(const QString &id, int minutes = 20,
                                                std::optional<QDateTime> start = std::nullopt) {
        auto s = std::make_shared<WorkoutSessionItem>();
        if (!id.isEmpty()) s->sessionId = id;
        s->workoutPlanId = QStringLiteral("plan");
        s->startTime = start.value_or(time.now().addSecs(-minutes * 60));
        s->endTime = s->startTime->addSecs(minutes * 60);
        s->workoutDuration = minutes * 60;
        return s;
    }
    // Finishes a small workout (1 exercise, 1 set) at `when`.
    GamificationResult finishAt(const QDateTime &when, const QString &id) {
        time.setNow(when);
        return awaitTask(service->processWorkoutCompletion(workout(1, 1), session(id)));
    }

    FakeExerciseService catalogue;
    RecordingAnalytics analytics;
    SeededRandom random{7};
    std::unique_ptr<GamificationService> service;
    QStringList logLines;
};

}  // namespace korvella::test
