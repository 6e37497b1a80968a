#pragma once

// The exercise log store over the real gateway (embedded stores in a
// temporary folder, behind fault-injecting decorators), with fakes for the
// user service, Apple Health and the catalogue, on virtual time in Berlin
// (summer time starts 2024-03-31 at 02:00).

#include "domain/gamification/user_korvella.h"
#include "domain/user/korvella_user.h"
#include "domain/workout_plan/fake_workout_services.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_super_set.h"
#include "core/korvella_logger.h"
#include "core/number_formatters.h"
#include "support/event_loop.h"
#include "services/database/data_service_fixture.h"
#include "services/workout_plan/fake_health_kit.h"
#include "services/workout_plan/exercise_log_service.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimeZone>

#include <cstdlib>
#include <ctime>

namespace korvella::test {

inline QDateTime berlinTime(int year, int month, int day, int hour, int minute = 0) {
    static const QTimeZone zone("Europe/Berlin");
    return QDateTime(QDate(year, month, day), QTime(hour, minute), zone).toLocalTime();
}

// A set as the tests describe it: weight (kg) and reps, its stamp, logged or not.
struct PlannedSet {
    double weight = 0;
    int reps = 0;
    std::optional<QDateTime> stamp;
    bool logged = true;
};

class ExerciseLogTest : public DataServiceTest {
protected:
    void SetUp() override {
        setZone("Europe/Berlin");
        DataServiceTest::SetUp();
        time.setNow(berlinTime(2024, 4, 3, 12));  // a Wednesday; weeks start on Monday
        user.user = KorvellaUser::create(Json(), QStringLiteral("u1"));
        user.user->korvella = UserKorvella::create();
        user.firstDay = WeekDay::monday;
        user.version = QStringLiteral("3.2.0");
        KorvellaLogger::setSink([this](const LogEntry &entry) { logLines.append(entry.message); });
        makeStore();
    }
    void TearDown() override {
        KorvellaLogger::setSink(nullptr);
        store.reset();
        DataServiceTest::TearDown();
        setZone("UTC");
    }
    static void setZone(const char *zone) {
        setenv("TZ", zone, 1);
        tzset();
    }

    void makeStore() {
        store.reset();
        ExerciseLogService::Options options;
        options.clock = &time;
        options.scheduler = &time;
        options.ids = &ids;
        store = std::make_unique<ExerciseLogService>(*service, catalogue, health, user, options);
        QObject::connect(store.get(), &ExerciseLogServiceProtocol::changed, [this] { ++notifications; });
    }

    void signIn() {
        user.userId = QStringLiteral("u1");
        user.loggedIn = true;
    }
    void announceLocal() { user.announceLocal(); }
    void announceServer() { user.announceServer(); }
    // Turns the event loop until `done` holds (at most two seconds).
    template <typename Pred>
    bool settle(Pred done) {
        return settleEventLoop(done);
    }

    // Runs what the event loop holds now.
    static void drain() { drainEventLoop(); }

    WorkoutSessionItemPtr session(const QString &id, std::optional<QDateTime> start,
                                  WorkoutSessionSource source = WorkoutSessionSource::korvella) {
        auto s = std::make_shared<WorkoutSessionItem>();
        s->sessionId = id;
        s->startTime = std::move(start);
        s->source = source;
        return s;
    }

    WorkoutExercisePtr exercise(const QString &exerciseId, const std::vector<PlannedSet> &working,
                                const std::vector<PlannedSet> &warmups = {}) {
        auto e = WorkoutExercise::create(&catalogue, Json{{"exercise_id", exerciseId.toStdString()},
                                                          {"exercise_counter_type", "reps_and_weight"}});
        const auto build = [](const std::vector<PlannedSet> &plan, bool warmup) {
            std::vector<ExerciseStandardSetPtr> sets;
            const SetUnits units = SetUnits::of(UnitSystem::metric);
            for (const PlannedSet &planned : plan) {
                auto set = ExerciseStandardSet::create(Json(), warmup);
                set->updateSet(units, decimalNumberFormatter().format(planned.weight), decimalNumberFormatter(),
                               SetFieldType::weight);
                set->setReps(planned.reps);
                set->setLogged = planned.logged;
                if (planned.stamp) set->timeStamp = StoredDateTime(*planned.stamp);
                sets.push_back(set);
            }
            return sets;
        };
        e->setWarmupSets(build(warmups, true));
        e->setWorkingSets(build(working, false));
        return e;
    }

    AdvancedExerciseLogItemPtr logOf(const QString &id, WorkoutItemPtr item, std::optional<QDateTime> stamp,
                                     const QString &sessionId = QStringLiteral("s1")) {
        auto log = std::make_shared<AdvancedExerciseLogItem>(&catalogue);
        log->id = id;
        log->workoutItem = std::move(item);
        log->workoutSessionId = sessionId;
        log->timeStamp.reset();
        if (stamp) log->timeStamp = StoredDateTime(*stamp);
        return log;
    }

    std::shared_ptr<Workout> workoutOf(std::vector<WorkoutItemPtr> items) {
        auto w = std::make_shared<Workout>(&catalogue, &user);
        w->name = QStringLiteral("Push");
        w->setWorkoutItems(std::move(items));
        return w;
    }

    Json cloud(const QString &path) { return awaitTask(realTime->get(path)); }
    static QStringList idsOf(const ExerciseLogServiceProtocol::SessionList &sessions) {
        QStringList out;
        for (const auto &s : sessions) out.append(s->sessionId.value_or(QStringLiteral("?")));
        return out;
    }
    static QStringList idsOf(const ExerciseLogServiceProtocol::LogList &logs) {
        QStringList out;
        for (const auto &l : logs) out.append(l->id.value_or(QStringLiteral("?")));
        return out;
    }
    bool logged(const QString &line) const { return logLines.contains(line); }

    FakeExerciseService catalogue;
    FakeHealthKit health;
    FakeUserService user;
    SequentialIds ids{QStringLiteral("log-")};
    std::unique_ptr<ExerciseLogService> store;
    int notifications = 0;
    QStringList logLines;
};

}  // namespace korvella::test
