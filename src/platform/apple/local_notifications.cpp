#include "platform/apple/local_notifications.h"

#include "core/json_parse.h"
#include "core/korvella_logger.h"
#include "platform/cloud/cloud_error.h"
#include "platform/cloud/sqlite_connection.h"

#include <algorithm>

namespace korvella {

namespace {

const QString kNotificationMomentFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz");
const QString kNotificationPermissionKey = QStringLiteral("permission");

void logNotificationLine(const QString &message, EKorvellaLoggerLevels level = EKorvellaLoggerLevels::info) {
    KorvellaLogger::log(QStringLiteral("[LocalNotifications] ") + message, level);
}

std::optional<NotificationRepeat> repeatFromString(const QString &text) {
    if (text == QLatin1String("none")) return NotificationRepeat::none;
    if (text == QLatin1String("daily")) return NotificationRepeat::daily;
    if (text == QLatin1String("weekly")) return NotificationRepeat::weekly;
    return std::nullopt;
}

Json channelJson(const NotificationChannel &c) {
    return Json{{"id", c.id.toStdString()},
                {"name", c.name.toStdString()},
                {"description", c.description.toStdString()},
                {"importance", c.importance == NotificationImportance::high ? "high" : "default"}};
}

QString notificationText(const Json &map, const char *key) {
    const auto it = map.find(key);
    return it != map.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

NotificationChannel channelFrom(const Json &j) {
    return {notificationText(j, "id"), notificationText(j, "name"), notificationText(j, "description"),
            notificationText(j, "importance") == QLatin1String("high") ? NotificationImportance::high
                                                           : NotificationImportance::defaultImportance};
}

Json presentationJson(const NotificationPresentation &p) {
    Json j = Json::object();
    auto flag = [&](const char *key, const std::optional<bool> &v) {
        if (v) j[key] = *v;
    };
    flag("alert", p.alert);
    flag("sound", p.sound);
    flag("badge", p.badge);
    flag("banner", p.banner);
    flag("list", p.list);
    if (p.soundFile) j["soundFile"] = p.soundFile->toStdString();
    return j;
}

NotificationPresentation presentationFrom(const Json &j) {
    NotificationPresentation p;
    auto flag = [&](const char *key) -> std::optional<bool> {
        const auto it = j.find(key);
        if (it == j.end() || !it->is_boolean()) return std::nullopt;
        return it->get<bool>();
    };
    p.alert = flag("alert");
    p.sound = flag("sound");
    p.badge = flag("badge");
    p.banner = flag("banner");
    p.list = flag("list");
    if (j.contains("soundFile")) p.soundFile = notificationText(j, "soundFile");
    return p;
}

QString notificationJsonText(const Json &j) { return QString::fromStdString(j.dump()); }

}  // namespace

QString toString(NotificationRepeat repeat) {
    switch (repeat) {
    case NotificationRepeat::none: return QStringLiteral("none");
    case NotificationRepeat::daily: return QStringLiteral("daily");
    case NotificationRepeat::weekly: return QStringLiteral("weekly");
    }
    return QStringLiteral("none");
}

void LoggingNotificationBus::show(const LocalNotification &notification) {
    withdraw(notification.id);
    shown_.push_back(notification);
    logNotificationLine(QStringLiteral("delivered %1 \"%2\"").arg(notification.id).arg(notification.title));
}

void LoggingNotificationBus::withdraw(int id) {
    std::erase_if(shown_, [id](const LocalNotification &n) { return n.id == id; });
}

void LoggingNotificationBus::activate(int id, std::optional<QString> actionId, std::optional<QString> input) {
    if (activated) activated(id, std::move(actionId), std::move(input));
}

QTimeZone zoneNamed(const QByteArray &ianaName) {
    if (!ianaName.isEmpty() && QTimeZone::isTimeZoneIdAvailable(ianaName)) return QTimeZone(ianaName);
    logNotificationLine(QStringLiteral("unknown time zone \"%1\"; using the system zone").arg(QString::fromUtf8(ianaName)),
            EKorvellaLoggerLevels::warning);
    return QTimeZone::systemTimeZone();
}

namespace {
// `wallTime` is the time of day the notification was scheduled for, which a
// DST gap may have pushed the stored moment away from.
QDateTime occurrenceAfter(const QDateTime &moment, const QTime &wallTime, NotificationRepeat repeat) {
    const int step = repeat == NotificationRepeat::weekly ? 7 : 1;
    return QDateTime(moment.date().addDays(step), wallTime, moment.timeZone());
}
}  // namespace

QDateTime nextOccurrence(const QDateTime &moment, NotificationRepeat repeat) {
    if (repeat == NotificationRepeat::none) return {};
    return occurrenceAfter(moment, moment.time(), repeat);
}

struct DesktopLocalNotifications::Private {
    struct Entry {
        LocalNotification notification;  // moment in the device's zone
        QTime wallTime;
        qint64 dueMs() const { return notification.moment.toMSecsSinceEpoch(); }
    };

    Options options;
    Clock *clock = nullptr;
    Scheduler *scheduler = nullptr;
    std::unique_ptr<SqliteConnection> db;
    std::map<int, Entry> entries;
    std::map<int, LocalNotification> delivered;  // shown and not withdrawn: for responses
    std::optional<bool> volatilePermission;
    std::unique_ptr<ScheduledTask> timer;
    LocalNotificationSettings settings;
    NotificationResponseHandler onResponse;
    NotificationResponseHandler onBackgroundResponse;
    std::optional<NotificationResponse> launchResponse;

    QTimeZone zone() const {
        return zoneNamed(options.deviceZoneName ? options.deviceZoneName() : QTimeZone::systemTimeZoneId());
    }

    void open() {
        try {
            db = std::make_unique<SqliteConnection>(options.databaseFile);
            db->transaction([&] {
                db->exec(QStringLiteral(
                    "CREATE TABLE IF NOT EXISTS pending_notifications ("
                    " id INTEGER PRIMARY KEY, title TEXT NOT NULL, body TEXT NOT NULL,"
                    " local_time TEXT NOT NULL, wall_time TEXT NOT NULL, zone TEXT NOT NULL,"
                    " repeat TEXT NOT NULL, channel TEXT NOT NULL, presentation TEXT NOT NULL, payload TEXT)"));
                db->exec(QStringLiteral(
                    "CREATE TABLE IF NOT EXISTS notification_settings (key TEXT PRIMARY KEY, value TEXT NOT NULL)"));
            });
            load();
        } catch (const std::exception &e) {
            logNotificationLine(QStringLiteral("the schedule %1 cannot be read (%2); starting with an empty one kept in memory")
                        .arg(options.databaseFile, QString::fromUtf8(e.what())),
                    EKorvellaLoggerLevels::error);
            db.reset();
            entries.clear();
        }
    }

    void load() {
        const auto rows = db->select(QStringLiteral(
            "SELECT id, title, body, local_time, wall_time, zone, repeat, channel, presentation, payload"
            " FROM pending_notifications"));
        for (const auto &row : rows) {
            const int id = row.value(0).toInt();
            const QTimeZone rowZone(row.value(5).toString().toUtf8());
            const QDateTime local = QDateTime::fromString(row.value(3).toString(), kNotificationMomentFormat);
            const QTime wall = QTime::fromString(row.value(4).toString(), kNotificationMomentFormat.mid(11));
            const auto repeat = repeatFromString(row.value(6).toString());
            const auto channel = parseJsonObject(row.value(7).toString().toStdString());
            const auto presentation = parseJsonObject(row.value(8).toString().toStdString());
            if (!rowZone.isValid() || !local.isValid() || !wall.isValid() || !repeat || !channel || !presentation) {
                logNotificationLine(QStringLiteral("skipped the unreadable pending notification %1").arg(id),
                        EKorvellaLoggerLevels::warning);
                continue;
            }
            LocalNotification n;
            n.id = id;
            n.title = row.value(1).toString();
            n.body = row.value(2).toString();
            n.moment = QDateTime(local.date(), local.time(), rowZone);
            n.repeat = *repeat;
            n.channel = channelFrom(*channel);
            n.presentation = presentationFrom(*presentation);
            if (!row.value(9).isNull()) n.payload = row.value(9).toString();
            entries[id] = Entry{std::move(n), wall};
        }
    }

    void write(const Entry &e) {
        if (!db) return;
        const LocalNotification &n = e.notification;
        db->exec(QStringLiteral("INSERT OR REPLACE INTO pending_notifications"
                                " (id, title, body, local_time, wall_time, zone, repeat, channel, presentation, payload)"
                                " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {n.id, n.title, n.body, n.moment.toString(kNotificationMomentFormat), e.wallTime.toString(kNotificationMomentFormat.mid(11)),
                  QString::fromUtf8(n.moment.timeZone().id()), toString(n.repeat), notificationJsonText(channelJson(n.channel)),
                  notificationJsonText(presentationJson(n.presentation)),
                  n.payload ? QVariant(*n.payload) : QVariant(QMetaType(QMetaType::QString))});
    }

    void erase(int id) {
        if (db) db->exec(QStringLiteral("DELETE FROM pending_notifications WHERE id = ?"), {id});
    }

    // Moves a repeating entry past `nowMs`.
    static void advancePast(Entry &e, qint64 nowMs) {
        while (e.dueMs() <= nowMs)
            e.notification.moment = occurrenceAfter(e.notification.moment, e.wallTime, e.notification.repeat);
    }

    // At start: one-shots that fell due while the app was closed are gone;
    // repeating ones wait for their next occurrence.
    void settleMissed() {
        const qint64 nowMs = clock->nowMs();
        for (auto it = entries.begin(); it != entries.end();) {
            Entry &e = it->second;
            if (e.dueMs() > nowMs) {
                ++it;
                continue;
            }
            try {
                if (e.notification.repeat == NotificationRepeat::none) {
                    logNotificationLine(QStringLiteral("dropped notification %1: it fell due while the app was closed").arg(it->first));
                    erase(it->first);
                    it = entries.erase(it);
                    continue;
                }
                advancePast(e, nowMs);
                write(e);
            } catch (const std::exception &ex) {
                logNotificationLine(QStringLiteral("could not settle notification %1: %2").arg(it->first).arg(ex.what()),
                        EKorvellaLoggerLevels::error);
            }
            ++it;
        }
    }

    void arm() {
        timer.reset();
        if (entries.empty()) return;
        const auto soonest = std::min_element(entries.begin(), entries.end(), [](const auto &a, const auto &b) {
            return a.second.dueMs() < b.second.dueMs();
        });
        const qint64 delay = std::max<qint64>(0, soonest->second.dueMs() - clock->nowMs());
        timer = scheduler->schedule(std::chrono::milliseconds(delay), [this] { deliverDue(); });
    }

    void deliverDue() {
        const qint64 nowMs = clock->nowMs();
        std::vector<Entry *> due;
        for (auto &[id, e] : entries)
            if (e.dueMs() <= nowMs) due.push_back(&e);
        std::sort(due.begin(), due.end(), [](const Entry *a, const Entry *b) { return a->dueMs() < b->dueMs(); });
        std::vector<int> finished;
        for (Entry *e : due) {
            const LocalNotification shown = e->notification;
            delivered[shown.id] = shown;
            options.bus->show(shown);
            try {
                if (shown.repeat == NotificationRepeat::none) {
                    erase(shown.id);
                    finished.push_back(shown.id);
                } else {
                    advancePast(*e, nowMs);
                    write(*e);
                }
            } catch (const std::exception &ex) {
                logNotificationLine(QStringLiteral("could not update the schedule after delivering %1: %2").arg(shown.id).arg(ex.what()),
                        EKorvellaLoggerLevels::error);
                if (shown.repeat == NotificationRepeat::none) finished.push_back(shown.id);
            }
        }
        for (int id : finished) entries.erase(id);
        arm();
    }

    void activated(int id, std::optional<QString> actionId, std::optional<QString> input) {
        const auto it = delivered.find(id);
        if (it == delivered.end()) {
            logNotificationLine(QStringLiteral("activation of unknown notification %1 ignored").arg(id), EKorvellaLoggerLevels::warning);
            return;
        }
        NotificationResponse response{id, std::move(actionId), std::move(input), it->second.payload};
        options.bus->withdraw(id);
        delivered.erase(it);
        if (onResponse) onResponse(response);
        else logNotificationLine(QStringLiteral("response to %1 before initialisation dropped").arg(id), EKorvellaLoggerLevels::warning);
    }

    std::optional<bool> storedPermission() {
        if (!db) return volatilePermission;
        const auto rows = db->select(QStringLiteral("SELECT value FROM notification_settings WHERE key = ?"),
                                     {kNotificationPermissionKey});
        if (rows.isEmpty()) return std::nullopt;
        return rows.first().value(0).toString() == QLatin1String("granted");
    }

    void storePermission(bool granted) {
        volatilePermission = granted;
        if (db)
            db->exec(QStringLiteral("INSERT OR REPLACE INTO notification_settings (key, value) VALUES (?, ?)"),
                     {kNotificationPermissionKey, granted ? QStringLiteral("granted") : QStringLiteral("denied")});
    }
};

DesktopLocalNotifications::DesktopLocalNotifications(Options options) : d(std::make_unique<Private>()) {
    d->options = std::move(options);
    if (!d->options.bus) d->options.bus = std::make_shared<LoggingNotificationBus>();
    d->clock = d->options.clock ? d->options.clock : &appClock();
    d->scheduler = d->options.scheduler ? d->options.scheduler : &appScheduler();
    d->options.bus->activated = [this](int id, std::optional<QString> actionId, std::optional<QString> input) {
        d->activated(id, std::move(actionId), std::move(input));
    };
    d->open();
    d->settleMissed();
    d->arm();
}

DesktopLocalNotifications::~DesktopLocalNotifications() {
    d->timer.reset();
    d->options.bus->activated = nullptr;
}

bool DesktopLocalNotifications::isVolatile() const { return !d->db; }

QTimeZone DesktopLocalNotifications::deviceZone() const { return d->zone(); }

QCoro::Task<bool> DesktopLocalNotifications::initialize(LocalNotificationSettings settings,
                                                        NotificationResponseHandler onResponse,
                                                        NotificationResponseHandler onBackgroundResponse) {
    d->settings = std::move(settings);
    d->onResponse = std::move(onResponse);
    d->onBackgroundResponse = std::move(onBackgroundResponse);
    if (d->settings.requestOnInitialize) co_await requestPermissions(*d->settings.requestOnInitialize);
    co_return true;
}

QCoro::Task<void> DesktopLocalNotifications::schedule(LocalNotification notification) {
    const QTimeZone zone = d->zone();
    notification.moment = notification.moment.toTimeZone(zone);
    Private::Entry entry{std::move(notification), {}};
    entry.wallTime = entry.notification.moment.time();
    d->write(entry);  // throws: the schedule is left as it was
    const int id = entry.notification.id;
    d->options.bus->withdraw(id);
    d->delivered.erase(id);
    d->entries[id] = std::move(entry);
    if (d->entries[id].dueMs() <= d->clock->nowMs()) {
        // A moment already past: shown at once, as the platform does.
        d->deliverDue();
    } else {
        d->arm();
    }
    co_return;
}

QCoro::Task<void> DesktopLocalNotifications::cancel(int id) {
    d->erase(id);
    d->entries.erase(id);
    d->delivered.erase(id);
    d->options.bus->withdraw(id);
    d->arm();
    co_return;
}

QCoro::Task<void> DesktopLocalNotifications::cancelAll() {
    if (d->db) d->db->exec(QStringLiteral("DELETE FROM pending_notifications"));
    for (const auto &[id, e] : d->entries) d->options.bus->withdraw(id);
    for (const auto &[id, n] : d->delivered) d->options.bus->withdraw(id);
    d->entries.clear();
    d->delivered.clear();
    d->arm();
    co_return;
}

QCoro::Task<std::vector<LocalNotification>> DesktopLocalNotifications::pendingNotifications() {
    std::vector<LocalNotification> out;
    for (const auto &[id, e] : d->entries) out.push_back(e.notification);
    std::stable_sort(out.begin(), out.end(),
                     [](const auto &a, const auto &b) { return a.moment.toMSecsSinceEpoch() < b.moment.toMSecsSinceEpoch(); });
    co_return out;
}

QCoro::Task<std::optional<bool>> DesktopLocalNotifications::notificationsEnabled() {
    co_return d->storedPermission();
}

QCoro::Task<std::optional<bool>> DesktopLocalNotifications::requestPermissions(NotificationPermissionRequest request) {
    if (const auto answer = d->storedPermission()) co_return answer;  // the desktop asks once
    const bool granted = d->options.askUser ? co_await d->options.askUser(request) : true;
    d->storePermission(granted);
    co_return granted;
}

QCoro::Task<NotificationLaunchDetails> DesktopLocalNotifications::launchDetails() {
    co_return NotificationLaunchDetails{d->launchResponse.has_value(), d->launchResponse};
}

void DesktopLocalNotifications::setLaunchResponse(NotificationResponse response) {
    d->launchResponse = std::move(response);
}

void DesktopLocalNotifications::deliverBackgroundResponse(const NotificationResponse &response) {
    if (d->onBackgroundResponse) d->onBackgroundResponse(response);
}

}  // namespace korvella
