#include "platform/cloud/embedded_remote_config.h"

#include "core/korvella_logger.h"
#include "core/async.h"
#include "core/json_parse.h"
#include "platform/cloud/cloud_error.h"
#include "platform/cloud/json_members.h"

namespace korvella {

EmbeddedRemoteConfig::EmbeddedRemoteConfig(const QString &filePath, Clock &clock, Scheduler &scheduler)
    : db_(std::make_unique<SqliteConnection>(filePath)), clock_(clock), scheduler_(scheduler) {
    db_->exec(QStringLiteral("CREATE TABLE IF NOT EXISTS published (key TEXT PRIMARY KEY, value TEXT NOT NULL)"));
    db_->exec(QStringLiteral("CREATE TABLE IF NOT EXISTS active (key TEXT PRIMARY KEY, value TEXT NOT NULL)"));
    db_->exec(QStringLiteral("CREATE TABLE IF NOT EXISTS meta (name TEXT PRIMARY KEY, value INTEGER NOT NULL)"));
    active_ = readTable(QStringLiteral("active"));
    const auto rows = db_->select(QStringLiteral("SELECT value FROM meta WHERE name = ?"), {QStringLiteral("last_fetch_ms")});
    if (!rows.isEmpty()) lastFetchMs_ = rows[0][0].toLongLong();
}

EmbeddedRemoteConfig::~EmbeddedRemoteConfig() = default;

Json EmbeddedRemoteConfig::readTable(const QString &table) {
    // `table` is one of this class's own table names, never outside input.
    Json values = Json::object();
    for (const auto &row : db_->select(QStringLiteral("SELECT key, value FROM %1 ORDER BY key").arg(table))) {
        // Keys are the table's primary key, read in order: each one is new.
        auto v = parseJson(row[1].toString().toStdString());
        if (v) {
            appendNewMember(values, row[0].toString().toStdString(), std::move(*v));
        } else {
            KorvellaLogger::log(QStringLiteral("Skipped the unreadable remote config value \"%1\"").arg(row[0].toString()),
                                EKorvellaLoggerLevels::warning);
        }
    }
    return values;
}

QCoro::Task<void> EmbeddedRemoteConfig::setDefaults(Json defaults) {
    if (defaults.is_object()) defaults_ = std::move(defaults);
    co_return;
}

QCoro::Task<void> EmbeddedRemoteConfig::setConfigSettings(RemoteConfigSettings settings) {
    settings_ = settings;
    co_return;
}

void EmbeddedRemoteConfig::publish(const std::string &key, Json value) {
    db_->exec(QStringLiteral("INSERT OR REPLACE INTO published (key, value) VALUES (?, ?)"),
              {QString::fromStdString(key), QString::fromStdString(value.dump())});
}

QCoro::Task<Json> EmbeddedRemoteConfig::fetchPublished() {
    co_return readTable(QStringLiteral("published"));
}

QCoro::Task<bool> EmbeddedRemoteConfig::fetchAndActivate() {
    const qint64 now = clock_.nowMs();
    if (lastFetchMs_ && now - *lastFetchMs_ < settings_.minimumFetchInterval.count()) {
        co_return false;  // throttled: the values already fetched stay active
    }
    Json fetched;
    try {
        fetched = co_await withTimeout(fetchPublished(), settings_.fetchTimeout, scheduler_);
    } catch (const TimeoutError &) {
        throw CloudError(CloudErrorCode::deadlineExceeded, QStringLiteral("The remote config fetch timed out"));
    }
    const bool changed = fetched != active_;
    db_->transaction([&] {
        db_->exec(QStringLiteral("DELETE FROM active"));
        for (auto it = fetched.begin(); it != fetched.end(); ++it) {
            db_->exec(QStringLiteral("INSERT INTO active (key, value) VALUES (?, ?)"),
                      {QString::fromStdString(it.key()), QString::fromStdString(it.value().dump())});
        }
        db_->exec(QStringLiteral("INSERT OR REPLACE INTO meta (name, value) VALUES (?, ?)"),
                  {QStringLiteral("last_fetch_ms"), clock_.nowMs()});
    });
    active_ = std::move(fetched);
    lastFetchMs_ = clock_.nowMs();
    co_return changed;
}

Json EmbeddedRemoteConfig::value(const std::string &key) const {
    if (auto it = active_.find(key); it != active_.end()) return *it;
    if (auto it = defaults_.find(key); it != defaults_.end()) return *it;
    return nullptr;
}

}  // namespace korvella
