#pragma once

// Push messaging: the permission, a token that identifies this installation
// to the sender (and is refreshed now and then), the message that launched the
// app, the streams of messages the user opened and of messages that arrived
// in the foreground, topics, and the handler for messages that arrive in the
// background.
//
// The embedded default has no sender: it makes one token per installation,
// kept in the data folder, and takes its messages from the host (a message
// file passed at start) or from tests.

#include "core/id_generator.h"
#include "core/json.h"

#include <qcoro/qcorotask.h>

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>

namespace korvella {

struct PushMessage {
    QString messageId;
    Json data = Json::object();  // a map of texts
    std::optional<QString> title;
    std::optional<QString> body;
    bool operator==(const PushMessage &) const = default;

    // A message from its JSON form {"messageId", "data", "title", "body"}:
    // "data" must be a map (its values are kept as they come), the others
    // texts when present. None for anything else.
    static std::optional<PushMessage> fromJson(const Json &json);
};

// A messaging call that could not be done.
class PushMessagingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PushMessagingProtocol : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    using BackgroundHandler = std::function<QCoro::Task<void>(PushMessage)>;

    // Asks for permission to show messages; whether it is granted.
    virtual QCoro::Task<bool> requestPermission() = 0;
    // What shows when a message arrives while the app is in the foreground.
    virtual void setForegroundPresentationOptions(bool alert, bool badge, bool sound) = 0;

    // This installation's token; absent when there is none.
    virtual QCoro::Task<std::optional<QString>> token() = 0;
    // The platform's own push token, without which topics cannot be used.
    virtual std::optional<QString> apnsToken() const = 0;

    // The message whose opening launched the app, given once; absent when
    // the app was started otherwise.
    virtual QCoro::Task<std::optional<PushMessage>> initialMessage() = 0;

    // Throw PushMessagingError without an APNs token.
    virtual QCoro::Task<void> subscribeToTopic(QString topic) = 0;
    virtual QCoro::Task<void> unsubscribeFromTopic(QString topic) = 0;

    // Runs for each message that arrives while the app is in the background.
    virtual void setBackgroundHandler(BackgroundHandler handler) = 0;

Q_SIGNALS:
    // Tokens are never logged: they identify the installation.
    void tokenRefreshed(const QString &token);
    void messageOpenedApp(const korvella::PushMessage &message);
    void messageReceived(const korvella::PushMessage &message);  // in the foreground
};

class SqliteConnection;

class EmbeddedPushMessaging : public PushMessagingProtocol {
    Q_OBJECT
public:
    // Keeps its token, permission and topics in `databaseFile`; a file that
    // cannot be used leaves them in memory for this run, with a log line.
    EmbeddedPushMessaging(const QString &databaseFile, std::shared_ptr<IdGenerator> ids = nullptr,
                          QObject *parent = nullptr);
    ~EmbeddedPushMessaging() override;

    QCoro::Task<bool> requestPermission() override;
    void setForegroundPresentationOptions(bool alert, bool badge, bool sound) override;
    QCoro::Task<std::optional<QString>> token() override;
    std::optional<QString> apnsToken() const override;
    QCoro::Task<std::optional<PushMessage>> initialMessage() override;
    QCoro::Task<void> subscribeToTopic(QString topic) override;
    QCoro::Task<void> unsubscribeFromTopic(QString topic) override;
    void setBackgroundHandler(BackgroundHandler handler) override;

    // Messages from the host or tests. An opened message that comes before
    // anyone asked for the initial message becomes the initial message.
    void deliverOpened(PushMessage message);
    void deliverForeground(PushMessage message);
    QCoro::Task<void> deliverBackground(PushMessage message);

    // Replaces the token and announces it.
    void refreshToken();
    // The desktop has no platform push service; tests and the host may give
    // or take away the APNs token (present by default).
    void setApnsToken(std::optional<QString> token);
    std::set<QString> topics() const;
    struct PresentationOptions {
        bool alert = false, badge = false, sound = false;
    };
    PresentationOptions presentationOptions() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

}  // namespace korvella

