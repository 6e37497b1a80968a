#include "platform/apple/live_activities.h"

#include "core/serial_worker.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>

#include <cerrno>
#include <cmath>
#include <limits>
#include <mutex>
#include <set>

#include <signal.h>
#include <unistd.h>

namespace korvella {

namespace {

// Who created each remove-when-killed activity: the process (its id and the
// moment it started, which tells a reused id apart) and the layer object in
// it. Kept beside the shared file format, which the Live Activity program
// reads and does not know this table.
const char kOwnersTable[] =
    "CREATE TABLE IF NOT EXISTS activity_owners ("
    " id TEXT PRIMARY KEY NOT NULL,"
    " pid INTEGER NOT NULL,"
    " process_start TEXT NOT NULL,"
    " instance TEXT NOT NULL)";

// The start of process `pid` in clock ticks since boot (field 22 of its
// /proc stat line); empty where that cannot be read.
QString processStartOf(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return {};
    const QByteArray line = stat.readAll();
    // The command name (field 2) is in parentheses and may hold blanks.
    const qsizetype close = line.lastIndexOf(')');
    if (close < 0) return {};
    const QList<QByteArray> fields = line.mid(close + 2).split(' ');  // from field 3 on
    return fields.size() > 19 ? QString::fromLatin1(fields[19]) : QString();
}

const QString &ownProcessStart() {
    static const QString start = processStartOf(::getpid());
    return start;
}

// The layer objects alive in this process.
std::mutex liveInstancesMutex;
std::set<QString> liveInstances;

bool ownerAlive(qint64 pid, const QString &processStart, const QString &instance) {
    if (pid <= 0) return false;
    if (pid == ::getpid() && processStart == ownProcessStart()) {
        const std::lock_guard lock(liveInstancesMutex);
        return liveInstances.count(instance) > 0;
    }
    if (::kill(pid_t(pid), 0) != 0 && errno != EPERM) return false;
    const QString now = processStartOf(pid);
    // A different start: the id now belongs to another process.
    return processStart.isEmpty() || now.isEmpty() || now == processStart;
}

QString canonical(const QUuid &uuid) { return uuid.toString(QUuid::WithoutBraces).toUpper(); }

// The attributes' record, as the Live Activity program decodes it.
QString encodedAttributes(const QString &canonicalId) {
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{QStringLiteral("id"), canonicalId}}).toJson(QJsonDocument::Compact));
}

void removeActivity(AppGroupSuite::Transaction &t, const QString &attributesId) {
    t.removePrefixed(attributesId + QLatin1Char('_'));
    for (const char *sql : {"DELETE FROM activities WHERE id = ?", "DELETE FROM activity_owners WHERE id = ?"}) {
        QSqlQuery q = t.prepare(QLatin1String(sql));
        q.addBindValue(attributesId);
        t.exec(q);
    }
}

std::optional<QString> attributesIdOf(AppGroupSuite::Transaction &t, const QString &activityId) {
    QSqlQuery q = t.prepare(QStringLiteral("SELECT id FROM activities WHERE app_activity_id = ?"));
    q.addBindValue(activityId);
    t.exec(q);
    if (!q.next()) return std::nullopt;
    return q.value(0).toString();
}

void writeValues(AppGroupSuite::Transaction &t, const QString &attributesId,
                 const std::vector<std::pair<QString, SuiteValue>> &values) {
    for (const auto &[name, value] : values) t.set(attributesId + QLatin1Char('_') + name, value);
}

}  // namespace

std::vector<std::pair<QString, SuiteValue>> liveActivitySuiteValues(const Json &values) {
    if (!values.is_object()) {
        throw LiveActivityError(LiveActivityError::invalidValues, QStringLiteral("the values must be a map"));
    }
    std::vector<std::pair<QString, SuiteValue>> result;
    for (const auto &[name, value] : values.items()) {
        const QString key = QString::fromStdString(name);
        if (key.isEmpty()) {
            throw LiveActivityError(LiveActivityError::invalidValues, QStringLiteral("a value has an empty name"));
        }
        if (value.is_null()) continue;
        if (value.is_boolean()) {
            result.emplace_back(key, SuiteValue(value.get<bool>()));
        } else if (value.is_number_unsigned()) {
            const auto u = value.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                throw LiveActivityError(LiveActivityError::invalidValues,
                                        QStringLiteral("\"%1\" is too large for an integer").arg(key));
            }
            result.emplace_back(key, SuiteValue(static_cast<std::int64_t>(u)));
        } else if (value.is_number_integer()) {
            result.emplace_back(key, SuiteValue(value.get<std::int64_t>()));
        } else if (value.is_number_float()) {
            // A value that is not a number (a workout without sets has no
            // progress) is left out: the Live Activity program reads it as 0.
            const double d = value.get<double>();
            if (std::isnan(d)) continue;
            result.emplace_back(key, SuiteValue(d));
        } else if (value.is_string()) {
            result.emplace_back(key, SuiteValue(QString::fromStdString(value.get<std::string>())));
        } else {
            throw LiveActivityError(LiveActivityError::invalidValues,
                                    QStringLiteral("\"%1\" is neither a number, a flag nor a text").arg(key));
        }
    }
    return result;
}

// The writes go to the suite over a connection of the writer thread's own,
// opened there on its first write: the caller's thread never waits for the
// disk. Only the writer's jobs touch `suite`.
struct LiveActivities::Writer {
    QString groupId;
    QString groupsDirectory;
    std::unique_ptr<AppGroupSuite> suite;
    SerialWorker worker;

    ~Writer() {
        worker.post([this] { suite.reset(); });
    }
};

LiveActivities::LiveActivities(QString groupsDirectory, Clock &clock, std::function<QUuid()> newUuid)
    : groupsDirectory_(std::move(groupsDirectory)),
      clock_(clock),
      newUuid_(std::move(newUuid)),
      instance_(QUuid::createUuid().toString(QUuid::WithoutBraces)) {
    const std::lock_guard lock(liveInstancesMutex);
    liveInstances.insert(instance_);
}

LiveActivities::~LiveActivities() {
    const std::lock_guard lock(liveInstancesMutex);
    liveInstances.erase(instance_);
}

void LiveActivities::init(const QString &appGroupId) {
    try {
        suite_ = AppGroupSuite::open(appGroupId, groupsDirectory_);
    } catch (const AppGroupSuiteError &e) {
        throw LiveActivityError(LiveActivityError::storageError, QString::fromStdString(e.what()));
    }
    writer_ = std::make_unique<Writer>();
    writer_->groupId = appGroupId;
    writer_->groupsDirectory = groupsDirectory_;
    writeHere([](AppGroupSuite::Transaction &t) {
        QSqlQuery schema = t.prepare(QLatin1String(kOwnersTable));
        t.exec(schema);
        // A remove-when-killed activity whose creator is gone (killed, or
        // ended without ending it) is ended; one of a creator that still runs
        // stays. One without a recorded creator comes from an older file.
        QSqlQuery q = t.prepare(QStringLiteral(
            "SELECT a.id, o.pid, o.process_start, o.instance FROM activities a "
            "LEFT JOIN activity_owners o ON o.id = a.id WHERE a.remove_when_killed != 0"));
        t.exec(q);
        QStringList orphans;
        while (q.next()) {
            const bool known = !q.value(1).isNull();
            if (!known || !ownerAlive(q.value(1).toLongLong(), q.value(2).toString(), q.value(3).toString())) {
                orphans << q.value(0).toString();
            }
        }
        for (const QString &id : orphans) removeActivity(t, id);
    });
}

AppGroupSuite &LiveActivities::openSuite() const {
    if (!suite_) {
        throw LiveActivityError(LiveActivityError::notInitialized,
                                QStringLiteral("Live Activities are used before init()"));
    }
    return *suite_;
}

void LiveActivities::writeHere(const Changes &changes) {
    try {
        openSuite().write(changes);
    } catch (const AppGroupSuiteError &e) {
        throw LiveActivityError(LiveActivityError::storageError, QString::fromStdString(e.what()));
    }
}

QCoro::Task<void> LiveActivities::write(Changes changes) {
    openSuite();
    Writer *writer = writer_.get();
    std::function<void()> job = [writer, changes = std::move(changes)] {
        try {
            if (!writer->suite) writer->suite = AppGroupSuite::open(writer->groupId, writer->groupsDirectory);
            writer->suite->write(changes);
        } catch (const AppGroupSuiteError &e) {
            throw LiveActivityError(LiveActivityError::storageError, QString::fromStdString(e.what()));
        }
    };
    co_await writer->worker.run(std::move(job));
}

QCoro::Task<std::optional<QString>> LiveActivities::createActivity(const QString &activityId, const Json &values,
                                                                   bool removeWhenKilled) {
    // Everything the write needs is taken here: the arguments may be gone
    // once this waits.
    const QString id = activityId;
    const auto entries = liveActivitySuiteValues(values);
    const QString attributesId = canonical(newUuid_());
    const qint64 now = clock_.nowMs();
    const QString instance = instance_;
    Changes changes = [&](AppGroupSuite::Transaction &t) {
        if (const auto previous = attributesIdOf(t, id)) removeActivity(t, *previous);
        // A fresh UUID owns no keys; clear any left over all the same.
        t.removePrefixed(attributesId + QLatin1Char('_'));
        QSqlQuery q = t.prepare(QStringLiteral(
            "INSERT INTO activities (id, attributes, content_state, app_activity_id, remove_when_killed, started_at, "
            "updated_at) VALUES (?, ?, '{}', ?, ?, ?, ?)"));
        q.addBindValue(attributesId);
        q.addBindValue(encodedAttributes(attributesId));
        q.addBindValue(id);
        q.addBindValue(removeWhenKilled ? 1 : 0);
        q.addBindValue(now);
        q.addBindValue(now);
        t.exec(q);
        if (removeWhenKilled) {
            QSqlQuery owner = t.prepare(QStringLiteral(
                "INSERT OR REPLACE INTO activity_owners (id, pid, process_start, instance) VALUES (?, ?, ?, ?)"));
            owner.addBindValue(attributesId);
            owner.addBindValue(qint64(::getpid()));
            owner.addBindValue(ownProcessStart());
            owner.addBindValue(instance);
            t.exec(owner);
        }
        writeValues(t, attributesId, entries);
    };
    co_await write(std::move(changes));
    co_return id;
}

QCoro::Task<void> LiveActivities::updateActivity(const QString &activityId, const Json &values) {
    const QString id = activityId;
    const auto entries = liveActivitySuiteValues(values);
    const qint64 now = clock_.nowMs();
    bool found = false;
    Changes changes = [&](AppGroupSuite::Transaction &t) {
        const auto attributesId = attributesIdOf(t, id);
        if (!attributesId) return;
        found = true;
        // The new map is the whole content: a value it leaves out is gone.
        t.removePrefixed(*attributesId + QLatin1Char('_'));
        writeValues(t, *attributesId, entries);
        QSqlQuery q = t.prepare(QStringLiteral("UPDATE activities SET updated_at = ? WHERE id = ?"));
        q.addBindValue(now);
        q.addBindValue(*attributesId);
        t.exec(q);
    };
    co_await write(std::move(changes));
    if (!found) {
        throw LiveActivityError(LiveActivityError::activityError, QStringLiteral("no running activity \"%1\"").arg(id));
    }
}

QCoro::Task<void> LiveActivities::endActivity(const QString &activityId) {
    Changes changes = [id = activityId](AppGroupSuite::Transaction &t) {
        if (const auto attributesId = attributesIdOf(t, id)) removeActivity(t, *attributesId);
    };
    co_await write(std::move(changes));
}

QCoro::Task<void> LiveActivities::endAllActivities() {
    Changes changes = [](AppGroupSuite::Transaction &t) {
        QSqlQuery q = t.prepare(QStringLiteral("SELECT id FROM activities"));
        t.exec(q);
        QStringList ids;
        while (q.next()) ids << q.value(0).toString();
        for (const QString &id : ids) removeActivity(t, id);
    };
    co_await write(std::move(changes));
}

std::vector<RunningLiveActivity> LiveActivities::runningActivities() {
    std::vector<RunningLiveActivity> result;
    try {
        openSuite().read([&](AppGroupSuite::Statements &t) {
            QSqlQuery q =
                t.prepare(QStringLiteral("SELECT app_activity_id, id FROM activities ORDER BY started_at, rowid"));
            t.exec(q);
            while (q.next()) result.push_back({q.value(0).toString(), q.value(1).toString()});
        });
    } catch (const AppGroupSuiteError &e) {
        throw LiveActivityError(LiveActivityError::storageError, QString::fromStdString(e.what()));
    }
    return result;
}

}  // namespace korvella
