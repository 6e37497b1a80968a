#include "platform/apple/health_store.h"

#include "core/completer.h"
#include "core/json_parse.h"
#include "core/korvella_logger.h"
#include "platform/apple/health_permission_question.h"
#include "platform/cloud/sqlite_connection.h"

#include <QFile>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QTime>
#include <QUrl>

#include <array>
#include <cmath>
#include <map>
#include <string_view>
#include <utility>

namespace korvella {

namespace {

Q_LOGGING_CATEGORY(lcHealthStore, "korvella.health.store")

void logHealthStore(const QString &message, EKorvellaLoggerLevels level = EKorvellaLoggerLevels::verbose) {
    KorvellaLogger::log(lcHealthStore(), QStringLiteral("[HealthStore] ") + message, level);
}

struct HealthTypeInfo {
    HealthDataType type;
    const char *name;
    const char *unit;
};

constexpr std::array<HealthTypeInfo, 33> kHealthTypes{{
    {HealthDataType::height, "height", "m"},
    {HealthDataType::body_mass, "body_mass", "kg"},
    {HealthDataType::steps, "steps", "count"},
    {HealthDataType::heart_rate, "heart_rate", "count/min"},
    {HealthDataType::resting_heart_rate, "resting_heart_rate", "count/min"},
    {HealthDataType::heart_rate_variability_sdnn, "heart_rate_variability_sdnn", "ms"},
    {HealthDataType::sleep_asleep, "sleep_asleep", "min"},
    {HealthDataType::sleep_awake, "sleep_awake", "min"},
    {HealthDataType::sleep_deep, "sleep_deep", "min"},
    {HealthDataType::sleep_light, "sleep_light", "min"},
    {HealthDataType::sleep_rem, "sleep_rem", "min"},
    {HealthDataType::sleep_in_bed, "sleep_in_bed", "min"},
    {HealthDataType::biological_sex, "biological_sex", ""},
    {HealthDataType::date_of_birth, "date_of_birth", "s"},
    {HealthDataType::distance_walking_running, "distance_walking_running", "m"},
    {HealthDataType::active_energy_burned, "active_energy_burned", "kcal"},
    {HealthDataType::workout, "workout", ""},
    {HealthDataType::nutrition, "nutrition", ""},
    {HealthDataType::dietary_energy_consumed, "dietary_energy_consumed", "kcal"},
    {HealthDataType::dietary_carbohydrates, "dietary_carbohydrates", "g"},
    {HealthDataType::dietary_fat_total, "dietary_fat_total", "g"},
    {HealthDataType::dietary_protein, "dietary_protein", "g"},
    {HealthDataType::dietary_fiber, "dietary_fiber", "g"},
    {HealthDataType::dietary_sugar, "dietary_sugar", "g"},
    {HealthDataType::dietary_fat_saturated, "dietary_fat_saturated", "g"},
    {HealthDataType::dietary_cholesterol, "dietary_cholesterol", "mg"},
    {HealthDataType::dietary_sodium, "dietary_sodium", "mg"},
    {HealthDataType::dietary_potassium, "dietary_potassium", "mg"},
    {HealthDataType::dietary_calcium, "dietary_calcium", "mg"},
    {HealthDataType::dietary_iron, "dietary_iron", "mg"},
    {HealthDataType::dietary_vitamin_a, "dietary_vitamin_a", "mcg"},
    {HealthDataType::dietary_vitamin_c, "dietary_vitamin_c", "mg"},
    {HealthDataType::dietary_vitamin_d, "dietary_vitamin_d", "mcg"},
}};

const HealthTypeInfo &healthTypeInfo(HealthDataType type) {
    for (const HealthTypeInfo &info : kHealthTypes) {
        if (info.type == type) return info;
    }
    throw HealthStoreError("unknown health data type");
}

// The two directions an answer is kept for.
QString permissionDirectionName(HealthAccess direction) {
    return direction == HealthAccess::read ? QStringLiteral("read") : QStringLiteral("write");
}

std::optional<HealthPermissionStatus> permissionStatusFromName(QStringView name) {
    if (name == u"granted") return HealthPermissionStatus::granted;
    if (name == u"denied") return HealthPermissionStatus::denied;
    if (name == u"not_determined") return HealthPermissionStatus::notDetermined;
    return std::nullopt;
}

// The answers a permission needs: reading, and for read-and-write writing too.
QList<HealthAccess> permissionDirections(const HealthPermission &permission) {
    if (permission.access == HealthAccess::read) return {HealthAccess::read};
    return {HealthAccess::read, HealthAccess::readWrite};
}

// Texts are kept as empty rather than NULL (a null QString binds NULL).
QString storedText(const QString &text) { return text.isNull() ? QStringLiteral("") : text; }

qint64 healthMs(const QDateTime &date) { return date.toMSecsSinceEpoch(); }
QDateTime healthDate(qint64 ms) { return QDateTime::fromMSecsSinceEpoch(ms); }


}  // namespace

QString toString(HealthDataType type) { return QString::fromLatin1(healthTypeInfo(type).name); }

std::optional<HealthDataType> healthDataTypeFromName(QStringView name) {
    for (const HealthTypeInfo &info : kHealthTypes) {
        if (name == QLatin1String(info.name)) return info.type;
    }
    return std::nullopt;
}

QString healthDataTypeUnit(HealthDataType type) { return QString::fromLatin1(healthTypeInfo(type).unit); }

QString toString(HealthPermissionStatus status) {
    switch (status) {
    case HealthPermissionStatus::notDetermined: return QStringLiteral("not_determined");
    case HealthPermissionStatus::granted: return QStringLiteral("granted");
    case HealthPermissionStatus::denied: return QStringLiteral("denied");
    }
    return {};
}

QString toString(HealthMealType type) {
    switch (type) {
    case HealthMealType::breakfast: return QStringLiteral("breakfast");
    case HealthMealType::lunch: return QStringLiteral("lunch");
    case HealthMealType::dinner: return QStringLiteral("dinner");
    case HealthMealType::snack: return QStringLiteral("snack");
    case HealthMealType::unknown: return QStringLiteral("unknown");
    }
    return {};
}

std::optional<double> HealthSample::numericValue() const {
    if (!value.is_number()) return std::nullopt;
    const double number = value.get<double>();
    if (!std::isfinite(number)) return std::nullopt;
    return number;
}

qint64 HealthWorkout::durationSeconds() const { return start.secsTo(end); }

struct SqliteHealthStore::Private {
    Options options;
    std::unique_ptr<SqliteConnection> db;
    std::map<HealthStoreOperation, HealthFault> faults;

    IdGenerator &ids() const { return options.ids ? *options.ids : appIdGenerator(); }

    // Opens the file and its tables on first use.
    SqliteConnection &open() {
        if (db) return *db;
        auto connection = std::make_unique<SqliteConnection>(options.databaseFile);
        connection->transaction([&] {
            connection->exec(QStringLiteral(
                "CREATE TABLE IF NOT EXISTS samples(uuid TEXT PRIMARY KEY, type TEXT NOT NULL, start_ms INTEGER NOT NULL,"
                " end_ms INTEGER NOT NULL, value TEXT NOT NULL, unit TEXT NOT NULL, source TEXT NOT NULL)"));
            connection->exec(QStringLiteral(
                "CREATE INDEX IF NOT EXISTS samples_by_type ON samples(type, start_ms)"));
            connection->exec(QStringLiteral(
                "CREATE TABLE IF NOT EXISTS workouts(uuid TEXT PRIMARY KEY, activity_type TEXT NOT NULL,"
                " start_ms INTEGER NOT NULL, end_ms INTEGER NOT NULL, energy_kcal REAL, distance REAL,"
                " distance_unit TEXT NOT NULL, title TEXT NOT NULL, source TEXT NOT NULL)"));
            connection->exec(QStringLiteral(
                "CREATE TABLE IF NOT EXISTS permissions(type TEXT NOT NULL, direction TEXT NOT NULL,"
                " status TEXT NOT NULL, PRIMARY KEY(type, direction))"));
        });
        db = std::move(connection);
        return *db;
    }

    // Throws for an injected error; true when the operation is to give no answer.
    bool admit(HealthStoreOperation operation, const char *name) {
        const auto it = faults.find(operation);
        const HealthFault fault = it == faults.end() ? HealthFault::none : it->second;
        if (fault == HealthFault::error)
            throw HealthStoreError(std::string("the health store failed to ") + name + " (injected)");
        return fault == HealthFault::noAnswer;
    }

    HealthPermissionStatus status(HealthDataType type, HealthAccess direction) {
        HealthPermissionStatus result = HealthPermissionStatus::notDetermined;
        const auto rows = open().select(
            QStringLiteral("SELECT status FROM permissions WHERE type = ? AND direction = ?"),
            {toString(type), permissionDirectionName(direction)});
        if (!rows.isEmpty()) result = permissionStatusFromName(rows.first().value(0).toString()).value_or(result);
        return result;
    }

    void setStatus(HealthDataType type, HealthAccess direction, HealthPermissionStatus status) {
        open().exec(QStringLiteral("INSERT OR REPLACE INTO permissions(type, direction, status) VALUES(?, ?, ?)"),
                    {toString(type), permissionDirectionName(direction), toString(status)});
    }

    bool allGranted(const QList<HealthPermission> &permissions) {
        for (const HealthPermission &permission : permissions) {
            for (HealthAccess direction : permissionDirections(permission)) {
                if (status(permission.type, direction) != HealthPermissionStatus::granted) return false;
            }
        }
        return true;
    }

    void requireWrite(HealthDataType type) {
        if (status(type, HealthAccess::readWrite) != HealthPermissionStatus::granted)
            throw HealthStoreError("not authorized to write " + toString(type).toStdString());
    }

    void insertSample(const HealthSample &sample) {
        open().exec(QStringLiteral("INSERT INTO samples(uuid, type, start_ms, end_ms, value, unit, source)"
                                   " VALUES(?, ?, ?, ?, ?, ?, ?)"),
                    {sample.uuid.isEmpty() ? ids().newId() : sample.uuid, toString(sample.type), healthMs(sample.start),
                     healthMs(sample.end), QString::fromStdString(sample.value.dump()), storedText(sample.unit),
                     storedText(sample.sourceBundleId)});
    }

    void insertWorkout(const HealthWorkout &workout) {
        open().exec(QStringLiteral("INSERT INTO workouts(uuid, activity_type, start_ms, end_ms, energy_kcal, distance,"
                                   " distance_unit, title, source) VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                    {workout.uuid.isEmpty() ? ids().newId() : workout.uuid, storedText(workout.activityType), healthMs(workout.start),
                     healthMs(workout.end),
                     workout.totalEnergyKcal ? QVariant(*workout.totalEnergyKcal) : QVariant(),
                     workout.totalDistance ? QVariant(*workout.totalDistance) : QVariant(),
                     storedText(workout.distanceUnit), storedText(workout.title), storedText(workout.sourceBundleId)});
    }

    HealthSample ownSample(HealthDataType type, Json value, const QDateTime &start, const QDateTime &end) {
        HealthSample sample;
        sample.uuid = ids().newId();
        sample.type = type;
        sample.start = start;
        sample.end = end;
        sample.value = std::move(value);
        sample.unit = healthDataTypeUnit(type);
        sample.sourceBundleId = options.bundleId;
        return sample;
    }
};

SqliteHealthStore::SqliteHealthStore(Options options) : d(std::make_unique<Private>()) {
    d->options = std::move(options);
}

SqliteHealthStore::~SqliteHealthStore() = default;

const QString &SqliteHealthStore::databaseFile() const { return d->options.databaseFile; }

void SqliteHealthStore::setFault(HealthStoreOperation operation, HealthFault fault) { d->faults[operation] = fault; }

QCoro::Task<void> SqliteHealthStore::configure() {
    if (d->admit(HealthStoreOperation::configure, "configure")) co_return;
    try {
        d->open();
    } catch (const std::exception &e) {
        throw HealthStoreError(std::string("the health store cannot be opened: ") + e.what());
    }
}

QCoro::Task<std::optional<bool>> SqliteHealthStore::hasPermissions(QList<HealthPermission> permissions) {
    if (d->admit(HealthStoreOperation::hasPermissions, "check permissions")) co_return std::nullopt;
    co_return d->allGranted(permissions);
}

QCoro::Task<std::optional<bool>> SqliteHealthStore::requestAuthorization(QList<HealthPermission> permissions) {
    if (d->admit(HealthStoreOperation::requestAuthorization, "request authorization")) co_return std::nullopt;
    QList<HealthPermission> open;
    for (const HealthPermission &permission : permissions) {
        for (HealthAccess direction : permissionDirections(permission)) {
            if (d->status(permission.type, direction) != HealthPermissionStatus::notDetermined) continue;
            const HealthPermission asked{permission.type, direction};
            if (!open.contains(asked)) open.append(asked);
        }
    }
    if (!open.isEmpty()) {
        std::optional<bool> answer;
        if (d->options.askUser) {
            try {
                answer = co_await d->options.askUser(open);
            } catch (...) {
                logHealthStore(QStringLiteral("the permission question failed: ") + describeCurrentException(),
                         EKorvellaLoggerLevels::warning);
            }
        }
        if (!answer) co_return std::nullopt;
        const HealthPermissionStatus status = *answer ? HealthPermissionStatus::granted : HealthPermissionStatus::denied;
        d->open().transaction([&] {
            for (const HealthPermission &asked : open) d->setStatus(asked.type, asked.access, status);
        });
    }
    co_return d->allGranted(permissions);
}

QCoro::Task<std::optional<QList<HealthSample>>> SqliteHealthStore::samples(HealthDataType type, QDateTime start,
                                                                            QDateTime end) {
    if (d->admit(HealthStoreOperation::readSamples, "read samples")) co_return std::nullopt;
    QList<HealthSample> result;
    if (d->status(type, HealthAccess::read) != HealthPermissionStatus::granted) co_return result;
    d->open().forEachRow(
        QStringLiteral("SELECT uuid, start_ms, end_ms, value, unit, source FROM samples"
                       " WHERE type = ? AND start_ms >= ? AND start_ms < ? ORDER BY end_ms, start_ms, rowid"),
        {toString(type), healthMs(start), healthMs(end)}, [&](const SqliteRow &row) {
            HealthSample sample;
            sample.uuid = row.string(0);
            sample.type = type;
            sample.start = healthDate(row.integer(1));
            sample.end = healthDate(row.integer(2));
            std::string why;
            if (auto value = parseJson(row.text(3), &why)) {
                sample.value = std::move(*value);
            } else {
                logHealthStore(QStringLiteral("a stored value of %1 is unreadable (%2); it counts as none")
                             .arg(sample.uuid, QString::fromStdString(why)),
                         EKorvellaLoggerLevels::warning);
            }
            sample.unit = row.string(4);
            sample.sourceBundleId = row.string(5);
            result.append(std::move(sample));
        });
    co_return result;
}

QCoro::Task<bool> SqliteHealthStore::writeSample(HealthDataType type, double value, QDateTime start, QDateTime end) {
    if (d->admit(HealthStoreOperation::writeSample, "write a sample")) co_return false;
    if (!std::isfinite(value)) throw HealthStoreError("a sample value must be a finite number");
    d->requireWrite(type);
    d->insertSample(d->ownSample(type, value, start, end));
    co_return true;
}

QCoro::Task<bool> SqliteHealthStore::writeMeal(HealthMeal meal) {
    if (d->admit(HealthStoreOperation::writeMeal, "write a meal")) co_return false;
    const std::array<std::pair<HealthDataType, double>, 4> parts{{
        {HealthDataType::dietary_energy_consumed, meal.energyKcal},
        {HealthDataType::dietary_carbohydrates, meal.carbohydratesGrams},
        {HealthDataType::dietary_fat_total, meal.fatGrams},
        {HealthDataType::dietary_protein, meal.proteinGrams},
    }};
    d->requireWrite(HealthDataType::nutrition);
    for (const auto &[type, amount] : parts) {
        d->requireWrite(type);
        if (!std::isfinite(amount)) throw HealthStoreError("a meal's amounts must be finite numbers");
    }
    d->open().transaction([&] {
        const Json entry{{"meal_type", toString(meal.mealType).toStdString()}, {"name", meal.name.toStdString()}};
        d->insertSample(d->ownSample(HealthDataType::nutrition, entry, meal.start, meal.end));
        for (const auto &[type, amount] : parts) d->insertSample(d->ownSample(type, amount, meal.start, meal.end));
    });
    co_return true;
}

QCoro::Task<bool> SqliteHealthStore::writeWorkout(HealthWorkout workout) {
    if (d->admit(HealthStoreOperation::writeWorkout, "write a workout")) co_return false;
    d->requireWrite(HealthDataType::workout);
    if (!workout.start.isValid() || !workout.end.isValid() || workout.end < workout.start)
        throw HealthStoreError("a workout needs a start and an end after it");
    workout.uuid = d->ids().newId();
    workout.sourceBundleId = d->options.bundleId;
    d->insertWorkout(workout);
    co_return true;
}

QCoro::Task<QList<HealthWorkout>> SqliteHealthStore::workouts(QDateTime start, QDateTime end) {
    QList<HealthWorkout> result;
    if (d->admit(HealthStoreOperation::readWorkouts, "read workouts")) co_return result;
    if (d->status(HealthDataType::workout, HealthAccess::read) != HealthPermissionStatus::granted) co_return result;
    d->open().forEachRow(
        QStringLiteral("SELECT uuid, activity_type, start_ms, end_ms, energy_kcal, distance, distance_unit, title, source"
                       " FROM workouts WHERE start_ms >= ? AND start_ms < ? ORDER BY end_ms, start_ms, rowid"),
        {healthMs(start), healthMs(end)}, [&](const SqliteRow &row) {
            HealthWorkout workout;
            workout.uuid = row.string(0);
            workout.activityType = row.string(1);
            workout.start = healthDate(row.integer(2));
            workout.end = healthDate(row.integer(3));
            if (!row.isNull(4)) workout.totalEnergyKcal = row.string(4).toDouble();
            if (!row.isNull(5)) workout.totalDistance = row.string(5).toDouble();
            workout.distanceUnit = row.string(6);
            workout.title = row.string(7);
            workout.sourceBundleId = row.string(8);
            result.append(std::move(workout));
        });
    co_return result;
}

HealthPermissionStatus SqliteHealthStore::permissionStatus(HealthDataType type, HealthAccess direction) {
    return d->status(type, direction);
}

void SqliteHealthStore::setPermissionStatus(HealthDataType type, HealthAccess direction,
                                            HealthPermissionStatus status) {
    d->setStatus(type, direction, status);
}

void SqliteHealthStore::insert(QList<HealthSample> samples, QList<HealthWorkout> workouts) {
    d->open().transaction([&] {
        for (const HealthSample &sample : samples) d->insertSample(sample);
        for (const HealthWorkout &workout : workouts) d->insertWorkout(workout);
    });
}

// ---- fixtures ----

namespace {

[[noreturn]] void fixtureError(const QString &where, const QString &why) {
    throw HealthStoreError(QStringLiteral("health fixture, %1: %2").arg(where, why).toStdString());
}

QString fixtureText(const Json &entry, const char *key, const QString &where, const QString &fallback = {}) {
    const auto it = entry.find(key);
    if (it == entry.end() || it->is_null()) return fallback;
    if (!it->is_string()) fixtureError(where, QStringLiteral("\"%1\" must be a text").arg(QLatin1String(key)));
    return QString::fromStdString(it->get<std::string>());
}

std::optional<double> fixtureNumber(const Json &entry, const char *key, const QString &where) {
    const auto it = entry.find(key);
    if (it == entry.end() || it->is_null()) return std::nullopt;
    if (!it->is_number()) fixtureError(where, QStringLiteral("\"%1\" must be a number").arg(QLatin1String(key)));
    return it->get<double>();
}

std::optional<QDateTime> fixtureDate(const Json &entry, const char *key, const QString &where, const QDateTime &now) {
    const auto it = entry.find(key);
    if (it == entry.end() || it->is_null()) return std::nullopt;
    const QString field = QStringLiteral("\"%1\"").arg(QLatin1String(key));
    if (it->is_string()) {
        const QDateTime date = QDateTime::fromString(QString::fromStdString(it->get<std::string>()), Qt::ISODateWithMs);
        if (!date.isValid()) fixtureError(where, field + QStringLiteral(" is not an ISO-8601 date"));
        return date;
    }
    if (it->is_object()) {
        const auto days = it->find("days_ago");
        if (days == it->end() || !days->is_number_integer())
            fixtureError(where, field + QStringLiteral(" needs a whole \"days_ago\""));
        const QString timeText = fixtureText(*it, "time", where, QStringLiteral("00:00"));
        QTime time = QTime::fromString(timeText, QStringLiteral("HH:mm:ss"));
        if (!time.isValid()) time = QTime::fromString(timeText, QStringLiteral("HH:mm"));
        if (!time.isValid()) fixtureError(where, field + QStringLiteral(" has a time that is not HH:mm[:ss]"));
        return QDateTime(now.toLocalTime().date().addDays(-days->get<qint64>()), time);
    }
    fixtureError(where, field + QStringLiteral(" must be a date text or {\"days_ago\", \"time\"}"));
}

const QString kFixtureDefaultSource = QStringLiteral("com.apple.Health");

HealthPermissionStatus fixtureStatus(const Json &value, const QString &where) {
    if (!value.is_string()) fixtureError(where, QStringLiteral("a permission must be a text"));
    const auto status = permissionStatusFromName(QString::fromStdString(value.get<std::string>()));
    if (!status) fixtureError(where, QStringLiteral("a permission is \"granted\", \"denied\" or \"not_determined\""));
    return *status;
}

}  // namespace

void loadHealthFixture(SqliteHealthStore &store, const Json &fixture, const QDateTime &now) {
    if (!fixture.is_object()) fixtureError(QStringLiteral("top"), QStringLiteral("not a JSON object"));

    struct Answer {
        HealthDataType type;
        HealthAccess direction;
        HealthPermissionStatus status;
    };
    std::vector<Answer> answers;
    if (const auto it = fixture.find("permissions"); it != fixture.end()) {
        if (it->is_string()) {
            const HealthPermissionStatus status = fixtureStatus(*it, QStringLiteral("permissions"));
            for (const HealthTypeInfo &info : kHealthTypes) {
                answers.push_back({info.type, HealthAccess::read, status});
                answers.push_back({info.type, HealthAccess::readWrite, status});
            }
        } else if (it->is_object()) {
            for (const auto &[name, entry] : it->items()) {
                const QString where = QStringLiteral("permissions.") + QString::fromStdString(name);
                const auto type = healthDataTypeFromName(QString::fromStdString(name));
                if (!type) fixtureError(where, QStringLiteral("unknown type"));
                if (!entry.is_object()) fixtureError(where, QStringLiteral("must be {\"read\", \"write\"}"));
                if (const auto read = entry.find("read"); read != entry.end())
                    answers.push_back({*type, HealthAccess::read, fixtureStatus(*read, where)});
                if (const auto write = entry.find("write"); write != entry.end())
                    answers.push_back({*type, HealthAccess::readWrite, fixtureStatus(*write, where)});
            }
        } else {
            fixtureError(QStringLiteral("permissions"), QStringLiteral("must be a text or a map of types"));
        }
    }

    QList<HealthSample> samples;
    if (const auto it = fixture.find("samples"); it != fixture.end()) {
        if (!it->is_array()) fixtureError(QStringLiteral("samples"), QStringLiteral("must be a list"));
        for (std::size_t i = 0; i < it->size(); ++i) {
            const Json &entry = (*it)[i];
            const QString where = QStringLiteral("samples[%1]").arg(i);
            if (!entry.is_object()) fixtureError(where, QStringLiteral("not a JSON object"));
            HealthSample sample;
            const auto type = healthDataTypeFromName(fixtureText(entry, "type", where));
            if (!type) fixtureError(where, QStringLiteral("unknown or missing \"type\""));
            sample.type = *type;
            const auto start = fixtureDate(entry, "start", where, now);
            if (!start) fixtureError(where, QStringLiteral("\"start\" is missing"));
            sample.start = *start;
            sample.end = fixtureDate(entry, "end", where, now).value_or(*start);
            if (sample.end < sample.start) fixtureError(where, QStringLiteral("\"end\" is before \"start\""));
            sample.value = entry.contains("value") ? entry.at("value") : Json();
            sample.unit = fixtureText(entry, "unit", where, healthDataTypeUnit(*type));
            if (sample.unit != healthDataTypeUnit(*type))
                fixtureError(where, QStringLiteral("%1 is kept in \"%2\", not \"%3\"")
                                        .arg(toString(*type), healthDataTypeUnit(*type), sample.unit));
            sample.sourceBundleId = fixtureText(entry, "source", where, kFixtureDefaultSource);
            sample.uuid = fixtureText(entry, "uuid", where);
            samples.append(std::move(sample));
        }
    }

    QList<HealthWorkout> workouts;
    if (const auto it = fixture.find("workouts"); it != fixture.end()) {
        if (!it->is_array()) fixtureError(QStringLiteral("workouts"), QStringLiteral("must be a list"));
        for (std::size_t i = 0; i < it->size(); ++i) {
            const Json &entry = (*it)[i];
            const QString where = QStringLiteral("workouts[%1]").arg(i);
            if (!entry.is_object()) fixtureError(where, QStringLiteral("not a JSON object"));
            HealthWorkout workout;
            workout.activityType = fixtureText(entry, "activity_type", where);
            if (workout.activityType.isEmpty()) fixtureError(where, QStringLiteral("\"activity_type\" is missing"));
            const auto start = fixtureDate(entry, "start", where, now);
            const auto end = fixtureDate(entry, "end", where, now);
            if (!start || !end) fixtureError(where, QStringLiteral("\"start\" and \"end\" are needed"));
            if (*end < *start) fixtureError(where, QStringLiteral("\"end\" is before \"start\""));
            workout.start = *start;
            workout.end = *end;
            workout.totalEnergyKcal = fixtureNumber(entry, "energy_kcal", where);
            workout.totalDistance = fixtureNumber(entry, "distance", where);
            workout.distanceUnit = fixtureText(entry, "distance_unit", where, workout.totalDistance ? QStringLiteral("m") : QString());
            workout.title = fixtureText(entry, "title", where);
            workout.sourceBundleId = fixtureText(entry, "source", where, kFixtureDefaultSource);
            workout.uuid = fixtureText(entry, "uuid", where);
            workouts.append(std::move(workout));
        }
    }

    store.insert(samples, workouts);
    for (const Answer &answer : answers) store.setPermissionStatus(answer.type, answer.direction, answer.status);
}

void loadHealthFixtureFile(SqliteHealthStore &store, const QString &path, const QDateTime &now) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fixtureError(path, file.errorString());
    std::string why;
    const QByteArray bytes = file.readAll();
    const auto json = parseJsonObject(std::string_view(bytes.constData(), std::size_t(bytes.size())), &why);
    if (!json) fixtureError(path, QStringLiteral("not a JSON object (%1)").arg(QString::fromStdString(why)));
    loadHealthFixture(store, *json, now);
}

// ---- the desktop's question ----

namespace {
constexpr char kHealthDialogUrl[] = "qrc:/qt/qml/Korvella/platform/apple/HealthPermissionDialog.qml";
}

QCoro::Task<std::optional<bool>> askHealthPermissionWithDialog(QList<HealthPermission> permissions,
                                                               std::function<void(QObject *window)> shown) {
    QStringList readTypes;
    QStringList writeTypes;
    for (const HealthPermission &permission : permissions) {
        QStringList &list = permission.access == HealthAccess::read ? readTypes : writeTypes;
        const QString name = toString(permission.type);
        if (!list.contains(name)) list.append(name);
    }
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    HealthPermissionQuestion question(readTypes, writeTypes);
    QQmlComponent component(&engine, QUrl(QString::fromLatin1(kHealthDialogUrl)));
    std::unique_ptr<QObject> window(
        component.createWithInitialProperties({{QStringLiteral("question"), QVariant::fromValue<QObject *>(&question)}}));
    if (!window) throw HealthStoreError(component.errorString().toStdString());
    Completer<std::optional<bool>> answer;
    // The window answers from inside its own handler: this coroutine, which
    // destroys the window, resumes only after that handler has returned.
    QObject::connect(&question, &HealthPermissionQuestion::finished,
                     [answer](std::optional<bool> allowed) mutable { answer.completeLater(allowed); });
    if (shown) shown(window.get());
    co_return co_await answer.future();
}

}  // namespace korvella
