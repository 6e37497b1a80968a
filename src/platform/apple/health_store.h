#pragma once

// The device's health store: samples of health data types, workouts, and the
// user's answers on which types the app may read and write.
//
// The desktop layer keeps all of it in SQLite in the data folder. Reads give
// samples ordered by their end time (then start time, then the order they
// were written), so "first" and "last" are positions in that order. A sample
// belongs to a window [start, end) when its own start lies in it. Reads of a
// type the user has not allowed give nothing, as the platform hides them;
// writes of such a type fail.

#include "core/id_generator.h"
#include "core/json.h"

#include <qcoro/qcorotask.h>

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringView>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace korvella {

class SqliteConnection;

// The health data types the app names.
enum class HealthDataType {
    height,
    body_mass,
    steps,
    heart_rate,
    resting_heart_rate,
    heart_rate_variability_sdnn,
    sleep_asleep,
    sleep_awake,
    sleep_deep,
    sleep_light,
    sleep_rem,
    sleep_in_bed,
    biological_sex,
    date_of_birth,
    distance_walking_running,
    active_energy_burned,
    workout,
    nutrition,
    dietary_energy_consumed,
    dietary_carbohydrates,
    dietary_fat_total,
    dietary_protein,
    dietary_fiber,
    dietary_sugar,
    dietary_fat_saturated,
    dietary_cholesterol,
    dietary_sodium,
    dietary_potassium,
    dietary_calcium,
    dietary_iron,
    dietary_vitamin_a,
    dietary_vitamin_c,
    dietary_vitamin_d,
};
// The type's stored name, as above ("body_mass").
QString toString(HealthDataType type);
std::optional<HealthDataType> healthDataTypeFromName(QStringView name);
// The unit the store keeps values of the type in ("m", "kg", "count", "min",
// "kcal", "g", ...; empty for types without one).
QString healthDataTypeUnit(HealthDataType type);

enum class HealthAccess { read, readWrite };

struct HealthPermission {
    HealthDataType type;
    HealthAccess access;
    bool operator==(const HealthPermission &) const = default;
};

// The user's answer for one type and one direction (reading or writing).
enum class HealthPermissionStatus { notDetermined, granted, denied };
QString toString(HealthPermissionStatus status);  // "not_determined", "granted", "denied"

struct HealthSample {
    QString uuid;
    HealthDataType type = HealthDataType::steps;
    QDateTime start;
    QDateTime end;
    // Usually a number; whatever the writer stored otherwise.
    Json value;
    QString unit;
    QString sourceBundleId;

    // The value as a number; none when it is not one.
    std::optional<double> numericValue() const;
};

// A meal's place in the day, as the health store files it.
enum class HealthMealType { breakfast, lunch, dinner, snack, unknown };
QString toString(HealthMealType type);  // "breakfast", ...

struct HealthMeal {
    HealthMealType mealType = HealthMealType::unknown;
    QString name;
    QDateTime start;
    QDateTime end;
    double energyKcal = 0;
    double carbohydratesGrams = 0;
    double fatGrams = 0;
    double proteinGrams = 0;
};

struct HealthWorkout {
    QString uuid;            // set by the store on writing
    QString activityType;    // the store's name of the activity ("running", "swim_bike_run")
    QDateTime start;
    QDateTime end;
    std::optional<double> totalEnergyKcal;
    std::optional<double> totalDistance;  // in distanceUnit
    QString distanceUnit;                 // "m", "km", "mi"; empty without a distance unit
    QString title;
    QString sourceBundleId;  // set by the store on writing

    // Seconds from start to end.
    qint64 durationSeconds() const;
};

// The store refused or failed an operation.
class HealthStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class HealthStore {
public:
    virtual ~HealthStore() = default;

    // Gets the store ready for use; throws HealthStoreError when it cannot.
    virtual QCoro::Task<void> configure() = 0;
    // Whether every permission is held; none when the store gives no answer.
    virtual QCoro::Task<std::optional<bool>> hasPermissions(QList<HealthPermission> permissions) = 0;
    // Asks the user for the permissions not answered yet; then whether all
    // are held. None when the user gave no answer.
    virtual QCoro::Task<std::optional<bool>> requestAuthorization(QList<HealthPermission> permissions) = 0;
    // The samples of `type` whose start lies in [start, end), ordered by end
    // time; none when the store gives no answer.
    virtual QCoro::Task<std::optional<QList<HealthSample>>> samples(HealthDataType type, QDateTime start,
                                                                     QDateTime end) = 0;
    // Writes one sample of `value` in the type's unit; false when the store
    // did not keep it.
    virtual QCoro::Task<bool> writeSample(HealthDataType type, double value, QDateTime start, QDateTime end) = 0;
    // Writes a meal as one nutrition entry with its energy and macronutrients.
    virtual QCoro::Task<bool> writeMeal(HealthMeal meal) = 0;
    virtual QCoro::Task<bool> writeWorkout(HealthWorkout workout) = 0;
};

// The workouts of every app, as a query of the health store.
class HealthWorkoutQuery {
public:
    virtual ~HealthWorkoutQuery() = default;
    // The workouts whose start lies in [start, end), ordered by end time.
    // Throws HealthStoreError.
    virtual QCoro::Task<QList<HealthWorkout>> workouts(QDateTime start, QDateTime end) = 0;
};

// The operations a test (or a person trying the desktop app) can make fail.
enum class HealthStoreOperation {
    configure,
    hasPermissions,
    requestAuthorization,
    readSamples,
    writeSample,
    writeMeal,
    writeWorkout,
    readWorkouts,
};
// How an operation fails: with an error, or without an answer (reads give
// none, writes false, permission questions none; a workout query nothing).
enum class HealthFault { none, error, noAnswer };

class SqliteHealthStore : public HealthStore, public HealthWorkoutQuery {
public:
    // Puts the permission question to the user: true allows everything asked,
    // false denies it, none leaves it unanswered. An exception counts as no
    // answer.
    using AskUser = std::function<QCoro::Task<std::optional<bool>>(QList<HealthPermission>)>;

    struct Options {
        QString databaseFile;  // e.g. <data dir>/health/health_store.sqlite
        QString bundleId;      // stamped on what the app writes
        AskUser askUser;       // default: no answer
        IdGenerator *ids = nullptr;  // default: appIdGenerator()
    };

    explicit SqliteHealthStore(Options options);
    ~SqliteHealthStore() override;

    QCoro::Task<void> configure() override;
    QCoro::Task<std::optional<bool>> hasPermissions(QList<HealthPermission> permissions) override;
    QCoro::Task<std::optional<bool>> requestAuthorization(QList<HealthPermission> permissions) override;
    QCoro::Task<std::optional<QList<HealthSample>>> samples(HealthDataType type, QDateTime start,
                                                             QDateTime end) override;
    QCoro::Task<bool> writeSample(HealthDataType type, double value, QDateTime start, QDateTime end) override;
    QCoro::Task<bool> writeMeal(HealthMeal meal) override;
    QCoro::Task<bool> writeWorkout(HealthWorkout workout) override;
    QCoro::Task<QList<HealthWorkout>> workouts(QDateTime start, QDateTime end) override;

    // Makes `operation` fail in the given way until set back to none.
    void setFault(HealthStoreOperation operation, HealthFault fault);

    // What the user answered for reading or writing `type`.
    HealthPermissionStatus permissionStatus(HealthDataType type, HealthAccess direction);
    // Sets an answer directly (fixtures). `direction` read sets the reading
    // answer, readWrite the writing one.
    void setPermissionStatus(HealthDataType type, HealthAccess direction, HealthPermissionStatus status);

    // Adds samples and workouts as they are, in one transaction, whatever
    // the permissions (fixtures). Empty uuids get new ones.
    void insert(QList<HealthSample> samples, QList<HealthWorkout> workouts);

    const QString &databaseFile() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// Reads a fixture of the health store and adds it, all or nothing:
//   {"permissions": "granted" | "denied" | {"<type>": {"read": status, "write": status}},
//    "samples": [{"type", "start", "end", "value", "unit", "source", "uuid"}],
//    "workouts": [{"activity_type", "start", "end", "energy_kcal", "distance",
//                  "distance_unit", "title", "source", "uuid"}]}
// A date is ISO-8601 text (local time unless it names an offset) or
// {"days_ago": n, "time": "HH:mm[:ss]"}, local time on the date n days before
// `now`. "end" defaults to "start", "unit" to the type's, "source" to
// "com.apple.Health"; a unit other than the type's is refused. A value is
// kept as written, number or not. Throws HealthStoreError naming the entry.
void loadHealthFixture(SqliteHealthStore &store, const Json &fixture, const QDateTime &now);
// The same from a JSON file.
void loadHealthFixtureFile(SqliteHealthStore &store, const QString &path, const QDateTime &now);

// The desktop's permission question: a small window listing the types, with
// "Allow" and "Don't Allow". Closing it gives no answer. Throws when the
// window cannot be made. `shown`, when given, receives the window once open.
QCoro::Task<std::optional<bool>> askHealthPermissionWithDialog(QList<HealthPermission> permissions,
                                                               std::function<void(QObject *window)> shown = {});

}  // namespace korvella
