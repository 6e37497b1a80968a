#pragma once

// Local notifications: what the app schedules for itself (reminders, the end
// of a rest period), kept by the platform until they fall due, and the
// responses that come back when the user activates one.
//
// The desktop layer keeps the schedule and the permission answer in SQLite in
// the data folder, so both survive restarts. A timer delivers each due
// notification to a NotificationBus (the desktop's notification service where
// there is one, else the log). Repeating notifications move on to the same
// wall-clock time of the next day or week in the device's zone; a one-shot
// notification that fell due while the app was not running is dropped when
// the layer starts.

#include "core/clock.h"
#include "core/json.h"

#include <qcoro/qcorotask.h>

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace korvella {

class SqliteConnection;

enum class NotificationRepeat { none, daily, weekly };
QString toString(NotificationRepeat repeat);  // "none", "daily", "weekly"

enum class NotificationImportance { defaultImportance, high };

// Where a notification is filed on platforms with notification channels.
struct NotificationChannel {
    QString id;
    QString name;
    QString description;
    NotificationImportance importance = NotificationImportance::defaultImportance;
    bool operator==(const NotificationChannel &) const = default;
};

// How the notification shows. An absent flag leaves it to the defaults given
// at initialisation; `soundFile` names a custom sound.
struct NotificationPresentation {
    std::optional<bool> alert;
    std::optional<bool> sound;
    std::optional<bool> badge;
    std::optional<bool> banner;
    std::optional<bool> list;
    std::optional<QString> soundFile;
    bool operator==(const NotificationPresentation &) const = default;
};

struct LocalNotification {
    int id = 0;
    QString title;
    QString body;
    QDateTime moment;  // a wall-clock time in the device's zone
    NotificationPresentation presentation;
    NotificationChannel channel;
    NotificationRepeat repeat = NotificationRepeat::none;
    std::optional<QString> payload;
    bool operator==(const LocalNotification &) const = default;
};

// The user activated a delivered notification (or one of its actions).
struct NotificationResponse {
    std::optional<int> id;
    std::optional<QString> actionId;
    std::optional<QString> input;
    std::optional<QString> payload;
    bool operator==(const NotificationResponse &) const = default;
};

// Whether a notification launched the app, and the response that did.
struct NotificationLaunchDetails {
    bool didLaunchApp = false;
    std::optional<NotificationResponse> response;
};

// The permissions asked for at initialisation or by requestPermissions.
struct NotificationPermissionRequest {
    bool alert = true;
    bool sound = true;
    bool badge = true;
    bool provisional = false;
    bool critical = false;
};

struct LocalNotificationSettings {
    // Ask at initialisation (none of the flags set: do not ask then).
    std::optional<NotificationPermissionRequest> requestOnInitialize;
    // What a notification that arrives in the foreground shows by default.
    NotificationPresentation foregroundDefaults{true, true, true, true, true, std::nullopt};
};

using NotificationResponseHandler = std::function<void(const NotificationResponse &)>;

class LocalNotificationsProtocol {
public:
    virtual ~LocalNotificationsProtocol() = default;

    // Sets the defaults and the handlers: `onResponse` for activations while
    // the app runs, `onBackgroundResponse` for ones handled in the background.
    // Gives whether the layer is ready.
    virtual QCoro::Task<bool> initialize(LocalNotificationSettings settings, NotificationResponseHandler onResponse,
                                         NotificationResponseHandler onBackgroundResponse) = 0;

    // Schedules `notification`, replacing any pending one with its id.
    // Throws StorageError when it cannot be kept.
    virtual QCoro::Task<void> schedule(LocalNotification notification) = 0;
    // Cancels the pending notification `id`; nothing pending is no error.
    virtual QCoro::Task<void> cancel(int id) = 0;
    virtual QCoro::Task<void> cancelAll() = 0;
    // The pending notifications, soonest first.
    virtual QCoro::Task<std::vector<LocalNotification>> pendingNotifications() = 0;

    // Whether notifications are enabled; absent when the platform has no
    // answer (never asked).
    virtual QCoro::Task<std::optional<bool>> notificationsEnabled() = 0;
    // Asks for permission; the answer, absent when there is none.
    virtual QCoro::Task<std::optional<bool>> requestPermissions(NotificationPermissionRequest request) = 0;

    // Whether the app was launched by activating a notification.
    virtual QCoro::Task<NotificationLaunchDetails> launchDetails() = 0;

    // The device's zone, in which moments are wall-clock times.
    virtual QTimeZone deviceZone() const = 0;
};

// Where the desktop layer shows a due notification.
class NotificationBus {
public:
    virtual ~NotificationBus() = default;
    virtual void show(const LocalNotification &notification) = 0;
    // Withdraws a shown notification (cancelled, or replaced).
    virtual void withdraw(int id) = 0;
    // Set by the layer: the user activated shown notification `id`, with an
    // action (absent for the notification itself) and typed input.
    std::function<void(int id, std::optional<QString> actionId, std::optional<QString> input)> activated;
};

// The bus of a desktop without a notification service: each delivery is
// logged (title and id; the body may hold personal text and is left out).
// activate() stands for the user clicking it.
class LoggingNotificationBus : public NotificationBus {
public:
    void show(const LocalNotification &notification) override;
    void withdraw(int id) override;
    void activate(int id, std::optional<QString> actionId = std::nullopt, std::optional<QString> input = std::nullopt);
    // The notifications shown and not withdrawn, in order of showing.
    const std::vector<LocalNotification> &shown() const { return shown_; }

private:
    std::vector<LocalNotification> shown_;
};

// The device's zone from a zone name; an unknown name falls back to the
// system zone, with a log line.
QTimeZone zoneNamed(const QByteArray &ianaName);

// The next occurrence of a repeating notification after `moment`: the same
// wall-clock time one day or one week later, in the zone of `moment`. A time
// that the day's DST change skips moves forward by the gap.
QDateTime nextOccurrence(const QDateTime &moment, NotificationRepeat repeat);

class DesktopLocalNotifications : public LocalNotificationsProtocol {
public:
    struct Options {
        QString databaseFile;                        // e.g. <data dir>/notifications.sqlite
        std::shared_ptr<NotificationBus> bus;        // default: LoggingNotificationBus
        std::function<QByteArray()> deviceZoneName;  // default: the system zone's name
        // Asked once, the first time permission is requested; the answer is
        // kept. Default: granted (the desktop's own settings decide whether
        // it shows notifications).
        std::function<QCoro::Task<bool>(NotificationPermissionRequest)> askUser;
        Clock *clock = nullptr;          // default: appClock()
        Scheduler *scheduler = nullptr;  // default: appScheduler()
    };

    // Opens the schedule and drops the one-shot notifications that fell due
    // while the app was closed; repeating ones move on to their next
    // occurrence. A schedule file that cannot be read leaves an empty
    // schedule kept in memory, with a log line.
    explicit DesktopLocalNotifications(Options options);
    ~DesktopLocalNotifications() override;

    QCoro::Task<bool> initialize(LocalNotificationSettings settings, NotificationResponseHandler onResponse,
                                 NotificationResponseHandler onBackgroundResponse) override;
    QCoro::Task<void> schedule(LocalNotification notification) override;
    QCoro::Task<void> cancel(int id) override;
    QCoro::Task<void> cancelAll() override;
    QCoro::Task<std::vector<LocalNotification>> pendingNotifications() override;
    QCoro::Task<std::optional<bool>> notificationsEnabled() override;
    QCoro::Task<std::optional<bool>> requestPermissions(NotificationPermissionRequest request) override;
    QCoro::Task<NotificationLaunchDetails> launchDetails() override;
    QTimeZone deviceZone() const override;

    // The host started the app by activating a notification.
    void setLaunchResponse(NotificationResponse response);
    // A response the platform handled while the app was in the background.
    void deliverBackgroundResponse(const NotificationResponse &response);

    // The schedule is kept in memory only (its file could not be used).
    bool isVolatile() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

}  // namespace korvella
