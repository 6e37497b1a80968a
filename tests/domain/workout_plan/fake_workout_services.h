#pragma once

// Test doubles of the services the workout records read.

#include "domain/user/user_service_protocol.h"
#include "domain/workout_plan/exercise_item.h"
#include "domain/workout_plan/exercise_log_service_protocol.h"
#include "domain/workout_plan/exercise_service_protocol.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "domain/workout_plan/workout_exercise.h"

#include <map>

namespace korvella::test {

// A catalogue of entries by identifier; kilograms and kilometres.
class FakeExerciseService : public ExerciseServiceProtocol {
public:
    void add(const QString &id, const Json &map) { entries[id] = std::make_shared<const ExerciseItem>(map, id); }
    std::shared_ptr<const ExerciseItem> returnExerciseItem(const WorkoutExercise &exercise) const override {
        ++lookups;
        auto it = entries.find(exercise.exerciseId);
        return it == entries.end() ? nullptr : it->second;
    }
    const MeasurementUnit *returnTrackedUnit(ExerciseCounterType type) const override {
        switch (type) {
        case ExerciseCounterType::time_and_distance_and_laps: return &UnitMeters::instance();
        case ExerciseCounterType::time_and_distance:
        case ExerciseCounterType::time_and_distance_and_incline:
        case ExerciseCounterType::time_and_distance_and_elevation:
        case ExerciseCounterType::time_and_floors_and_steps:
        case ExerciseCounterType::time:
        case ExerciseCounterType::time_only:
        case ExerciseCounterType::time_and_distance_and_resistance: return &UnitKilometers::instance();
        default: return &UnitKilograms::instance();
        }
    }
    QCoro::Task<void> loadExerciseData(QString locale) override {
        loadedLocales.push_back(std::move(locale));
        co_return;
    }
    void reset() override { ++resets; }
    int resets = 0;
    std::map<QString, std::shared_ptr<const ExerciseItem>> entries;
    mutable int lookups = 0;
    std::vector<QString> loadedLocales;
};

class FakeExerciseLogService : public ExerciseLogServiceProtocol {
public:
    void updateAdvancedExerciseLogsFromWorkout(Workout &workout, WorkoutSessionItem &session) override {
        calls.emplace_back(&workout, &session);
    }
    void reset() override { ++resets; }
    std::vector<std::pair<Workout *, WorkoutSessionItem *>> calls;
    int resets = 0;
};

class FakeUserService : public UserServiceProtocol {
public:
    std::shared_ptr<KorvellaUser> currentUser() const override { return user; }
    std::optional<QString> currentUserId() const override { return userId; }
    std::optional<QString> currentUserFirstName() const override { return firstName; }
    WeekDay firstDayOfWeek() const override { return firstDay; }
    std::optional<int> streakWeeklyWorkoutGoal() const override { return weeklyGoal; }
    void setStreakWeeklyWorkoutGoal(int goal) override { weeklyGoal = goal; }
    void saveUserInDatabase() override { ++saves; }
    std::optional<QString> appVersion() const override { return version; }
    bool isUserLoggedIn() const override { return loggedIn; }
    bool isLocalUserDataLoaded() const override { return localLoaded; }
    bool isServerUserDataLoaded() const override { return serverLoaded; }

    // What the user service announces once it has read the local user
    // document, and the signed-in user's cloud document.
    void announceLocal() {
        localLoaded = true;
        announce(QStringLiteral("userDataLoadedFromLocal"));
    }
    void announceServer() {
        serverLoaded = true;
        announce(QStringLiteral("userDataLoadedFromServer"));
    }

    using UserServiceProtocol::announce;
    // The listeners connected to `changed` (records listen through userChanges()).
    int changeListeners() const { return receivers(SIGNAL(changed(QString))); }
    std::shared_ptr<KorvellaUser> user;
    std::optional<QString> userId;
    std::optional<QString> firstName;
    WeekDay firstDay = WeekDay::sunday;
    std::optional<int> weeklyGoal;
    int saves = 0;
    std::optional<QString> version;
    bool loggedIn = false;
    bool localLoaded = false;
    bool serverLoaded = false;
};

}  // namespace korvella::test
