#include "platform/cloud/push_messaging.h"

#include "core/korvella_logger.h"
#include "platform/cloud/sqlite_connection.h"

#include <map>

namespace korvella {

namespace {

void logMessaging(const QString &message, EKorvellaLoggerLevels level = EKorvellaLoggerLevels::info) {
    KorvellaLogger::log(QStringLiteral("[PushMessaging] ") + message, level);
}

std::optional<QString> optionalMessageText(const Json &json, const char *key, bool &ok) {
    const auto it = json.find(key);
    if (it == json.end() || it->is_null()) return std::nullopt;
    if (!it->is_string()) {
        ok = false;
        return std::nullopt;
    }
    return QString::fromStdString(it->get<std::string>());
}

}  // namespace

std::optional<PushMessage> PushMessage::fromJson(const Json &json) {
    if (!json.is_object()) return std::nullopt;
    PushMessage m;
    bool ok = true;
    if (const auto it = json.find("data"); it != json.end()) {
        if (!it->is_object()) return std::nullopt;
        m.data = *it;
    }
    m.messageId = optionalMessageText(json, "messageId", ok).value_or(QString());
    m.title = optionalMessageText(json, "title", ok);
    m.body = optionalMessageText(json, "body", ok);
    if (!ok) return std::nullopt;
    return m;
}

struct EmbeddedPushMessaging::Private {
    std::unique_ptr<SqliteConnection> db;
    std::shared_ptr<IdGenerator> ids;
    std::map<QString, QString> volatileValues;  // when the file cannot be used
    std::set<QString> topics;
    std::optional<QString> apnsToken;
    std::optional<PushMessage> initial;
    bool initialTaken = false;
    BackgroundHandler backgroundHandler;
    PresentationOptions presentation;

    std::optional<QString> value(const QString &key) {
        if (!db) {
            const auto it = volatileValues.find(key);
            return it == volatileValues.end() ? std::nullopt : std::optional<QString>(it->second);
        }
        const auto rows = db->select(QStringLiteral("SELECT value FROM messaging WHERE key = ?"), {key});
        if (rows.isEmpty()) return std::nullopt;
        return rows.first().value(0).toString();
    }

    void setValue(const QString &key, const QString &value) {
        volatileValues[key] = value;
        if (db) db->exec(QStringLiteral("INSERT OR REPLACE INTO messaging (key, value) VALUES (?, ?)"), {key, value});
    }

    void storeTopics() {
        QStringList list(topics.begin(), topics.end());
        setValue(QStringLiteral("topics"), list.join(QLatin1Char('\n')));
    }

    // One token per installation: made on first use and kept.
    QString installationToken() {
        if (auto stored = value(QStringLiteral("token"))) return *stored;
        const QString made = ids->newId();
        setValue(QStringLiteral("token"), made);
        return made;
    }
};

EmbeddedPushMessaging::EmbeddedPushMessaging(const QString &databaseFile, std::shared_ptr<IdGenerator> ids,
                                             QObject *parent)
    : PushMessagingProtocol(parent), d(std::make_unique<Private>()) {
    d->ids = ids ? std::move(ids) : std::make_shared<UuidGenerator>();
    try {
        d->db = std::make_unique<SqliteConnection>(databaseFile);
        d->db->exec(QStringLiteral("CREATE TABLE IF NOT EXISTS messaging (key TEXT PRIMARY KEY, value TEXT NOT NULL)"));
        if (const auto stored = d->value(QStringLiteral("topics")); stored && !stored->isEmpty()) {
            for (const QString &t : stored->split(QLatin1Char('\n'))) d->topics.insert(t);
        }
    } catch (const std::exception &e) {
        logMessaging(QStringLiteral("%1 cannot be used (%2); messaging state is kept in memory")
                         .arg(databaseFile, QString::fromUtf8(e.what())),
                     EKorvellaLoggerLevels::error);
        d->db.reset();
    }
    // The desktop stands in for the platform's push service: its own token
    // is the installation's.
    d->apnsToken = QStringLiteral("apns-") + d->installationToken();
}

EmbeddedPushMessaging::~EmbeddedPushMessaging() = default;

QCoro::Task<bool> EmbeddedPushMessaging::requestPermission() {
    // Messages come only from the host, which the user started: nothing to refuse.
    d->setValue(QStringLiteral("permission"), QStringLiteral("granted"));
    co_return true;
}

void EmbeddedPushMessaging::setForegroundPresentationOptions(bool alert, bool badge, bool sound) {
    d->presentation = {alert, badge, sound};
}

EmbeddedPushMessaging::PresentationOptions EmbeddedPushMessaging::presentationOptions() const {
    return d->presentation;
}

QCoro::Task<std::optional<QString>> EmbeddedPushMessaging::token() { co_return d->installationToken(); }

std::optional<QString> EmbeddedPushMessaging::apnsToken() const { return d->apnsToken; }

void EmbeddedPushMessaging::setApnsToken(std::optional<QString> token) { d->apnsToken = std::move(token); }

QCoro::Task<std::optional<PushMessage>> EmbeddedPushMessaging::initialMessage() {
    d->initialTaken = true;
    auto initial = std::exchange(d->initial, std::nullopt);
    co_return initial;
}

QCoro::Task<void> EmbeddedPushMessaging::subscribeToTopic(QString topic) {
    if (!d->apnsToken) throw PushMessagingError("no APNs token: topics are unavailable");
    d->topics.insert(topic);
    d->storeTopics();
    co_return;
}

QCoro::Task<void> EmbeddedPushMessaging::unsubscribeFromTopic(QString topic) {
    if (!d->apnsToken) throw PushMessagingError("no APNs token: topics are unavailable");
    d->topics.erase(topic);
    d->storeTopics();
    co_return;
}

std::set<QString> EmbeddedPushMessaging::topics() const { return d->topics; }

void EmbeddedPushMessaging::setBackgroundHandler(BackgroundHandler handler) {
    d->backgroundHandler = std::move(handler);
}

void EmbeddedPushMessaging::deliverOpened(PushMessage message) {
    if (!d->initialTaken && !d->initial) {
        d->initial = std::move(message);
        return;
    }
    Q_EMIT messageOpenedApp(message);
}

void EmbeddedPushMessaging::deliverForeground(PushMessage message) { Q_EMIT messageReceived(message); }

QCoro::Task<void> EmbeddedPushMessaging::deliverBackground(PushMessage message) {
    if (!d->backgroundHandler) {
        logMessaging(QStringLiteral("background message %1 dropped: no handler").arg(message.messageId),
                     EKorvellaLoggerLevels::warning);
        co_return;
    }
    BackgroundHandler handler = d->backgroundHandler;
    co_await handler(std::move(message));
}

void EmbeddedPushMessaging::refreshToken() {
    const QString made = d->ids->newId();
    d->setValue(QStringLiteral("token"), made);
    logMessaging(QStringLiteral("token refreshed"));
    Q_EMIT tokenRefreshed(made);
}

}  // namespace korvella
