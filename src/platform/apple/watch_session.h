#pragma once

// The link to the watch companion app: whether a watch is paired and
// reachable, the application context the app sends it, and the contexts the
// companion sends back.
//
// On the desktop the companion is a program that connects to a local socket
// in a folder of the data folder that only this user may enter (mode 0700).
// While one is connected the watch counts as paired and reachable. The
// protocol is JSON lines both ways: each context update goes to the
// companion as one line, and each line the companion sends is one received
// context. The link keeps the latest context with or without a companion and
// sends it to a companion when it connects.
//
// What the companion sends is held to a few rules; each line broken is
// dropped, logged and recorded as a non-fatal report:
// - a line that is not a JSON object (invalid UTF-8 included) is dropped;
// - a line that does not end within maxLineBytes disconnects the companion;
// - lines past maxLinesPerSecond within one second are dropped unread (one
//   report for each second that overflows).

#include "core/clock.h"
#include "core/json.h"

#include <qcoro/qcorotask.h>

#include <QByteArray>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <stdexcept>
#include <vector>

class QLocalServer;
class QLocalSocket;

namespace korvella {

class CrashReporterProtocol;

// A context update that failed.
class WatchSessionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Listeners of received contexts, called in the order they were added; a
// listener may add or remove listeners (itself included) while a context goes
// round, and one removed meanwhile is not called.
class WatchContextListeners {
public:
    using Listener = std::function<void(const Json &context)>;
    using Id = std::uint64_t;

    Id add(Listener listener);
    void remove(Id id);
    void publish(const Json &context) const;

private:
    struct Entry {
        Id id;
        std::shared_ptr<Listener> listener;
    };
    bool contains(Id id) const;

    std::vector<Entry> entries_;
    Id nextId_ = 1;
};

// One activation of the watch link.
class WatchSession {
public:
    using ContextHandler = std::function<void(const Json &context)>;

    virtual ~WatchSession() = default;
    virtual QCoro::Task<bool> isPaired() = 0;
    virtual QCoro::Task<bool> isReachable() = 0;
    // Makes `context` (a map) the application context; throws
    // WatchSessionError when it cannot.
    virtual QCoro::Task<void> updateApplicationContext(Json context) = 0;
    // The same with the context as its text (what jsonText gives for the
    // map). By default the map is read back from it; a text that is no map's
    // throws WatchSessionError.
    virtual QCoro::Task<void> updateApplicationContextText(std::string context);
    // Receives each context the watch sends while this session lives.
    virtual void setContextHandler(ContextHandler handler) = 0;
};

class WatchConnectivity {
public:
    virtual ~WatchConnectivity() = default;
    // A new session on the link.
    virtual std::shared_ptr<WatchSession> activate() = 0;
};

// The desktop's watch link over a local socket.
class LocalWatchLink : public QObject, public WatchConnectivity {
    Q_OBJECT
public:
    // The longest line either side may send, its newline not counted.
    static constexpr qint64 maxLineBytes = 1 << 20;
    // The most lines the companion may send within one second.
    static constexpr int maxLinesPerSecond = 50;
    // The reason of the non-fatal reports of dropped lines.
    static inline const QString dropReason = QStringLiteral("LocalWatchLink.readCompanion");

    // `folder` is the link's own folder, e.g. <data dir>/watch. Dropped lines
    // are reported to `reporter` when there is one; `clock` measures the
    // seconds of the line budget.
    explicit LocalWatchLink(QString folder, CrashReporterProtocol *reporter = nullptr, Clock &clock = appClock(),
                            QObject *parent = nullptr);
    ~LocalWatchLink() override;

    static QString folderIn(const QString &dataDir);
    QString socketPath() const;

    // Makes the folder (mode 0700) and listens on its socket, replacing a
    // socket left by a run that died. False, with a log line, when it
    // cannot; the link then works without a companion.
    bool listen();
    bool isListening() const;

    bool hasCompanion() const;
    // How many lines from companions were dropped so far.
    quint64 droppedLineCount() const { return droppedLines_; }
    // The latest context the app sent; none before the first.
    std::optional<Json> latestContext() const;
    // Makes every context update fail until set back (tests, trying it out).
    void setFailUpdates(bool fail) { failUpdates_ = fail; }

    std::shared_ptr<WatchSession> activate() override;

Q_SIGNALS:
    void companionChanged(bool connected);

private:
    class Session;
    friend class Session;

    void update(const Json &context);
    // Keeps `context` (a map's text) as the latest and sends it to the
    // companion as one line.
    void updateText(std::string context);
    void acceptCompanion();
    void readCompanion();
    // Takes the complete lines of pending_ read so far; false when the
    // companion was disconnected for a line that does not end in time.
    bool takeCompanionLines(QLocalSocket *socket, qint64 nowMs);
    void takeCompanionLine(QByteArrayView line);
    bool withinLineBudget(qint64 nowMs);
    void reportDroppedLine(const QString &why);
    void dropCompanion(QLocalSocket *socket);

    QString folder_;
    CrashReporterProtocol *reporter_ = nullptr;
    Clock &clock_;
    QLocalServer *server_ = nullptr;
    QLocalSocket *companion_ = nullptr;
    // What the companion sent past its last complete line, and how much of
    // it is known to hold no newline.
    QByteArray pending_;
    qsizetype pendingScanned_ = 0;
    bool reading_ = false;
    // The current second of the line budget.
    qint64 budgetStartMs_ = 0;
    int linesInBudget_ = 0;
    quint64 droppedLines_ = 0;
    std::optional<std::string> latestContext_;  // its text
    bool failUpdates_ = false;
    // The handlers of the live sessions.
    WatchContextListeners handlers_;
};

}  // namespace korvella
